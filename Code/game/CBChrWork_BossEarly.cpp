// Bosses of the early stages: the Vagulion, the honeycomb, the Crysis with its
// plasma ball, and the flying disk with its iron balls.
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
    {109, &CBChrWork::Move_109, "vagulion: circles, fires bats, swings"},
    {119, &CBChrWork::Move_119, "crysis: plasma ball and side shots"},
    {120, &CBChrWork::Move_120, "crysis's plasma ball: grows, floats on"},
    {123, &CBChrWork::Move_123, "flying disk: circles, strews iron balls"},
    {129, &CBChrWork::Move_129, "honeycomb: opens, lets bees out"},
    {144, &CBChrWork::Move_144, "iron ball, confeito: lies, rolls at the party"},
};

using namespace bchr;

constexpr int PRM_BOSS_BAT = 15;
constexpr int PRM_PLASMA = 32;
constexpr int PRM_TURN_SHOT = 33;
constexpr int PRM_BEE = 39, PRM_BEE_HARD = 117;
constexpr int PRM_BULLET = 47, PRM_BULLET_FAST = 51;
constexpr int PRM_IRON = 65, PRM_IRON_HARD = 98;

}  // namespace

constinit const std::span<const CBChrWork::Row> CBChrWork::ROWS_BOSS_EARLY{ROWS};

// The Vagulion's swing steps along its circle, easing out.
constexpr int MONS109_TABLE[24] = {6, 6, 6, 6, 5, 5, 5, 5, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 1};

// Circles the enemy centre, fires bats from its face and swings a quarter turn each way.
void CBChrWork::Move_109(CBChrManage& pool) {
    switch (m_nActMode) {
        case 0:
            CloseIn(*this, 0.95);
            PhaseAt(*this, 40, 1);
            break;
        case 1:
        case 3:
        case 6:
        case 8:
            m_nCount++;
            if (Every(m_nCount, 5, 20, 40))
                if (CBChrWork* bat =
                        CreateEnemyShot(pool, PRM_BOSS_BAT, Calc3D::Mod360(m_nVect + DefLib::Rand(30) + 345)))
                    bat->ConvHard_Bat();
            PhaseAt(*this, 64, m_nActMode + 1);
            break;
        case 2:
            m_nWork4 = std::min(m_nWork4 + 5, 90.0);
            CountTo(*this, 20, 3);
            break;
        case 7:
            m_nWork4 = std::max(m_nWork4 - 5, -90.0);
            CountTo(*this, 20, 8);
            break;
        case 4:
        case 9:
            m_nWork4 *= 0.8;
            if (m_nActMode == 4 ? m_nWork4 < 3 : m_nWork4 > -3) {
                m_nWork4 = 0;
                NextPhase(*this, m_nActMode + 1);
            }
            break;
        case 5:
        case 10:
            if (m_nCount < 24) m_nWork1 = Calc3D::Mod360(m_nWork1 + MONS109_TABLE[m_nCount] * m_nWork3);
            m_nCount++;
            if (PhaseAt(*this, 54, m_nActMode + 1)) m_nWork3 = -m_nWork3;
            break;
        default: NextPhase(*this, 1); break;
    }
    PlaceAboutEnemyCentre(*this, m_nWork1, m_nWork2);
    const int face = static_cast<int>(std::trunc(Calc3D::Mod360(m_nWork1 + 180 + m_nWork4)));
    SetVect(face);
    // Ten facings from 140 degrees on; 180, toward the centre, is the fifth.
    m_nChrV = std::clamp(static_cast<int>(std::floor((face - 140) / 10.0)), 0, 9);
}

// Drifts in, then opens every so often and lets a burst of bees out.
void CBChrWork::Move_129(CBChrManage& pool) {
    switch (m_nActMode) {
        case 0:
            if (Approach(*this, 10, 0.94, 50)) Stop(*this, 1);
            break;
        case 1:
            CountTo(*this, 60, 2);
            break;
        default:
            if (CountTo(*this, 96, 1)) break;
            m_nChrV = MONS129_ANIM[m_nCount];
            if (m_nCount == 48) CreateHonet(pool);
            break;
    }
}

// Eight bees to the sides, none straight ahead or back; as many as the range holds.
constexpr int HONET_VECT[8] = {30, 60, 90, 120, 240, 270, 300, 330};

void CBChrWork::CreateHonet(CBChrManage& pool) {
    const int prm = IsHard() ? PRM_BEE_HARD : PRM_BEE;
    for (int vect : HONET_VECT) CreateEnemyShot(pool, prm, Calc3D::Mod360(m_nVect + vect));
}

