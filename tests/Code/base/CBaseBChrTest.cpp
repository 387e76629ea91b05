/*
 * Checks what a single actor does: bearings, homing, moving, hit and screen tests, deletion,
 * poison and explosions. Most tests use actors that stand alone outside a pool. The last two run
 * on the battle fixture, because they count sounds and look for effects in its pool. Cutting
 * toward zero shapes many of the expected values, since positions, headings and hit probes all
 * lose their fractions.
 */
#include "base/CBaseBChr.h"

#include <gtest/gtest.h>

#include "../game/BattleFixture.h"
#include "GAME.h"
#include "LiquidLib.h"
#include "base/Calc3D.h"
#include "game/CBChrWork.h"

namespace {

// SetPos and SetVect cut their values, so the tests pass whole numbers here and put fractions only
// in the probe or target.
CBChrWork At(double x, double y, int vect = 0) {
    CBChrWork actor;
    actor.SetPos(x, y);
    actor.SetVect(vect);
    return actor;
}

// The game's PI lies a hair below the true one: whole directions below 180 come out a degree low.
TEST(CBaseBChr, BearingsOfTheEightDirectionsAndTheOwnPoint) {
    struct Case {
        const char* name;
        double dx, dy;
        int vect;
    };
    // Bearings run clockwise from up, and y grows downward, so dy = -10 is up. The own point has
    // no direction and answers 180; an offset of 0.04 still counts as the own point.
    const Case cases[] = {
        // name        dx    dy   bearing
        {"up",         0,   -10,  359},
        {"up-right",   10,  -10,  44},
        {"right",      10,  0,    89},
        {"down-right", 10,  10,   134},
        {"down",       0,   10,   180},
        {"down-left",  -10, 10,   225},
        {"left",       -10, 0,    270},
        {"up-left",    -10, -10,  315},
        {"own point",  0,   0,    180},
        {"nearly own", 0.04, -0.04, 180},
    };
    const CBChrWork actor = At(100, 100);
    for (const Case& c : cases) EXPECT_EQ(actor.GetPosVect(100 + c.dx, 100 + c.dy), c.vect) << c.name;
    // The other actor is 10 above, the same offset as the "up" case, so both ways of naming a
    // target must agree on 359.
    CBChrWork other = At(100, 90);
    EXPECT_EQ(actor.GetChrVect(other), 359);
}

TEST(CBaseBChr, HomingTurnsTheShortWayAcrossZeroAndClockwiseWhenOpposite) {
    struct Case {
        int heading;
        double dx, dy;  // target, from the actor
        double step;
        int result;
    };
    // The turn follows the sign of target minus heading, taken the short way round. From 90 to 270
    // it is +180 and goes clockwise to 95; from 269 to 89 it is -180 and goes back to 264. From
    // 270 to 89 it is -181, which is 179 clockwise, so 275. A step larger than the rest of the way
    // stops on the target: 350 with step 30 ends at 359.
    const Case cases[] = {
        // from  target (bearing)     step  result
        {350,   0,   -10,  /*359*/   5,    355},
        {350,   0,   -10,  /*359*/   30,   359},
        {10,    0,   -10,  /*359*/   5,    5},
        {10,    0,   -10,  /*359*/   5.9,  5},    // the step is cut to 5
        {2,     0,   -10,  /*359*/   5,    359},
        {0,     0,   10,   /*180*/   5,    5},    // exactly opposite: clockwise
        {90,    -10, 0,    /*270*/   5,    95},
        {269,   10,  0,    /*89*/    5,    264},  // 180 the other way: counter-clockwise
        {270,   10,  0,    /*89*/    5,    275},  // 181 away: the short way is clockwise
        {100,   10,  0,    /*89*/    20,   89},   // within the step: straight at it
    };
    for (const Case& c : cases) {
        CBChrWork actor = At(100, 100, c.heading);
        actor.HomingPosVect(100 + c.dx, 100 + c.dy, c.step);
        EXPECT_EQ(actor.m_nVect, c.result) << c.heading << " step " << c.step;
    }
    CBChrWork actor = At(100, 100, 350);
    // Straight above the actor, so it bears 359 and the result matches the first case of the
    // table.
    const CBChrWork target = At(100, 0);
    actor.HomingChrVect(target, 5);
    EXPECT_EQ(actor.m_nVect, 355);
}

TEST(CBaseBChr, HeadingsAndPositionsAreCutTowardZero) {
    CBChrWork actor;
    // Set before the heading, because SetVect works out the pattern. With 36 patterns each covers
    // 10 degrees, so -10 reads as 350 and gives 35.
    actor.m_nRotPat = 36;
    actor.SetVect(37.9);
    EXPECT_EQ(actor.m_nVect, 37);
    actor.SetVect(-10);
    EXPECT_EQ(actor.m_nVect, -10);  // stored unwrapped
    EXPECT_EQ(actor.m_nChrV, 35);   // the pattern of 350
    // Rounding down would give -38 here and -21 for the y position below; cutting toward zero
    // gives -37 and -20.
    actor.SetVect(-37.9);
    EXPECT_EQ(actor.m_nVect, -37);
    actor.SetPos(10.7, -20.2);
    EXPECT_EQ(actor.GetXPos(), 10);
    EXPECT_EQ(actor.GetYPos(), -20);
}

TEST(CBaseBChr, MoveVectGoesAlongTheHeadingForAnyWholeAngle) {
    Calc3D::Init();
    struct Case {
        int vect;
        double dx, dy;
    };
    // Speed 2 times the argument 2 makes a move of 4. Angles outside 0 to 359 wrap: 1170 is three
    // turns plus 90 and goes right. 719 is 359, a degree short of up, which shifts x by about 0.07
    // and is one reason for the tolerance of 0.1.
    const Case cases[] = {
        {0, 0, -4}, {90, 4, 0}, {180, 0, 4}, {270, -4, 0}, {450, 4, 0}, {-90, -4, 0}, {719, 0, -4}, {1170, 4, 0},
    };
    for (const Case& c : cases) {
        CBChrWork actor = At(50, 50);
        actor.m_nVect = c.vect;
        actor.m_nSpeed = 2;
        actor.MoveVect(2);
        EXPECT_NEAR(actor.GetXPos(), 50 + c.dx, 0.1) << c.vect;
        EXPECT_NEAR(actor.GetYPos(), 50 + c.dy, 0.1) << c.vect;
    }
    CBChrWork actor = At(50, 50, 90);
    actor.m_nSpeed = 3;
    actor.MoveVect();
    EXPECT_EQ(actor.GetYPos(), 50);  // cosine 90 is exactly 0
}

TEST(CBaseBChr, IsHitNeedsADistanceStrictlyBelowBothRadii) {
    struct Case {
        double px, py, r;
        bool hit;
    };
    const Case cases[] = {
        // probe        radius  hit   (actor at (10, 5), radius 3)
        {15, 5,        2,      false},  // exactly 3 + 2 away
        {15.9, 5,      2,      false},  // cut to 15
        {14.9, 5,      2,      true},   // cut to 14
        {10, 10,       2,      false},
        {10, 9,        2,      true},
        {5.1, 5,       2,      false},  // cut to 5: exactly 5 away
        {5.9, 5,       2,      false},  // also cut to 5
        {6, 5,         2,      true},
        {10.9, 5.9,    0,      true},
    };
    CBChrWork actor = At(10, 5);
    actor.m_fHitSize = 3;
    for (const Case& c : cases) {
        EXPECT_EQ(actor.IsHit(c.px, c.py, c.r), c.hit) << c.px << "," << c.py << " r " << c.r;
    }
    // Cutting toward zero moves a negative probe up: -4.9 becomes -4.
    CBChrWork origin = At(0, 0);
    // The radii add up to 5. The probe at -4.9 is cut to -4 and hits; the one at -5.9 is cut to
    // -5, exactly 5 away, and misses.
    origin.m_fHitSize = 3;
    EXPECT_TRUE(origin.IsHit(-4.9, 0, 2));
    EXPECT_FALSE(origin.IsHit(-5.9, 0, 2));
    CBChrWork small = At(10, 5);
    // Uncut, the probe would be about 1.27 away and miss a radius of 0.5. Cut to (10, 5) it is at
    // distance 0, which shows that the cut comes before the measuring.
    small.m_fHitSize = 0.5;
    EXPECT_TRUE(small.IsHit(10.9, 5.9, 0));
}

TEST(CBaseBChr, IsOutsideLooksAtTheBoxDrawnLast) {
    struct Case {
        double dispX, dispY;
        bool outside;
    };
    // The box is centred on the drawn position, so at x = -10.5 its right edge is -0.5 and it is
    // outside. At y = 271 its top edge is 266, which already counts as outside, while a right or
    // bottom edge at exactly 0 is still inside.
    const Case cases[] = {
        // drawn at   outside   (box 20 x 10)
        {-10, 100,    false},  // right edge exactly at 0
        {-10.5, 100,  true},
        {301.9, 100,  false},
        {302, 100,    true},   // left edge at 292
        {100, -5,     false},
        {100, -5.5,   true},
        {100, 270.9,  false},
        {100, 271,    true},
    };
    for (const Case& c : cases) {
        CBChrWork actor = At(100, 100);
        actor.m_nImgWidth = 20;
        actor.m_nImgHeight = 10;
        actor.m_nDispX = c.dispX;
        actor.m_nDispY = c.dispY;
        EXPECT_EQ(actor.IsOutside(), c.outside) << c.dispX << "," << c.dispY;
    }
    CBChrWork fresh = At(9999, 9999);
    // The marker for "not drawn yet" overrides the position, however far out that is.
    fresh.m_nDispX = fresh.m_nDispY = Def::BCHRDISP_NONE;
    EXPECT_FALSE(fresh.IsOutside());  // never drawn: never outside
    CBChrWork moved = At(100, 100);
    moved.m_nDispX = moved.m_nDispY = 100;
    moved.SetPos(-500, -500);
    EXPECT_FALSE(moved.IsOutside());  // the drawn position, one tick old, decides
}

TEST(CBaseBChr, DeleteFreesTheActorAndDropsItsLink) {
    // Neither actor belongs to a pool; the link still follows the owner's HP, alive at 1 and dead
    // at 0.
    CBChrWork owner, actor;
    actor.SetFlagValue(Def::BCHR_WORKUSE | Def::BCHR_BIG);
    actor.m_nHP = 30;
    actor.m_pParent = &owner;
    owner.m_nHP = 1;
    EXPECT_FALSE(actor.IsParentDead());
    owner.m_nHP = 0;
    EXPECT_TRUE(actor.IsParentDead());
    // The argument becomes the cool-down count. All flags go, the size flag as well as the live
    // mark, and an actor without a link also reports its parent as dead.
    actor.Delete(2);
    EXPECT_FALSE(actor.IsUse());
    EXPECT_EQ(actor.GetFlagValue(), 0);
    EXPECT_TRUE(actor.IsDead());
    EXPECT_EQ(actor.m_pParent, nullptr);
    EXPECT_TRUE(actor.IsParentDead());
    EXPECT_EQ(actor.m_nDeadCount, 2);
}

class CBaseBChrSound : public BattleFixture {};

TEST_F(CBaseBChrSound, PoisonKeepsTheStrongerAndTheLonger) {
    CBChrWork* actor = Make(Def::BSEARCH_ENEMY, 100, 100, 50);
    // Strength and duration are merged separately: 20 for 10 frames and then 5 for 100 frames
    // leave 20 for 100 frames.
    actor->SetPoison(20, 10);
    actor->SetPoison(5, 100);
    EXPECT_EQ(actor->m_nPStr, 20);
    EXPECT_EQ(actor->m_nPFrame, 100);
    EXPECT_EQ(Sounds(Def::SE_POISON), 1);  // the second within the retrigger guard

    // Lets the retrigger guard run out and empties the trace, so that the count of 0 below proves
    // the two refusals and is not just the guard at work.
    Tick(3);
    platform.trace.Clear();
    CBChrWork* muteki = Make(Def::BSEARCH_ENEMY, 100, 100, 50, 1, 4, Def::BCHR_MUTEKI);
    muteki->SetPoison(5, 100);
    CBChrWork* dead = Make(Def::BSEARCH_ENEMY, 100, 100, 0);
    dead->SetPoison(5, 100);
    EXPECT_FALSE(muteki->IsPoison());
    EXPECT_FALSE(dead->IsPoison());
    EXPECT_EQ(Sounds(Def::SE_POISON), 0);
    // Clears the poison and tells whether there was any. Three ticks do not use up 100 frames, so
    // the first call answers true and the second false.
    EXPECT_TRUE(actor->InitCondition());
    EXPECT_FALSE(actor->InitCondition());
}

TEST_F(CBaseBChrSound, ExplosionsTheirSoundsAndCoolDowns) {
    struct Case {
        const char* name;
        bool big, fire, sound;
        int effectRow, sound_id, coolDown;
    };
    // The big flag picks the larger effect row, 41 for 7 and 27 for 1, but only the fire kind also
    // changes its sound. The cool-down of 2 belongs to fire alone. A sound_id of -1 means that no
    // sound at all may be heard.
    const Case cases[] = {
        // name            big    fire   sound  row  sound             cool-down
        {"fire",           false, true,  true,  7,   Def::SE_EXPL,     2},
        {"fire, silent",   false, true,  false, 7,   -1,               2},
        {"large fire",     true,  true,  true,  41,  Def::SE_BIG_EXPL, 2},
        {"white",          false, false, true,  1,   Def::SE_EXPL,     0},
        {"large white",    true,  false, true,  27,  Def::SE_EXPL,     0},
    };
    for (const Case& c : cases) {
        // The order matters: the ticks let the retrigger guard lapse, since several cases play the
        // same sound. Clearing the pool then makes the effect land in the first effect slot, and
        // clearing the trace last leaves only this case's sounds in it.
        Tick(3);
        pool().Clear();
        platform.trace.Clear();
        CBChrWork* actor = Make(Def::BSEARCH_ENEMY, 10.7, 20.2, 5, 1, 4, c.big ? Def::BCHR_BIG : 0);
        if (c.fire)
            actor->FireDelete(c.sound);
        else
            actor->SetExpl();
        EXPECT_FALSE(actor->IsUse()) << c.name;
        EXPECT_EQ(actor->m_nDeadCount, c.coolDown) << c.name;
        CBChrWork* effect = pool().Get(Def::START_EFFECT_BWORK);
        ASSERT_TRUE(effect->IsUse()) << c.name;
        EXPECT_EQ(effect->m_nPrmNo, c.effectRow) << c.name;
        // The effect appears where the actor stood, whose 10.7 and 20.2 were cut to 10 and 20.
        EXPECT_EQ(effect->GetXPos(), 10) << c.name;
        EXPECT_EQ(effect->GetYPos(), 20) << c.name;
        EXPECT_EQ(Lines("sound").size(), c.sound_id < 0 ? 0u : 1u) << c.name;
        if (c.sound_id >= 0) {
            EXPECT_EQ(Sounds(c.sound_id), 1) << c.name;
        }
    }
    CBChrWork* kept = Make(Def::BSEARCH_ENEMY, 0, 0);
    // With false the explosion leaves the actor in use, where the call without an argument frees
    // it.
    kept->SetExpl(false);
    EXPECT_TRUE(kept->IsUse());
}

}  // namespace
