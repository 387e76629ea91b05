// The bosses of the early stages stepped by hand: the Vagulion's circle, faces and
// bats, the honeycomb's bee burst, the Crysis's plasma balls and side shots, the
// plasma ball against the shield and the party, and the flying disk's iron balls.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BossFixture.h"
#include "GameLib.h"
#include "PlayerLib.h"
#include "game/CBChrWork.h"

namespace {

// Rows of the sprite table, handed to CreateWork and compared with m_nPrmNo. The two Crysis rows
// are mirrored: in these tests one enters heading 135, the other heading 225.
constexpr int ROW_VAGULION = 14, ROW_HONEYCOMB = 40, ROW_CRYSIS = 31, ROW_CRYSIS_RIGHT = 100, ROW_DISK = 35;
// Hard difficulty swaps some rows: the honeycomb then lets out ROW_KILLER_BEE instead of ROW_BEE,
// and the disk drops ROW_IRON_HARD instead of ROW_IRON. The turning shot is shared by the Crysis
// and the disk.
constexpr int ROW_PLASMA = 32, ROW_TURN_SHOT = 33, ROW_BEE = 39, ROW_KILLER_BEE = 117;
constexpr int ROW_IRON = 65, ROW_IRON_HARD = 98;
// Two centres 15 pixels apart in y. The Vagulion circles the enemy centre and the disk the party
// centre, so a distance check must name the right one.
constexpr double ENEMY_X = 135, ENEMY_Y = 140, PARTY_X = 135, PARTY_Y = 155;

double Distance(const CBChrWork& a, double x, double y) { return std::hypot(a.m_nXPos - x, a.m_nYPos - y); }
// The remainder in C++ keeps the sign of the dividend, so 360 is added before the second one: -45
// gives 315, and 515 gives 155.
int Wrap(int deg) { return ((deg % 360) + 360) % 360; }

class BossEarly : public BossFixture {
protected:
    // The actor is made in the enemy range, so a test may fill the shot range and still get its
    // boss. Headings run clockwise from 0 at the top, so 180 faces down the screen.
    CBChrWork* Boss(int row, double x = 135, double y = 20, int vect = 180) {
        return pool().CreateWork(Def::BSEARCH_ENEMY, row, x, y, vect);
    }
};

// The boss stands where its fields put it: m_nWork1 is the angle on the circle, m_nWork2 the
// radius and m_nWork3 the sense of turning. It is created 250 away but given a radius of 200, and
// one step brings it to 194, not 244.
TEST_F(BossEarly, TheVagulionStandsOnItsOwnCircleAndApproachesToAboutNinetyFive) {
    CBChrWork* boss = Boss(ROW_VAGULION, 135, 140 - 250, 90);
    boss->m_nWork1 = 0;
    boss->m_nWork2 = 200;
    boss->m_nWork3 = 1;
    EXPECT_TRUE(boss->GetFlag(Def::BCHR_INSIDE_HIT));
    Run(boss, 1);
    EXPECT_NEAR(Distance(*boss, ENEMY_X, ENEMY_Y), 194, 1e-6);  // 200 less its first step of 6
    EXPECT_NEAR(boss->m_nYPos, ENEMY_Y - 194, 1e-6);
    EXPECT_EQ(boss->m_nVect, 180);  // facing the centre
    EXPECT_EQ(boss->m_nChrV, 4);
    // Together with the tick above this makes 40, which ends phase 0. Steps of a constant 6 would
    // cover 240, more than the whole radius, so the steps must shrink on the way in.
    Run(boss, 39);
    EXPECT_EQ(boss->m_nActMode, 1);
    EXPECT_GT(boss->m_nWork2, 95);
    EXPECT_LT(boss->m_nWork2, 96);
}

// The facing is angle + 180 + turn, wrapped to a circle and cut to a whole degree. For angle 300
// and turn -40.5 that is 439.5, then 79. The pattern follows this facing on the screen, not the
// turn alone: a turn of 2.5 shows pattern 9 at a facing of 282.
TEST_F(BossEarly, TheVagulionsFacePicksOneOfTenPatterns) {
    struct Case {
        double angle, turn;
        int facing, pattern;
    };
    const Case cases[] = {
        // angle turn   facing pattern
        {0,     0,      180,   4},  // toward the centre
        {0,     90,     270,   9},  // turned right, past the last facing
        {0,     -90,    90,    0},  // turned left, before the first
        {0,     -25,    155,   1},
        {100,   2.5,    282,   9},
        {300,   -40.5,  79,    0},  // the sum is cut to a whole degree
        {200,   -35,    345,   9},
    };
    for (const Case& c : cases) {
        CBChrWork* boss = Boss(ROW_VAGULION);
        // Starting in phase 1 skips the approach, so the angle and turn set below are still in
        // force when the facing is worked out.
        boss->m_nActMode = 1;
        boss->m_nWork1 = c.angle;
        boss->m_nWork2 = 100;
        boss->m_nWork4 = c.turn;
        Run(boss, 1);
        EXPECT_EQ(boss->m_nVect, c.facing) << c.angle << " " << c.turn;
        EXPECT_EQ(boss->m_nChrV, c.pattern) << c.angle << " " << c.turn;
        boss->Delete();
    }
}

// The turn shrinks to 0.8 of itself each tick until it is below 3 in size, whatever its sign. From
// 10, five ticks leave 3.28 and the sixth 2.62; from 3.5 the first tick already gives 2.8.
TEST_F(BossEarly, TheVagulionFacesInAgainInSixteenTicksFromAQuarterTurn) {
    struct Case {
        int phase;
        double turn;
        int ticks;
    };
    const Case cases[] = {
        // phase turn  ticks
        {4,     90,    16},  // 90 x 0.8^16 is below 3, 0.8^15 is not
        {9,     -90,   16},
        {4,     10,    6},
        {9,     -10,   6},
        {4,     3.5,   1},
    };
    for (const Case& c : cases) {
        CBChrWork* boss = Boss(ROW_VAGULION);
        boss->m_nActMode = c.phase;
        boss->m_nWork2 = 100;
        boss->m_nWork4 = c.turn;
        EXPECT_EQ(RunPhase(boss), c.ticks) << c.turn;
        EXPECT_EQ(boss->m_nActMode, c.phase + 1);
        // The small remainder is dropped to exactly 0, so nothing is left over to add up from one
        // cycle to the next. The count starts again for the following phase.
        EXPECT_EQ(boss->m_nWork4, 0);
        EXPECT_EQ(boss->m_nCount, 0);
        boss->Delete();
    }
}

// Phases 1 to 11 form a loop back to phase 1. Phases 1 to 5 and 6 to 10 are the same five moves on
// opposite ends of a quarter circle, with the sign of the turn reversed.
TEST_F(BossEarly, TheVagulionsCycleAfterTheApproach) {
    FillShots(0);  // no room for bats: the steps go on
    CBChrWork* boss = Boss(ROW_VAGULION);
    boss->m_nWork1 = 0;
    boss->m_nWork2 = 100;
    boss->m_nWork3 = 1;
    boss->m_nActMode = 1;
    struct Step {
        int phase, ticks;
        double angle, turn, sense;  // at the end of the phase
    };
    // The sense flips at the end of both swings, phases 5 and 10. That is what brings the boss
    // back to angle 0 instead of a quarter circle further on.
    const Step steps[] = {
        // phase ticks angle turn sense
        {1,      64,   0,    0,   1},   // fire facing the centre
        {2,      20,   0,    90,  1},   // turn right
        {3,      64,   0,    90,  1},   // fire
        {4,      16,   0,    0,   1},   // face in
        {5,      54,   90,   0,   -1},  // swing a quarter circle clockwise
        {6,      64,   90,   0,   -1},
        {7,      20,   90,   -90, -1},  // turn left
        {8,      64,   90,   -90, -1},
        {9,      16,   90,   0,   -1},
        {10,     54,   0,    0,   1},   // and back
        {11,     1,    0,    0,   1},
    };
    for (const Step& s : steps) {
        // RunPhase times whatever phase it finds, so once the phases are out of step the later
        // rows would be compared with the wrong moves. The test stops here instead.
        ASSERT_EQ(boss->m_nActMode, s.phase);
        EXPECT_EQ(RunPhase(boss), s.ticks) << s.phase;
        EXPECT_EQ(boss->m_nWork1, s.angle) << s.phase;
        EXPECT_EQ(boss->m_nWork4, s.turn) << s.phase;
        EXPECT_EQ(boss->m_nWork3, s.sense) << s.phase;
    }
    EXPECT_EQ(boss->m_nActMode, 1);
    // The range is still exactly full: the boss neither added a shot nor removed a filler. Both
    // ends belong to the range, hence the 1.
    EXPECT_EQ(Shots().size(), Def::END_EMAGIC_BWORK - Def::START_EMAGIC_BWORK + 1u);
}

TEST_F(BossEarly, TheVagulionFiresFiveBatsAVolleyWhiteOnHard) {
    for (int difficulty : {GAME::DF_NORMAL, GAME::DF_HARD}) {
        PlayerLib::SetDifficult(difficulty);
        // Takes away the bats and the boss of the difficulty before, so that the count of shots
        // starts at none.
        pool().Clear();
        CBChrWork* boss = Boss(ROW_VAGULION);
        boss->m_nActMode = 1;
        boss->m_nWork2 = 100;
        boss->m_nVect = 180;
        std::vector<int> ticks;
        for (int t = 1; t <= 64; t++) {
            // Only the boss is stepped, so bats already made stay in their slots and a higher
            // count after one tick means a bat was made in that tick.
            const size_t before = Shots().size();
            Run(boss, 1);
            if (Shots().size() > before) ticks.push_back(t);
        }
        EXPECT_EQ(ticks, (std::vector<int>{20, 25, 30, 35, 40}));
        for (CBChrWork* bat : Shots()) {
            EXPECT_EQ(bat->m_nPrmNo, 15);
            EXPECT_GE(bat->m_nVect, 165);  // the face's heading, 180, give or take 15
            // From 165 to 194 is thirty whole degrees, so the upper end is one short of a full 15.
            EXPECT_LE(bat->m_nVect, 194);
            const bool hard = difficulty == GAME::DF_HARD;
            // The white bat keeps row 15. What hard difficulty changes is the battle parameter and
            // the picture height.
            EXPECT_EQ(bat->m_nBtlPrm, hard ? GAME::BTLPRM_WHITE_BAT : 2);
            EXPECT_EQ(bat->m_nChrH, hard ? 153 : 27);
        }
        EXPECT_EQ(boss->m_nActMode, 2);
    }
}

// One opening lasts 96 ticks, 48 up to the burst and 48 after it. The second round checks that the
// boss falls back into the same rest and opening.
TEST_F(BossEarly, TheHoneycombLetsEightBeesOutAtTheMiddleOfEachOpening) {
    CBChrWork* boss = Boss(ROW_HONEYCOMB, 135, -110, 180);
    EXPECT_EQ(RunPhase(boss), 50);  // drifts in
    EXPECT_EQ(boss->m_nSpeed, 0);
    for (int opening = 0; opening < 2; opening++) {
        EXPECT_EQ(RunPhase(boss), 60) << opening;  // rests
        // The bees come in tick 48 exactly, so 47 ticks must still show none.
        Run(boss, 47);
        EXPECT_TRUE(Shots().empty());
        Run(boss, 1);
        std::vector<int> headings;
        for (CBChrWork* bee : Shots(ROW_BEE)) headings.push_back(bee->m_nVect);
        // Shots come in slot order, so this also fixes the order in which the bees are made. The
        // headings are 30 degrees apart, with none at 180, 330, 0 or 30.
        EXPECT_EQ(headings, (std::vector<int>{210, 240, 270, 300, 60, 90, 120, 150})) << opening;
        EXPECT_EQ(boss->m_nChrV, CBChrWork::MONS129_ANIM[48]);
        EXPECT_EQ(RunPhase(boss), 48);
        EXPECT_EQ(boss->m_nChrV, CBChrWork::MONS129_ANIM[95]);  // the last shown stays
        // The bees are never stepped here and would stay, and the next round expects no shots
        // before its own burst.
        for (CBChrWork* bee : Shots()) bee->Delete();
    }
}

// The burst is called directly, without the phases before it. With 3 slots free the bees at 210,
// 240 and 270 are made and the other five are dropped.
TEST_F(BossEarly, TheBeeBurstMakesOnlyTheBeesThatFit) {
    struct Case {
        int free, bees;
        int difficulty, row;
    };
    const Case cases[] = {
        // free bees difficulty        row
        {0,    0,   GAME::DF_NORMAL,  ROW_BEE},
        {1,    1,   GAME::DF_NORMAL,  ROW_BEE},
        {3,    3,   GAME::DF_NORMAL,  ROW_BEE},
        {8,    8,   GAME::DF_NORMAL,  ROW_BEE},
        {20,   8,   GAME::DF_NORMAL,  ROW_BEE},
        {3,    3,   GAME::DF_HARD,    ROW_KILLER_BEE},
        {20,   8,   GAME::DF_HARD,    ROW_KILLER_BEE},
    };
    for (const Case& c : cases) {
        PlayerLib::SetDifficult(c.difficulty);
        pool().Clear();
        // The fillers are of another row than the bees, so they take up slots without being
        // counted below.
        FillShots(c.free);
        CBChrWork* boss = Boss(ROW_HONEYCOMB, 135, 40, 180);
        boss->CreateHonet(pool());
        const auto bees = Shots(c.row);
        ASSERT_EQ(static_cast<int>(bees.size()), c.bees) << c.free;
        const int first[] = {210, 240, 270};  // the first headings of the list come first
        for (int i = 0; i < c.bees && i < 3; i++) EXPECT_EQ(bees[i]->m_nVect, first[i]) << c.free;
    }
}

// The ball in the middle follows the boss's own heading, and hard difficulty adds one 20 degrees
// to either side: 135 gives 135, 155 and 115, in that order.
TEST_F(BossEarly, CrysisPlasmaBallsByDifficulty) {
    struct Case {
        int row, difficulty;
        std::vector<int> headings;
    };
    const Case cases[] = {
        // row            difficulty       headings
        {ROW_CRYSIS,       GAME::DF_NORMAL, {135}},
        {ROW_CRYSIS,       GAME::DF_HARD,   {135, 155, 115}},
        {ROW_CRYSIS_RIGHT, GAME::DF_HARD,   {225, 245, 205}},
        {ROW_CRYSIS_RIGHT, GAME::DF_NORMAL, {225}},
    };
    for (const Case& c : cases) {
        PlayerLib::SetDifficult(c.difficulty);
        Tick(3);  // past the sound's retrigger guard
        pool().Clear();
        // The sounds are counted from this trace, so those of the case before must not be in it.
        platform.trace.Clear();
        const int heading = c.row == ROW_CRYSIS ? 135 : 225;
        CBChrWork* boss = Boss(c.row, 100, 60, heading);
        EXPECT_EQ(RunPhase(boss), 40);  // glides in
        // The balls appear 20 ticks after the glide ends, so 19 ticks must pass without a shot.
        Run(boss, 19);
        EXPECT_TRUE(Shots().empty());
        Run(boss, 1);
        std::vector<int> headings;
        for (CBChrWork* ball : Shots(ROW_PLASMA)) {
            headings.push_back(ball->m_nVect);
            EXPECT_EQ(ball->m_pParent, boss);
            // The balls start on a ring of 28 pixels around the boss. Its position is cut to whole
            // pixels first, so measuring from the exact position would miss by up to a pixel on
            // either axis.
            EXPECT_NEAR(Distance(*ball, std::trunc(boss->m_nXPos), std::trunc(boss->m_nYPos)), 28, 1e-6);
        }
        EXPECT_EQ(headings, c.headings) << c.row;
        EXPECT_EQ(boss->m_nChrV, 1);
        // One sound for the volley, even when it holds three balls.
        EXPECT_EQ(Sounds(Def::SE_BIG_SHOT), 1);
    }
}

TEST_F(BossEarly, CrysisMouthOpensHoldsAndCloses) {
    CBChrWork* boss = Boss(ROW_CRYSIS);
    boss->m_nActMode = 1;
    std::vector<int> patterns;
    for (int t = 1; t <= 120; t++) {
        Run(boss, 1);
        // A pattern is noted only when it differs from the last one, so the list gives the order
        // of the pictures and says nothing of how long they are shown.
        if (patterns.empty() || patterns.back() != boss->m_nChrV) patterns.push_back(boss->m_nChrV);
    }
    EXPECT_EQ(patterns, (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1, 0}));
    EXPECT_EQ(boss->m_nActMode, 2);
}

