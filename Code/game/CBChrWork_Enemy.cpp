// Enemy behaviours: orbiters placed on a circle about the enemy centre, chargers
// that fly in, wait or fire and then charge the party, and drifters on a course.
#include <algorithm>
#include <cmath>

#include "DefLib.h"
#include "GAME.h"
#include "PlayerLib.h"
#include "base/CBChrManage.h"
#include "base/Calc3D.h"
#include "game/BChrAct.h"
#include "game/CBChrWork.h"

namespace {

constexpr CBChrWork::Row ROWS[] = {
    {100, &CBChrWork::Move_100, "bat: brakes in, charges"},
    {104, &CBChrWork::Move_104, "spiral bat: circles in, dives"},
    {105, &CBChrWork::Move_105, "mirror: bursts, swings on its circle"},
    {107, &CBChrWork::Move_107, "patara: swings, fires homing shots, dives"},
    {115, &CBChrWork::Move_115, "fighter-A, blue core: weaves, fires once"},
    {118, &CBChrWork::Move_118, "fighter-B, fighter-C: stops, fires four, charges"},
    {127, &CBChrWork::Move_127, "pork: drifts to a stop, charges slowly"},
    {131, &CBChrWork::Move_131, "fireworks, bonfire: bursts into a ring"},
    {137, &CBChrWork::Move_137, "stage cube, potion carrier: crosses"},
    {141, &CBChrWork::Move_141, "sunfish: crosses"},
    {145, &CBChrWork::Move_145, "twin sword: winds up, lunges"},
    {146, &CBChrWork::Move_146, "wisp: homes on the party"},
    {149, &CBChrWork::Move_149, "khonsclard: creeps, sprays shots"},
    {153, &CBChrWork::Move_153, "tomahawk: closes, accelerates"},
};

using namespace bchr;

// Sprite rows these behaviours fire.
constexpr int PRM_MIRROR_SHOT = 11;
constexpr int PRM_PATARA_SHOT = 13;
constexpr int PRM_FIGHTER_SHOT = 47;
constexpr int PRM_FIGHTER_SHOT_HARD = 102;
constexpr int PRM_MINE_SHOT = 43;
constexpr int PRM_BONFIRE_SHOT = 104;
constexpr int PRM_KHONS_SHOT = 79;

// The firing pose holds while the animation stands still.
void FiringPose(CBChrWork& a) {
    a.SetFlag(Def::BCHR_NOANIM);
    a.m_nChrL = 3;
}

// The pattern the heading picks among the image's directions.
int DirectionPattern(const CBChrWork& a) {
    return CBaseBChr::_GetAnglePattern(a.m_nRotPat, Calc3D::Mod360(a.m_nVect + 350));
}

// The end of a charge's tick: it explodes on the party, and is gone once it has flown out.
void ChargeEnd(CBChrWork& a) {
    if (a.CheckHitPlayer())
        a.FireDelete();
    else if (a.IsOutside())
        a.Delete();
}

// One shot of a volley; a full shot range simply gives none.
void Fire(CBChrWork& a, CBChrManage& pool, int prm, double vect) {
    a.CreateEnemyShot(pool, prm, static_cast<int>(std::trunc(vect)));
}

}  // namespace

constinit const std::span<const CBChrWork::Row> CBChrWork::ROWS_ENEMY{ROWS};

// Bat: flies in braking and charges; the tutorial bat (w1 = 1) hovers for good.
void CBChrWork::Move_100(CBChrManage&) {
    if (m_nActMode == 0) {
        Brake(*this, 10, 0.93);
        if (m_nCount == 72 && m_nWork1 == 0) Stop(*this, 1);
        return;
    }
    if (m_nSpeed < 6) m_nSpeed += 1;
    MoveVect();
    ChargeEnd(*this);
}

