#pragma once
// The stats half of a battle actor: slot number, link, hit points, strength,
// gold, the HP-bar timer and poison.
#include "base/CFlag.h"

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
    CBattleChr* m_pParent = nullptr;
    int m_nHP = 0;
    int m_nMaxHP = 0;
    int m_nStr = 0;
    int m_nBtlPrm = -1;
    int m_nGold = 0;
    int m_nHPCount = 0;
    int m_nPStr = 0;
    int m_nPFrame = 0;
};