// Even ticks shoot from one side and odd ticks from the other. The two ranges mirror each other
// about the boss's heading: 360 - 254 is 106 and 360 - 195 is 165.
TEST_F(BossEarly, CrysisSideShotsCurlFromAlternateSides) {
    CBChrWork* boss = Boss(ROW_CRYSIS, 100, 60, 135);
    boss->m_nActMode = 2;
    int made = 0;
    for (int t = 1; t <= 90; t++) {
        const size_t before = Shots().size();
        Run(boss, 1);
        const auto shots = Shots(ROW_TURN_SHOT);
        if (shots.size() == before) continue;
        made++;
        // Nothing is freed during the burst, so the highest live slot holds the newest shot.
        const CBChrWork* shot = shots.back();
        const int off = Wrap(shot->m_nVect - 135);
        if (t % 2 == 0) {
            EXPECT_EQ(shot->m_nWork1, 0) << t;
            EXPECT_GE(off, 195) << t;
            EXPECT_LE(off, 254) << t;
        } else {
            EXPECT_EQ(shot->m_nWork1, 1) << t;
            EXPECT_GE(off, 106) << t;
            EXPECT_LE(off, 165) << t;
        }
        EXPECT_GE(shot->m_nWork2, -1);
        EXPECT_LE(shot->m_nWork2, 1);
        // Three steps out: two of every enemy shot and one of its own.
        EXPECT_NEAR(Distance(*shot, 100, 60), 3 * shot->m_nSpeed, 1e-6);
    }
    EXPECT_EQ(made, 50);
    EXPECT_EQ(boss->m_nActMode, 3);
    // A full range: no shot and no error; the burst goes on.
    FillShots(0);
    // Phase 3 must lead back to phase 1 even though no shot can be made on the way.
    Run(boss, 91);
    EXPECT_EQ(boss->m_nActMode, 1);
}

