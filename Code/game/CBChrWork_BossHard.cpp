// Hard-mode bosses and their escorts: the guardians, the demon, the Hevens Door and
// the crystal core with its link and blocks.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "BattleLib.h"
#include "Def.h"
#include "DefLib.h"
#include "GAME.h"
#include "base/CBChrManage.h"
#include "base/Calc3D.h"
#include "game/CBChrWork.h"

// The link tilts from pattern 0 to 15 and back.
const int CBChrWork::MONS163[56] = {
    0,  0,  0,  1,  1,  1,  2,  2,  3,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 12, 13, 13, 14, 14, 14, 15, 15, 15,
    15, 15, 15, 14, 14, 14, 13, 13, 12, 12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  3,  2,  2,  1,  1,  1,  0,  0,  0,
};

namespace {

constexpr int PRM_DEMON_SHOT = 97;
constexpr int PRM_AIM_SHOT = 82;
constexpr int PRM_CRYSTAL_SHOT = 113;
constexpr int PRM_CRYSTAL_SEED = 114;
constexpr int PRM_SEED_FRAGMENT = 115;

constexpr int CORE_ATTACKS = 4;     // attack phases before the core leaves
constexpr int BLOCK_DISTANCE = 50;  // from the core
constexpr int BLOCK_OPEN_END = 200; // its rest phase closes after this count
constexpr int LINK_DISTANCE = 100;  // from the core, at 60 degrees
constexpr int LINK_VECT = 60;

int Wrap(int deg) { return ((deg % 360) + 360) % 360; }
double WrapF(double deg) {
    const double w = std::fmod(deg, 360);
    return w < 0 ? w + 360 : w;
}
CBaseBChr* Parent(CBattleChr* link) { return static_cast<CBaseBChr*>(link); }

void NextPhase(CBaseBChr& a, int phase) {
    a.m_nActMode = phase;
    a.m_nCount = 0;
}

// Drifts in along the heading, braking from `brakeFrom` on; true on the tick it has arrived.
bool Approach(CBaseBChr& a, int brakeFrom, double brake, int arrive = 50) {
    a.MoveVect();
    if (++a.m_nCount >= brakeFrom) a.m_nSpeed *= brake;
    return a.m_nCount == arrive;
}

// The point at distance r in direction angle from the actor.
void PlaceFrom(CBaseBChr& a, const CBaseBChr& from, double angle, double r) {
    a.m_nXPos = from.m_nXPos + Calc3D::DegSin(angle) * r;
    a.m_nYPos = from.m_nYPos - Calc3D::DegCos(angle) * r;
}

}  // namespace

// ---- Guardian ----

// It circles its boss on a flat ellipse; when the boss has gone it goes too, and the
// encyclopedia still learns of it.
void CBChrWork::Move_160(CBChrManage&) {
    if (IsParentDead()) {
        EntryZukan();
        FireDelete();
        return;
    }
    m_nWork1 = WrapF(m_nWork1 + m_nWork2);
    const CBaseBChr* boss = Parent(m_pParent);
    m_nXPos = boss->m_nXPos + Calc3D::DegSin(m_nWork1) * 35;
    m_nYPos = boss->m_nYPos - Calc3D::DegCos(m_nWork1) * 25;
}

// ---- Demon ----

void CBChrWork::Move_158(CBChrManage& pool) {
    switch (m_nActMode) {
        case 0: {
            // It stands 100 pixels off the enemy centre, facing it.
            const int a = DefLib::Rand(4) * 90 + 45;
            SetVect(a);
            m_nXPos = GAME::ENEMY_CENTER_X - Calc3D::DegSin(a) * 100;
            m_nYPos = GAME::ENEMY_CENTER_Y + Calc3D::DegCos(a) * 100;
            m_nAlpha = 0;
            ResetFlag(Def::BCHR_NODISP | Def::BCHR_NOATARI);
            BattleLib::CreateWhiteExpl(m_nXPos, m_nYPos, true);
            NextPhase(*this, 1);
            break;
        }
        case 1:
            m_nCount++;
            if (m_nAlpha < 100) m_nAlpha += 20;
            if (m_nCount == 48) NextPhase(*this, 2);
            break;
        case 2:
            m_nCount++;
            SetFlag(Def::BCHR_NOANIM);
            SetAnglePattern(4, 350);
            m_nChrV += 12;  // the attack pose of its facing
            if (m_nCount % 2 == 0 && m_nCount >= 20 && m_nCount <= 60) CreateEnemyShot(pool, PRM_DEMON_SHOT, m_nVect);
            if (m_nCount == 80) {
                ResetFlag(Def::BCHR_NOANIM);
                NextPhase(*this, 3);
            }
            break;
        case 3:
            m_nCount++;
            if (m_nCount == 48) {
                BattleLib::CreateWhiteExpl(m_nXPos, m_nYPos, true);
                SetFlag(Def::BCHR_NOATARI);
            } else if (m_nCount > 48) {
                if (m_nAlpha > 0) m_nAlpha = std::max(0, m_nAlpha - 20);
                if (m_nAlpha == 0) SetFlag(Def::BCHR_NODISP);
            }
            if (m_nCount == 120) NextPhase(*this, 0);
            break;
        default: break;
    }
}

