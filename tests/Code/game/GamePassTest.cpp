// The game screen pass over actors placed in the battle pool: the depth order,
// the shadows, the actors' HP bars, the key hints and the status block.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CBmpTable.h"
#include "Code/CoreFixture.h"
#include "Code/TestImages.h"
#include "GameLib.h"
#include "LiquidLib.h"
#include "PlayerLib.h"
#include "Scena/CScena_Game.h"
#include "base/CBChrManage.h"
#include "base/CBmpButton.h"
#include "game/CDrawDisplay.h"
#include "table/CEnemyTable.h"
#include "window/CWin_GameMenu.h"

namespace {

using D = CDrawDisplay;

constexpr uint32_t FIELD = 0xFF203020, PANEL = 0xFF404040, SHADOW = 0xFF101010;
constexpr uint32_t RED = 0xFFC00000, GREEN = 0xFF00C000, BLUE = 0xFF0000C0, GREY = 0xFF808080;
constexpr uint32_t MARKER = 0xFFFF00FF;
constexpr uint32_t GOLD_ICON = 0xFFE0C000, POWER_ICON = 0xFFE00000;
constexpr int ACTOR = 27;  // 32 x 32 patterns: red, green, blue, grey

class GamePass : public CoreFixture {
protected:
    void Begin(pf::Mode mode = pf::Mode::Web) {
        Start(mode);
        TickToTitle();
        auto& im = images.images;
        im[Def::IMG_BATTLE_BACK] = TestImages::Strip(292, 266, 1, {FIELD});
        for (int k = 0; k < Def::IMG_RAIL_COUNT; k++) {
            im[Def::IMG_RAIL_START + k] = pf::Bitmap(292, 233);
            im[Def::IMG_RAIL_START + k].SetPixel(k, 0, 0xFF100000u | uint32_t(k));  // says which frame
        }
        im[Def::IMG_BTN_BACK] = TestImages::Strip(292, 84, 1, {PANEL});
        im[Def::IMG_SHADOW_S] = TestImages::Strip(24, 12, 1, {SHADOW});
        im[ACTOR] = TestImages::Strip(32, 32, 4, {RED, GREEN, BLUE, GREY});
        im[Def::IMG_STAGE_POINT] = TestImages::Strip(12, 12, 1, {MARKER});
        im[Def::IMG_POTION_ICON] = TestImages::Strip(18, 18, 2, {GOLD_ICON, POWER_ICON});
        im[Def::IMG_KEY_ICON] = TestImages::Strip(10, 10, 6, {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004,
                                                               0xFF000005, 0xFF000006});
        im[Def::IMG_BIG_NUMBER] = TestImages::Strip(11, 28, 12, {0xFFFFFFF0});
        table.SetImageSource(images.Source());
        for (const auto& [id, bmp] : im) table.Load(id);
        table.InitLoadEnd();
        canvas.Create(&table, 292, 350);
        canvas.Clear(0xFF000000);
        CEnemyTable::SetStage(0);
        static const std::vector<int> stream(100, CEnemyTable::_WAIT);
        CEnemyTable::SetStream(stream);
    }
    void TearDown() override {
        CEnemyTable::SetStage(0);
        CoreFixture::TearDown();
    }
    CBChrManage& pool() { return *GameLib::GetBChrManage(); }
    // The play scene's control window, open: the canvas reads its skill buttons for the key hints.
    CWin_GameMenu& OpenMenu() {
        std::unique_ptr<CWin_GameMenu>& menu = sys().m_Scena_Game->m_winMenu;
        if (!menu) menu = std::make_unique<CWin_GameMenu>();
        menu->Open(&sys());
        return *menu;
    }
    // An actor of image 27 in that slot, drawn at (x, y) with the pattern.
    // A battle sprite row with no behaviour, animation or flags of its own.
    static constexpr int PLAIN_ROW = 44;
    CBChrWork* Place(int slot, int pattern, double x, double y, int flags = 0) {
        CBChrWork* a = GameLib::NewBChrWork(slot, PLAIN_ROW, 0, 0, 0);
        a->m_nXPos = x;
        a->m_nYPos = y;
        a->m_nChrH = ACTOR;
        a->m_nChrV = pattern;
        a->SetFlag(flags);
        return a;
    }
    std::vector<int> DrawOrder() const {
        std::vector<int> slots;
        for (int key : canvas.m_aSort) slots.push_back(key & 1023);
        return slots;
    }
    uint32_t At(int x, int y) const { return canvas.m_Screen.GetPixel(x, y); }