class PlasmaBall : public BossEarly {
protected:
    // A ball already floating, at (x, y), heading down at full speed.
    CBChrWork* Floating(CBChrWork* parent, double x, double y) {
        // Sets by hand what 48 ticks of growing would leave, a hit size of 8, and what speeding up
        // leads to, 1.2. The parent is needed as well, because the ball goes when its Crysis is
        // dead.
        CBChrWork* ball = pool().CreateWork(Def::BSEARCH_EMAGIC, ROW_PLASMA, x, y, 180);
        ball->m_pParent = parent;
        ball->m_nActMode = 1;
        ball->m_nSpeed = 1.2;
        ball->m_fHitSize = 8;
        return ball;
    }
};

// In 48 ticks there are six whole spans of 7, so the hit size grows from 2 to 8.
TEST_F(PlasmaBall, GrowsInPlaceThenFloats) {
    CBChrWork* boss = Boss(ROW_CRYSIS);
    boss->CreateCrysisPlasma(pool(), 180);
    CBChrWork* ball = Shots(ROW_PLASMA).at(0);
    const double x = ball->m_nXPos, y = ball->m_nYPos;
    EXPECT_EQ(RunPhase(ball), 48);
    EXPECT_EQ(ball->m_fHitSize, 2 + 6);  // one pixel each 7 ticks
    EXPECT_EQ(ball->m_nXPos, x);
    EXPECT_EQ(ball->m_nYPos, y);
    EXPECT_EQ(ball->m_nSpeed, 0);
    Run(ball, 1);
    EXPECT_EQ(ball->m_nChrV, 24);
    // The ball starts from rest, so its first floating tick covers just 0.1 and not the full 1.2.
    EXPECT_NEAR(ball->m_nYPos, y + 0.1, 1e-9);
}

