/*
 * Owns a fixed set of sprite slots that are reused rather than reallocated: filling one applies a
 * table row to it, and deleting frees it for the next search. Move runs behaviours in a first pass
 * and refreshes the display in a second, so what is displayed reflects every slot's move. Create
 * must come before any fill.
 */
#include "base/CChrManage.h"

#include <algorithm>

void CChrManage::Create(pf::Container* parent, CBaseSystem* sys, int count, const std::string& label) {
    m_Parent = parent;
    m_Sys = sys;
    m_nCount = std::max(0, count);
    // The old slots are destroyed here, so pointers taken from an earlier pool must be dropped.
    m_aArray.clear();
    m_aArray.reserve(m_nCount);
    for (int i = 0; i < m_nCount; i++) {
        m_aArray.push_back(std::make_unique<CChrWork>());
        m_aArray.back()->SetWorkNo(i, label);
    }
    m_ChrPrm.Create(parent);
}

CChrWork* CChrManage::Get(int no) { return no >= 0 && no < m_nCount ? m_aArray[no].get() : nullptr; }

CChrWork* CChrManage::NewChr(int no, int prm, double x, double y) {
    CChrWork* slot = Get(no);
    // Both checks come before the row is applied, so a refused call leaves the slot as it was.
    if (!slot || !CChrPrm::IsRow(prm)) return nullptr;
    m_ChrPrm.Set(*slot, prm);
    slot->SetPos(x, y);
    return slot;
}

void CChrManage::SetPrm(CChrWork& slot, int prm) {
    const double x = slot.GetXPos(), y = slot.GetYPos();
    m_ChrPrm.Set(slot, prm);
    slot.SetPos(x, y);
}

CChrWork* CChrManage::CreateWork(int range, int prm, double x, double y) {
    if (!CChrPrm::IsRow(prm)) return nullptr;
    CChrWork* slot = SearchWork(range);
    if (!slot) return nullptr;
    SetPrm(*slot, prm);
    slot->SetPos(x, y);
    return slot;
}

CChrWork* CChrManage::SearchWork(int range) {
    if (!IsRange(range)) return nullptr;
    // A pool smaller than the range shortens the search; with 10 slots it ends at slot 9 at the
    // latest.
    const int last = std::min(SEARCH_END[range], m_nCount - 1);
    for (int i = SEARCH_START[range]; i <= last; i++)
        if (!m_aArray[i]->IsUse()) return m_aArray[i].get();
    return nullptr;
}

void CChrManage::Clear() { ClearScope(0, m_nCount - 1); }

void CChrManage::Clear2(int range) {
    if (IsRange(range)) ClearScope(SEARCH_START[range], SEARCH_END[range]);
}

void CChrManage::ClearWork(int no) {
    if (CChrWork* slot = Get(no)) slot->Delete();
}

void CChrManage::ClearScope(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, m_nCount - 1);
    for (int i = first; i <= last; i++) m_aArray[i]->Delete();
}

// A slot filled during the first pass at a higher number runs in that same pass.
void CChrManage::Move() {
    for (int i = 0; i < m_nCount; i++) {
        CChrWork& slot = *m_aArray[i];
        // A slot already marked CHR_MOVED sits out this pass; the second pass clears the mark so
        // it can run next time.
        if (slot.IsUse() && !slot.GetFlag(Def::CHR_MOVED)) slot.Move(*this);
    }
    for (int i = 0; i < m_nCount; i++) {
        CChrWork& slot = *m_aArray[i];
        if (!slot.IsUse()) continue;
        slot.ResetFlag(Def::CHR_MOVED);
        slot.SetDisp();
    }
}

void CChrManage::SetDispTop() {
    for (int i = 0; i < m_nCount; i++) {
        CChrWork& slot = *m_aArray[i];
        if (slot.IsUse() && slot.GetFlag(Def::CHR_TOP)) slot.DispTop();
    }
}
