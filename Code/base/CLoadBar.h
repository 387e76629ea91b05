#pragma once
// The start-up progress bar: a black box with a white frame and a blue fill of the percentage done.
#include "platform/Display.h"

class CLoadBar : public pf::Container {
public:
    static constexpr uint32_t FRAME_COLOR = 0xFFFFFF;
    static constexpr uint32_t BODY_COLOR = 0x0000FF;

    CLoadBar();
    void Create(int x, int y, int width, int height);
    // Erases the last drawing and draws the bar at p percent.
    void Draw(int percent);
    void Show(bool show) { visible = show; }
    void SetReverse(bool rev) { m_bRev = rev; }
    void Clear() { m_Shape.Clear(); }

    // The width of the blue fill last drawn, in pixels.
    int GetFillWidth() const { return m_nFill; }

    int m_nXPos = 0, m_nYPos = 0, m_nWidth = 0, m_nHeight = 0;
    bool m_bRev = false;

private:
    pf::Shape m_Shape;
    int m_nFill = 0;
};
