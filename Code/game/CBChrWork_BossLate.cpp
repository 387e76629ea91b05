// Bosses of the late stages: the turtle, the gel (the monkey ball on hard) and the witch.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "Def.h"
#include "DefLib.h"
#include "GAME.h"
#include "PlayerLib.h"
#include "base/CBChrManage.h"
#include "base/Calc3D.h"
#include "game/BChrAct.h"
#include "game/CBChrWork.h"
#include "table/CEnemyTable.h"

namespace {

// Drives each boss, and the helpers it spawns, as a phase machine: m_nActMode holds the phase,
// m_nCount times it, and a new phase starts the count afresh. m_nWork1 to m_nWork4 mean something
// different in each routine, and a spawner may preset them for the actor it makes, so a spawner
// and its product's routine have to change together. The witch's batteries and plasmas keep her as
// parent and go once she is dead. The turtle and the plasma change only an angle and a distance
// about the enemy centre, which become a position at the end of the tick.
constexpr CBChrWork::Row ROWS[] = {
    {132, &CBChrWork::Move_132, "witch: mines, batteries, plasmas"},
    {133, &CBChrWork::Move_133, "witch's laser battery"},
    {134, &CBChrWork::Move_134, "gel, monkey ball: sheds small gels"},
    {135, &CBChrWork::Move_135, "small gel: scatters, homes, leaves"},
    {136, &CBChrWork::Move_136, "witch's plasma: swings, fires its beam"},
    {142, &CBChrWork::Move_142, "turtle from the front"},
    {152, &CBChrWork::Move_152, "turtle from the right"},
};

using namespace bchr;

// Sprite rows these bosses make.
constexpr int PRM_STRAIGHT_SHOT = 47;
constexpr int PRM_FIREWORKS = 42;
constexpr int PRM_BONFIRE = 103;
constexpr int PRM_BATTERY = 50;
constexpr int PRM_GERUKO = 53;
constexpr int PRM_GERUKO_HARD = 107;
constexpr int PRM_PLASMA = 54;
constexpr int PRM_AIM_SHOT = 82;
constexpr int PRM_LASER_INVOKE = 89;
constexpr int PRM_LASER = 91;
constexpr int PRM_CIRCLE_INVOKE = 92;
constexpr int PRM_TRI_SHOT = 33;
constexpr int PRM_TRI_SHOT_HARD = 116;

// The turning patterns are 0 to 35. The laser poses, 36 to 41, lie outside this ring, so a laser
// phase puts a ring pattern back before the turtle turns again.
constexpr int KAME_PATTERNS = 36;
constexpr int HELD_PATTERN = 3;  // the witch's pose while she casts

// The witch stands still with her animation stopped while she casts.
void Hold(CBaseBChr& a) {
    a.SetFlag(Def::BCHR_NOANIM);
    a.m_nChrV = HELD_PATTERN;
}
// Has to come after Hold within a tick. The other way round, Hold would set the flag again and the
// next phase would run with the animation stopped.
void Release(CBaseBChr& a, int phase) {
    a.ResetFlag(Def::BCHR_NOANIM);
    NextPhase(a, phase);
}

// One laser phase of the turtle: its poses, the window in which it can be hurt, the shots.
struct KameLaser {
    int vect;     // where the laser goes
    int charge;   // where its sparks gather
    int pose;     // the first of its three laser patterns
    int rest;     // the pattern it falls back to
};
// The two beams mirror each other about heading 180: 135 and 225, with the sparks at 115 and 245.
// Their poses are 36 to 38 and 39 to 41.
constexpr KameLaser KAME_LASER_135 = {135, 115, 36, 13};
constexpr KameLaser KAME_LASER_225 = {225, 245, 39, 22};

}  // namespace

constinit const std::span<const CBChrWork::Row> CBChrWork::ROWS_BOSS_LATE{ROWS};

// ---- Turtle ----

void CBChrWork::Move_142(CBChrManage& pool) { Kame(pool, 0); }
void CBChrWork::Move_152(CBChrManage& pool) { Kame(pool, 1); }

