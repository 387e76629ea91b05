// Effect and party-shot behaviours.
#include <algorithm>
#include <cmath>

#include "BattleLib.h"
#include "DefLib.h"
#include "GameLib.h"
#include "base/CBChrManage.h"
#include "base/Calc3D.h"
#include "game/BChrAct.h"
#include "game/CBChrWork.h"

namespace {

// Each row ties a behaviour number to the member function that runs it. The number and the digits
// in the function's name agree, so change them together.
constexpr CBChrWork::Row ROWS[] = {
    {3, &CBChrWork::Move_003, "white explosion: runs its patterns"},
    {6, &CBChrWork::Move_006, "invoke effect: runs its patterns"},
    {7, &CBChrWork::Move_007, "heal ring: makes heal fragments"},
    {8, &CBChrWork::Move_008, "heal fragment: circles and rises"},
    {101, &CBChrWork::Move_101, "burst where the party is hit"},
    {102, &CBChrWork::Move_102, "fire explosion: rises as it runs"},
    {103, &CBChrWork::Move_103, "party shot: straight"},
    {116, &CBChrWork::Move_116, "party shot: homing"},
    {124, &CBChrWork::Move_124, "party shot: poison"},
    {125, &CBChrWork::Move_125, "poison puff"},
    {130, &CBChrWork::Move_130, "large fire explosion"},
    {138, &CBChrWork::Move_138, "party laser with its trail"},
    {139, &CBChrWork::Move_139, "laser trail piece: fades"},
    {140, &CBChrWork::Move_140, "party shield"},
    {147, &CBChrWork::Move_147, "skill aura: makes sparkles"},
    {148, &CBChrWork::Move_148, "aura sparkle: rises with its owner"},
    {154, &CBChrWork::Move_154, "laser charge: makes sparks"},
    {155, &CBChrWork::Move_155, "charge spark: flies inward"},
    {156, &CBChrWork::Move_156, "circle glow: runs its patterns"},
    {157, &CBChrWork::Move_157, "warning sign: blinks"},
    {166, &CBChrWork::Move_166, "large white explosion"},
};

// These numbers go to CreateEffect as the prm argument and are separate from the behaviour numbers
// in ROWS: 3 is the heal fragment here, but the white explosion in the table.
constexpr int PRM_HEAL_FRAGMENT = 3;
constexpr int PRM_POISON_PUFF = 37;
constexpr int PRM_LASER_TRAIL = 59;
constexpr int PRM_CHARGE_SPARK = 90;
// Trail pieces take the images from two past the laser's own up to this one.
constexpr int LAST_TRAIL_IMAGE = 110;
constexpr int HOMING_RANGE = 250;
constexpr int HOMING_TURN = 10;

// The aura and its sparkles test only that the owner's slot still holds an actor.
bool IsParentUsed(const CBChrWork& actor) {
    const CBChrWork* parent = bchr::Parent(actor);
    // A missing parent counts as gone, so Move_147 and Move_148 can use their owner pointer once
    // this test has passed.
    return parent && parent->IsUse();
}

// Meets the enemy side and is gone once its durability is spent; true while it lives.
bool HitAndLive(CBChrWork& shot, CBChrManage& pool) {
    // The hit result is ignored and only the remaining m_nHP decides, so a shot with durability
    // left flies on through what it hit.
    shot.CheckHitEnemy(pool);
    if (shot.m_nHP > 0) return true;
    shot.Delete();
    return false;
}

CBChrWork* CreateEffect(CBChrManage& pool, int prm, double x, double y, int vect = 0) {
    return pool.CreateWork(Def::BSEARCH_EFFECT, prm, x, y, vect);
}

}  // namespace

// constinit makes the compiler set up this span, so its contents don't depend on the order in
// which other files' globals are initialised.
constinit const std::span<const CBChrWork::Row> CBChrWork::ROWS_EFFECT{ROWS};

// ---- Pattern runners ----

void CBChrWork::Move_003(CBChrManage&) {
    m_nCount++;
    // The shift holds a pattern for two ticks: counts 2 and 3 both give pattern 1, and count 26
    // gives 13, which ends the effect.
    m_nChrV = m_nCount >> 1;
    if (m_nChrV >= 13) Delete();
}

void CBChrWork::Move_006(CBChrManage&) {
    if (++m_nChrV >= 29) Delete();
}

void CBChrWork::Move_102(CBChrManage&) {
    m_nYPos -= 1;
    if (++m_nChrV >= 6) Delete();
}

