#pragma once
// The encyclopedia viewer: one seen enemy kind a page, lowest number first,
// with a live picture drawn by a battle actor of the window's own (never in
// the battle pool), its number, level, name, HP, gold and, in Japanese, its
// description. The page buttons and, on the web build, Left or A and Right or
// D turn the pages round; the close button or Esc closes it.
#include <vector>

#include "CChrPrm.h"
#include "GAME.h"
#include "game/CBChrWork.h"
#include "window/CWin_Base.h"

class CChrWork;

class CWin_ZukanM : public CWin_Base {
public:
    static constexpr int _RT = -1;  // the pattern column's rotation marker
    static constexpr int MONS_VECT = 1;
    static constexpr int IMAGE_SCALE = 200;
    static constexpr int CREATE_BMP_WIDTH = 200;
    static constexpr int CREATE_BMP_HEIGHT = 180;
    static constexpr int BMP_WIDTH = 140;  // its halves are the drawing centre
    static constexpr int BMP_HEIGHT = 140;

    static constexpr int BTN_CLOSE = 0;
    static constexpr int BTN_IMAGE = 1;
    static constexpr int BTN_LEFT = 2;
    static constexpr int BTN_RIGHT = 3;
    static constexpr int MAX_BTN = 6;

    static constexpr int TEXT_NUM = 0;
    static constexpr int TEXT_NAME = 1;
    static constexpr int TEXT_LV = 2;
    static constexpr int TEXT_HP = 3;
    static constexpr int TEXT_HELP1 = 4;  // to TEXT_HELP1 + 4
    static constexpr int TEXT_GOLD_TITLE = 9;
    static constexpr int TEXT_GOLD = 10;
    static constexpr int TEXT_COUNT = 11;

    // How an entry's picture is drawn: offsets from the centre, a pattern added (or
    // _RT: the rotation patterns in turn) and an animation type in place of the row's (-1 none).
    struct AmendPos {
        int x, y, pattern, anim;
    };
    static constexpr int AMEND_COUNT = 41;
    static const AmendPos ZUKAN_AMEND_POS[AMEND_COUNT];

    static constexpr Arrange LIST_BASE[] = {
        // kind          id                  content                   x    y
        {LT_BUTTON,      BTN_IMAGE,          CChrPrm::PRM_BMPAREA,     -12, -12},
        {LT_TEXTD,       TEXT_NUM,           u"",                      0,   0},
        {LT_TEXTD,       TEXT_LV,            u"",                      220, 0},
        {LT_TEXTD,       TEXT_NAME,          u"",                      220, 30},
        {LT_TEXTD,       TEXT_HP,            u"",                      220, 60},
        {LT_TEXTD,       TEXT_HELP1 + 0,     u"",                      0,   250},
        {LT_TEXTD,       TEXT_HELP1 + 1,     u"",                      0,   280},
        {LT_TEXTD,       TEXT_HELP1 + 2,     u"",                      0,   310},
        {LT_TEXTD,       TEXT_HELP1 + 3,     u"",                      0,   340},
        {LT_TEXTD,       TEXT_HELP1 + 4,     u"",                      0,   370},
        {LT_TEXTD,       TEXT_GOLD_TITLE,    u"",                      0,   490},
        {LT_TEXTD,       TEXT_GOLD,          u"",                      20,  520},
        {LT_BUTTON_CB,   BTN_CLOSE,          CChrPrm::PRM_BTN_CLOSE,   0,   0},
        {LT_BUTTON_B,    BTN_LEFT,           CChrPrm::PRM_BTN_LEFT,    0,   0},
        {LT_BUTTON_RB,   BTN_RIGHT,          CChrPrm::PRM_BTN_RIGHT,   0,   0},
    };
    static constexpr FontSize FONT_SIZE_LIST[] = {
        {TEXT_NUM, FONT_CONTENT_SIZE},       {TEXT_HELP1 + 0, FONT_CONTENT_SIZE}, {TEXT_HELP1 + 1, FONT_CONTENT_SIZE},
        {TEXT_HELP1 + 2, FONT_CONTENT_SIZE}, {TEXT_HELP1 + 3, FONT_CONTENT_SIZE}, {TEXT_HELP1 + 4, FONT_CONTENT_SIZE},
        {TEXT_GOLD, FONT_CONTENT_SIZE},
    };

    CWin_ZukanM();

    // Takes the seen entries afresh and opens on the lowest.
    void Open(Main* sys);
    void Close() { _Close(); }
    void Frame() override;
    void Draw() override { DrawFrame(m_Graphics); }
    const char* GetName() const override { return "CWin_ZukanM"; }

    void Keyboard();
    void CreateBmpArea();
    bool IsUpdateAnim() const;
    void Anim();
    // Shows the page at a list index; an index outside a non-empty list is refused.
    void SetPage(int index);
    void PrevPage();
    void NextPage();
    void UpdateStatus();
    // The row of an entry; an entry outside the table reads as plain (0, 0, 0, -1).
    static const AmendPos& GetAmend(int entry);
    int GetPageCount() const { return static_cast<int>(m_anZukanList.size()); }

    // The seen entries shown, ascending: those of the record's list that name a kind.
    std::vector<int> m_anZukanList;
    int m_nPageNo = 0;
    int m_nZknNo = 0;
    int m_nBtlNo = 0;
    int m_nBChrNo = 0;
    CBChrWork m_BChrWork;
    int m_nAnimCount = 0;
    int m_nOldAnimL = -1, m_nOldAnimV = -1, m_nOldOffsY = -1;

private:
    CChrWork* GetPreview() const;
};
