#pragma once
// What every battle actor has whatever its kind: image and pattern, position
// and heading, drawn position, opacity, work values, the slot cool-down, and
// removal with an explosion.
#include "Def.h"
#include "base/CBattleChr.h"

class CBaseBChr : public CBattleChr {
public:
    // Every plain field back to its default and poison ended; flags, slot, stats and drawn position stay.
    void Init();
    // Frees the actor: flag word cleared, link dropped, HP 0; the slot waits `coolDown` ticks.
    void Delete(int coolDown = 0);

    bool IsUse() const { return GetFlag(Def::BCHR_WORKUSE); }
    bool IsBigSize() const { return GetFlag(Def::BCHR_BIG); }
    bool IsEnemy() const { return m_nWorkNo >= Def::START_ENEMY_BWORK && m_nWorkNo <= Def::END_EMAGIC_BWORK; }
    void SetAlgo(int algo) { m_nAlgo = algo; }
    int GetAlgo() const { return m_nAlgo; }
    // True when there is no linked actor, it is dead, or its slot holds another actor since.
    bool IsParentDead() const { return !m_pParent || m_pParent->IsDead(); }

    // Poison of the stronger strength and the longer time of the two; none on the dead or invulnerable.
    void SetPoison(int str, int frame);

    // Whole pixels: fractions are cut toward zero.
    void SetPos(double x, double y);
    double GetXPos() const { return m_nXPos; }
    double GetYPos() const { return m_nYPos; }
    // Stores the heading (cut to whole degrees) and, for an image with directions, picks the pattern.
    void SetVect(double vect);
    void SetAnglePattern(int n, int offset = 0);
    // The direction pattern 0 .. n-1 for a heading of 0 .. 359 degrees.
    static int _GetAnglePattern(int n, int v);
    // Along the heading by speed x factor.
    void MoveVect(double factor = 1);
    // Bearing to the point in whole degrees 0 .. 359, cut down (one degree low below 180).
    int GetPosVect(double x, double y) const;
    int GetChrVect(const CBaseBChr& other) const { return GetPosVect(other.m_nXPos, other.m_nYPos); }
    // Turns toward the point by at most `step` degrees.
    void HomingPosVect(double x, double y, double step);
    void HomingChrVect(const CBaseBChr& other, double step) { HomingPosVect(other.m_nXPos, other.m_nYPos, step); }

    void SetDispPos() {
        m_nDispX = m_nXPos;
        m_nDispY = m_nYPos;
    }
    bool IsDisplay() const { return m_nDispX != Def::BCHRDISP_NONE || m_nDispY != Def::BCHRDISP_NONE; }
    // Whether the box drawn last lies wholly outside the back screen; never for an actor not drawn yet.
    bool IsOutside() const;
    // Distance to the point, the point cut to whole pixels first.
    double CalcDistancePos(double x, double y) const;
    // Strictly closer than the two radii together.
    bool IsHit(double x, double y, double r) const { return CalcDistancePos(x, y) < m_fHitSize + r; }
    int GetDisplayChrH() const { return m_nChrH + m_nChrL; }
    int GetDisplayChrL() const { return m_nChrV; }
    // True on the two calls after a flash was set; nothing in this game sets one.
    bool IsFlash();
    bool IsPoison() const { return m_nPFrame > 0; }

    // Explodes (large for a big actor) and frees the slot for two ticks.
    void FireDelete(bool sound = true);
    // A white explosion here (large for a big actor); with `free`, the slot is freed at once.
    void SetExpl(bool free = true);

    int m_nAlgo = 0;
    int m_nImgWidth = 0, m_nImgHeight = 0;
    double m_nSpeed = 0;
    double m_nXPos = 0, m_nYPos = 0;
    double m_nDispX = 0, m_nDispY = 0;
    double m_nOffsY = 0;
    int m_nPrmNo = -1;
    int m_nVect = 0;
    int m_nCount = 0;
    int m_nChrH = 0, m_nChrL = 0, m_nChrV = 0;
    int m_nAnim = 0;
    int m_nAnimCount = 0;
    int m_nRotPat = 0;
    double m_nWork1 = 0, m_nWork2 = 0, m_nWork3 = 0, m_nWork4 = 0;
    int m_nActMode = 0;
    int m_nAlpha = 100;
    double m_fHitSize = 0;
    int m_nDeadCount = 0;
    int m_nEfcCount = 0;
};