// Phases 2 to 5 are laser, dash, return and spray; 6 to 9 repeat them with the other beam. Kind 0
// runs both sets in turn, while kind 1 enters at 6 and so runs just the second. Phases 10 and 11
// lead back to 1. The steps move on by m_nActMode + 1, so the numbers of a set must stay
// consecutive.
void CBChrWork::Kame(CBChrManage& pool, int kind) {
    auto turn = [this](int step) { m_nChrV = (m_nChrV + step) % KAME_PATTERNS; };
    // While it dashes and returns it trades blows with one party shot a tick, softly.
    auto contact = [this, &pool] {
        const int str = m_nStr;
        // The body strength stands in only for this one test. The turtle's own value is put back
        // straight after, even when the exchange has killed it.
        m_nStr = GAME::KAME_BODY_STR;
        CheckHitPlayerShot(pool);
        m_nStr = str;
        // False means the turtle died in the exchange. The callers then leave the whole routine at
        // once, so no phase change or placing touches the released slot.
        return IsUse();
    };
    auto laser = [this, &pool](const KameLaser& l) {
        m_nCount++;
        switch (m_nCount) {
            case 13:
                m_nChrV = l.pose;
                // The turtle can be hurt from here until count 169, where the flag is set again
                // together with the resting pattern.
                ResetFlag(Def::BCHR_MUTEKI);
                break;
            case 16: m_nChrV = l.pose + 1; break;
            case 19:
                m_nChrV = l.pose + 2;
                CreateLaserInvoke(pool, l.charge);
                break;
            case 48: DefLib::PlaySound(Def::SE_LASER_L); break;
            case 160: m_nChrV = l.pose + 2; break;
            case 163: m_nChrV = l.pose + 1; break;
            case 166: m_nChrV = l.pose; break;
            case 169:
                m_nChrV = l.rest;
                SetFlag(Def::BCHR_MUTEKI);
                break;
            default: break;
        }
        // One shot a tick, both ends included: 17 shots for a beam.
        if (m_nCount >= 50 && m_nCount <= 66) CreateKameLaser(pool, l.vect);
        if (PhaseAt(*this, 190, m_nActMode + 1)) {
            // Prepares the dash that follows: its starting speed, and a clear shield flag, since
            // an old hit would hold the turtle still from the first tick.
            m_nWork3 = 14;
            ResetFlag(Def::BCHR_SHIELD_HIT);
        }
    };
    // Backs off, then charges through the centre, unless the shield has stopped it.
    auto dash = [this, &pool, &turn, &contact](int dx, int signKind) {
        turn(2);
        // The count is 0 only on the first tick of the dash, so a single warning sign appears.
        if (m_nCount == 0) BeCareful(pool, dx, 0, signKind, 0);
        // The speed falls by 1 a tick from 14 to -13 and a quarter of it is added to the distance.
        // The turtle first backs off by (14 + 13 + ... + 1) / 4 = 26.25, is still 3.5 out after
        // the first tick at -13, then closes by 3.25 a tick and passes the centre as the distance
        // turns negative. A shield hit freezes the distance, but the speed and the phase time run
        // on.
        if (!GetFlag(Def::BCHR_SHIELD_HIT)) m_nWork2 += m_nWork3 * 0.25;
        m_nWork3 = std::max(m_nWork3 - 1, -13.0);
        if (!contact()) return false;
        CountTo(*this, 70, m_nActMode + 1);
        return true;
    };
    auto back = [this, &turn, &contact] {
        turn(1);
        if (!contact()) return false;
        m_nWork2 += 2;
        if (m_nWork2 > m_nWork4) {
            // Clamped to the exact starting distance, so that overshoot from the steps of 2 does
            // not add up from round to round.
            m_nWork2 = m_nWork4;
            NextPhase(*this, m_nActMode + 1);
        }
        return true;
    };
    // The front turtle walks a quarter circle while it sprays, clockwise then back.
    auto spray = [this, &pool, &turn, kind](int sense) {
        turn(2);
        // Counts 0 to 89 make 90 steps of one degree; for the rest of the phase it sprays from
        // where it stands. Phase 9 undoes the walk of phase 5. Kind 1 never runs phase 5, so it
        // must not walk here or it would drift a quarter circle each round.
        if (kind == 0 && m_nCount < 90) m_nWork1 = Calc3D::Mod360(m_nWork1 + sense);
        CreateEnemyShot(pool, PRM_STRAIGHT_SHOT, DefLib::Rand(360));
        // Two aimed volleys join the random spray: headings 250 to 289 first, then 160 to 199.
        if (Every(m_nCount, 2, 20, 38))
            CreateEnemyShot(pool, PRM_AIM_SHOT, Calc3D::Mod360(270 + DefLib::Rand(40) - 20));
        if (Every(m_nCount, 2, 60, 78))
            CreateEnemyShot(pool, PRM_AIM_SHOT, Calc3D::Mod360(180 + DefLib::Rand(40) - 20));
        CountTo(*this, 110, m_nActMode + 1);
    };

    switch (m_nActMode) {
        case 0:
            turn(2);
            CloseIn(*this, 0.96);
            // Remembers the distance at which the turtle arrived; each return after a dash ends
            // there.
            if (PhaseAt(*this, 40, 1)) m_nWork4 = m_nWork2;
            break;
        case 1:
            turn(1);
            // It waits until its turning reaches the pattern the laser phase also ends on, at most
            // one full round of 36 ticks. The kind decides which set of phases it enters.
            if (kind == 0 && m_nChrV == KAME_LASER_135.rest) NextPhase(*this, 2);
            if (kind != 0 && m_nChrV == KAME_LASER_225.rest) NextPhase(*this, 6);
            break;
        case 2: laser(KAME_LASER_135); break;
        case 6: laser(KAME_LASER_225); break;
        case 3:
            if (!dash(100, 0)) return;
            break;
        case 7:
            if (!dash(-100, 1)) return;
            break;
        case 4:
        case 8:
            if (!back()) return;
            break;
        case 5: spray(1); break;
        case 9: spray(-1); break;
        case 10:
            turn(1);
            if (m_nChrV == KAME_LASER_225.rest) NextPhase(*this, 11);
            break;
        case 11: NextPhase(*this, 1); break;
        default: break;
    }
    PlaceAboutEnemyCentre(*this, m_nWork1, m_nWork2);
}

