#include "CBChrPrm.h"

#include "Def.h"
#include "base/CBaseBChr.h"

void CBChrPrm::Set(CBaseBChr& actor, int row) {
    if (!IsRow(row)) return;
    actor.Init();
    actor.m_nPrmNo = row;
    actor.SetFlagValue(Def::BCHR_WORKUSE | Def::BCHR_MOVED);
    actor.m_nDispX = actor.m_nDispY = Def::BCHRDISP_NONE;
}
