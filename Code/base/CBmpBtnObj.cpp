#include "base/CBmpBtnObj.h"

#include "Def.h"
#include "LiquidLib.h"
#include "game/CDrawDisplay.h"

void CBmpBtnObj::Create(int algo, int chrH, int chrL, int x, int y) {
    *this = CBmpBtnObj();
    m_nAlgo = algo;
    m_nChrH = chrH;
    m_nChrL = chrL;
    m_nXPos = x;
    m_nYPos = y;
    m_nWidth = m_nHeight = Def::BUTTON_IMAGE_SIZE;
}

void CBmpBtnObj::SetPos(int x, int y) {
    m_nXPos = x;
    m_nYPos = y;
}

void CBmpBtnObj::SetSize(int w, int h) {
    m_nWidth = w;
    m_nHeight = h;
}

void CBmpBtnObj::SetPadding(int left, int top, int right, int bottom) {
    m_nPaddingL = left;
    m_nPaddingT = top;
    m_nPaddingR = right;
    m_nPaddingB = bottom;
}

// A tap seen now is reported on the next poll (countdown 3 -> 2), keeps the
// button busy on the one after (1), and the pointer is tested again after that.
int CBmpBtnObj::Frame(bool tap, double x, double y) {
    if (m_nPushCount > 0) m_nPushCount--;
    // Disabled lasts one poll: its owner disables it again after every poll.
    if (m_nMode == BUTTON_DISABLED || m_nGauge < MAX_GAUGE) {
        m_nMode = BUTTON_NORMAL;
        return RES_NONE;
    }
    if (m_nPushCount == 2) {
        m_nMode = BUTTON_DOWN;
        return RES_CLICK;
    }
    if (m_nPushCount > 0) return RES_MOUSE;
    m_nMode = BUTTON_NORMAL;
    if (!IsHit(x, y)) return RES_NONE;
    if (Def::IsWeb()) m_nMode = BUTTON_FOCUS;
    if (tap) {
        m_nMode = BUTTON_FOCUS;
        m_nPushCount = 3;
    }
    return RES_MOUSE;
}

// Negative left and top margins and positive right and bottom ones enlarge the box.
bool CBmpBtnObj::IsHit(double x, double y) const {
    const int left = m_nXPos + LiquidLib::GetOffsetX();
    const int top = m_nYPos;
    return left + m_nPaddingL <= x && x < left + m_nPaddingR + m_nWidth && top + m_nPaddingT <= y &&
           y < top + m_nPaddingB + m_nHeight;
}

void CBmpBtnObj::Draw(CDrawDisplay& canvas) const {
    if (!m_bShow || m_nChrH == -1) return;
    const bool pressed = m_nMode == BUTTON_FOCUS || m_nMode == BUTTON_DOWN || m_nPushCount > 0;
    const bool inert = m_nMode == BUTTON_DISABLED || m_nGauge < MAX_GAUGE;
    canvas.DrawChr(m_nChrH, m_nChrL + (pressed ? 1 : 0), GetDrawXPos(), GetDrawYPos(), 100, inert ? 50 : 100,
                   CDrawDisplay::F_TOPLEFT);
    if (m_nGauge < MAX_GAUGE)
        canvas.DrawBar(GetDrawXPos(), GetDrawYPos() + 18, 42, 8, m_nGauge, MAX_GAUGE, Def::COLOR_YELLOW);
}