TEST_F(PlasmaBall, TheShieldHoldsItBackForThatTickOnly) {
    CBChrWork* boss = Boss(ROW_CRYSIS);
    CBChrWork* ball = Floating(boss, 135, 40);
    // The order covers a block after a free tick, two blocks in a row and a free tick after each.
    // The ball clears the flag in its own step, so the shield has to set it again to hold the ball
    // another tick.
    const bool blocked[] = {false, true, false, true, true, false};
    for (bool b : blocked) {
        if (b) ball->SetFlag(Def::BCHR_SHIELD_HIT);
        const double y = ball->m_nYPos;
        Run(ball, 1);
        EXPECT_EQ(ball->m_nYPos == y, b);
        EXPECT_FALSE(ball->GetFlag(Def::BCHR_SHIELD_HIT));
    }
}

TEST_F(PlasmaBall, ExplodesOnThePartyWhateverItsHitPoints) {
    PlayerLib::SetDifficult(GAME::DF_NORMAL);
    CBChrWork* boss = Boss(ROW_CRYSIS);
    CBChrWork* ball = Floating(boss, PARTY_X, 0);
    // 33.2 less a step of 1.2 leaves 32, which does not yet count as a hit; the second step leaves
    // 30.8 and does.
    ball->m_nYPos = PARTY_Y - 33.2;  // 32 away after its step: just out of reach
    // Plenty of hit points, so that the loss shows as exactly 40.
    sys().m_nPlayerHP = sys().m_nPlayerMaxHP = 1000;
    const int hp = sys().m_nPlayerHP;
    Run(ball, 1);
    EXPECT_TRUE(ball->IsUse());
    Run(ball, 1);
    EXPECT_FALSE(ball->IsUse());
    EXPECT_EQ(sys().m_nPlayerHP, hp - 40);
}

