#pragma once
// The stats half of a battle actor: slot number, link, hit points, strength,
// gold, the HP-bar timer and poison.
#include <cstdint>

#include "base/CFlag.h"

class CBattleChr;

// A link to another actor of the pool. Slots are reused, so the link keeps the
// generation its actor had when linked and reads as none once that slot holds
// someone else.
class CBChrLink {
public:
    CBChrLink() = default;
    CBChrLink(CBattleChr* actor) { *this = actor; }
    CBChrLink& operator=(CBattleChr* actor);
    CBattleChr* Get() const;
    operator CBattleChr*() const { return Get(); }
    // static_cast<CBChrWork*>(link) reaches the whole actor, as with a plain pointer.
    template <class T>
    explicit operator T*() const {
        return static_cast<T*>(Get());
    }
    CBattleChr* operator->() const { return Get(); }

private:
    CBattleChr* m_pActor = nullptr;
    uint32_t m_nGeneration = 0;
};

class CBattleChr : public CFlag {
public:
    void SetWorkNo(int no) { m_nWorkNo = no; }
    bool IsDead() const { return m_nHP <= 0; }
    int GetHP() const { return m_nHP; }
    void SetHP(int hp) { m_nHP = hp; }
    int GetMaxHP() const { return m_nMaxHP; }
    void SetMaxHP(int hp) { m_nMaxHP = hp; }
    // Shows the small HP bar for three seconds, unless the actor never shows one.
    void SetDispHP();
    // Ends poison; true when it was running.
    bool InitCondition();

    int m_nWorkNo = -1;
    CBChrLink m_pParent;
    int m_nHP = 0;
    int m_nMaxHP = 0;
    int m_nStr = 0;
    int m_nBtlPrm = -1;
    int m_nGold = 0;
    int m_nHPCount = 0;
    int m_nPStr = 0;
    int m_nPFrame = 0;
    // Raised each time the slot is filled anew, so old links to it go stale.
    uint32_t m_nGeneration = 0;
};

inline CBChrLink& CBChrLink::operator=(CBattleChr* actor) {
    m_pActor = actor;
    m_nGeneration = actor ? actor->m_nGeneration : 0;
    return *this;
}

inline CBattleChr* CBChrLink::Get() const {
    return m_pActor && m_pActor->m_nGeneration == m_nGeneration ? m_pActor : nullptr;
}