void CBChrWork::CreateLaserInvoke(CBChrManage& pool, int vect) {
    if (CBChrWork* invoke = CreateEnemyShot(pool, PRM_LASER_INVOKE, vect)) invoke->m_pParent = this;
}

// Each shot of the beam leaves within 20 degrees of its line.
void CBChrWork::CreateKameLaser(CBChrManage& pool, int vect) {
    CBChrWork* shot = CreateEnemyShot(pool, PRM_LASER, vect);
    if (!shot) return;
    // The shot moves on along the true line before it is turned, so the beam leaves from one point
    // and fans out only from there. For 135 the headings then run from 115 to 154.
    shot->MoveVect(2);
    shot->SetVect(Calc3D::Mod360(vect + DefLib::Rand(40) - 20));
}

// ---- Gel ----

void CBChrWork::Move_134(CBChrManage& pool) {
    switch (m_nActMode) {
        case 0:
            if (Approach(*this, 10, 0.94, 50)) Stop(*this, 1);
            break;
        case 1:
        case 3:
            CountTo(*this, 60, m_nActMode + 1);
            break;
        case 2:
        case 4: {
            m_nCount++;
            // The monkey ball sheds every tick, the gel every other one.
            const bool monkey = m_nWork1 == 1;
            // Shedding stops at count 60 and the boss stands idle until 140. That makes up to 29
            // small gels a phase for the gel (even counts 2 to 58) and 59 for the monkey ball. Any
            // other m_nWork1 sheds none.
            if (m_nCount < 60 && ((m_nWork1 == 0 && m_nCount % 2 == 0) || monkey))
                CreateGeruko(pool, m_nActMode == 2 ? 0 : 1);
            PhaseAt(*this, 140, m_nActMode + 1);
            break;
        }
        case 5: NextPhase(*this, 1); break;
        default: break;
    }
}