// Spiral bat: circles inward at 4 degrees a tick, slows, then dives.
void CBChrWork::Move_104(CBChrManage&) {
    m_nWork2 -= m_nWork3;
    const int step = static_cast<int>(std::trunc((22 - m_nWork2 / 200) * 0.2));
    m_nWork1 = std::fmod(m_nWork1 + step, 360);
    int offset = 90;
    switch (m_nActMode) {
        case 0:
            m_nWork3 = std::max(m_nWork3 - 0.04, 0.3);
            CountTo(*this, 100, 1);
            break;
        case 1:
            CountTo(*this, 96, 2);
            break;
        default:
            m_nCount++;
            if (m_nCount < 10) m_nWork3 += 1;
            offset = std::min(90 + 2 * m_nCount, 130);
            if (CheckHitPlayer()) {
                FireDelete();
                return;
            }
            break;
    }
    PlaceAboutEnemyCentre(*this, m_nWork1, m_nWork2);
    SetVect(std::fmod(m_nWork1 + offset, 360));
}

// The mirror's swing steps in degrees (90 in all).
constexpr int MONS105_TABLE[18] = {7, 7, 7, 7, 6, 6, 6, 6, 5, 5, 5, 4, 4, 4, 3, 3, 3, 2};

// Mirror: bursts of four toward the centre, swinging a quarter circle between them;
// the tutorial mirror (w4 = 1) fires whenever the first member's script passes step 2.
void CBChrWork::Move_105(CBChrManage& pool) {
    const double toCentre = std::fmod(m_nWork1 + 180, 360);
    switch (m_nActMode) {
        case 0:
            CloseIn(*this, 0.95);
            PhaseAt(*this, 20, m_nWork4 == 1 ? 3 : 1);
            break;
        case 1:
            m_nCount++;
            if (m_nCount == 1) FiringPose(*this);
            if (m_nCount == 20) DefLib::PlaySound(Def::SE_LASER_S);
            if (Every(m_nCount, 4, 20, 32)) Fire(*this, pool, PRM_MIRROR_SHOT, toCentre);
            if (m_nCount == 48) {
                ResetFlag(Def::BCHR_NOANIM);
                m_nChrL = 0;
            }
            PhaseAt(*this, 64, 2);
            break;
        case 2:
            if (m_nCount < 18) m_nWork1 = Calc3D::LiftMod360(m_nWork1 + MONS105_TABLE[m_nCount] * m_nWork3);
            if (CountTo(*this, 48, 1)) m_nWork3 = -m_nWork3;
            break;
        default: {
            if (++m_nCount == 1) FiringPose(*this);
            const CBChrWork* lead = pool.Get(Def::START_PLAYER_BWORK);
            if (lead && lead->IsUse() && lead->m_nCount == 2) {
                DefLib::PlaySound(Def::SE_SHOT2);
                // The shot may not exist: the shot range can be full.
                if (CBChrWork* shot = CreateEnemyShot(pool, PRM_MIRROR_SHOT, static_cast<int>(toCentre)))
                    shot->ConvHard_Bat();
            }
            break;
        }
    }
    PlaceAboutEnemyCentre(*this, m_nWork1, m_nWork2);
    SetVect(std::fmod(m_nWork1 + 90, 360));
    const int e = Calc3D::Mod360(static_cast<int>(m_nWork1) + 135);
    m_nChrV = GetFlag(Def::BCHR_NOANIM) ? std::clamp(e / 90, 0, 2) : std::clamp(e / 15, 0, 12);
}

// The patara's swing steps along its circle, and the sense and share of the swing by variant.
constexpr int MONS107_TABLE[9] = {4, 4, 3, 3, 2, 2, 1, 1, 1};
constexpr double MONS107_VECT[5] = {0, -1, 1, -0.5, 0.5};

