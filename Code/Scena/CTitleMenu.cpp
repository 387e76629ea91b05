/*
 * Runs a menu made of sprites. Create builds the pool and fixes the item count, SetItem fills the
 * slots, and Frame, meant to run once per tick, turns the pointer's place and click into a hovered
 * and a decided id. Items are reached through GetItem, so ids that are out of range, unfilled or
 * unused are skipped. SetItem before Create does nothing.
 */
#include "Scena/CTitleMenu.h"

#include "CChrPrm.h"
#include "DefLib.h"
#include "Main.h"
#include "MouseLib.h"
#include "base/CChrManage.h"

CTitleMenu::CTitleMenu() = default;
CTitleMenu::~CTitleMenu() { Release(); }

void CTitleMenu::Create(pf::Container* parent, Main* sys, int count, int se, int align) {
    Release();
    m_Sys = sys;
    m_nCount = count;
    m_nSE = se;
    m_nAlign = align;
    m_nSelect = m_nDecide = -1;
    m_bClick = false;
    m_nFadeCount = 0;
    m_Char = std::make_unique<CChrManage>();
    m_Char->Create(parent, sys, count, CHR_ID);
}

void CTitleMenu::SetItem(int id, int prm, double x, double y) {
    if (!m_Char || id < 0 || id >= m_nCount) return;
    if (CChrWork* item = m_Char->NewChr(id, prm, x, y)) item->SetChrL(_NORMAL);
}

CChrWork* CTitleMenu::GetItem(int id) const {
    if (!m_Char || id < 0 || id >= m_nCount) return nullptr;
    CChrWork* item = m_Char->Get(id);
    return item && item->IsUse() ? item : nullptr;
}

// Every edge of a box is inside it.
int CTitleMenu::SearchItem() const {
    if (!m_Sys) return -1;
    const double px = m_Sys->m_nMouseX, py = m_Sys->m_nMouseY;
    for (int id = 0; id < m_nCount; id++) {
        const CChrWork* item = GetItem(id);
        if (!item) continue;
        const double w = item->GetWidth(), h = item->GetHeight();
        double left = item->GetXPos(), top = item->GetYPos();
        // An item of 100 x 40 at (200, 100) covers x 150 to 250 and y 80 to 120 when centred; with
        // any other align value its position is the top left corner.
        if (m_nAlign == ALIGN_CENTER) {
            left -= w / 2;
            top -= h / 2;
        }
        if (px >= left && px <= left + w && py >= top && py <= top + h) return id;
    }
    return -1;
}

// Hovering needs no press (on the phones the pointer is the last touch point); a click
// decides the hovered item, and the same item decided twice running sounds once.
int CTitleMenu::Frame() {
    // Ends the click that the previous call saw; m_bClick carries it over to this tick.
    if (m_bClick) MouseLib::EndClick();
    const int found = SearchItem();
    // Only _SELECT falls back to _NORMAL, so an _INVALID item keeps its pattern and stays
    // undecidable.
    for (int id = 0; id < m_nCount; id++)
        if (CChrWork* item = GetItem(id); item && item->GetChrL() == _SELECT) item->SetChrL(_NORMAL);
    CChrWork* hovered = GetItem(found);
    if (hovered && hovered->GetChrL() != _INVALID) {
        hovered->SetChrL(_SELECT);
        m_nSelect = found;
    } else {
        m_nSelect = -1;
    }
    m_bClick = MouseLib::IsClick();
    if (m_nSelect == -1 || !m_bClick) return -1;
    // m_nDecide outlives the hover: deciding 2, moving away and deciding 2 again is silent, while
    // 2, 3, 2 sounds three times.
    if (m_nSelect != m_nDecide && m_nSE != -1) DefLib::PlaySound(m_nSE);
    m_nDecide = m_nSelect;
    MouseLib::EndPush();
    return m_nDecide;
}

void CTitleMenu::SetShow(bool show) {
    for (int id = 0; id < m_nCount; id++)
        if (CChrWork* item = GetItem(id)) item->Show(show);
}

void CTitleMenu::Release() {
    if (m_Char) m_Char->Clear();
    m_Char.reset();
    m_nCount = 0;
}