    TestImages images;
    CBmpTable table;
    CDrawDisplay canvas;
};

TEST_F(GamePass, DepthOrder) {
    Begin();
    Place(200, 0, 50, 499);
    Place(150, 0, 50, 0, Def::BCHR_UEKASANE);  // key 500: over y 499, under y 501
    Place(160, 0, 50, 501);
    Place(171, 0, 50, 300);                    // equal y: by slot
    Place(170, 0, 50, 300);
    Place(5, 0, 50, 2000, Def::BCHR_SITAKASANE);  // under everything without it
    Place(6, 0, 50, -3000, Def::BCHR_UEUEKASANE);  // over everything without it
    Place(7, 0, 50, 0, Def::BCHR_NODISP);          // left out
    Place(8, 0, 50, 0)->Delete();                  // not in use
    canvas.CreateSortTable(pool());
    EXPECT_EQ(DrawOrder(), (std::vector<int>{5, 170, 171, 200, 150, 160, 6}));
    EXPECT_EQ(pool().Get(7)->m_nDispY, Def::BCHRDISP_NONE) << "a hidden actor's drawn position is not refreshed";
}

TEST_F(GamePass, DepthKeysTruncateTowardZeroAndGiveTheSlotBack) {
    Begin();
    struct Case {
        double y;
        int flags, slot, key;
    };
    const Case cases[] = {
        // y     flags                  slot key
        {-0.5,  0,                     12,  12},
        {-1.5,  0,                     12,  -1024 + 12},
        {1.9,   0,                     539, 1024 + 539},
        {0,     Def::BCHR_UEKASANE,    3,   500 * 1024 + 3},
        {-60,   Def::BCHR_SITAKASANE,  400, (-60 - 50000) * 1024 + 400},
        {1e12,  Def::BCHR_UEUEKASANE,  1,   (1000000 + 50000) * 1024 + 1},  // held a million off
    };
    for (const Case& c : cases) {
        CBChrWork* a = Place(c.slot, 0, 0, c.y, c.flags);
        a->SetDispPos();
        const int key = D::GetSortKey(*a);
        EXPECT_EQ(key, c.key) << c.y;
        EXPECT_EQ(key & 1023, c.slot) << c.y;
        a->Delete();
    }
}

TEST_F(GamePass, LaterActorsCoverEarlierOnesAndShadowsLieUnderAll) {
    Begin();
    Place(200, 0, 100, 100);  // red, behind
    Place(100, 1, 110, 110);  // green, in front
    // Blue, drawn 30 higher than it stands: its shadow at (60, 196) shows below it, except
    // where the grey actor, behind blue but drawn after every shadow, covers it.
    Place(300, 2, 60, 200, Def::BCHR_SHADOW)->m_nOffsY = -30;
    Place(400, 3, 40, 199);
    canvas.Display(pool());
    const int gx = LiquidLib::GetGameOffsetX();
    EXPECT_EQ(At(gx + 100, 100), GREEN) << "the overlap goes to the nearer actor";
    EXPECT_EQ(At(gx + 86, 86), RED);
    EXPECT_EQ(At(gx + 60, 170), BLUE);
    EXPECT_EQ(At(gx + 70, 196), SHADOW);
    EXPECT_EQ(At(gx + 55, 196), GREY);
}

// Set to 72 in the tick's actor step, the counter falls by 2 a tick: the bar shows on 36 passes.
TEST_F(GamePass, TheActorHPBarShowsOn36Passes) {
    Begin();
    CBChrWork* a = Place(150, 0, 100, 100);
    a->m_nHP = 5;
    a->m_nMaxHP = 10;
    a->SetDispHP();
    ASSERT_EQ(a->m_nHPCount, GAME::HP_DISP_COUNT);
    const int x = LiquidLib::GetGameOffsetX() + 100;
    int shown = 0;
    for (int tick = 0; tick < 80; tick++) {
        pool().Move();
        canvas.Display(pool());
        // The 32 x 4 bar at (x - 16, 108): white outline, 15 of 30 inside pixels yellow, the rest red.
        const bool bar = At(x - 16, 108) == Def::COLOR_WHITE;
        if (bar) {
            EXPECT_EQ(At(x - 15, 109), Def::COLOR_YELLOW);
            EXPECT_EQ(At(x - 1, 110), Def::COLOR_YELLOW);
            EXPECT_EQ(At(x, 110), Def::COLOR_RED);
        }
        shown += bar;
    }
    EXPECT_EQ(shown, 36);
    a->m_nHPCount = 10;
    a->m_nMaxHP = 0;
    canvas.Display(pool());
    EXPECT_NE(At(x - 16, 108), Def::COLOR_WHITE) << "no bar without a maximum";
}

TEST_F(GamePass, BackgroundRailAndPanelAreDrawnOverWhatWasThere) {
    Begin();
    canvas.Display(pool());
    EXPECT_EQ(At(291, 265), FIELD);
    EXPECT_EQ(At(0, 266), PANEL);
    EXPECT_EQ(At(291, 349), PANEL);
    EXPECT_EQ(canvas.m_nDispCount, 1);
    const int gx = LiquidLib::GetGameOffsetX();
    EXPECT_EQ(At(gx + 1, D::RAIL_YPOS), 0xFF100001u) << "rail frame 1 on pass 1";
    for (int pass = 2; pass <= 13; pass++) canvas.Display(pool());
    EXPECT_EQ(At(gx + 3, D::RAIL_YPOS), 0xFF100003u) << "rail frame 13 % 10";
}

TEST_F(GamePass, PotionTimers) {
    Begin();
    struct Case {
        int gold, power;
        int goldY, powerY;  // icon rows, -1 when not drawn
        int goldWidth, powerWidth;
    };
    const Case cases[] = {
        // gold power goldY powerY goldWidth powerWidth
        {3,    0,    235,  -1,    60,       0},
        {288,  0,    235,  -1,    100,      0},
        {0,    50,   -1,   235,   0,        100},  // alone, where the gold one would be
        {100,  1,    235,  215,   100,      20},
    };
    const int x = 33 + 10;  // the web build's status origin
    for (const Case& c : cases) {
        GameLib::GetSystem()->m_nItemGoldFrame = c.gold;
        GameLib::GetSystem()->m_nItemPowerFrame = c.power;
        canvas.Display(pool());
        auto check = [&](int y, int width, uint32_t icon, int frames) {
            if (y < 0) return;
            EXPECT_EQ(At(x, y), icon) << c.gold << "/" << c.power;
            EXPECT_EQ(At(x + 20, y + 5), Def::COLOR_WHITE);
            EXPECT_EQ(At(x + 20 + width - 1, y + 5), Def::COLOR_WHITE) << "bar " << width << " wide";
            EXPECT_NE(At(x + 20 + width, y + 6), Def::COLOR_WHITE);
            const int filled = frames * (width - 2) / GAME::ITEM_FRAME;
            EXPECT_EQ(At(x + 21, y + 6), filled > 0 ? Def::COLOR_CYAN : Def::COLOR_BLUE);
        };
        check(c.goldY, c.goldWidth, GOLD_ICON, c.gold);
        check(c.powerY, c.powerWidth, POWER_ICON, c.power);
        if (c.power == 0) {
            EXPECT_EQ(At(x, 215), FIELD);
        }
    }
}

TEST_F(GamePass, PlayerHPBarAndGold) {
    Begin();
    GameLib::GetSystem()->m_nPlayerHP = 50;
    GameLib::GetSystem()->m_nPlayerMaxHP = 200;
    PlayerLib::AddGold(1234);
    canvas.Display(pool());
    // (33 + 12, 255), 200 x 8: a quarter of the 198 inside is 49 pixels of yellow.
    EXPECT_EQ(At(45, 255), Def::COLOR_WHITE);
    EXPECT_EQ(At(46 + 48, 256), Def::COLOR_YELLOW);
    EXPECT_EQ(At(46 + 49, 256), Def::COLOR_RED);
    EXPECT_EQ(At(244, 262), Def::COLOR_WHITE);
    // "1,234G" right-aligned from x 262: "G" at 262, "4" at 251, ... "1" at 215.
    for (int px : {262, 251, 240, 229, 215}) EXPECT_EQ(At(px, 225), 0xFFFFFFF0u) << px;
    EXPECT_EQ(At(214, 225), FIELD);
}

TEST_F(GamePass, TheStageMarkerFollowsByOneAPassAndJumpsBack) {
    Begin();
    auto markerX = [&] {
        for (int x = 0; x < 292; x++)
            if (At(x, 10) == MARKER) return x + 6;  // its centre
        return -1;
    };
    CEnemyTable::m_nPtr = 3;
    for (int pass = 1; pass <= 5; pass++) {
        canvas.Display(pool());
        EXPECT_EQ(canvas.m_nStagePos, std::min(pass, 3));
        EXPECT_EQ(markerX(), 33 + 62 + std::min(pass, 3)) << "pass " << pass;
        EXPECT_EQ(At(33 + 62 + 50, 15), Def::COLOR_WHITE);
        EXPECT_EQ(At(33 + 161, 17), Def::COLOR_WHITE);
    }
    CEnemyTable::SetStage(1);
    canvas.Display(pool());
    EXPECT_EQ(canvas.m_nStagePos, 0) << "a new stage starts the marker over at once";
    // On the tutorial stage neither the line nor the marker, and the shown position stays.
    CEnemyTable::m_nPtr = 2;
    canvas.Display(pool());
    CEnemyTable::SetStage(GAME::TUTORIAL_STAGE);
    CEnemyTable::m_nPtr = 40;
    canvas.Display(pool());
    EXPECT_EQ(canvas.m_nStagePos, 1);
    EXPECT_EQ(At(33 + 62 + 50, 15), FIELD);
    EXPECT_EQ(markerX(), -1);
}

// Member i's hint, pattern 2 + i, beside its skill button (index 5 + i) by the button's ring slot.
TEST_F(GamePass, KeyHintsBesideTheSkillButtonsOnTheWebBuild) {
    Begin();
    std::vector<CBmpButton::Row> rows(9, {CBmpButton::ALGO_NONE, -1, 0, 0, 0});
    // Canvas positions (30, 20), (150, 20), (30, 120) and (150, 120).
    for (int i = 0; i < 4; i++) rows[5 + i] = {CBmpButton::ALGO_BUTTON, -1, 0, 60 + 240 * (i % 2), 40 + 200 * (i / 2)};
    CWin_GameMenu& menu = OpenMenu();
    menu.m_BmpButton->Create(rows);
    auto hint = [&](int member, int k) {
        return At(30 + 120 * (member % 2) + D::SKILL_X[k], 20 + 100 * (member / 2) + D::SKILL_Y[k]);
    };
    struct Case {
        int party, rot;
        int k[4];  // the ring slot of each member's hint
    };
    const Case cases[] = {
        // party rot k
        {1,     0,  {0, -1, -1, -1}},
        {4,     0,  {0, 1, 3, 2}},
        {4,     1,  {1, 2, 0, 3}},
        {4,     3,  {3, 0, 2, 1}},
    };
    for (const Case& c : cases) {
        PlayerLib::SetByte(GAME::BYTEPRM_JK_COUNT, c.party);
        menu.m_nRotPos = c.rot;
        canvas.Display(pool());
        for (int i = 0; i < 4; i++) {
            if (c.k[i] < 0) continue;
            EXPECT_EQ(hint(i, c.k[i]), 0xFF000003u + uint32_t(i)) << "member " << i << " rot " << c.rot;
        }
        int hints = 0;
        for (int y = 0; y < 350; y++)
            for (int x = 0; x < 292; x++) hints += (At(x, y) & 0xFFFFFFF0u) == 0xFF000000u && (At(x, y) & 15) >= 3;
        EXPECT_EQ(hints, 100 * c.party);
    }
    menu.Close();
    canvas.Display(pool());
    EXPECT_EQ(hint(0, 0), FIELD) << "no hints while the window closes";
}

TEST_F(GamePass, NoKeyHintsOnThePhones) {
    Begin(pf::Mode::Android);
    const CBmpButton::Row rows[] = {{0, -1, 0, 0, 0}, {0, -1, 0, 0, 0}, {0, -1, 0, 0, 0}, {0, -1, 0, 0, 0},
                                    {0, -1, 0, 0, 0}, {1, -1, 0, 100, 400}};
    OpenMenu().m_BmpButton->Create(rows);
    canvas.Display(pool());
    EXPECT_NE(At(50 + D::SKILL_X[0], 200), 0xFF000003u);
}

}  // namespace
