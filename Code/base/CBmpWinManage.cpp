/*
 * Keeps the windows in the order they are drawn and tracks whether a redraw is due. That is so
 * when m_bUpdate is set or a record reports a change; Draw paints them all and then calls Updated,
 * which settles both.
 */
#include "base/CBmpWinManage.h"

#include <algorithm>

#include "game/CDrawDisplay.h"

void CBmpWinManage::Init() {
    m_apWin.clear();
    m_bUpdate = false;
    m_Modal.Init();
}

void CBmpWinManage::Entry(CBmpWindow* win, bool modal) {
    // A window already registered is not made modal here either, whatever the flag says.
    if (!win || IsExist(win)) return;
    m_apWin.emplace_back().Set(win);
    if (modal) SetModal(win);
}

bool CBmpWinManage::IsExist(const CBmpWindow* win) const {
    return std::any_of(m_apWin.begin(), m_apWin.end(), [win](const CBmpWinObj& o) { return o.m_pWin == win; });
}

void CBmpWinManage::DeleteWindow(const CBmpWindow* win) {
    m_bUpdate = true;
    for (auto it = m_apWin.rbegin(); it != m_apWin.rend(); ++it)
        if (it->m_pWin == win) {
            // A reverse iterator's base lies one element further on, so stepping once first makes
            // erase hit the matched record.
            m_apWin.erase(std::next(it).base());
            break;
        }
    if (win && m_Modal.m_pWin == win) m_Modal.Init();
}

void CBmpWinManage::Update(const CBmpWindow* win) {
    if (IsExist(win)) m_bUpdate = true;
}

bool CBmpWinManage::IsUpdate() const {
    return m_bUpdate || std::any_of(m_apWin.begin(), m_apWin.end(), [](const CBmpWinObj& o) { return o.IsUpdate(); });
}

void CBmpWinManage::Draw(CDrawDisplay& canvas) {
    // The modal window is left out here, or it would be painted under the mask as well.
    for (CBmpWinObj& o : m_apWin)
        if (!m_Modal.IsExist() || o.m_pWin != m_Modal.m_pWin) o.Draw(canvas);
    if (m_Modal.IsExist()) {
        canvas.DrawWindowMask();
        m_Modal.Draw(canvas);
    }
    Updated();
}

// Hidden windows are recorded too, so showing one again is what marks it changed.
void CBmpWinManage::Updated() {
    m_bUpdate = false;
    for (CBmpWinObj& o : m_apWin) o.Updated();
    m_Modal.Updated();
}

void CBmpWinManage::SetModal(CBmpWindow* win) { m_Modal.Set(win); }
