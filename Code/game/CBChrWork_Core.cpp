// Covered cores, the large cores that sweep a blue beam beside them, the large
// core's fly-by, the beam's segments and the warning sign.
#include <cmath>

#include "DefLib.h"
#include "GAME.h"
#include "GameLib.h"
#include "PlayerLib.h"
#include "base/CBChrManage.h"
#include "base/Calc3D.h"
#include "game/BChrAct.h"
#include "game/CBChrWork.h"

namespace {

constexpr CBChrWork::Row ROWS[] = {
    {117, &CBChrWork::Move_117, "large core's fly-by with its beam"},
    {122, &CBChrWork::Move_122, "large core: circles, sweeps its beam"},
    {126, &CBChrWork::Move_126, "blue beam segment"},
    {150, &CBChrWork::Move_150, "covered core: circles, fires missiles"},
};

using namespace bchr;

constexpr int PRM_BULLET_FAST = 51;
constexpr int PRM_MISSILE = 82, PRM_MISSILE_HARD = 108;
constexpr int PRM_BLUE_LASER = 25, PRM_BLUE_LASER_HARD = 109;
constexpr int PRM_WARNING = 93;

// The radius a core settles on before it fires.
constexpr int COVERD_RADIUS = 130;
constexpr int LARGE_CORE_RADIUS = 140;
// A segment is gone once it reaches this far from its core.
constexpr int BEAM_LENGTH = 300;

int Whole(double v) { return static_cast<int>(std::trunc(v)); }

}  // namespace

constinit const std::span<const CBChrWork::Row> CBChrWork::ROWS_CORE{ROWS};

// Circles the party centre firing volleys of braking missiles, and lunges in every fourth phase.
void CBChrWork::Move_150(CBChrManage& pool) {
    switch (m_nActMode) {
        case 0:
            m_nCount++;
            m_nWork3 -= 2;
            if (m_nWork3 < COVERD_RADIUS) NextPhase(*this, 1);
            break;
        case 1:
        case 2:
        case 3:
            m_nCount++;
            if (m_nCount % 2 == 0 && m_nCount < m_nWork4) {
                DefLib::PlaySound(Def::SE_SHOT);
                CreateEnemyShot(pool, IsHard() ? PRM_MISSILE_HARD : PRM_MISSILE,
                                Calc3D::Mod360(Whole(m_nWork2) + 250 + DefLib::Rand(40)));
            }
            PhaseAt(*this, 64, m_nActMode + 1);
            break;
        default:
            m_nCount++;
            if (m_nCount < 26) m_nWork3 -= 2;
            if (m_nCount >= 100 && m_nWork3 < COVERD_RADIUS) m_nWork3 += 2;
            PhaseAt(*this, 150, 1);
            break;
    }
    m_nWork2 = Calc3D::Mod360(m_nWork2 + 2);
    PlaceOnCircle(*this, GAME::JK_CENTER_X, GAME::JK_CENTER_Y, m_nWork2, m_nWork3);
}

// Circles with its covered core sweeping the beam; alone, it fires fans of bullets instead.
void CBChrWork::Move_122(CBChrManage& pool) {
    m_nWork2 = Calc3D::Mod360(m_nWork2 + 2);
    PlaceOnCircle(*this, GAME::JK_CENTER_X, GAME::JK_CENTER_Y, m_nWork2, m_nWork3);
    const int aim = Calc3D::Mod360(Whole(m_nWork2) + 180 + Whole(m_nWork1));
    SetVect(aim);

    if (m_nActMode == 2) {
        m_nCount++;
        if (m_nCount == 24) {
            DefLib::PlaySound(Def::SE_BIG_SHOT);
            for (int offset : {40, 20, 0, 340, 320})
                CreateEnemyShot(pool, PRM_BULLET_FAST, Calc3D::Mod360(aim + offset));
        } else if (m_nCount == 36) {
            DefLib::PlaySound(Def::SE_BIG_SHOT);
            for (int offset : {30, 10, 350, 330}) CreateEnemyShot(pool, PRM_BULLET_FAST, Calc3D::Mod360(aim + offset));
        } else if (m_nCount == 48) {
            m_nCount = 0;
        }
        return;
    }
    if (m_nActMode == 0) {
        m_nCount++;
        m_nWork3 -= 2;
        if (m_nWork3 < LARGE_CORE_RADIUS) {
            m_nActMode = 1;
            m_nCount++;
        }
    } else {
        m_nCount++;
        if (CheckLargeCoreMode(pool)) {
            NextPhase(*this, 2);
            m_pParent = nullptr;
        }
    }
    if (Whole(m_nWork1) % 2 == 0) CreateBlueLaser(pool, aim, false);
}

