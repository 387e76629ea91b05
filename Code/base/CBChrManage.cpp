/*
 * Hands out, searches and steps the battle actors kept in one vector, where a category is a range
 * of slot numbers. CreateWork fills a slot, Move runs it each tick, and the searches find it again
 * by range and flags. Returned pointers point into the vector, so another Create makes them
 * invalid.
 */
#include "base/CBChrManage.h"

#include <algorithm>

#include "CBChrPrm.h"

void CBChrManage::Create(Main* sys, int count) {
    m_Sys = sys;
    m_aArray.assign(std::max(0, count), CBChrWork());
    for (int i = 0; i < GetCount(); i++) m_aArray[i].SetWorkNo(i);
}

void CBChrManage::Clear() {
    for (CBChrWork& actor : m_aArray) actor.Delete();
}

CBChrWork* CBChrManage::Get(int no) { return no >= 0 && no < GetCount() ? &m_aArray[no] : nullptr; }

bool CBChrManage::IsExistArea(int category) const {
    if (!IsCategory(category)) return false;
    // The range end is clamped to the pool: with 10 slots it is at most 9, and a range starting at
    // 10 gives no rounds.
    const int last = std::min(SEARCH_END[category], GetCount() - 1);
    for (int i = SEARCH_START[category]; i <= last; i++)
        if (m_aArray[i].IsUse()) return true;
    return false;
}

CBChrWork* CBChrManage::CreateWork(int category, int prm, double x, double y, int vect) {
    if (!IsCategory(category) || !CBChrPrm::IsRow(prm)) return nullptr;
    const int last = std::min(SEARCH_END[category], GetCount() - 1);
    for (int i = SEARCH_START[category]; i <= last; i++) {
        CBChrWork& actor = m_aArray[i];
        // A freed slot stays closed until Move has counted its cool-down to 0.
        if (actor.IsUse() || actor.m_nDeadCount != 0) continue;
        CBChrPrm::Set(actor, prm);
        actor.SetPos(x, y);
        // NO_VECT keeps the heading and pattern the actor has after the row is set.
        if (vect != Def::NO_VECT) actor.SetVect(vect);
        return &actor;
    }
    return nullptr;
}

CBChrWork* CBChrManage::NewChr(int no, int prm, double x, double y, int vect) {
    CBChrWork* actor = Get(no);
    if (!actor || !CBChrPrm::IsRow(prm)) return nullptr;
    CBChrPrm::Set(*actor, prm);
    actor->SetPos(x, y);
    actor->SetVect(vect);
    return actor;
}

CBChrWork* CBChrManage::CheckHit(int category, double x, double y, double r, bool shield) {
    if (!IsCategory(category)) return nullptr;
    const int last = std::min(SEARCH_END[category], GetCount() - 1);
    for (int i = SEARCH_START[category]; i <= last; i++) {
        CBChrWork& actor = m_aArray[i];
        if (!IsTarget(actor)) continue;
        if (shield && actor.GetFlag(Def::BCHR_NO_SHIELD | Def::BCHR_SHIELD)) continue;
        if (actor.IsHit(x, y, r)) return &actor;
    }
    return nullptr;
}

CBChrWork* CBChrManage::SearchHPEnemy() {
    CBChrWork* found = nullptr;
    int best = 0;
    const int last = std::min(static_cast<int>(Def::END_EMAGIC_BWORK), GetCount() - 1);
    for (int i = Def::START_ENEMY_BWORK; i <= last; i++) {
        CBChrWork& actor = m_aArray[i];
        // Starting from 0 with a strict comparison, HP values 30, 50, 50 pick the second actor.
        if (!IsTarget(actor) || actor.m_nHP <= best) continue;
        found = &actor;
        best = actor.m_nHP;
    }
    return found;
}

// An actor made during pass 1 carries BCHR_MOVED and first moves on the next tick.
void CBChrManage::Move() {
    for (CBChrWork& actor : m_aArray)
        if (actor.IsUse() && !actor.GetFlag(Def::BCHR_MOVED)) actor.Move(*this);
    for (CBChrWork& actor : m_aArray) {
        // Counted before the use test, because the slots that wait are free ones. A cool-down of 2
        // set in pass 1 is already 1 when this Move ends.
        if (actor.m_nDeadCount > 0) actor.m_nDeadCount--;
        if (!actor.IsUse()) continue;
        actor.ResetFlag(Def::BCHR_MOVED);
        actor.Frame();
        if (actor.m_nEfcCount > 0) actor.m_nEfcCount--;
    }
}
