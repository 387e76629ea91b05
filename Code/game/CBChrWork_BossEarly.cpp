// Bosses of the early stages: the Vagulion, the honeycomb, the Crysis with its
// plasma ball, and the flying disk with its iron balls.
#include <algorithm>
#include <cmath>

#include "DefLib.h"
#include "GAME.h"
#include "PlayerLib.h"
#include "base/CBChrManage.h"
#include "base/Calc3D.h"
#include "game/CBChrWork.h"

const int CBChrWork::MONS109_TABLE[24] = {6, 6, 6, 6, 5, 5, 5, 5, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 1};
const int CBChrWork::HONET_VECT[8] = {30, 60, 90, 120, 240, 270, 300, 330};

namespace {

constexpr int PRM_BOSS_BAT = 15;
constexpr int PRM_PLASMA = 32;
constexpr int PRM_TURN_SHOT = 33;
constexpr int PRM_BEE = 39, PRM_BEE_HARD = 117;
constexpr int PRM_BULLET = 47, PRM_BULLET_FAST = 51;
constexpr int PRM_IRON = 65, PRM_IRON_HARD = 98;

bool IsHard() { return PlayerLib::GetDifficult() == GAME::DF_HARD; }
int Wrap(int deg) { return ((deg % 360) + 360) % 360; }
double Wrap(double deg) {
    const double v = std::fmod(deg, 360);
    return v < 0 ? v + 360 : v;
}

// Stands the actor at distance r in direction a from (x, y).
void PlaceOnCircle(CBChrWork& actor, double x, double y, double a, double r) {
    actor.m_nXPos = x + Calc3D::DegSin(a) * r;
    actor.m_nYPos = y - Calc3D::DegCos(a) * r;
}

// Moves on to the next phase with a fresh count.
void NextPhase(CBChrWork& actor, int phase) {
    actor.m_nActMode = phase;
    actor.m_nCount = 0;
}

}  // namespace

// Circles the enemy centre, fires bats from its face and swings a quarter turn each way.
void CBChrWork::Move_109(CBChrManage& pool) {
    switch (m_nActMode) {
        case 0:
            m_nCount++;
            m_nWork2 -= m_nSpeed;
            m_nSpeed *= 0.95;
            if (m_nCount == 40) NextPhase(*this, 1);
            break;
        case 1:
        case 3:
        case 6:
        case 8:
            m_nCount++;
            if (m_nCount >= 20 && m_nCount <= 40 && m_nCount % 5 == 0)
                if (CBChrWork* bat = CreateEnemyShot(pool, PRM_BOSS_BAT, Wrap(m_nVect + DefLib::Rand(30) + 345)))
                    bat->ConvHard_Bat();
            if (m_nCount == 64) NextPhase(*this, m_nActMode + 1);
            break;
        case 2:
            m_nWork4 = std::min(m_nWork4 + 5, 90.0);
            m_nCount++;
            if (m_nCount == 20) NextPhase(*this, 3);
            break;
        case 7:
            m_nWork4 = std::max(m_nWork4 - 5, -90.0);
            m_nCount++;
            if (m_nCount == 20) NextPhase(*this, 8);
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
            if (m_nCount < 24) m_nWork1 = Wrap(m_nWork1 + MONS109_TABLE[m_nCount] * m_nWork3);
            m_nCount++;
            if (m_nCount == 54) {
                NextPhase(*this, m_nActMode + 1);
                m_nWork3 = -m_nWork3;
            }
            break;
        default: NextPhase(*this, 1); break;
    }
    PlaceOnCircle(*this, GAME::ENEMY_CENTER_X, GAME::ENEMY_CENTER_Y, m_nWork1, m_nWork2);
    const int face = static_cast<int>(std::trunc(Wrap(m_nWork1 + 180 + m_nWork4)));
    SetVect(face);
    // Ten facings from 140 degrees on; 180, toward the centre, is the fifth.
    m_nChrV = std::clamp(static_cast<int>(std::floor((face - 140) / 10.0)), 0, 9);
}

// Drifts in, then opens every so often and lets a burst of bees out.
void CBChrWork::Move_129(CBChrManage& pool) {
    switch (m_nActMode) {
        case 0:
            MoveVect();
            m_nCount++;
            if (m_nCount >= 10) m_nSpeed *= 0.94;
            if (m_nCount == 50) {
                NextPhase(*this, 1);
                m_nSpeed = 0;
            }
            break;
        case 1:
            m_nCount++;
            if (m_nCount == 60) NextPhase(*this, 2);
            break;
        default:
            m_nCount++;
            if (m_nCount == 96) {
                NextPhase(*this, 1);
                break;
            }
            m_nChrV = MONS129_ANIM[m_nCount];
            if (m_nCount == 48) CreateHonet(pool);
            break;
    }
}

