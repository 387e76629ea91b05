#pragma once
// What many battle behaviours share, each in one place: the difficulty test, phases and
// their ticks, the motions of coming in, placement on a circle and the link to the actor's
// parent. The angle rules are Calc3D's.
#include <cmath>

#include "GAME.h"
#include "PlayerLib.h"
#include "base/CBaseBChr.h"
#include "base/Calc3D.h"
#include "game/CBChrWork.h"

namespace bchr {

// A behaviour reads the difficulty each time it makes a hard-mode choice.
inline bool IsHard() { return PlayerLib::GetDifficult() == GAME::DF_HARD; }

// ---- Phases and their ticks ----

// Moves on to the next phase with a fresh count.
inline void NextPhase(CBaseBChr& actor, int phase) {
    actor.m_nActMode = phase;
    actor.m_nCount = 0;
}

// Stands still and moves on to the next phase.
inline void Stop(CBaseBChr& actor, int phase) {
    NextPhase(actor, phase);
    actor.m_nSpeed = 0;
}

// At count `end` the phase `next` starts; true then.
inline bool PhaseAt(CBaseBChr& actor, int end, int next) {
    if (actor.m_nCount != end) return false;
    NextPhase(actor, next);
    return true;
}

// Counts the tick; at count `end` the phase `next` starts. True then.
inline bool CountTo(CBaseBChr& actor, int end, int next) {
    actor.m_nCount++;
    return PhaseAt(actor, end, next);
}

// Every `step`-th count from `from` to `to`, both included.
inline bool Every(int count, int step, int from, int to) { return count % step == 0 && count >= from && count <= to; }

// ---- Coming in ----

// Flies on along the heading and, from count `from` on, loses speed by the factor.
inline void Brake(CBaseBChr& actor, int from, double factor) {
    actor.MoveVect();
    if (++actor.m_nCount >= from) actor.m_nSpeed *= factor;
}

// Brakes in along the heading; true on the tick of count `arrive`.
inline bool Approach(CBaseBChr& actor, int brakeFrom, double brake, int arrive) {
    Brake(actor, brakeFrom, brake);
    return actor.m_nCount == arrive;
}

// An orbiter closing in on its circle: the radius (w2) shrinks by the speed, which decays by the factor.
inline void CloseIn(CBaseBChr& actor, double factor) {
    actor.m_nCount++;
    actor.m_nWork2 -= actor.m_nSpeed;
    actor.m_nSpeed *= factor;
}

// ---- Placement ----

// Stands the actor in direction a from (x, y) on the ellipse of half-axes rx across and ry down.
inline void PlaceOnEllipse(CBaseBChr& actor, double x, double y, double a, double rx, double ry) {
    actor.m_nXPos = x + Calc3D::DegSin(a) * rx;
    actor.m_nYPos = y - Calc3D::DegCos(a) * ry;
}

// Stands the actor at distance r in direction a from (x, y); a negative r stands it opposite.
inline void PlaceOnCircle(CBaseBChr& actor, double x, double y, double a, double r) {
    PlaceOnEllipse(actor, x, y, a, r, r);
}

// The same about another actor.
inline void PlaceOnCircle(CBaseBChr& actor, const CBaseBChr& centre, double a, double r) {
    PlaceOnCircle(actor, centre.m_nXPos, centre.m_nYPos, a, r);
}

// The same about the enemy centre, where enemies start and orbit.
inline void PlaceAboutEnemyCentre(CBaseBChr& actor, double a, double r) {
    PlaceOnCircle(actor, GAME::ENEMY_CENTER_X, GAME::ENEMY_CENTER_Y, a, r);
}

// ---- The parent link ----

// The actor this one is linked to; every actor of the pool is a whole CBChrWork.
inline CBChrWork* Parent(const CBaseBChr& actor) { return static_cast<CBChrWork*>(actor.m_pParent); }

}  // namespace bchr
