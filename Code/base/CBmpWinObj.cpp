/*
 * Redraws a bitmap window only when it is marked dirty or its live rectangle no longer matches the
 * one stored by Updated.
 */
#include "base/CBmpWinObj.h"

#include "base/CBmpButton.h"
#include "game/CDrawDisplay.h"

void CBmpWinObj::Init() { *this = CBmpWinObj(); }

void CBmpWinObj::Set(CBmpWindow* win) {
    Init();
    m_pWin = win;
    m_bUpdate = true;
}

void CBmpWinObj::Draw(CDrawDisplay& canvas) {
    // Returning before Updated keeps a hidden window's dirty mark, so the draw is still due once
    // it is shown.
    if (!m_pWin || !m_pWin->IsShow()) return;
    const CBmpWindow::BmpRect r = m_pWin->GetBmpRect();
    canvas.DrawWindow(r.x, r.y, r.w, r.h, true);
    if (const CBmpButton* buttons = m_pWin->GetBmpButton()) buttons->Draw(canvas);
    Updated();
}

bool CBmpWinObj::IsUpdate() const {
    if (m_bUpdate) return true;
    if (!m_pWin) return false;
    return m_pWin->GetBmpRect() != CBmpWindow::BmpRect{m_nXPos, m_nYPos, m_nWidth, m_nHeight};
}

void CBmpWinObj::Updated() {
    m_bUpdate = false;
    if (!m_pWin) return;
    const CBmpWindow::BmpRect r = m_pWin->GetBmpRect();
    m_nXPos = r.x, m_nYPos = r.y, m_nWidth = r.w, m_nHeight = r.h;
}
