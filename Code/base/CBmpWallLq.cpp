/*
 * Paints the main canvas from back to front: the captured stage or a centred wallpaper, then what
 * WinLib::BmpDraw adds. Create must come first, as it sizes the canvas.
 */
#include "base/CBmpWallLq.h"

#include "CBmpTable.h"
#include "DefLib.h"
#include "LiquidLib.h"
#include "WinLib.h"

CBmpWallLq::CBmpWallLq() { name = "wallpaper"; }

void CBmpWallLq::Create(CBmpTable* bmp, int width, int height, int offsX, int offsY) {
    m_nScreenWidth = width;
    m_nScreenHeight = height;
    m_nOffsX = offsX;
    m_nOffsY = offsY;
    m_Display.Create(bmp, width, height);
    AddChild(&m_Display);
    m_Display.SetPos(offsX, offsY + DefLib::GetTopPadding());
    m_Display.CreateBack();
}

// The wallpapers cover the canvas, so nothing clears it first.
void CBmpWallLq::Draw(int bmpNo) {
    m_nBmpNo = bmpNo;
    // The old picture and m_bShow are left as they were.
    if (bmpNo == -1) return;
    m_bShow = true;
    if (m_bCapture) {
        m_Display.WriteBack();
    } else {
        const int w = m_Display.m_pBmp ? m_Display.m_pBmp->GetImgWidth(bmpNo) : 0;
        // Centres the image on the half-size canvas: a model width of 640 gives 320, so an image
        // 400 wide starts at -40 and loses 40 on each side.
        const int x = ((LiquidLib::GetModelScreenWidth() >> 1) - w) >> 1;
        m_Display.DrawChr(bmpNo, 0, x, 0, 100, 100, CDrawDisplay::F_TOPLEFT);
    }
    WinLib::BmpDraw(m_Display);
}

void CBmpWallLq::Frame() {
    if (!m_bShow) return;
    if (WinLib::BmpIsUpdate()) Draw(m_nBmpNo);
}

void CBmpWallLq::Capture(const pf::DisplayObject& stage) {
    m_Display.BackCapture(stage);
    m_bCapture = true;
}

void CBmpWallLq::ResetCapture(bool redraw) {
    m_bCapture = false;
    if (redraw) Draw(m_nBmpNo);
}
