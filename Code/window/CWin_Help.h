#pragma once
// The help window: the controls and the potions on two pages. It opens full
// screen with its close button and closes on that button or Esc; its owner
// waits for IsClose.
#include "CChrPrm.h"
#include "window/CWin_Base.h"

class CWin_Help : public CWin_Base {
public:
    static constexpr int BTN_CLOSE = 0;
    static constexpr int BTN_LEFT = 1;
    static constexpr int BTN_RIGHT = 2;
    static constexpr int BTN_BODY = 3;
    static constexpr int MAX_BTN = 4;
    static constexpr int TEXT_PAGE = 10;
    static constexpr int TEXT_COUNT = 11;

    static constexpr Arrange LIST_BASE[] = {
        // kind          id          content                   x   y
        {LT_BUTTON_CB,   BTN_CLOSE,  CChrPrm::PRM_BTN_CLOSE,   0,  0},
    };

    // Opens at a page, as a bitmap window when asked; the page arrows are asked for by the help screen.
    void Open(Main* sys, int page, bool bmpWindow, bool arrows);
    void Close() { _Close(); }
    void Frame() override;
    void Draw() override { DrawFrame(m_Graphics); }
    const char* GetName() const override { return "CWin_Help"; }

    int m_nPageNo = 0;
};