// Eight bees to the sides, none straight ahead or back; as many as the range holds.
void CBChrWork::CreateHonet(CBChrManage& pool) {
    const int prm = IsHard() ? PRM_BEE_HARD : PRM_BEE;
    for (int vect : HONET_VECT) CreateEnemyShot(pool, prm, Wrap(m_nVect + vect));
}

// Glides in, then a plasma ball and two bursts of curling side shots in turn.
void CBChrWork::Move_119(CBChrManage& pool) {
    switch (m_nActMode) {
        case 0:
            MoveVect();
            m_nCount++;
            if (m_nCount >= 10) m_nSpeed *= 0.93;
            if (m_nCount == 40) {
                NextPhase(*this, 1);
                m_nSpeed = 0;
            }
            break;
        case 1:
            m_nCount++;
            switch (m_nCount) {
                case 20:
                    m_nChrV = 1;
                    DefLib::PlaySound(Def::SE_BIG_SHOT);
                    CreateCrysisPlasma(pool, m_nVect);
                    if (IsHard()) {
                        CreateCrysisPlasma(pool, Wrap(m_nVect + 20));
                        CreateCrysisPlasma(pool, Wrap(m_nVect + 340));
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
            if (m_nCount == 120) NextPhase(*this, 2);
            break;
        case 2:
        case 3:
            m_nCount++;
            if (m_nCount >= 10 && m_nCount <= 59) CreateTriShotLR(pool);
            if (m_nCount == 90) NextPhase(*this, m_nActMode + 1);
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
    CBChrWork* shot = CreateEnemyShot(pool, prm, Wrap(m_nVect + 180 + (left ? -spread : spread)));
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
        if (m_nCount == 48) {
            NextPhase(*this, 1);
            m_nSpeed = 0;
        }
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
            m_nWork2 -= m_nSpeed;
            m_nSpeed *= 0.97;
            m_nCount++;
            if (m_nCount == 70) NextPhase(*this, 1);
            break;
        case 1:
            m_nWork1 = Wrap(m_nWork1 + 2);
            m_nCount++;
            if (m_nCount <= 160 && m_nCount % 10 == 0) CreateIron(pool);
            if (m_nCount == 180) NextPhase(*this, 2);
            break;
        case 2:
        case 4:
            m_nCount++;
            if (m_nCount == 50) NextPhase(*this, m_nActMode == 2 ? 3 : 1);
            break;
        default:
            m_nCount++;
            if (m_nCount % 4 == 0) CreateEnemyShot(pool, PRM_BULLET, DefLib::Rand(360));
            if (m_nCount % 8 == 0) CreateEnemyShot(pool, PRM_BULLET_FAST, DefLib::Rand(360));
            if (m_nCount % 5 == 0) CreateEnemyShot(pool, PRM_TURN_SHOT, DefLib::Rand(360));
            if (m_nCount % 5 == 2)
                if (CBChrWork* shot = CreateEnemyShot(pool, PRM_TURN_SHOT, DefLib::Rand(360))) shot->m_nWork1 = 1;
            if (m_nCount == 100) NextPhase(*this, 4);
            break;
    }
    PlaceOnCircle(*this, GAME::JK_CENTER_X, GAME::JK_CENTER_Y, m_nWork1, m_nWork2);
}

// An iron ball where the disk is, facing the party centre; it lies in the enemy range, unpushed.
void CBChrWork::CreateIron(CBChrManage& pool) {
    const int prm = IsHard() ? PRM_IRON_HARD : PRM_IRON;
    const int vect = Wrap(static_cast<int>(std::trunc(m_nWork1)) + 180);
    if (CBChrWork* ball = pool.CreateWork(Def::BSEARCH_ENEMY, prm, m_nXPos, m_nYPos, vect)) ball->m_pParent = this;
}

// Lies a while, then rolls straight at the party; goes with its disk.
void CBChrWork::Move_144(CBChrManage& pool) {
    if (IsParentDead()) {
        FireDelete();
        return;
    }
    if (m_nActMode == 0) {
        m_nCount++;
        if (m_nCount == 120) NextPhase(*this, 1);
        return;
    }
    m_nSpeed = std::min(m_nSpeed + 0.2, 3.0);
    MoveVect();
    CheckHitPlayerShot(pool);
    if (!IsUse()) return;
    m_nCount++;
    if (m_nCount > 24 && IsOutside()) Delete();
}
