#include "window/CWin_Slip.h"

void CWin_Slip::Open(Main* sys, int anchor, int x, int y, int columns, int lines, int align) {
    m_nAlign = align;
    m_Sys = sys;
    m_nTimer = -1;
    // No button band: this window never has a close button.
    ResetFlag(F_CLOSE_BTN);
    const int width = GetWidthText(columns);
    const int height = GetHeightText(lines);
    _Create(sys, width, height);
    _Open(GetWindowSrcX(anchor, x, width), GetWindowSrcY(anchor, y, height), GetWindowDstX(anchor, x, width),
          GetWindowDstY(anchor, y, height));
    _CreateText(lines, align);
}

// A timer of 0 runs out to -1 and the window stays; a negative one never counts.
void CWin_Slip::Frame() {
    if (!IsDrawBody() || m_nTimer < 0) return;
    if (--m_nTimer == 0) Close();
}