TEST_F(PlasmaBall, GoesWithItsCrysis) {
    CBChrWork* boss = Boss(ROW_CRYSIS);
    CBChrWork* ball = Floating(boss, 135, 40);
    Run(ball, 1);
    ASSERT_TRUE(ball->IsUse());
    // The boss is dead but still holds its slot, so the ball has to look at its hit points and not
    // just at whether the slot is in use.
    boss->m_nHP = 0;
    Run(ball, 1);
    EXPECT_FALSE(ball->IsUse());
    EXPECT_EQ(Sounds(Def::SE_EXPL), 1);
}

TEST_F(PlasmaBall, AFullRangeMakesNoBallAndChangesNothing) {
    FillShots(0);
    CBChrWork* boss = Boss(ROW_CRYSIS);
    boss->CreateCrysisPlasma(pool(), 180);
    EXPECT_TRUE(Shots(ROW_PLASMA).empty());
    // A ball that could not be made must not leave its parent link in a slot that belongs to
    // another shot.
    for (CBChrWork* shot : Shots()) EXPECT_EQ(shot->m_pParent, nullptr);
}

class FlyingDisk : public BossEarly {
protected:
    CBChrWork* Disk() {
        // 177 is 250 x sin 45 rounded, so the disk starts up and to the left in line with angle
        // 315 and radius 250, heading inward at 135.
        CBChrWork* disk = Boss(ROW_DISK, 135 - 177, 140 - 177, 135);
        disk->m_nWork1 = 315;
        disk->m_nWork2 = 250;
        return disk;
    }
    // The iron balls live in the enemy range, where Shots does not look. The disk is in that range
    // too, so the row decides.
    std::vector<CBChrWork*> Balls() {
        std::vector<CBChrWork*> found;
        for (int i : LiveSlots(Def::START_ENEMY_BWORK, Def::END_ENEMY_BWORK)) {
            const int row = pool().Get(i)->m_nPrmNo;
            if (row == ROW_IRON || row == ROW_IRON_HARD) found.push_back(pool().Get(i));
        }
        return found;
    }
};