// Patara: approaches, swings along its circle by its variant while shifting its aim,
// fires three homing shots and dives through the centre.
void CBChrWork::Move_107(CBChrManage& pool) {
    switch (m_nActMode) {
        case 0:
            CloseIn(*this, 0.95);
            PhaseAt(*this, 35, 1);
            break;
        case 1: {
            const int variant = std::clamp(static_cast<int>(m_nWork3), 0, 4);
            const double f = MONS107_VECT[variant];
            if (f != 0 && m_nCount < 9) m_nWork1 = Calc3D::LiftMod360(m_nWork1 + MONS107_TABLE[m_nCount] * f);
            m_nCount++;
            if (f != 0 && m_nCount >= 20) m_nWork4 = std::clamp(m_nWork4 - 2 * f, -30.0, 30.0);
            PhaseAt(*this, 50, 2);
            break;
        }
        case 2:
            m_nCount++;
            if (m_nCount == 1) FiringPose(*this);
            if (m_nCount == 20) DefLib::PlaySound(Def::SE_SHOT2);
            if (m_nCount == 20 || m_nCount == 24 || m_nCount == 28)
                Fire(*this, pool, PRM_PATARA_SHOT, std::fmod(m_nWork1 + 180 + m_nWork4, 360));
            if (m_nCount == 48) ResetFlag(Def::BCHR_NOANIM);
            if (m_nCount >= 64) m_nWork4 *= 0.75;
            if (m_nCount == 72) Stop(*this, 3);
            break;
        default:
            m_nSpeed = std::min(m_nSpeed + 0.25, 6.0);
            m_nWork2 -= m_nSpeed;
            if (CheckHitPlayer()) {
                FireDelete();
                return;
            }
            break;
    }
    PlaceAboutEnemyCentre(*this, m_nWork1, m_nWork2);
    const int d = static_cast<int>(std::fmod(m_nWork1 + m_nWork4 + 180, 360));
    SetVect(d);
    // The C remainder, keeping the sign of d - 110: every heading below 110 shows pattern 0.
    m_nChrV = std::clamp((d - 110) % 360 / 10, 0, 15);
}

// The fighter's weave about its course, tick by tick.
constexpr int MONS115_TABLE[30] = {0,  -12, -20, -26, -30, -33, -35, -36, -36, -35, -33, -30, -26, -20, -12,
                                   0,  12,  20,  26,  30,  33,  35,  36,  36,  35,  33,  30,  26,  20,  12};

// Fighter-A / Blue Core: weaves down its course and fires once, aimed, between its 48th and 71st tick.
void CBChrWork::Move_115(CBChrManage& pool) {
    m_nCount++;
    const int h = MONS115_TABLE[m_nCount % 30] + GAME::ENEMY_MOVE_VECT;
    SetVect(h);
    MoveVect();
    m_nChrV = std::clamp((h - 90) / 10, 0, 8);
    if (m_nWork1 == 0) m_nWork1 = 48 + DefLib::Rand(24);
    if (m_nCount == m_nWork1) CreateEnemyShotV(pool, IsHard() ? PRM_FIGHTER_SHOT_HARD : PRM_FIGHTER_SHOT);
    CheckHitPlayerShot(pool);
    if (!IsUse()) return;
    if (m_nCount > 20 && IsOutside()) Delete();
}

// Fighter-B / Fighter-C: brakes to a stop, fires four shots a second apart along its heading, charges.
void CBChrWork::Move_118(CBChrManage& pool) {
    if (m_nActMode == 0) {
        if (Approach(*this, 14, 0.93, 40)) Stop(*this, 1);
        return;
    }
    if (m_nActMode <= 4) {
        if (++m_nCount == 30) Fire(*this, pool, m_nWork1 == 1 ? PRM_FIGHTER_SHOT_HARD : PRM_FIGHTER_SHOT, m_nVect);
        PhaseAt(*this, 60, m_nActMode + 1);
        return;
    }
    if (m_nSpeed < 6) m_nSpeed += 1;
    MoveVect();
    ChargeEnd(*this);
}

// Pork: drifts to a stop, waits, then charges slowly; a shield hit holds it for a tick.
void CBChrWork::Move_127(CBChrManage&) {
    if (m_nActMode == 0) {
        if (Approach(*this, 10, 0.96, 240)) Stop(*this, 1);
        return;
    }
    if (GetFlag(Def::BCHR_SHIELD_HIT)) {
        ResetFlag(Def::BCHR_SHIELD_HIT);
    } else {
        MoveVect();
        if (m_nSpeed < 4) m_nSpeed += 0.2;
    }
    ChargeEnd(*this);
}

// Fireworks / Bonfire: drifts in, slows, and bursts into a ring of shots.
void CBChrWork::Move_131(CBChrManage& pool) {
    MoveVect();
    if (m_nActMode == 0) {
        m_nCount++;
        m_nChrV = m_nCount % 12;
        if (PhaseAt(*this, m_nWork1 == 1 ? 144 : 72, 1)) m_nChrV = 12;
        return;
    }
    m_nSpeed *= 0.9;
    if (++m_nChrV >= 24) {
        ExplMine(pool);
        FireDelete();
    }
}