void CBChrWork::Move_125(CBChrManage&) {
    if (++m_nChrV >= 20) {
        Delete();
        return;
    }
    MoveVect();
}

void CBChrWork::Move_139(CBChrManage&) {
    m_nAlpha -= 40;
    if (m_nAlpha <= 20) Delete();
}

// The circle glow's image offsets and opacities, tick by tick; -1 ends it.
constexpr int MONS156_CHRL[9] = {1, 2, 3, 4, 5, 5, 5, 5, -1};
// Both tables are read with the same index but only MONS156_CHRL is bounds-checked, so they must
// stay the same length.
constexpr int MONS156_ALPHA[9] = {30, 40, 50, 60, 70, 50, 30, 10, -1};

void CBChrWork::Move_156(CBChrManage&) {
    const int last = static_cast<int>(std::size(MONS156_CHRL)) - 1;
    // The last slot is the end mark, so counts 0 to 7 show the glow and 8 ends it. Count 4, for
    // instance, gives image offset 5 at opacity 70.
    const int chrL = m_nCount >= 0 && m_nCount < last ? MONS156_CHRL[m_nCount] : -1;
    if (chrL == -1) {
        Delete();
        return;
    }
    m_nChrL = chrL;
    m_nAlpha = MONS156_ALPHA[m_nCount];
    m_nCount++;
}

// ---- Scatter spawners ----

// The party-hit burst: four small explosions around the party.
void CBChrWork::Move_101(CBChrManage&) {
    if (++m_nCount >= 10) {
        Delete();
        return;
    }
    // Starting from 0, only counts 2, 4, 6 and 8 get past this test before 10 ends the burst.
    if (m_nCount % 2 != 0) return;
    const int dx = DefLib::Rand(60) - 30;
    const int dy = DefLib::Rand(50) - 25;
    BattleLib::CreateFireExpl(m_nXPos + dx, m_nYPos + dy);
}

// The large fire explosion: two small ones a tick for 15 ticks.
void CBChrWork::Move_130(CBChrManage&) {
    if (++m_nCount >= 16) {
        Delete();
        return;
    }
    const int nearX = DefLib::Rand(40) - 20;
    const int nearY = DefLib::Rand(30) - 15;
    BattleLib::CreateFireExpl(m_nXPos + nearX, m_nYPos + nearY);
    // The second explosion is drawn from twice the spread of the first on both axes, which keeps
    // the blast denser near its middle.
    const int farX = DefLib::Rand(80) - 40;
    const int farY = DefLib::Rand(60) - 30;
    BattleLib::CreateFireExpl(m_nXPos + farX, m_nYPos + farY);
}

// The large white explosion: nine small ones.
void CBChrWork::Move_166(CBChrManage&) {
    m_nCount++;
    const int dx = 20 - DefLib::Rand(40);
    const int dy = 20 - DefLib::Rand(40);
    BattleLib::CreateWhiteExpl(m_nXPos + dx, m_nYPos + dy);
    // The test follows the spawn, so the tick that brings the count to 9 still makes its
    // explosion.
    if (m_nCount > 8) Delete();
}

// A boss's laser charge: sparks start 30 pixels out on every side and fly inward.
void CBChrWork::Move_154(CBChrManage& pool) {
    if (IsParentDead()) {
        Delete();
        return;
    }
    if (++m_nCount > 13) {
        Delete();
        return;
    }
    const int a = DefLib::Rand(360);
    const int jx = DefLib::Rand(16) - 8;
    const int jy = DefLib::Rand(16) - 8;
    // Subtracting the sine and adding the cosine steps backwards along heading a, so a spark that
    // flies along a heads for the middle. With a = 90 it starts 30 pixels to the left and flies
    // right.
    CBChrWork* spark = CreateEffect(pool, PRM_CHARGE_SPARK, m_nXPos + jx - Calc3D::DegSin(a) * 30,
                                    m_nYPos + jy + Calc3D::DegCos(a) * 30, a);
    // The spark gets the boss as its parent, not this spawner, so it outlives the spawner but
    // vanishes when the boss dies.
    if (spark) spark->m_pParent = m_pParent;
}