// A ball drops every 10 ticks while the disk turns 20 degrees. That would give 18 in the 180 ticks
// of the circle, but it stops at 16.
TEST_F(FlyingDisk, CirclesThePartyStrewingSixteenBallsByDifficulty) {
    for (int difficulty : {GAME::DF_NORMAL, GAME::DF_HARD}) {
        PlayerLib::SetDifficult(difficulty);
        pool().Clear();
        CBChrWork* disk = Disk();
        EXPECT_EQ(RunPhase(disk), 70);
        EXPECT_NEAR(disk->m_nWork2, 103, 0.5);
        EXPECT_NEAR(Distance(*disk, PARTY_X, PARTY_Y), disk->m_nWork2, 1e-6);
        EXPECT_EQ(RunPhase(disk), 180);
        const auto balls = Balls();
        ASSERT_EQ(balls.size(), 16u);
        for (size_t i = 0; i < balls.size(); i++) {
            const CBChrWork* ball = balls[i];
            EXPECT_EQ(ball->m_nPrmNo, difficulty == GAME::DF_HARD ? ROW_IRON_HARD : ROW_IRON);
            EXPECT_EQ(ball->m_pParent, disk);
            // 20 degrees apart, each facing the party centre from the circle.
            EXPECT_EQ(ball->m_nVect, Wrap(315 + 20 * static_cast<int>(i + 1) + 180)) << i;
            EXPECT_NEAR(Distance(*ball, PARTY_X, PARTY_Y), 103, 1.5) << i;
        }
    }
}

