#pragma once
// The screen layer: the display container of the main screen canvas. Outside
// the play scene it shows a wallpaper, or the tinted capture of the stage while
// a modal window is up, and redraws only when a bitmap window or the banner asks.
#include "game/CDrawDisplay.h"
#include "platform/Display.h"

class CBmpTable;

class CBmpWallLq : public pf::Container {
public:
    CBmpWallLq();

    // Sizes the canvas, places it below the top band and makes its back canvas.
    void Create(CBmpTable* bmp, int width, int height, int offsX = 0, int offsY = 0);
    // Sets the wallpaper (-1: none) and redraws with the bitmap windows and one banner step.
    void Draw(int bmpNo);
    void Update() { Draw(m_nBmpNo); }
    // The per-tick redraw test, in the no-game draw mode only.
    void Frame();
    // The stage, tinted and halved, becomes the background until ResetCapture.
    void Capture(const pf::DisplayObject& stage);
    void ResetCapture(bool redraw);
    bool IsCapture() const { return m_bCapture; }
    bool IsShow() const { return m_bShow; }
    CDrawDisplay& GetDisplay() { return m_Display; }

    CDrawDisplay m_Display;
    int m_nScreenWidth = 0, m_nScreenHeight = 0;
    int m_nOffsX = 0, m_nOffsY = 0;
    int m_nBmpNo = -1;
    bool m_bShow = false;
    bool m_bCapture = false;
};