// ---- Hevens Door ----

void CBChrWork::Move_159(CBChrManage& pool) {
    switch (m_nActMode) {
        case 0:
            if (Approach(*this, 14, 0.95)) {
                NextPhase(*this, 1);
                m_nSpeed = 0;
            }
            break;
        case 1:
            if (++m_nCount == 60) NextPhase(*this, 2);
            break;
        case 2:
            m_nCount++;
            // Missiles to its right first, then to its left.
            if (m_nCount % 2 == 0 && m_nCount < 30)
                CreateEnemyShot(pool, PRM_AIM_SHOT, Wrap(m_nVect + 70 + DefLib::Rand(40)));
            if (m_nCount % 2 == 0 && m_nCount >= 60 && m_nCount <= 88)
                CreateEnemyShot(pool, PRM_AIM_SHOT, Wrap(m_nVect + 250 + DefLib::Rand(40)));
            if (m_nCount == 120) NextPhase(*this, 1);
            break;
        default: break;
    }
}

// ---- Crystal core ----

void CBChrWork::Move_161(CBChrManage& pool) {
    switch (m_nActMode) {
        case 0:
            if (Approach(*this, 10, 0.94)) NextPhase(*this, 1);
            break;
        case 1:
            if (++m_nCount == 120) NextPhase(*this, 2);
            break;
        case 2:
            m_nCount++;
            // A stream at the link, which glances it off, and seeds down to the left.
            if (m_nCount % 3 != 0) {
                if (CBChrWork* shot = CreateEnemyShot(pool, PRM_CRYSTAL_SHOT, 67 + DefLib::Rand(6)))
                    shot->m_pParent = m_pParent;
            }
            if (m_nCount % 10 == 0 && m_nCount <= 110) {
                if (CBChrWork* seed = CreateEnemyShot(pool, PRM_CRYSTAL_SEED, 230 + DefLib::Rand(20)))
                    seed->m_nSpeed = 4 + DefLib::Rand(3);
            }
            if (m_nCount == 180) {
                m_nWork1 += 1;
                if (m_nWork1 >= CORE_ATTACKS) {
                    NextPhase(*this, 3);
                    m_nSpeed = -1;
                } else {
                    NextPhase(*this, 1);
                }
            }
            break;
        case 3:
            // It backs away ever faster and leaves without a reward.
            MoveVect();
            m_nSpeed -= 0.5;
            if (++m_nCount == 70) Delete();
            break;
        default: break;
    }
}

// A screen across the core's front that opens in each of the core's rest phases.
void CBChrWork::Move_162(CBChrManage&) {
    if (IsParentDead()) {
        FireDelete();
        return;
    }
    const CBaseBChr* core = Parent(m_pParent);
    if (m_nActMode == 0 && core->m_nActMode == 1) NextPhase(*this, 1);
    if (m_nActMode == 1) {
        m_nCount++;
        if (m_nCount >= 10 && m_nCount <= 39) m_nWork1 += m_nWork2;
        if (m_nCount >= 70 && m_nCount <= 99) m_nWork1 -= m_nWork2;
        // A fresh count, so that the next rest phase opens it again.
        if (m_nCount > BLOCK_OPEN_END) NextPhase(*this, 0);
    }
    PlaceFrom(*this, *core, GAME::ENEMY_MOVE_VECT - 5 + m_nWork1, BLOCK_DISTANCE);
}

void CBChrWork::Move_163(CBChrManage&) {
    if (IsParentDead()) {
        FireDelete();
        return;
    }
    if (m_nAlpha < 100) m_nAlpha += 10;
    m_nCount = (m_nCount + 1) % static_cast<int>(std::size(MONS163));
    m_nChrV = MONS163[m_nCount];
    PlaceFrom(*this, *Parent(m_pParent), LINK_VECT, LINK_DISTANCE);
}

// It flies at the link and glances off it by 110 degrees at pattern 0, down to 50 at pattern 15.
void CBChrWork::Move_164(CBChrManage& pool) {
    MoveVect();
    if (m_nActMode == 0) {
        if (IsParentDead()) {
            m_nActMode = 1;
        } else {
            const CBaseBChr* link = Parent(m_pParent);
            if (link->IsHit(m_nXPos, m_nYPos, m_fHitSize)) {
                m_nActMode = 1;
                SetVect(Wrap(m_nVect + 110 - link->m_nChrV * 4));
            }
        }
    }
    if (m_nActMode == 1) {
        CheckHitPlayerShot(pool);
        if (!IsUse()) return;
        if (IsOutside()) Delete();
    }
}

// It drifts, curling, then bursts into five fragments fanned about the party's bearing.
void CBChrWork::Move_165(CBChrManage& pool) {
    MoveVect();
    m_nSpeed *= 0.97;
    m_nVect = Wrap(m_nVect - 3);
    if (++m_nCount != 50) return;
    const int bearing = GetPosVect(GAME::JK_CENTER_X, GAME::JK_CENTER_Y);
    for (int turn = 270; turn <= 390; turn += 30) CreateEnemyShot(pool, PRM_SEED_FRAGMENT, Wrap(bearing + turn));
    Delete();
}
