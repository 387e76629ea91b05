#pragma once
// The main menu window. Its stage page shows the stage grid of the chosen
// difficulty with the cube marks, the difficulty radios once normal mode is
// cleared, the gold, the party row and the bottom row; its member page is the
// upgrade shop of one party member or of the vehicle. A bobbing pointer leads
// a player who has bought nothing yet through the first purchase. Stage
// buttons and the achievements, help and config buttons are decisions the
// scene reads; everything else happens in the window.
#include <string>

#include "CChrPrm.h"
#include "GAME.h"
#include "window/CWin_Base.h"

class CChrWork;

class CWin_MainMenu : public CWin_Base {
public:
    // Button slots.
    static constexpr int BTN_STAGE_START = 0;  // + stage index 0 to 11
    static constexpr int BTN_STAGE_END = 11;
    static constexpr int BTN_LINE_1 = 12;
    static constexpr int BTN_JK_START = 13;  // + member index 0 to 3
    static constexpr int BTN_JK_END = 16;
    static constexpr int BTN_UPGRADE = 17;
    static constexpr int BTN_ACHIEVE = 18;
    static constexpr int BTN_HELP = 19;
    static constexpr int BTN_CONFIG = 20;
    static constexpr int BTN_CLOSE = 21;
    static constexpr int BTN_JK_IMAGE = 22;
    static constexpr int BTN_SHOT_PLUS = 23;  // + item 0 to 2, likewise the icons and meters
    static constexpr int BTN_SKILL1_PLUS = 24;
    static constexpr int BTN_SKILL2_PLUS = 25;
    static constexpr int BTN_SHOT_IMAGE = 26;
    static constexpr int BTN_SKILL1_IMAGE = 27;
    static constexpr int BTN_SKILL2_IMAGE = 28;
    static constexpr int BTN_SHOT_METER = 29;
    static constexpr int BTN_SKILL1_METER = 30;
    static constexpr int BTN_SKILL2_METER = 31;
    static constexpr int BTN_RAD_NORMAL = 32;  // + difficulty
    static constexpr int BTN_RAD_HARD = 33;
    static constexpr int BTN_TUTORIAL = 34;
    static constexpr int BTN_CUBE_START = 35;  // + stage index 0 to 11
    static constexpr int BTN_CUBE_END = 46;
    static constexpr int BTN_COUNT = 47;

    // Text lines; each item has a level, a help and a price line, in that order.
    static constexpr int TEXT_TITLE = 0;
    static constexpr int TEXT_GOLD = 1;
    static constexpr int TEXT_SHOT_LV = 2;
    static constexpr int TEXT_SHOT_HELP = 3;
    static constexpr int TEXT_SHOT_GOLD = 4;
    static constexpr int TEXT_SKILL1_LV = 5;
    static constexpr int TEXT_SKILL1_HELP = 6;
    static constexpr int TEXT_SKILL1_GOLD = 7;
    static constexpr int TEXT_SKILL2_LV = 8;
    static constexpr int TEXT_SKILL2_HELP = 9;
    static constexpr int TEXT_SKILL2_GOLD = 10;
    static constexpr int TEXT_COUNT = 11;
    static constexpr int TEXT_ITEM_LINES = 3;

    static constexpr int PAGE_STAGE = 0;
    static constexpr int PAGE_JK = 1;
    static constexpr int SELECT_NONE = -1;
    static constexpr int JKNO_NONE = -1;
    static constexpr int PAGE_COUNT = GAME::JKNO_TRAIN + 1;
    static constexpr int ITEM_COUNT = 3;
    static constexpr int STAGE_COUNT = GAME::MAX_STAGE;

    // Picture holders and the images drawn into them.
    static constexpr int IMG_JK_WIDTH = 60;
    static constexpr int IMG_JK_HEIGHT = 60;
    static constexpr int IMG_METER_WIDTH = 270;  // nine cells of 30
    static constexpr int IMG_METER_HEIGHT = 30;
    static constexpr int METER_CELL = 30;
    static constexpr int ITEM_ICON_SIZE = 40;
    static constexpr int CUBE_SIZE = 20;
    static constexpr int IMG_CUBE = 26;
    static constexpr int IMG_LV_METER = 52;
    static constexpr int JK_IMAGE_SCALE = 200;

