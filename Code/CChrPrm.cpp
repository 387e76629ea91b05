/*
 * Fills a pool slot from one row of the sprite table, creating it in the bound container first,
 * and can ready a row's clip symbol before any slot needs it.
 */
#include "CChrPrm.h"

#include "DefLib.h"
#include "base/CBaseChr.h"
#include "platform/Display.h"

void CChrPrm::Set(CBaseChr& slot, int row) const {
    if (!IsRow(row)) return;
    const int* r = DATA_LIST[row];
    slot.Create(m_Parent, r[P_CHRNO]);
    slot.m_nAlgo = r[P_ALGO];
    slot.m_nWork1 = r[P_WORK1];
    slot.m_nVect = r[P_VECT];
    slot.m_nSpeed = r[P_SPEED];
    slot.m_nHitSize = r[P_HITSIZE];
    slot.m_nHP = r[P_HP];
    slot.SetAlpha(r[P_ALPHA]);
    slot.m_nWidth = slot.m_nHitSizeW = r[P_WIDTH];
    slot.m_nHeight = slot.m_nHitSizeH = r[P_HEIGHT];
    slot.m_nScore = 0;
    slot.m_nCount = 0;
    slot.m_nMaxHP = slot.m_nHP;
    slot.SetFlagValue(r[P_FLAG]);
    // Comes after the row's flag cell is written, so the table need not carry this mark.
    slot.SetFlag(Def::CHR_WORKUSE);
    if (slot.GetFlag(Def::CHR_NODISP)) slot.Show(false);
    // No row carries CHR_SHADOW; a drop shadow is the platform's to draw and it has none.
}

void CChrPrm::Prepare(int row) {
    if (IsRow(row)) pf::Clip::Prepare(DefLib::GetClipSymbolName(DATA_LIST[row][P_CHRNO]));
}