TEST_F(FlyingDisk, ItsBallsGoWithIt) {
    CBChrWork* disk = Disk();
    // 70 ticks to come in and 100 on the circle, at one ball every 10 ticks, make ten.
    Run(disk, 70 + 100);
    const auto balls = Balls();
    ASSERT_EQ(balls.size(), 10u);
    for (CBChrWork* ball : balls) Run(ball, 1);
    for (CBChrWork* ball : balls) EXPECT_TRUE(ball->IsUse());
    disk->DeadEnemy();
    // Counted after the disk's death, so that effects from the disk itself are not taken for those
    // of the balls.
    const size_t effects = LiveSlots(Def::START_EFFECT_BWORK, Def::END_EFFECT_BWORK).size();
    for (CBChrWork* ball : balls) Run(ball, 1);
    EXPECT_TRUE(Balls().empty());
    // An explosion each.
    EXPECT_EQ(LiveSlots(Def::START_EFFECT_BWORK, Def::END_EFFECT_BWORK).size(), effects + balls.size());
}

// The ball faces the disk's angle + 180, here straight down at the party centre. It lies still for
// 120 ticks before it rolls.
TEST_F(FlyingDisk, ABallLiesThenRollsAtThePartyCentre) {
    CBChrWork* disk = Disk();
    disk->m_nXPos = PARTY_X;
    disk->m_nYPos = PARTY_Y - 100;
    disk->m_nWork1 = 0;
    disk->CreateIron(pool());
    CBChrWork* ball = Balls().at(0);
    EXPECT_EQ(ball->m_nVect, 180);
    EXPECT_EQ(RunPhase(ball), 120);
    EXPECT_EQ(ball->m_nYPos, PARTY_Y - 100);
    // The top speed is reached after 15 ticks. The ball has then covered about 39 of the 100
    // pixels by tick 20, and the 40 ticks below are ample for the rest at 3 a tick.
    Run(ball, 20);
    EXPECT_EQ(ball->m_nSpeed, 3);  // 0.2 more a tick, no more than 3
    EXPECT_NEAR(ball->m_nXPos, PARTY_X, 1e-9);
    sys().m_nPlayerHP = sys().m_nPlayerMaxHP = 1000;
    const int hp = sys().m_nPlayerHP;
    Run(ball, 40);
    EXPECT_FALSE(ball->IsUse());  // it struck the party
    EXPECT_LT(sys().m_nPlayerHP, hp);
}

TEST_F(FlyingDisk, AFullEnemyRangeMakesNoBall) {
    CBChrWork* disk = Disk();
    // The disk is made first, because it needs a slot in this same range.
    for (int i = Def::START_ENEMY_BWORK; i <= Def::END_ENEMY_BWORK; i++)
        if (!pool().Get(i)->IsUse()) pool().NewChr(i, PLAIN_ROW);
    disk->CreateIron(pool());
    EXPECT_TRUE(Balls().empty());
}

TEST_F(FlyingDisk, SpraysTheFieldThenPausesAndCirclesAgain) {
    CBChrWork* disk = Disk();
    disk->m_nWork2 = 103;
    disk->m_nActMode = 3;
    // The shots are not stepped, so they all stay to be counted: in 100 ticks 25, 12 and 40, which
    // is 77 in all.
    EXPECT_EQ(RunPhase(disk), 100);
    // Each 4th count a bullet, each 8th a fast one, two turning shots in every five counts.
    EXPECT_EQ(Shots(47).size(), 25u);
    EXPECT_EQ(Shots(51).size(), 12u);
    const auto turning = Shots(ROW_TURN_SHOT);
    EXPECT_EQ(turning.size(), 40u);
    int counter = 0;
    // The turning shots must split evenly between the two ways of curling, 20 of each.
    for (CBChrWork* shot : turning) counter += shot->m_nWork1 == 1;
    EXPECT_EQ(counter, 20);
    EXPECT_EQ(RunPhase(disk), 50);
    EXPECT_EQ(disk->m_nActMode, 1);
}

}  // namespace
