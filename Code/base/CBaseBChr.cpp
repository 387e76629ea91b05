/*
 * Keeps the state of one battle actor, moves and turns it, and takes it out of play. Headings are
 * whole degrees clockwise from straight up, so 90 points right; MoveVect, GetPosVect and the
 * pattern choice share this convention. Init prepares a slot for a new actor, and Delete frees it
 * by clearing the flag word.
 */
#include "base/CBaseBChr.h"

#include <cmath>

#include "BattleLib.h"
#include "DefLib.h"
#include "GAME.h"
#include "LiquidLib.h"
#include "base/Calc3D.h"

void CBaseBChr::Init() {
    m_nGeneration++;  // a new actor in this slot: links to the last one lapse
    m_pParent = nullptr;
    m_nBtlPrm = -1;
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
    // This drops BCHR_WORKUSE, which IsUse reads, together with the size and behaviour flags.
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
    // Opposite headings share a picture here. With 8 patterns the circle is cut into 16: heading
    // 90 gives 4, and 270 gives 12, which wraps to 4.
    if (GetFlag(Def::BCHR_HALF)) {
        SetAnglePattern(2 * m_nRotPat);
        m_nChrV %= m_nRotPat;
    } else {
        SetAnglePattern(m_nRotPat);
    }
}

void CBaseBChr::SetAnglePattern(int n, int offset) {
    m_nChrV = _GetAnglePattern(n, Calc3D::Mod360(m_nVect + offset));
}

// The circle is cut into 2n half-sectors; pattern k is centred on k x 360 / n degrees.
int CBaseBChr::_GetAnglePattern(int n, int v) {
    if (n <= 0) return 0;
    // With n = 8 and v = 30, s is 1 and the pattern is 1, centred on 45 degrees. The first and
    // last half-sectors both belong to pattern 0, so 350 gives s = 15 and pattern 0.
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
    // Must come last: Delete clears BCHR_BIG, which the size test above needs.
    Delete(Def::BCHR_DEAD_COUNT);
}

void CBaseBChr::SetExpl(bool free) {
    BattleLib::CreateWhiteExpl(m_nXPos, m_nYPos, IsBigSize());
    if (free) Delete();
}

void CBaseBChr::SetPoison(int str, int frame) {
    if (IsDead() || GetFlag(Def::BCHR_MUTEKI)) return;
    DefLib::PlaySound(Def::SE_POISON);
    // Strength and time are raised separately: strength 3 for 100 frames met by 5 for 40 becomes 5
    // for 100.
    if (str > m_nPStr) m_nPStr = str;
    if (frame > m_nPFrame) m_nPFrame = frame;
}

void CBaseBChr::MoveVect(double factor) {
    m_nXPos += Calc3D::DegSin(m_nVect) * m_nSpeed * factor;
    m_nYPos -= Calc3D::DegCos(m_nVect) * m_nSpeed * factor;
}

int CBaseBChr::GetPosVect(double x, double y) const {
    const double dx = x - m_nXPos, dy = y - m_nYPos;
    // A point on the actor itself gives angle 0 here and so a bearing of 180.
    const double a = Calc3D::NearZero(dx) && Calc3D::NearZero(dy) ? 0 : std::atan2(dx, dy);
    double b = Calc3D::PI - a;
    if (b >= 2 * Calc3D::PI)
        b -= 2 * Calc3D::PI;
    else if (b < 0)
        b += 2 * Calc3D::PI;
    return static_cast<int>(std::floor(b / Calc3D::PI * 180));
}

void CBaseBChr::HomingPosVect(double x, double y, double step) {
    // The step is cut to whole degrees, so one below 1 gives no turn.
    const int turned = Calc3D::TurnAngleDeg(m_nVect, GetPosVect(x, y), static_cast<int>(std::trunc(step)));
    SetVect(Calc3D::RadLimitsDeg(turned));
}

bool CBaseBChr::IsOutside() const {
    if (!IsDisplay()) return false;
    const double w = m_nImgWidth / 2.0, h = m_nImgHeight / 2.0;
    const int o = LiquidLib::GetGameOffsetX();
    // The box is centred on the drawn position. With width 32 and offset 0, x = -16 still counts
    // as inside and -17 as outside.
    return m_nDispX + w < o || m_nDispX - w >= o + GAME::BACK_SCREEN_WIDTH || m_nDispY + h < 0 ||
           m_nDispY - h >= GAME::BACK_SCREEN_HEIGHT;
}

double CBaseBChr::CalcDistancePos(double x, double y) const {
    const double dx = std::trunc(x) - m_nXPos, dy = std::trunc(y) - m_nYPos;
    return std::sqrt(dx * dx + dy * dy);
}