// Kind 0 bursts out fast to both sides and turns late; kind 1 leaves slowly broadside, turning at once.
void CBChrWork::CreateGeruko(CBChrManage& pool, int kind) {
    // The base heading is 105 to 164. Kind 0 thus leaves at 60 to 119 or 150 to 209, kind 1 at 15
    // to 74 or 195 to 254.
    const int base = 135 + DefLib::Rand(60) - 30;
    int vect = 0, firstTurn = 0, laterTurn = 0;
    double speed = 0;
    if (kind == 0) {
        vect = base + (DefLib::Rand(100) < 50 ? -45 : 45);
        laterTurn = 5;
        speed = 14 + DefLib::Rand(4);
    } else {
        vect = base + (DefLib::Rand(100) < 50 ? -90 : 90);
        firstTurn = 2 + DefLib::Rand(4);
        speed = 5;
    }
    CBChrWork* gel = CreateEnemyShot(pool, m_nWork1 == 1 ? PRM_GERUKO_HARD : PRM_GERUKO, Calc3D::Mod360(vect));
    if (!gel) return;
    // Move_135 reads these as its homing steps: m_nWork1 while it scatters and at the start of its
    // last run, m_nWork2 while it stands. A zero keeps it from turning in the first two phases.
    gel->m_nWork1 = firstTurn;
    gel->m_nWork2 = laterTurn;
    gel->m_nSpeed = speed;
}

void CBChrWork::Move_135(CBChrManage& pool) {
    auto homing = [this](double step) { HomingPosVect(GAME::JK_CENTER_X, GAME::JK_CENTER_Y, step); };
    switch (m_nActMode) {
        case 0:
            m_nCount++;
            MoveVect();
            // Over 25 ticks this leaves about 7 percent of the speed: 14 falls to about 1 after
            // some 130 pixels, 5 to about 0.36 after some 46.
            m_nSpeed *= 0.9;
            if (m_nCount >= 10 && m_nWork1 > 0) homing(m_nWork1);
            PhaseAt(*this, 25, 1);
            break;
        case 1:
            m_nCount++;
            // There is no MoveVect in this phase: the gel hangs in place and only turns.
            if (m_nWork2 > 0) homing(m_nWork2);
            PhaseAt(*this, 60, 2);
            break;
        case 2:
            m_nCount++;
            if (m_nCount < 10) homing(m_nWork1);
            if (m_nSpeed < 5) m_nSpeed += 0.25;
            MoveVect();
            // Hits are tested in this last phase only; while it scatters and hangs, this routine
            // neither harms the party nor lets its shots strike.
            CheckHitPlayerShot(pool);
            // The hit test may have released the slot, so nothing below may act on it.
            if (!IsUse()) return;
            if (IsOutside()) Delete();
            break;
        default: break;
    }
}

// ---- Witch ----

void CBChrWork::Move_132(CBChrManage& pool) {
    switch (m_nActMode) {
        case 0:
            if (Approach(*this, 10, 0.94, 50)) Stop(*this, 1);
            break;
        case 1:
        case 3:
        case 5:
            CountTo(*this, 40, m_nActMode + 1);
            break;
        case 2:
            m_nCount++;
            Hold(*this);
            if (Every(m_nCount, 2, 20, 60)) CreateMajoMine(pool, m_nCount);
            if (m_nCount == 150) Release(*this, 3);
            break;
        case 4:
            m_nCount++;
            Hold(*this);
            if (m_nCount == 20) CreateMajoLaser(pool);
            if (m_nCount == 200) Release(*this, 5);
            break;
        case 6:
            m_nCount++;
            Hold(*this);
            if (m_nCount == 20) {
                CreateMajoPlasma(pool, 1);
                if (IsHard()) CreateMajoPlasma(pool, -1);
            }
            // The spawner picks the side by whether the count is odd, so one shot a tick
            // alternates left and right. Counts 60 to 350 give up to 291 shots.
            if (m_nCount >= 60 && m_nCount <= 350) CreateTriShotLR(pool, IsHard() ? PRM_TRI_SHOT_HARD : PRM_TRI_SHOT);
            if (m_nCount == 350) Release(*this, 7);
            break;
        case 7: NextPhase(*this, 1); break;
        default: break;
    }
}

