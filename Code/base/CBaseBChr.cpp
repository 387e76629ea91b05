#include "base/CBaseBChr.h"

#include <cmath>

#include "BattleLib.h"
#include "DefLib.h"

void CBaseBChr::Init() {
    m_pParent = nullptr;
    m_nHPCount = 0;
    m_nAlgo = 0;
    m_nImgWidth = m_nImgHeight = 0;
    m_nSpeed = 0;
    m_nXPos = m_nYPos = 0;
    m_nOffsY = 0;
    m_nPrmNo = -1;
    m_nVect = 0;
    m_nCount = 0;
    m_nChrL = 0;
    m_nWork1 = m_nWork2 = m_nWork3 = m_nWork4 = 0;
    m_nActMode = 0;
    m_nAlpha = 100;
    m_nDeadCount = 0;
    m_nEfcCount = 0;
    InitCondition();
}

void CBaseBChr::Delete(int coolDown) {
    ClearFlag();
    m_pParent = nullptr;
    m_nHP = 0;
    m_nDeadCount = coolDown;
}

void CBaseBChr::SetPos(double x, double y) {
    m_nXPos = std::trunc(x);
    m_nYPos = std::trunc(y);
}

void CBaseBChr::SetVect(double vect) {
    m_nVect = static_cast<int>(std::trunc(vect));
    if (m_nRotPat <= 0) return;
    if (GetFlag(Def::BCHR_HALF)) {
        SetAnglePattern(2 * m_nRotPat);
        m_nChrV %= m_nRotPat;
    } else {
        SetAnglePattern(m_nRotPat);
    }
}

void CBaseBChr::SetAnglePattern(int n, int offset) {
    int v = (m_nVect + offset) % 360;
    if (v < 0) v += 360;
    m_nChrV = _GetAnglePattern(n, v);
}

// The circle is cut into 2n half-sectors; pattern k is centred on k x 360 / n degrees.
int CBaseBChr::_GetAnglePattern(int n, int v) {
    if (n <= 0) return 0;
    const int s = static_cast<int>(std::floor(v * 2.0 * n / 360));
    if (s == 0 || s >= 2 * n - 1) return 0;
    return (s + 1) >> 1;
}

bool CBaseBChr::IsFlash() {
    if (GetFlag(Def::BCHR_FLASH)) {
        ResetFlag(Def::BCHR_FLASH);
        SetFlag(Def::BCHR_FLASH2);
        return true;
    }
    if (GetFlag(Def::BCHR_FLASH2)) {
        ResetFlag(Def::BCHR_FLASH2);
        return true;
    }
    return false;
}

void CBaseBChr::FireDelete(bool sound) {
    if (!IsBigSize()) {
        if (sound) DefLib::PlaySound(Def::SE_EXPL);
        BattleLib::CreateFireExpl(m_nXPos, m_nYPos, false);
    } else {
        if (sound) DefLib::PlaySound(Def::SE_BIG_EXPL);
        BattleLib::CreateFireExplL(m_nXPos, m_nYPos);
    }
    Delete(Def::BCHR_DEAD_COUNT);
}

void CBaseBChr::SetExpl(bool free) {
    BattleLib::CreateWhiteExpl(m_nXPos, m_nYPos, IsBigSize());
    if (free) Delete();
}
