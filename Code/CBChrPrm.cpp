/*
 * Turns a table row into a battle actor's kind, and finds the first row that uses a given stat
 * row.
 */
#include "CBChrPrm.h"

#include "CBmpTable.h"
#include "CBtlPrm.h"
#include "DefLib.h"
#include "game/CBChrWork.h"

void CBChrPrm::Set(CBChrWork& actor, int row) {
    if (!IsRow(row)) return;
    const int* r = DATA_TABLE[row];
    // The reset comes before the row's values, which it could otherwise wipe.
    actor.Init();
    actor.m_nPrmNo = row;
    actor.m_nChrH = r[P_CHRH];
    actor.m_nChrL = 0;
    actor.m_nChrV = r[P_CHRV];
    actor.m_nAlgo = r[P_ALGO];
    actor.m_nAnim = r[P_ANIM];
    actor.m_nRotPat = r[P_ROT];
    actor.m_fHitSize = r[P_HIT];
    actor.m_nSpeed = r[P_SPEED];
    actor.SetFlagValue(r[P_FLAG] | Def::BCHR_WORKUSE | Def::BCHR_MOVED);
    actor.m_nDispX = actor.m_nDispY = Def::BCHRDISP_NONE;
    actor.m_nAnimCount = DefLib::Rand(32);
    CBtlPrm::Set(actor, r[P_BTL]);
    CBmpTable* bmp = DefLib::GetBmpTable();
    // Looked up by the image id set above; without a bitmap table the size is 0.
    actor.m_nImgWidth = bmp ? bmp->GetImgWidth(actor.m_nChrH) : 0;
    actor.m_nImgHeight = bmp ? bmp->GetImgHeight(actor.m_nChrH) : 0;
    actor.Anim();  // the first drawn picture already follows the row's animation
}

int CBChrPrm::BtlPrmToBChrPrm(int btl) {
    for (int row = 0; row < DATA_COUNT; row++)
        if (DATA_TABLE[row][P_BTL] == btl) return row;
    // Stat row 2 gives row 5, although rows 9 and 15 share it. A 0 can also be a real match, as
    // row 0 uses stat row 0.
    return 0;
}
