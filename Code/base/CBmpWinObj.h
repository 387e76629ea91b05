#pragma once
// The registry's record of one bitmap window: the window and the rectangle it
// had when last drawn, so a move or resize since then asks for a redraw.
#include "base/CBmpWindow.h"

class CDrawDisplay;

class CBmpWinObj {
public:
    void Init();
    // Holds the window, dirty until its first draw.
    void Set(CBmpWindow* win);
    // The frame and the buttons of a shown window, then Updated.
    void Draw(CDrawDisplay& canvas);
    // Dirty, or the window's rectangle differs from the one recorded when last drawn.
    bool IsUpdate() const;
    void Updated();
    bool IsExist() const { return m_pWin != nullptr; }

    CBmpWindow* m_pWin = nullptr;
    bool m_bUpdate = false;
    int m_nXPos = -1, m_nYPos = -1, m_nWidth = -1, m_nHeight = -1;
};