void CBChrWork::Move_155(CBChrManage&) {
    if (IsParentDead()) {
        Delete();
        return;
    }
    if (m_nActMode == 0) {
        MoveVect();
        // Over the 28 ticks of flight this braking leaves about a third of the starting speed.
        m_nSpeed *= 0.96;
        m_nCount++;
        m_nChrV = std::min(m_nCount >> 2, 4);
        if (m_nCount >= 28) bchr::NextPhase(*this, 1);
        return;
    }
    // The spark shrinks by running its patterns backwards: from 4 it shows 3, 2, 1 and 0, and goes
    // on the fifth tick.
    if (--m_nChrV < 0) Delete();
}

// ---- Heal ring ----

void CBChrWork::Move_007(CBChrManage& pool) {
    // m_nCount is the remaining life, set before the ring first runs. Starting at 10, it makes
    // fragments at 8, 6, 4 and 2.
    if (--m_nCount <= 0) {
        Delete();
        return;
    }
    if (m_nCount % 2 == 0) CreateHealFragment(pool);
}

void CBChrWork::CreateHealFragment(CBChrManage& pool) {
    CBChrWork* fragment = CreateEffect(pool, PRM_HEAL_FRAGMENT, m_nXPos, m_nYPos);
    if (!fragment) return;
    fragment->m_nChrL = 0;
    fragment->m_nWork1 = DefLib::Rand(360);
    // The centre is stored apart because SetHealPosition overwrites the fragment's position.
    // Calling it here puts the fragment on the ellipse at once.
    fragment->m_nWork3 = m_nXPos;
    fragment->m_nWork4 = m_nYPos;
    fragment->SetHealPosition();
}

// An ellipse 60 wide and 20 high about the spawner, lifted a pixel a tick.
void CBChrWork::SetHealPosition() {
    m_nXPos = m_nWork3 + Calc3D::DegSin(m_nWork1) * 30;
    m_nYPos = m_nWork4 + Calc3D::DegCos(m_nWork1) * 10;
    // The lift goes into the offset, not m_nYPos, so the position itself stays on the ellipse.
    m_nOffsY = -m_nCount;
}

void CBChrWork::Move_008(CBChrManage&) {
    m_nWork1 = std::fmod(m_nWork1 + 10, 360);
    SetHealPosition();
    m_nCount++;
    m_nChrV = m_nCount;
    if (m_nChrV >= 38) Delete();
}

// ---- Skill aura ----

void CBChrWork::Move_147(CBChrManage& pool) {
    CBChrWork* owner = bchr::Parent(*this);
    if (!IsParentUsed(*this)) {
        Delete();
        return;
    }
    const int c = GameLib::GetMainCount();
    if (c % 2 != 0) {
        // The angle comes from the game's main count, not the aura's own. Odd counts step it by 36
        // degrees, giving ten places around the owner; a count of 5 gives 90 degrees, so dx is 24.
        const int a = Calc3D::Mod360(c * 18);
        const int dx = static_cast<int>(Calc3D::DegSin(a) * 24);
        const int dy = static_cast<int>(Calc3D::DegCos(a) * 16);
        // The sparkle uses the number right after the aura's own m_nPrmNo, so the two entries must
        // stay adjacent.
        if (CBChrWork* sparkle = CreateEffect(pool, m_nPrmNo + 1, owner->m_nXPos + dx, owner->m_nYPos + dy)) {
            sparkle->m_pParent = owner;
            sparkle->m_nWork1 = dx;
            sparkle->m_nWork2 = dy;
        }
    }
    if (--m_nCount <= 0) Delete();
}

// The sparkle's patterns, tick by tick; -1 ends it.
constexpr int MOVE148_TABLE[14] = {0, 0, 1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0, -1};

void CBChrWork::Move_148(CBChrManage&) {
    const CBChrWork* owner = bchr::Parent(*this);
    if (!IsParentUsed(*this)) {
        Delete();
        return;
    }
    m_nXPos = owner->m_nXPos + m_nWork1;
    m_nYPos = owner->m_nYPos + m_nWork2;
    // The count rises before the lookup, so from 0 the table's first entry is skipped and the 13th
    // tick reaches the end mark.
    m_nCount++;
    const int last = static_cast<int>(std::size(MOVE148_TABLE)) - 1;
    const int pattern = m_nCount >= 0 && m_nCount < last ? MOVE148_TABLE[m_nCount] : -1;
    if (pattern == -1) {
        Delete();
        return;
    }
    m_nChrV = pattern;
    // Lowering the stored offset after placing the sparkle makes it climb three pixels a tick
    // relative to its owner, even while the owner moves.
    m_nWork2 -= 3;
}

