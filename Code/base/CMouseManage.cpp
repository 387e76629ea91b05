/*
 * Turns raw pointer positions and press events into a click flag and a drag vector. SetMouseDown
 * opens a press, Frame decides each tick whether it has become a drag, and SetMouseUp makes a
 * click only if it has not. After a release Frame leaves the vector alone, so GetMoveVect can let
 * it coast to zero.
 */
#include "base/CMouseManage.h"

#include <cstdlib>

#include "DefLib.h"
#include "platform/Platform.h"

void CMouseManage::SetMouseDown() {
    m_bPush = true;
    m_bDrag = false;
    m_nPushCount = 0;
    m_nPushXPos = m_nMouseX;
    m_nPushYPos = m_nMouseY;
    m_vPower.Clear();
}

void CMouseManage::SetPos(double x, double y) {
    m_nMouseX = static_cast<int>(x);
    m_nMouseY = static_cast<int>(y);
}

void CMouseManage::Frame(double x, double y) {
    SetPos(x, y);
    if (!m_bPush) return;
    // The drag threshold is measured from where the pointer was on the first tick after the press.
    if (++m_nPushCount < 2) {
        m_nPushXPos = m_nMouseX;
        m_nPushYPos = m_nMouseY;
    }
    m_vPower.Clear();
    if (!m_bDrag && (std::abs(m_nMouseX - m_nPushXPos) >= DRAG_START_DIST ||
                     std::abs(m_nMouseY - m_nPushYPos) >= DRAG_START_DIST)) {
        // Re-anchoring here makes the first drag vector zero, so crossing the threshold causes no
        // 24 pixel jump.
        m_bDrag = true;
        m_nPushXPos = m_nMouseX;
        m_nPushYPos = m_nMouseY;
    }
    if (m_bDrag) {
        // Points from the current position back to the previous one: dragging left gives +x.
        m_vPower.x = m_nPushXPos - m_nMouseX;
        m_vPower.y = m_nPushYPos - m_nMouseY;
        m_vPower.p = 0;
        m_nPushXPos = m_nMouseX;
        m_nPushYPos = m_nMouseY;
    }
}

void CMouseManage::SetMouseUp() {
    if (m_bPush && !m_bDrag) {
        m_bClick = true;
        m_nClickX = m_nMouseX;
        m_nClickY = m_nMouseY;
    }
    m_bPush = false;
    m_bDrag = false;
}

bool CMouseManage::IsClick() {
    DefLib::SetLastCtrl_Mouse();
    // The click stays pending until EndClick; reading it does not clear it.
    return m_bClick;
}

CVector2 CMouseManage::GetMoveVect() {
    CVector2 v = m_vPower;
    m_vPower.x *= 0.9;
    m_vPower.y *= 0.9;
    // Without this cut the decay would trail on in tiny moves: 2.1 becomes 1.89, then 0.
    if (std::abs(m_vPower.x) < 2) m_vPower.x = 0;
    if (std::abs(m_vPower.y) < 2) m_vPower.y = 0;
    return v;
}

void CMouseManage::InitMultiTouch() {
    pf::System& system = pf::Get().system;
    if (!system.touchSupported) return;
    m_bMultiMode = true;
    system.SetTouchMode(pf::TouchMode::TouchPoint);
}
