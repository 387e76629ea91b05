#pragma once
// A fixed pool of screen sprite slots over one display container, filled from
// rows of the interface sprite table and moved twice a tick.
#include <memory>
#include <string>
#include <vector>

#include "CChrPrm.h"
#include "Def.h"
#include "game/CChrWork.h"

class CBaseSystem;

class CChrManage {
public:
    // First and last slot of each range id (SEARCH_ALL, SEARCH_EFC), both included.
    static constexpr int SEARCH_START[] = {Def::CHRWORK_EFC_START, Def::CHRWORK_EFC_START};
    static constexpr int SEARCH_END[] = {Def::CHRWORK_SYS_END, Def::CHRWORK_EFC_END};

    // Makes the slots, numbered from 0 and labelled, and the row applier bound to the container.
    void Create(pf::Container* parent, CBaseSystem* sys, int count, const std::string& label);

    // The slot object, used or free; null outside 0 .. count - 1.
    CChrWork* Get(int no);
    int GetCount() const { return m_nCount; }

    // Fills that slot from the row, whatever it held, and places it; null (nothing changed)
    // for a slot or row outside their tables.
    CChrWork* NewChr(int no, int prm, double x = 0, double y = 0);
    // Fills the slot from the row and puts it back where it stood.
    void SetPrm(CChrWork& slot, int prm);
    // The lowest free slot of the range, filled and placed; null when the range is full.
    CChrWork* CreateWork(int range, int prm, double x, double y);
    CChrWork* SearchWork(int range);

    void Clear();
    void Clear2(int range);
    void ClearWork(int no);
    // Slots first to last, both included; the part outside the pool is ignored.
    void ClearScope(int first, int last);

    // The behaviour pass and the display pass, slots in ascending order.
    void Move();
    // Raises every used slot flagged CHR_TOP.
    void SetDispTop();

    int m_nCount = 0;
    std::vector<std::unique_ptr<CChrWork>> m_aArray;
    CChrPrm m_ChrPrm;
    pf::Container* m_Parent = nullptr;
    CBaseSystem* m_Sys = nullptr;

private:
    static bool IsRange(int range) { return range >= 0 && range < static_cast<int>(std::size(SEARCH_START)); }
};
