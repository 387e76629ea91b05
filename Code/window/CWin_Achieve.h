#pragma once
// The achievements list: a 3 x 3 grid of cells, each with its icon, a bar of
// its progress and its name, and a book button to the encyclopedia. A pushed
// cell or the book is a decision its scene reads; the close button or Esc
// closes the list. The cells show progress only, complete or not.
#include "CChrPrm.h"
#include "GAME.h"
#include "window/CWin_Base.h"

class CWin_Achieve : public CWin_Base {
public:
    static constexpr int BTN_CLOSE = 0;
    static constexpr int BTN_LIST_START = 1;  // + achievement id
    static constexpr int BTN_ZUKAN = 10;
    static constexpr int BTN_COUNT = 11;

    static constexpr int TEXT_TITLE = 0;
    static constexpr int TEXT_LIST_START = 1;  // + achievement id
    static constexpr int TEXT_COUNT = 10;

    static constexpr int SELECT_NONE = -1;
    static constexpr int NAME_FONT_SIZE = SMALL_FONT_SIZE;
    static constexpr int CELL_SCALE = 200;
    // The icon canvas in a cell, and the bar over its foot.
    static constexpr int ICON_X = 8;
    static constexpr int BAR_Y = 35;
    static constexpr int BAR_HEIGHT = 5;

    // Cells by achievement id: column k mod 3, row k div 3; each name sits below its cell.
    static constexpr int CELL_X[3] = {5, 149, 293};
    static constexpr int CELL_Y[3] = {70, 220, 370};
    static constexpr int NAME_X = 10;
    static constexpr int NAME_Y = 90;

    static constexpr Arrange LIST_BASE[] = {
        // kind          id                     content                     x              y
        {LT_TEXTD,       TEXT_TITLE,            u"",                        0,             0},
        {LT_BUTTON_CB,   BTN_CLOSE,             CChrPrm::PRM_BTN_CLOSE,     0,             0},
        {LT_BUTTON_B,    BTN_ZUKAN,             CChrPrm::PRM_BTN_BOOK,      0,             0},
        {LT_BUTTON,      BTN_LIST_START + 0,    CChrPrm::PRM_BTN_ACHI_SEL,  CELL_X[0],     CELL_Y[0]},
        {LT_BUTTON,      BTN_LIST_START + 1,    CChrPrm::PRM_BTN_ACHI_SEL,  CELL_X[1],     CELL_Y[0]},
        {LT_BUTTON,      BTN_LIST_START + 2,    CChrPrm::PRM_BTN_ACHI_SEL,  CELL_X[2],     CELL_Y[0]},
        {LT_BUTTON,      BTN_LIST_START + 3,    CChrPrm::PRM_BTN_ACHI_SEL,  CELL_X[0],     CELL_Y[1]},
        {LT_BUTTON,      BTN_LIST_START + 4,    CChrPrm::PRM_BTN_ACHI_SEL,  CELL_X[1],     CELL_Y[1]},
        {LT_BUTTON,      BTN_LIST_START + 5,    CChrPrm::PRM_BTN_ACHI_SEL,  CELL_X[2],     CELL_Y[1]},
        {LT_BUTTON,      BTN_LIST_START + 6,    CChrPrm::PRM_BTN_ACHI_SEL,  CELL_X[0],     CELL_Y[2]},
        {LT_BUTTON,      BTN_LIST_START + 7,    CChrPrm::PRM_BTN_ACHI_SEL,  CELL_X[1],     CELL_Y[2]},
        {LT_BUTTON,      BTN_LIST_START + 8,    CChrPrm::PRM_BTN_ACHI_SEL,  CELL_X[2],     CELL_Y[2]},
        {LT_TEXTD,       TEXT_LIST_START + 0,   u"",  CELL_X[0] + NAME_X,  CELL_Y[0] + NAME_Y},
        {LT_TEXTD,       TEXT_LIST_START + 1,   u"",  CELL_X[1] + NAME_X,  CELL_Y[0] + NAME_Y},
        {LT_TEXTD,       TEXT_LIST_START + 2,   u"",  CELL_X[2] + NAME_X,  CELL_Y[0] + NAME_Y},
        {LT_TEXTD,       TEXT_LIST_START + 3,   u"",  CELL_X[0] + NAME_X,  CELL_Y[1] + NAME_Y},
        {LT_TEXTD,       TEXT_LIST_START + 4,   u"",  CELL_X[1] + NAME_X,  CELL_Y[1] + NAME_Y},
        {LT_TEXTD,       TEXT_LIST_START + 5,   u"",  CELL_X[2] + NAME_X,  CELL_Y[1] + NAME_Y},
        {LT_TEXTD,       TEXT_LIST_START + 6,   u"",  CELL_X[0] + NAME_X,  CELL_Y[2] + NAME_Y},
        {LT_TEXTD,       TEXT_LIST_START + 7,   u"",  CELL_X[1] + NAME_X,  CELL_Y[2] + NAME_Y},
        {LT_TEXTD,       TEXT_LIST_START + 8,   u"",  CELL_X[2] + NAME_X,  CELL_Y[2] + NAME_Y},
    };

    CWin_Achieve();
    void Open(Main* sys);
    void Close() { _Close(); }
    // The decision once (an achievement id, or BTN_ZUKAN for the encyclopedia), then SELECT_NONE.
    int GetDecide();
    void Frame() override;
    void Draw() override { DrawFrame(m_Graphics); }
    const char* GetName() const override { return "CWin_Achieve"; }
    // Draws the nine cells and writes their names.
    void SetIcon();

    int m_nDecide = SELECT_NONE;
};