    // The tutorial pointers: one drawn above its target, one below.
    static constexpr int PRM_TUT_UP = 53;
    static constexpr int TUT_X = 42;
    static constexpr int TUT_ABOVE_Y = -20;
    static constexpr int TUT_BELOW_Y = 120;

    // Portraits by page: image, pattern, y in the portrait.
    struct JKIcon {
        int img, pattern, y;
    };
    static constexpr JKIcon JK_ICON_TABLE[PAGE_COUNT] = {
        // img  pattern  y
        {50,    13,      20},  // member 0
        {53,    14,      20},  // member 1
        {124,   9,       20},  // member 2
        {89,    12,      20},  // member 3
        {93,    0,       0},   // vehicle
    };
    // Patterns of the item icons in image 1, by page and item.
    static constexpr int SKILL_ICON_TABLE[PAGE_COUNT][ITEM_COUNT] = {
        // shot  skill  potion
        {1,      0,     17},  // member 0
        {14,     13,    18},  // member 1
        {2,      3,     19},  // member 2
        {16,     15,    20},  // member 3
        {4,      5,     6},   // vehicle: HP, regeneration, gold rate
    };

    // Laid out once at every opening.
    static constexpr Arrange LIST_BASE[] = {
        // kind          id                    content                    x    y
        {LT_BUTTON,      BTN_JK_IMAGE,         CChrPrm::PRM_BMPAREA,      -20, 30},
        {LT_BUTTON,      BTN_SHOT_IMAGE,       CChrPrm::PRM_BMPAREA,      0,   120},
        {LT_BUTTON,      BTN_SHOT_METER,       CChrPrm::PRM_BMPAREA,      40,  120},
        {LT_BUTTON,      BTN_SKILL1_IMAGE,     CChrPrm::PRM_BMPAREA,      0,   220},
        {LT_BUTTON,      BTN_SKILL1_METER,     CChrPrm::PRM_BMPAREA,      40,  220},
        {LT_BUTTON,      BTN_SKILL2_IMAGE,     CChrPrm::PRM_BMPAREA,      0,   320},
        {LT_BUTTON,      BTN_SKILL2_METER,     CChrPrm::PRM_BMPAREA,      40,  320},
        {LT_BUTTON,      BTN_CUBE_START + 0,   CChrPrm::PRM_BMPAREA,      80,  105},
        {LT_BUTTON,      BTN_CUBE_START + 1,   CChrPrm::PRM_BMPAREA,      188, 105},
        {LT_BUTTON,      BTN_CUBE_START + 2,   CChrPrm::PRM_BMPAREA,      296, 105},
        {LT_BUTTON,      BTN_CUBE_START + 3,   CChrPrm::PRM_BMPAREA,      404, 105},
        {LT_BUTTON,      BTN_CUBE_START + 4,   CChrPrm::PRM_BMPAREA,      80,  205},
        {LT_BUTTON,      BTN_CUBE_START + 5,   CChrPrm::PRM_BMPAREA,      188, 205},
        {LT_BUTTON,      BTN_CUBE_START + 6,   CChrPrm::PRM_BMPAREA,      296, 205},
        {LT_BUTTON,      BTN_CUBE_START + 7,   CChrPrm::PRM_BMPAREA,      404, 205},
        {LT_BUTTON,      BTN_CUBE_START + 8,   CChrPrm::PRM_BMPAREA,      80,  305},
        {LT_BUTTON,      BTN_CUBE_START + 9,   CChrPrm::PRM_BMPAREA,      188, 305},
        {LT_BUTTON,      BTN_CUBE_START + 10,  CChrPrm::PRM_BMPAREA,      296, 305},
        {LT_BUTTON,      BTN_CUBE_START + 11,  CChrPrm::PRM_BMPAREA,      404, 305},
        {LT_BUTTON,      BTN_LINE_1,           CChrPrm::PRM_LINE,         0,   450},
        {LT_BUTTON_B,    BTN_JK_START + 0,     CChrPrm::PRM_BTN_AOI,      0,   -100},
        {LT_BUTTON_B,    BTN_JK_START + 1,     CChrPrm::PRM_BTN_HAZ,      108, -100},
        {LT_BUTTON_B,    BTN_JK_START + 2,     CChrPrm::PRM_BTN_NAK,      216, -100},
        {LT_BUTTON_B,    BTN_JK_START + 3,     CChrPrm::PRM_BTN_ASK,      324, -100},
        {LT_BUTTON_B,    BTN_UPGRADE,          CChrPrm::PRM_BTN_SHOP,     0,   0},
        {LT_BUTTON_B,    BTN_ACHIEVE,          CChrPrm::PRM_BTN_ACHIEVE,  108, 0},
        {LT_BUTTON_B,    BTN_HELP,             CChrPrm::PRM_BTN_HELP,     216, 0},
        {LT_BUTTON_B,    BTN_CONFIG,           CChrPrm::PRM_BTN_CONFIG,   324, 0},
        {LT_TEXTD,       TEXT_GOLD,            u"",                       40,  410},
    };
    // Laid out whenever the stage page is shown.
    static constexpr Arrange LIST_STAGE[] = {
        // kind          id                    content                    x    y
        {LT_TEXTD,       TEXT_TITLE,           u"",                       0,   0},
        {LT_BUTTON,      BTN_STAGE_START + 0,  CChrPrm::PRM_BTN_1,        0,   40},
        {LT_BUTTON,      BTN_STAGE_START + 1,  CChrPrm::PRM_BTN_2,        108, 40},
        {LT_BUTTON,      BTN_STAGE_START + 2,  CChrPrm::PRM_BTN_3,        216, 40},
        {LT_BUTTON,      BTN_STAGE_START + 3,  CChrPrm::PRM_BTN_4,        324, 40},
        {LT_BUTTON,      BTN_STAGE_START + 4,  CChrPrm::PRM_BTN_5,        0,   140},
        {LT_BUTTON,      BTN_STAGE_START + 5,  CChrPrm::PRM_BTN_6,        108, 140},
        {LT_BUTTON,      BTN_STAGE_START + 6,  CChrPrm::PRM_BTN_7,        216, 140},
        {LT_BUTTON,      BTN_STAGE_START + 7,  CChrPrm::PRM_BTN_8,        324, 140},
        {LT_BUTTON,      BTN_STAGE_START + 8,  CChrPrm::PRM_BTN_9,        0,   240},
        {LT_BUTTON,      BTN_STAGE_START + 9,  CChrPrm::PRM_BTN_10,       108, 240},
        {LT_BUTTON,      BTN_STAGE_START + 10, CChrPrm::PRM_BTN_11,       216, 240},
        {LT_BUTTON,      BTN_STAGE_START + 11, CChrPrm::PRM_BTN_12,       324, 240},
        {LT_BUTTON_R,    BTN_CLOSE,            -1,                        0,   0},
        {LT_BUTTON_R,    BTN_SHOT_PLUS,        -1,                        0,   0},
        {LT_BUTTON_R,    BTN_SKILL1_PLUS,      -1,                        0,   0},
        {LT_BUTTON_R,    BTN_SKILL2_PLUS,      -1,                        0,   0},
    };
    // Laid out on the stage page only once normal mode is cleared.
    static constexpr Arrange LIST_DIFFICULT[] = {
        {LT_BUTTON,      BTN_RAD_NORMAL,       CChrPrm::PRM_RAD_NORMAL,   5,   370},
        {LT_BUTTON,      BTN_RAD_HARD,         CChrPrm::PRM_RAD_HARD,     113, 370},
    };
    // The member page: the shop.
    static constexpr Arrange LIST_JK[] = {
        // kind          id                    content                    x    y
        {LT_BUTTON,      BTN_STAGE_START + 0,  -1,                        0,   0},
        {LT_BUTTON,      BTN_STAGE_START + 1,  -1,                        0,   0},
        {LT_BUTTON,      BTN_STAGE_START + 2,  -1,                        0,   0},
        {LT_BUTTON,      BTN_STAGE_START + 3,  -1,                        0,   0},
        {LT_BUTTON,      BTN_STAGE_START + 4,  -1,                        0,   0},
        {LT_BUTTON,      BTN_STAGE_START + 5,  -1,                        0,   0},
        {LT_BUTTON,      BTN_STAGE_START + 6,  -1,                        0,   0},
        {LT_BUTTON,      BTN_STAGE_START + 7,  -1,                        0,   0},
        {LT_BUTTON,      BTN_STAGE_START + 8,  -1,                        0,   0},
        {LT_BUTTON,      BTN_STAGE_START + 9,  -1,                        0,   0},
        {LT_BUTTON,      BTN_STAGE_START + 10, -1,                        0,   0},
        {LT_BUTTON,      BTN_STAGE_START + 11, -1,                        0,   0},
        {LT_BUTTON,      BTN_RAD_NORMAL,       -1,                        0,   0},
        {LT_BUTTON,      BTN_RAD_HARD,         -1,                        0,   0},
        {LT_BUTTON_R,    BTN_CLOSE,            CChrPrm::PRM_BTN_CLOSE,    0,   0},
        {LT_BUTTON_R,    BTN_SHOT_PLUS,        CChrPrm::PRM_BTN_PLUS,     0,   120},
        {LT_BUTTON_R,    BTN_SKILL1_PLUS,      CChrPrm::PRM_BTN_PLUS,     0,   220},
        {LT_BUTTON_R,    BTN_SKILL2_PLUS,      CChrPrm::PRM_BTN_PLUS,     0,   320},
        {LT_TEXTD,       TEXT_SHOT_LV,         u"",                       45,  150},
        {LT_TEXTD,       TEXT_SHOT_HELP,       u"",                       45,  170},
        {LT_TEXTD,       TEXT_SHOT_GOLD,       u"",                       45,  190},
        {LT_TEXTD,       TEXT_SKILL1_LV,       u"",                       45,  250},
        {LT_TEXTD,       TEXT_SKILL1_HELP,     u"",                       45,  270},
        {LT_TEXTD,       TEXT_SKILL1_GOLD,     u"",                       45,  290},
        {LT_TEXTD,       TEXT_SKILL2_LV,       u"",                       45,  350},
        {LT_TEXTD,       TEXT_SKILL2_HELP,     u"",                       45,  370},
        {LT_TEXTD,       TEXT_SKILL2_GOLD,     u"",                       45,  390},
    };
    // Each kind of line has one size on every row of every page, so the rows read alike: the largest
    // at which every row fits in both languages. The longest help lines (thirteen full-width
    // characters) touch the "+" at 22, and a level line at 24 meets the help's first glyph under it
    // where that is 獲; the price lines keep their size.
    static constexpr int LEVEL_FONT_SIZE = FONT_ITEMPRM_SIZE - 1;
    static constexpr int HELP_FONT_SIZE = FONT_ITEMPRM_SIZE - 3;
    // The title and the gold keep the window's size.
    static constexpr FontSize FONT_SIZE_LIST[] = {
        {TEXT_SHOT_LV, LEVEL_FONT_SIZE},   {TEXT_SHOT_HELP, HELP_FONT_SIZE},   {TEXT_SHOT_GOLD, FONT_ITEMPRM_SIZE},
        {TEXT_SKILL1_LV, LEVEL_FONT_SIZE}, {TEXT_SKILL1_HELP, HELP_FONT_SIZE}, {TEXT_SKILL1_GOLD, FONT_ITEMPRM_SIZE},
        {TEXT_SKILL2_LV, LEVEL_FONT_SIZE}, {TEXT_SKILL2_HELP, HELP_FONT_SIZE}, {TEXT_SKILL2_GOLD, FONT_ITEMPRM_SIZE},
    };
    // The price line of an item at the top level: as wide as a price.
    static constexpr const char16_t* MAX_LEVEL_PRICE = u"---,---,---G";

    // Opens full screen on the stage page, laid out afresh.
    void Open(Main* sys);
    void Close() { _Close(); }
    // A stage button id, BTN_ACHIEVE, BTN_HELP or BTN_CONFIG, once; then SELECT_NONE.
    int GetDecide();
    void Frame() override;
    void Draw() override { DrawFrame(m_Graphics); }
    const char* GetName() const override { return "CWin_MainMenu"; }

    void SetPage(int page);
    void UpdateGold();
    void UpdateStageButton();
    void UpdateCube(bool clear = false);
    void SetDifficult();
    static bool IsTutorial();
    static bool IsTutorialClose();
    CChrWork* CreateTutorialChr(int prm, double x, double y);
    void ClearTutorialChr();
    void CreateJKImage();

    // The shop.
    void UpdateJKStatus(int page);
    void DrawShopPrm(int page, int item, int text, int plus);
    void DrawMeter(int meter, int level);
    void LevelUp(int item);

    int m_nPage = PAGE_STAGE;
    int m_nDecide = SELECT_NONE;
    int m_nJK = JKNO_NONE;

private:
    CChrWork* GetWork(int slot) const;
    // The pointer at a target button: above it (row 54) or below it (row 53).
    void PointAt(int target, int prm);
    static int Lang();
};
