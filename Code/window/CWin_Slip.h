#pragma once
// The small text window: lines of text in a frame, no buttons, optionally
// closing itself after a number of fully open ticks. Polled through IsClose.
#include "window/CWin_Base.h"

class CWin_Slip : public CWin_Base {
public:
    // A window of `columns` by `lines` at (x, y) by the anchor; the owner sets the texts and registers it.
    void Open(Main* sys, int anchor, int x, int y, int columns, int lines, int align);
    void Close() { _Close(); }
    // Closes itself after that many fully open ticks; -1 (or any negative) for never.
    void SetTimer(int ticks) { m_nTimer = ticks; }
    int GetTimer() const { return m_nTimer; }
    void Frame() override;
    void Draw() override { DrawFrame(m_Graphics); }
    const char* GetName() const override { return "CWin_Slip"; }

    int m_nTimer = -1;
};