// ---- Warning sign ----

void CBChrWork::Move_157(CBChrManage&) {
    const CBChrWork* boss = bchr::Parent(*this);
    if (IsParentDead()) {
        Delete();
        return;
    }
    // BeCareful fills these fields: m_nWork1 says whether to follow, and m_nWork2 and m_nWork3
    // hold the offset from the boss. Any other value leaves the sign where it was created.
    if (m_nWork1 == 1) {
        m_nXPos = boss->m_nXPos + m_nWork2;
        m_nYPos = boss->m_nYPos + m_nWork3;
    }
    m_nCount++;
    // The sign changes state every 16 ticks: shown up to 15, hidden from 16 to 31, shown again
    // from 32. It is removed at 96, after three such cycles.
    if ((m_nCount >> 4) % 2 == 0)
        ResetFlag(Def::BCHR_NODISP);
    else
        SetFlag(Def::BCHR_NODISP);
    if (m_nCount >= 96) Delete();
}

// ---- Party shots ----

void CBChrWork::Move_103(CBChrManage& pool) {
    MoveVect();
    // HitAndLive comes first because it deletes a spent shot; the short circuit then skips the
    // field test and a second Delete.
    if (HitAndLive(*this, pool) && IsOutside()) Delete();
}

// Homes on the nearest enemy ahead while it is young; a shot with a target may leave the field.
void CBChrWork::Move_116(CBChrManage& pool) {
    MoveVect();
    if (!HitAndLive(*this, pool)) return;
    m_nCount++;
    // The target is cleared every tick, so outside the homing window the shot has none and is
    // removed once it leaves the field.
    CBChrWork* target = nullptr;
    if (m_nCount >= 5 && m_nCount <= 39) {
        target = SearchNearEnemy(pool, HOMING_RANGE);
        if (target) HomingChrVect(*target, HOMING_TURN);
    }
    if (!target && m_nCount >= 10 && IsOutside()) Delete();
}

void CBChrWork::Move_124(CBChrManage& pool) {
    MoveVect();
    m_nCount++;
    if (m_nCount % 2 == 0) CreateEffect(pool, PRM_POISON_PUFF, m_nXPos, m_nYPos, DefLib::Rand(360));
    if (CBChrWork* t = CheckHitEnemy(pool)) {
        // The shot carries its poison values in m_nWork1 and m_nWork2. A target killed by this hit
        // is not poisoned, but the shot is used up either way, whatever its m_nHP.
        if (!t->IsDead()) t->SetPoison(static_cast<int>(m_nWork1), static_cast<int>(m_nWork2));
        Delete();
        return;
    }
    if (IsOutside()) Delete();
}

// Speeds up to its top speed and leaves a trail behind, longer every second tick.
void CBChrWork::Move_138(CBChrManage& pool) {
    m_nSpeed = std::min(m_nSpeed + 0.5, m_nWork1);
    MoveVect();
    m_nCount++;
    const int back = Calc3D::Mod360(m_nVect + 180);
    // The trail grows with age: one piece up to count 3, two at 4, five at 10. The image limit in
    // the loop can stop it sooner.
    const int pieces = std::max(1, m_nCount >> 1);
    double x = m_nXPos, y = m_nYPos;
    int made = 0;
    for (int image = m_nChrH + 2; image <= LAST_TRAIL_IMAGE && made < pieces; image++, made++) {
        // Pieces are spaced by the current speed, so the trail stretches as the laser accelerates.
        // Each step starts from the previous truncated point.
        x = std::trunc(x + Calc3D::DegSin(back) * m_nSpeed);
        y = std::trunc(y - Calc3D::DegCos(back) * m_nSpeed);
        if (CBChrWork* piece = CreateEffect(pool, PRM_LASER_TRAIL, x, y)) piece->m_nChrH = image;
    }
    // The trail is laid before the hit test, so a laser spent on this tick still leaves its last
    // pieces.
    if (HitAndLive(*this, pool) && IsOutside()) Delete();
}

void CBChrWork::Move_140(CBChrManage& pool) {
    if (GameLib::IsGameOver()) {
        Delete();
        return;
    }
    // The shield is moved before the hit check, so enemies are tested against its new place. It
    // ends when either its durability or its time runs out.
    SetShieldPos();
    m_nCount--;
    CheckHitEnemy(pool, true);
    if (m_nHP <= 0 || m_nCount <= 0) Delete();
}
