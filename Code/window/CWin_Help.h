#pragma once
// The help window: the controls and the four potions on two pages, a picture
// and text lines each, in the game's language. It opens full screen with its
// close button and, when asked, the page arrows; the arrows and, on the web
// build, the Left and Right keys turn the pages round; the close button or Esc
// closes it. Its owner waits for IsClose.
#include <span>

#include "CChrPrm.h"
#include "GAME.h"
#include "window/CWin_Base.h"

class CWin_Help : public CWin_Base {
public:
    static constexpr int BTN_CLOSE = 0;
    static constexpr int BTN_LEFT = 1;
    static constexpr int BTN_RIGHT = 2;
    static constexpr int BTN_BODY = 3;  // the page picture
    static constexpr int MAX_BTN = 4;
    // Lines 0 to 8 are the page's, line 0 its heading.
    static constexpr int TEXT_PAGE_LINES = 9;
    static constexpr int TEXT_PAGE = 10;
    static constexpr int TEXT_COUNT = 11;
    static constexpr int LANG_COUNT = 2;
    static constexpr int PAGE_COUNT = 2;
    // The heading's field: the grid's fields are one line of the window's small size tall, and the
    // heading's line, twice that size, needs the gutter, the font's ascent (one size) and its descent
    // (0.27 of the size) to show its foot: 53 pixels at 40, within one and a half times the size.
    static constexpr int TITLE_FIELD_HEIGHT = TITLE_FONT_SIZE * 3 / 2;

    static constexpr Arrange LIST_BASE[] = {
        // kind          id          content                   x   y
        {LT_BUTTON_CB,   BTN_CLOSE,  CChrPrm::PRM_BTN_CLOSE,   0,  0},
        {LT_BUTTON,      BTN_BODY,   CChrPrm::PRM_HELP_BODY,   0,  0},
        {LT_TEXT,        TEXT_PAGE,  u"",                      12, 0},
    };
    static constexpr Arrange LIST_ARROW[] = {
        // kind          id          content                   x   y
        {LT_BUTTON_B,    BTN_LEFT,   CChrPrm::PRM_BTN_LEFT,    0,  0},
        {LT_BUTTON_RB,   BTN_RIGHT,  CChrPrm::PRM_BTN_RIGHT,   0,  0},
    };

    // The page rows by language and page.
    static std::span<const Arrange> GetPageList(int lang, int page);

    // Opens at a page (taken round into range); as a bitmap window and with the page arrows when asked.
    void Open(Main* sys, int page, bool bmpWindow, bool arrows);
    void Close() { _Close(); }
    void Frame() override;
    void Draw() override { DrawFrame(m_Graphics); }
    const char* GetName() const override { return "CWin_Help"; }
    // Shows a page; one before the first is the last, one past the last the first.
    void SetPage(int page);
    void SetTextPage(int page);
    static int GetMaxPage() { return Def::IsWeb() ? GAME::HELP_MAX_PAGE_WEB : GAME::HELP_MAX_PAGE; }

    int m_nPageNo = 0;
};
