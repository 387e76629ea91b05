/*
 * Draws a framed progress bar by rebuilding one shape on each Draw, from the geometry Create
 * stored.
 */
#include "base/CLoadBar.h"

CLoadBar::CLoadBar() { AddChild(&m_Shape); }

void CLoadBar::Create(int x, int y, int width, int height) {
    m_nXPos = x;
    m_nYPos = y;
    m_nWidth = width;
    m_nHeight = height;
}

void CLoadBar::Draw(int percent) {
    m_Shape.Clear();
    m_Shape.AddRect({double(m_nXPos), double(m_nYPos), double(m_nWidth), double(m_nHeight), true, 0x000000, 1, 1,
                     FRAME_COLOR, 1});
    // Two pixels go to the frame: width 102 at 50 percent gives a fill of 50.
    m_nFill = percent * (m_nWidth - 2) / 100;
    // Reversed, the fill ends at the right frame: with the bar at 0 it starts at 51.
    const int x = m_bRev ? m_nXPos + m_nWidth - 1 - m_nFill : m_nXPos + 1;
    // The fill's outline is the thinnest line the renderer draws.
    m_Shape.AddRect({double(x), double(m_nYPos + 1), double(m_nFill), double(m_nHeight - 2), true, BODY_COLOR, 1, 1,
                     0x000000, 1});
}