// Glides in, then a plasma ball and two bursts of curling side shots in turn.
void CBChrWork::Move_119(CBChrManage& pool) {
    switch (m_nActMode) {
        case 0:
            if (Approach(*this, 10, 0.93, 40)) Stop(*this, 1);
            break;
        case 1:
            m_nCount++;
            switch (m_nCount) {
                case 20:
                    m_nChrV = 1;
                    DefLib::PlaySound(Def::SE_BIG_SHOT);
                    CreateCrysisPlasma(pool, m_nVect);
                    if (IsHard()) {
                        CreateCrysisPlasma(pool, Calc3D::Mod360(m_nVect + 20));
                        CreateCrysisPlasma(pool, Calc3D::Mod360(m_nVect + 340));
                    }
                    break;
                case 25: m_nChrV = 2; break;
                case 30: m_nChrV = 3; break;
                case 35: m_nChrV = 4; break;
                case 100: m_nChrV = 3; break;
                case 102: m_nChrV = 2; break;
                case 104: m_nChrV = 1; break;
                case 106: m_nChrV = 0; break;
                default: break;
            }
            PhaseAt(*this, 120, 2);
            break;
        case 2:
        case 3:
            m_nCount++;
            if (m_nCount >= 10 && m_nCount <= 59) CreateTriShotLR(pool);
            PhaseAt(*this, 90, m_nActMode + 1);
            break;
        default: NextPhase(*this, 1); break;
    }
}

void CBChrWork::CreateCrysisPlasma(CBChrManage& pool, int vect) {
    if (CBChrWork* ball = CreateEnemyShot(pool, PRM_PLASMA, vect)) ball->m_pParent = this;
}

// Backward and to one side, alternating sides by the count, curling back toward the party.
void CBChrWork::CreateTriShotLR(CBChrManage& pool, int prm) {
    const bool left = m_nCount % 2 != 0;
    const int spread = DefLib::Rand(60) + 15;
    CBChrWork* shot = CreateEnemyShot(pool, prm, Calc3D::Mod360(m_nVect + 180 + (left ? -spread : spread)));
    if (!shot) return;
    if (left) shot->m_nWork1 = 1;
    shot->MoveVect();
    shot->m_nWork2 = DefLib::Rand(3) - 1;
}

// Grows where it was made, then floats on slowly; the party's shield holds it back a tick.
void CBChrWork::Move_120(CBChrManage&) {
    if (IsParentDead()) {
        FireDelete();
        return;
    }
    if (m_nActMode == 0) {
        m_nCount++;
        m_nChrV = m_nCount / 2;
        if (m_nCount % 7 == 0) m_fHitSize += 1;
        if (m_nCount == 48) Stop(*this, 1);
        return;
    }
    m_nCount++;
    m_nChrV = 24 + (m_nCount / 2) % 12;
    if (m_nSpeed < 1) m_nSpeed += 0.1;
    if (GetFlag(Def::BCHR_SHIELD_HIT))
        ResetFlag(Def::BCHR_SHIELD_HIT);
    else
        MoveVect();
    if (CheckHitPlayer()) {
        FireDelete();
        return;
    }
    if (IsOutside()) Delete();
}

// Circles the party centre, strews iron balls along the circle, then sprays the field.
void CBChrWork::Move_123(CBChrManage& pool) {
    switch (m_nActMode) {
        case 0:
            CloseIn(*this, 0.97);
            PhaseAt(*this, 70, 1);
            break;
        case 1:
            m_nWork1 = Calc3D::Mod360(m_nWork1 + 2);
            m_nCount++;
            if (m_nCount <= 160 && m_nCount % 10 == 0) CreateIron(pool);
            PhaseAt(*this, 180, 2);
            break;
        case 2:
        case 4:
            CountTo(*this, 50, m_nActMode == 2 ? 3 : 1);
            break;
        default:
            m_nCount++;
            if (m_nCount % 4 == 0) CreateEnemyShot(pool, PRM_BULLET, DefLib::Rand(360));
            if (m_nCount % 8 == 0) CreateEnemyShot(pool, PRM_BULLET_FAST, DefLib::Rand(360));
            if (m_nCount % 5 == 0) CreateEnemyShot(pool, PRM_TURN_SHOT, DefLib::Rand(360));
            if (m_nCount % 5 == 2)
                if (CBChrWork* shot = CreateEnemyShot(pool, PRM_TURN_SHOT, DefLib::Rand(360))) shot->m_nWork1 = 1;
            PhaseAt(*this, 100, 4);
            break;
    }
    PlaceOnCircle(*this, GAME::JK_CENTER_X, GAME::JK_CENTER_Y, m_nWork1, m_nWork2);
}

// An iron ball where the disk is, facing the party centre; it lies in the enemy range, unpushed.
void CBChrWork::CreateIron(CBChrManage& pool) {
    const int prm = IsHard() ? PRM_IRON_HARD : PRM_IRON;
    const int vect = Calc3D::Mod360(static_cast<int>(std::trunc(m_nWork1)) + 180);
    if (CBChrWork* ball = pool.CreateWork(Def::BSEARCH_ENEMY, prm, m_nXPos, m_nYPos, vect)) ball->m_pParent = this;
}

// Lies a while, then rolls straight at the party; goes with its disk.
void CBChrWork::Move_144(CBChrManage& pool) {
    if (IsParentDead()) {
        FireDelete();
        return;
    }
    if (m_nActMode == 0) {
        CountTo(*this, 120, 1);
        return;
    }
    m_nSpeed = std::min(m_nSpeed + 0.2, 3.0);
    MoveVect();
    CheckHitPlayerShot(pool);
    if (!IsUse()) return;
    m_nCount++;
    if (m_nCount > 24 && IsOutside()) Delete();
}