// Both kinds keep the short fuse: the work value stays 0.
void CBChrWork::CreateMajoMine(CBChrManage& pool, int n) {
    // Mines come on even counts from 20 to 60, so on hard the multiples of 8 (24, 32, 40, 48 and
    // 56) give five bonfires among them.
    const int prm = IsHard() && n % 8 == 0 ? PRM_BONFIRE : PRM_FIREWORKS;
    CBChrWork* mine = CreateEnemyShot(pool, prm, GAME::ENEMY_MOVE_VECT);
    if (!mine) return;
    // The offset is 40 to 79 to either side, which leaves a gap in the middle of the row. The
    // position set below replaces the one the shot was created with.
    int offset = 40 + DefLib::Rand(40);
    if (DefLib::Rand(100) < 50) offset = -offset;
    mine->m_nXPos = CEnemyTable::GetFrontXPos(offset);
    mine->m_nYPos = CEnemyTable::GetFrontYPos(offset);
    mine->m_nSpeed = 2 + DefLib::Rand(3);
}

void CBChrWork::CreateMajoLaser(CBChrManage& pool) {
    const int count = IsHard() ? 6 : 4;
    for (int i = 0; i < count; i++) {
        CBChrWork* battery = CreateEnemyShot(pool, PRM_BATTERY, GAME::ENEMY_MOVE_VECT);
        // A null means the range is full, so trying the remaining batteries would be pointless.
        if (!battery) return;
        battery->m_pParent = this;
        // Creation has already moved the battery on by two steps; this puts it back on the witch,
        // from where it glides to its place.
        battery->m_nXPos = m_nXPos;
        battery->m_nYPos = m_nYPos;
        // The number is the battery's row in MONS133_TABLE: normal uses the first four rows, hard
        // all six.
        battery->m_nWork1 = i;
    }
}

// dx, dy from the witch, and the heading each battery turns to.
constexpr int MONS133_TABLE[6][3] = {
    // dx   dy   aim
    {-43,  8,   120},
    {8,    -43, 150},
    {-51,  51,  100},
    {51,   -51, 170},
    {-47,  30,  110},
    {30,   -47, 160},
};

void CBChrWork::Move_133(CBChrManage& pool) {
    // Must stay ahead of the phases, because phase 0 reads the witch's position through the
    // parent.
    if (IsParentDead()) {
        FireDelete();
        return;
    }
    switch (m_nActMode) {
        case 0: {
            m_nCount++;
            const int row = std::clamp(static_cast<int>(m_nWork1), 0, static_cast<int>(std::size(MONS133_TABLE)) - 1);
            const CBaseBChr* witch = bchr::Parent(*this);
            const double tx = std::trunc(witch->m_nXPos + MONS133_TABLE[row][0]);
            const double ty = std::trunc(witch->m_nYPos + MONS133_TABLE[row][1]);
            // A quarter of the remaining way each tick, toward a target worked out afresh, so the
            // battery follows the witch if she moves.
            m_nXPos += (tx - m_nXPos) / 4;
            m_nYPos += (ty - m_nYPos) / 4;
            // Halves the gap to the aim each tick: from 135 toward 120 it runs 127, 123, 121, 120.
            // The truncation makes a heading that comes from below settle one degree short.
            SetVect(std::trunc((m_nVect + MONS133_TABLE[row][2]) / 2.0));
            PhaseAt(*this, 80, 1);
            break;
        }
        case 1:
            m_nCount++;
            if (m_nCount == 5) CreateLaserInvoke(pool, m_nVect);
            if (m_nCount == 38) DefLib::PlaySound(Def::SE_LASER_L);
            if (Every(m_nCount, 2, 40, 78)) CreateEnemyShot(pool, PRM_LASER, m_nVect);
            if (m_nCount == 130) Stop(*this, 2);
            break;
        case 2:
            m_nSpeed += 0.5;
            // The negative step backs the battery away against its heading, faster each tick,
            // while it still faces its line of fire.
            MoveVect(-1);
            if (IsOutside()) {
                Delete(Def::BCHR_DEAD_COUNT);
                return;
            }
            break;
        default: break;
    }
    // One pattern for each 10 degrees from 80 on: heading 100 gives 2 and 170 gives 9. The clamp
    // holds headings outside the drawn range at the end patterns.
    m_nChrV = std::clamp(static_cast<int>(std::floor((m_nVect - 80) / 10.0)), 0, 10);
}

