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
#include "game/BChrAct.h"
#include "game/CBChrWork.h"

namespace {

constexpr CBChrWork::Row ROWS[] = {
    {158, &CBChrWork::Move_158, "demon: appears, fires, vanishes"},
    {159, &CBChrWork::Move_159, "hevens door: missiles to both sides"},
    {160, &CBChrWork::Move_160, "guardian: circles its boss"},
    {161, &CBChrWork::Move_161, "crystal core: streams and seeds"},
    {162, &CBChrWork::Move_162, "crystal core's block: opens in its rests"},
    {163, &CBChrWork::Move_163, "crystal core's link: tilts"},
    {164, &CBChrWork::Move_164, "crystal shot: glances off the link"},
    {165, &CBChrWork::Move_165, "crystal seed: bursts into fragments"},
};

using namespace bchr;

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

}  // namespace

constinit const std::span<const CBChrWork::Row> CBChrWork::ROWS_BOSS_HARD{ROWS};

// ---- Guardian ----

// It circles its boss on a flat ellipse; when the boss has gone it goes too, and the
// encyclopedia still learns of it.
void CBChrWork::Move_160(CBChrManage&) {
    if (IsParentDead()) {
        EntryZukan();
        FireDelete();
        return;
    }
    m_nWork1 = Calc3D::Mod360(m_nWork1 + m_nWork2);
    const CBaseBChr* boss = Parent(*this);
    PlaceOnEllipse(*this, boss->m_nXPos, boss->m_nYPos, m_nWork1, 35, 25);
}

// ---- Demon ----

void CBChrWork::Move_158(CBChrManage& pool) {
    switch (m_nActMode) {
        case 0: {
            // It stands 100 pixels off the enemy centre behind its heading, so it faces the centre.
            const int a = DefLib::Rand(4) * 90 + 45;
            SetVect(a);
            bchr::PlaceAboutEnemyCentre(*this, a, -100);
            m_nAlpha = 0;
            ResetFlag(Def::BCHR_NODISP | Def::BCHR_NOATARI);
            BattleLib::CreateWhiteExpl(m_nXPos, m_nYPos, true);
            NextPhase(*this, 1);
            break;
        }
        case 1:
            m_nCount++;
            if (m_nAlpha < 100) m_nAlpha += 20;
            PhaseAt(*this, 48, 2);
            break;
        case 2:
            m_nCount++;
            SetFlag(Def::BCHR_NOANIM);
            SetAnglePattern(4, 350);
            m_nChrV += 12;  // the attack pose of its facing
            if (Every(m_nCount, 2, 20, 60)) CreateEnemyShot(pool, PRM_DEMON_SHOT, m_nVect);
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
            PhaseAt(*this, 120, 0);
            break;
        default: break;
    }
}

// ---- Hevens Door ----

void CBChrWork::Move_159(CBChrManage& pool) {
    switch (m_nActMode) {
        case 0:
            if (Approach(*this, 14, 0.95, 50)) Stop(*this, 1);
            break;
        case 1:
            CountTo(*this, 60, 2);
            break;
        case 2:
            m_nCount++;
            // Missiles to its right first, then to its left.
            if (m_nCount % 2 == 0 && m_nCount < 30)
                CreateEnemyShot(pool, PRM_AIM_SHOT, Calc3D::Mod360(m_nVect + 70 + DefLib::Rand(40)));
            if (Every(m_nCount, 2, 60, 88))
                CreateEnemyShot(pool, PRM_AIM_SHOT, Calc3D::Mod360(m_nVect + 250 + DefLib::Rand(40)));
            PhaseAt(*this, 120, 1);
            break;
        default: break;
    }
}

// ---- Crystal core ----

void CBChrWork::Move_161(CBChrManage& pool) {
    switch (m_nActMode) {
        case 0:
            if (Approach(*this, 10, 0.94, 50)) NextPhase(*this, 1);
            break;
        case 1:
            CountTo(*this, 120, 2);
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
    const CBaseBChr* core = Parent(*this);
    if (m_nActMode == 0 && core->m_nActMode == 1) NextPhase(*this, 1);
    if (m_nActMode == 1) {
        m_nCount++;
        if (m_nCount >= 10 && m_nCount <= 39) m_nWork1 += m_nWork2;
        if (m_nCount >= 70 && m_nCount <= 99) m_nWork1 -= m_nWork2;
        // A fresh count, so that the next rest phase opens it again.
        if (m_nCount > BLOCK_OPEN_END) NextPhase(*this, 0);
    }
    PlaceOnCircle(*this, *core, GAME::ENEMY_MOVE_VECT - 5 + m_nWork1, BLOCK_DISTANCE);
}

// The link tilts from pattern 0 to 15 and back.
constexpr int MONS163[56] = {
    0,  0,  0,  1,  1,  1,  2,  2,  3,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 12, 13, 13, 14, 14, 14, 15, 15, 15,
    15, 15, 15, 14, 14, 14, 13, 13, 12, 12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  3,  2,  2,  1,  1,  1,  0,  0,  0,
};

void CBChrWork::Move_163(CBChrManage&) {
    if (IsParentDead()) {
        FireDelete();
        return;
    }
    if (m_nAlpha < 100) m_nAlpha += 10;
    m_nCount = (m_nCount + 1) % static_cast<int>(std::size(MONS163));
    m_nChrV = MONS163[m_nCount];
    PlaceOnCircle(*this, *Parent(*this), LINK_VECT, LINK_DISTANCE);
}

// It flies at the link and glances off it by 110 degrees at pattern 0, down to 50 at pattern 15.
void CBChrWork::Move_164(CBChrManage& pool) {
    MoveVect();
    if (m_nActMode == 0) {
        if (IsParentDead()) {
            m_nActMode = 1;
        } else {
            const CBaseBChr* link = Parent(*this);
            if (link->IsHit(m_nXPos, m_nYPos, m_fHitSize)) {
                m_nActMode = 1;
                SetVect(Calc3D::Mod360(m_nVect + 110 - link->m_nChrV * 4));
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
    m_nVect = Calc3D::Mod360(m_nVect - 3);
    if (++m_nCount != 50) return;
    const int bearing = GetPosVect(GAME::JK_CENTER_X, GAME::JK_CENTER_Y);
    for (int turn = 270; turn <= 390; turn += 30)
        CreateEnemyShot(pool, PRM_SEED_FRAGMENT, Calc3D::Mod360(bearing + turn));
    Delete();
}
