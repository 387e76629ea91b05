#pragma once
// Small steps that many battle behaviours share.
#include <cmath>

#include "GAME.h"
#include "PlayerLib.h"
#include "base/CBaseBChr.h"
#include "base/Calc3D.h"

namespace bchr {

inline bool IsHard() { return PlayerLib::GetDifficult() == GAME::DF_HARD; }

// Any whole or real angle brought into 0 to 359.
inline int Wrap(int deg) { return ((deg % 360) + 360) % 360; }
inline double Wrap(double deg) {
    const double v = std::fmod(deg, 360);
    return v < 0 ? v + 360 : v;
}

// Moves on to the next phase with a fresh count.
inline void NextPhase(CBaseBChr& actor, int phase) {
    actor.m_nActMode = phase;
    actor.m_nCount = 0;
}

// Stands the actor at distance r in direction a from (x, y).
inline void PlaceOnCircle(CBaseBChr& actor, double x, double y, double a, double r) {
    actor.m_nXPos = x + Calc3D::DegSin(a) * r;
    actor.m_nYPos = y - Calc3D::DegCos(a) * r;
}

// Drifts in along the heading, braking from `brakeFrom` on; true on the tick it has arrived.
inline bool Approach(CBaseBChr& actor, int brakeFrom, double brake, int arrive = 50) {
    actor.MoveVect();
    if (++actor.m_nCount >= brakeFrom) actor.m_nSpeed *= brake;
    return actor.m_nCount == arrive;
}

inline CBaseBChr* Parent(CBattleChr* link) { return static_cast<CBaseBChr*>(link); }

}  // namespace bchr