CBChrWork* CBChrWork::CreateMajoPlasma(CBChrManage& pool, int sense) {
    // Created directly in the enemy range instead of through CreateEnemyShot, so it gets no
    // initial steps and stands in the pool as an enemy.
    CBChrWork* plasma = pool.CreateWork(Def::BSEARCH_ENEMY, PRM_PLASMA, m_nXPos, m_nYPos, 0);
    if (!plasma) return nullptr;
    DefLib::PlaySound(Def::SE_BIG_SHOT);
    plasma->m_pParent = this;
    plasma->m_nWork1 = 315;
    plasma->m_nWork2 = 100;
    plasma->m_nWork4 = sense;
    if (IsHard()) {
        plasma->SetMaxHP(plasma->GetMaxHP() + 3000);
        // Raising the maximum alone would leave the plasma short of full health, so the current
        // value follows it.
        plasma->SetHP(plasma->GetMaxHP());
    }
    PlaceAboutEnemyCentre(*plasma, 315, 100);
    return plasma;
}

// The plasma's quarter swing, easing out.
constexpr int MONS136_MOVE[45] = {
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};

void CBChrWork::Move_136(CBChrManage& pool) {
    if (IsParentDead()) {
        FireDelete();
        return;
    }
    auto glow = [this] {
        // m_nWork3 runs on through the phases, so the nine glowing patterns, 18 to 26, cycle
        // without a jump when the phase changes.
        m_nWork3 += 1;
        m_nChrV = 18 + static_cast<int>(std::fmod(m_nWork3, 9));
    };
    switch (m_nActMode) {
        case 0:
            m_nChrV++;
            if (m_nChrV % 2 == 0) m_fHitSize += 1;
            if (m_nChrV == 18) NextPhase(*this, 1);
            break;
        case 1:
            glow();
            CountTo(*this, 48, 2);
            break;
        case 2: {
            glow();
            const int step = m_nCount >= 0 && m_nCount < static_cast<int>(std::size(MONS136_MOVE)) ? MONS136_MOVE[m_nCount] : 0;
            // The table adds up to 14 * 3 + 17 * 2 + 14 * 1 = 90, so from 315 the plasma ends at
            // 45 with sense 1 and at 225 with sense -1.
            m_nWork1 = Calc3D::Mod360(m_nWork1 + step * m_nWork4);
            CountTo(*this, 45, 3);
            break;
        }
        case 3:
        case 4: {
            glow();
            m_nCount++;
            if (m_nCount == 45) CreateCircleInvoke(pool);
            if (m_nCount == 58) DefLib::PlaySound(Def::SE_LASER_L);
            // Toward the party's side of its quarter: 185 to 244, or 5 to 64.
            const int side = m_nWork4 > 0 ? 260 : 80;
            if (Every(m_nCount, 2, 60, 120))
                CreateEnemyShot(pool, PRM_LASER, Calc3D::Mod360(315 + side + DefLib::Rand(60) - 30));
            // Phases 3 and 4 are two identical volleys. The speed set here matters only to phase
            // 5, where the distance grows by 1, 2, 3 and so on: 55 after ten ticks.
            if (PhaseAt(*this, 120, m_nActMode + 1)) m_nSpeed = 1;
            break;
        }
        case 5:
            m_nWork2 += m_nSpeed;
            m_nSpeed += 1;
            // This tests the position of the tick before, as the new distance is turned into a
            // position only below.
            if (IsOutside()) {
                Delete();
                return;
            }
            break;
        default: break;
    }
    PlaceAboutEnemyCentre(*this, m_nWork1, m_nWork2);
}

void CBChrWork::CreateCircleInvoke(CBChrManage& pool) {
    // No parent is set here, so unlike the laser sparks this glow is not tied to its maker; it
    // stays in place because the plasma stands still while it fires.
    if (CBChrWork* glow = pool.CreateWork(Def::BSEARCH_EMAGIC, PRM_CIRCLE_INVOKE, m_nXPos, m_nYPos, 0))
        glow->m_nAlpha = 20;
}