// Stage cube / potion carrier: cannot be hit until it has spent its wait inside the field.
void CBChrWork::Move_137(CBChrManage&) {
    MoveVect();
    if (m_nActMode == 0) {
        if (IsOutside()) return;
        if (++m_nCount >= m_nWork2) {
            NextPhase(*this, 1);
            ResetFlag(Def::BCHR_NOATARI);
        }
        return;
    }
    if (m_nAlpha < 100) m_nAlpha += 10;
    if (IsOutside()) Delete();
}

// Sunfish: crosses the field on its spawn heading.
void CBChrWork::Move_141(CBChrManage& pool) {
    MoveVect();
    CheckHitPlayerShot(pool);
    if (!IsUse()) return;
    if (++m_nCount >= 30 && IsOutside()) Delete();
}

// Twin Sword: drifts in, winds up, then lunges.
void CBChrWork::Move_145(CBChrManage&) {
    switch (m_nActMode) {
        case 0:
            if (Approach(*this, 10, 0.96, 220)) NextPhase(*this, 1);
            break;
        case 1:
            SetFlag(Def::BCHR_NOANIM);
            m_nChrV = DirectionPattern(*this) + 12;
            if (CountTo(*this, 30, 2)) m_nSpeed = 4;
            break;
        default:
            SetFlag(Def::BCHR_NOANIM);
            if (GetFlag(Def::BCHR_SHIELD_HIT)) {
                ResetFlag(Def::BCHR_SHIELD_HIT);
                return;
            }
            MoveVect();
            if (++m_nCount >= 3) m_nChrV = DirectionPattern(*this) + 16;
            ChargeEnd(*this);
            break;
    }
}

// Wisp: fades in, then homes on the party; it never leaves by itself.
void CBChrWork::Move_146(CBChrManage& pool) {
    if (m_nAlpha < 100) m_nAlpha += 10;
    if (++m_nCount >= 72) HomingPosVect(GAME::JK_CENTER_X, GAME::JK_CENTER_Y, 4);
    MoveVect();
    CheckHitPlayerShot(pool);
}

// Khonsclard: creeps down the field spinning, spraying shots around its heading.
void CBChrWork::Move_149(CBChrManage& pool) {
    m_nXPos += Calc3D::DegSin(GAME::ENEMY_MOVE_VECT) * m_nSpeed;
    m_nYPos -= Calc3D::DegCos(GAME::ENEMY_MOVE_VECT) * m_nSpeed;
    SetVect(Calc3D::Mod360(m_nVect + 5));
    if (m_nActMode == 0) {
        if (!IsOutside()) m_nActMode = 1;
        return;
    }
    m_nCount++;
    if (m_nCount % 4 == 0) DefLib::PlaySound(Def::SE_SHOT);
    if (m_nCount % 2 == 0) {
        // The shot may not exist: the shot range can be full.
        if (CBChrWork* shot = CreateEnemyShot(pool, PRM_KHONS_SHOT, Calc3D::Mod360(m_nVect + DefLib::Rand(20) + 350)))
            shot->MoveVect(2);
    }
    if (IsOutside()) Delete();
}

// Tomahawk: drifts in, closes a little, then accelerates at the party.
void CBChrWork::Move_153(CBChrManage&) {
    switch (m_nActMode) {
        case 0:
            if (Approach(*this, 10, 0.96, 60)) NextPhase(*this, 1);
            return;
        case 1:
            MoveVect();
            CountTo(*this, 10, 2);
            return;
        default:
            m_nCount++;
            if (m_nSpeed < 4) m_nSpeed += 0.2;
            if (GetFlag(Def::BCHR_SHIELD_HIT))
                ResetFlag(Def::BCHR_SHIELD_HIT);
            else
                MoveVect();
            ChargeEnd(*this);
            return;
    }
}

// The ring of a Fireworks (12 shots) or a Bonfire (24); a nearly full shot range cuts it short.
void CBChrWork::ExplMine(CBChrManage& pool) {
    const bool bonfire = m_nWork1 == 1;
    const int step = bonfire ? 15 : 30;
    for (int vect = 0; vect < 360; vect += step) Fire(*this, pool, bonfire ? PRM_BONFIRE_SHOT : PRM_MINE_SHOT, vect);
    DefLib::PlaySound(Def::SE_MINE);
}