bool CBChrWork::CheckLargeCoreMode(CBChrManage&) { return IsParentDead(); }

// Crosses the field down and right with its beam, its warning sign riding beside it.
void CBChrWork::Move_117(CBChrManage& pool) {
    m_nVect = 135;
    MoveVect();
    m_nVect = 225;  // the beam's way; the picture keeps the pattern it was given
    if (m_nCount == 1) BeCareful(pool, -100, 0, 1, 1);
    if (Whole(m_nWork1) % 2 == 0) CreateBlueLaser(pool, 225, true);
    m_nWork1 = (Whole(m_nWork1) + 1) % 100;
    m_nCount++;
    if (m_nCount >= 20 && IsOutside()) Delete();
}

void CBChrWork::CreateBlueLaser(CBChrManage& pool, int vect, bool shieldable) {
    CBChrWork* segment = CreateEnemyShot(pool, IsHard() ? PRM_BLUE_LASER_HARD : PRM_BLUE_LASER, vect);
    if (!segment) return;
    segment->m_pParent = this;
    // The segments of one beam run through four opacities in turn.
    const int k = Whole(m_nWork4);
    segment->m_nAlpha = 100 - 20 * k;
    m_nWork4 = (k + 1) % 4;
    segment->m_nWork1 = 2 * segment->m_nSpeed;
    PlaceOnCircle(*segment, *this, m_nVect, segment->m_nWork1);
    const CBattleChr* stopper = m_pParent;
    segment->m_nWork2 = stopper ? stopper->m_nWorkNo : 0;
    if (!shieldable) segment->SetFlag(Def::BCHR_NO_SHIELD);
}

// Runs out along its core's heading and turns with it; its covered core blocks it.
void CBChrWork::Move_126(CBChrManage& pool) {
    if (IsParentDead()) {
        Delete();
        return;
    }
    const CBChrWork* core = bchr::Parent(*this);
    m_nWork1 += m_nSpeed;
    SetVect(core->m_nVect);
    PlaceOnCircle(*this, *core, m_nVect, m_nWork1);
    CheckHitPlayerShot(pool);
    if (!IsUse()) return;
    if (m_nWork2 != 0) {
        const CBChrWork* stopper = pool.Get(Whole(m_nWork2));
        if (!stopper || stopper->IsDead()) {
            m_nWork2 = 0;
        } else if (stopper->IsHit(m_nXPos, m_nYPos, m_fHitSize)) {
            FireDelete();
            return;
        }
    }
    m_nCount++;
    if (m_nWork1 >= BEAM_LENGTH) Delete();
}

void CBChrWork::BeCareful(CBChrManage& pool, int dx, int dy, int kind, int follow) {
    CBChrWork* sign = pool.CreateWork(Def::BSEARCH_EMAGIC, PRM_WARNING, m_nXPos + dx, m_nYPos + dy, 0);
    if (!sign) return;
    sign->m_pParent = this;
    sign->m_nChrV = kind * 2 + (GameLib::GetLanguage() == Def::LANG_JP ? 0 : 1);
    sign->m_nWork1 = follow;
    sign->m_nWork2 = dx;
    sign->m_nWork3 = dy;
}
