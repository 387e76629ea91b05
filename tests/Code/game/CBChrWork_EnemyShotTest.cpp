/*
 * Drives enemy shots and the spawners that make them through the pool one tick at a time, and
 * checks when they are dropped, how they turn, what they exchange with party shots and what they
 * leave behind. A test places its actor by data row, overwrites speed or work fields before the
 * first tick where a case needs it, then steps and reads the same slot again. Tick numbers count
 * from the first step after placing. The table loops clear the pool before each case, because a
 * leftover shot could meet the next one or take a slot it needs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "PlayerLib.h"
#include "base/Calc3D.h"

namespace {

class EnemyShots : public EnemyFixture {
protected:
    // Pass drawn as false for a shot parked far off the field. One that was never drawn does not
    // count as outside, so it is not dropped while its turning is being measured.
    CBChrWork* Shot(int row, double x, double y, int vect, bool drawn = true) {
        return Spawn(Def::BSEARCH_EMAGIC, row, x, y, vect, drawn);
    }
    // The heading after each of `ticks` ticks.
    std::vector<int> Headings(CBChrWork* shot, int ticks) {
        // The heading is read after the tick, so found[0] belongs to tick 1. Nothing here tests
        // IsUse, so the caller has to place the shot where it lives through all the ticks.
        std::vector<int> found;
        for (int tick = 0; tick < ticks; tick++) {
            Step(false);
            found.push_back(shot->m_nVect);
        }
        return found;
    }
};

// The drop tick follows from the count and how fast it runs. The bee needs a count above 24 and
// gains two a tick, so it reaches 26 on tick 13; the straight bullet gains one and passes 5 on
// tick 6. The braking shot spends 20 + 24 = 44 ticks in its first two phases and goes on the next.
TEST_F(EnemyShots, ShotsBornOutsideHaveAGraceBeforeTheyAreDropped) {
    struct Case {
        const char* name;
        int row;
        int droppedOnTick;
    };
    const Case cases[] = {
        // name                  row dropped on tick
        {"straight bullet",      47, 6},   // count above 5
        {"Patara shot",          13, 3},   // count above 5, two a tick
        {"boss bat",             15, 6},   // count above 10, two a tick
        {"asteroid",             19, 20},  // count 20
        {"floating block",       21, 20},
        {"turning shot",         33, 21},  // count above 20
        {"bee",                  39, 13},  // count above 24, two a tick
        {"braking shot",         82, 45},  // only once braked (20) and aimed (24)
    };
    for (const Case& c : cases) {
        pool().Clear();
        // Far up and left, heading away, so homing cannot bring it in in time.
        CBChrWork* shot = Shot(c.row, -400, -400, 315);
        EXPECT_EQ(StepUntilGone(shot, 100), c.droppedOnTick) << c.name;
        EXPECT_TRUE(LiveSlots(Def::START_EFFECT_BWORK, Def::END_EFFECT_BWORK).empty()) << c.name;  // no explosion
    }
}

TEST_F(EnemyShots, HomingShotsFlyStraightThenTurnByTheirRate) {
    struct Case {
        const char* name;
        int row;
        int firstTurn, rate;         // first tick it turns, degrees a tick
        // Rows that leave these two out get 0, which the loop below takes as a single rate for the
        // whole run.
        int fastFrom = 0, fast = 0;  // a sharper rate from that tick on
    };
    const Case cases[] = {
        {"Patara shot", 13, 8,  5},
        {"boss bat",    15, 18, 7},
        {"bee",         39, 1,  5, 13, 10},
    };
    for (const Case& c : cases) {
        pool().Clear();
        // Straight above the targets, heading up: every turn is a full clockwise step.
        CBChrWork* shot = Shot(c.row, GAME::JK_CENTER_X, -2000, 0, false);
        // Standing still keeps the target straight below, so the bearing it turns toward does not
        // shift during the run.
        shot->m_nSpeed = 0;
        const std::vector<int> headings = Headings(shot, 24);  // the bee faces its target after 24
        int expected = 0;
        for (int tick = 1; tick <= 24; tick++) {
            // For the bee, 12 ticks at 5 degrees give 60 and ticks 13 to 24 at 10 add 120, which
            // makes 180, straight down at the target. A longer run would need an expected value
            // that stops there.
            if (tick >= c.firstTurn) expected += c.fast && tick >= c.fastFrom ? c.fast : c.rate;
            EXPECT_EQ(headings[tick - 1], expected) << c.name << " tick " << tick;
        }
    }
}

TEST_F(EnemyShots, TheBossBatHomesOnTheEnemyCentreAndThePataraShotOnTheParty) {
    // Due right of the point between the two centres, heading left, standing still:
    // the enemy centre lies a little above its course, the party centre below.
    struct Case {
        const char* name;
        int row, ticks;
        // Headings grow clockwise and 270 points left, so a turn upward gives a heading above 270.
        bool turnsUp;
    };
    const Case cases[] = {
        {"boss bat",    15, 18, true},
        {"Patara shot", 13, 8,  false},
    };
    for (const Case& c : cases) {
        pool().Clear();
        CBChrWork* shot = Shot(c.row, 200, 147, 270);
        shot->m_nSpeed = 0;
        const std::vector<int> headings = Headings(shot, c.ticks);
        // The ticks column is the first turning tick from the test above. The entry before it must
        // still be the starting heading, and the entry at it shows the side chosen.
        EXPECT_EQ(headings[c.ticks - 2], 270) << c.name;
        EXPECT_EQ(headings[c.ticks - 1] > 270, c.turnsUp) << c.name;
    }
}

TEST_F(EnemyShots, TurningShotsTurnInFourStagesAndThenBySteadyDrift) {
    struct Case {
        int work1, work2;
        std::vector<int> turns;  // turn a tick at counts 1-9, 10-19, 20-22, 23-39, 40 on (clockwise +)
    };
    // Each turn is the stage's base of 2, 6, 4, 2 or 0 plus work 2, with the sign flipped when
    // work 1 is 1. For work 1 = 1 and work 2 = -1 the first stage gives -(2 - 1) = -1 and the last
    // gives -(0 - 1) = 1.
    const Case cases[] = {
        // w1 w2   turns
        {0,  0,  {2, 6, 4, 2, 0}},
        {0,  1,  {3, 7, 5, 3, 1}},
        {1,  0,  {-2, -6, -4, -2, 0}},
        {1,  -1, {-1, -5, -3, -1, 1}},  // the drift outlasts the turn and reverses it
    };
    // The last count of each stage, inclusive. The final entry equals the length of the run, so
    // the stage index cannot pass the end of the table.
    const int stageEnds[] = {9, 19, 22, 39, 60};
    for (const Case& c : cases) {
        pool().Clear();
        // Never drawn, because a drawn one outside the field is dropped on tick 21 and this run
        // needs 60.
        CBChrWork* shot = Shot(33, 3000, 3000, 180, false);
        shot->m_nWork1 = c.work1;
        shot->m_nWork2 = c.work2;
        const std::vector<int> headings = Headings(shot, 60);
        int previous = 180, stage = 0;
        for (int count = 1; count <= 60; count++) {
            while (count > stageEnds[stage]) stage++;
            // Brings the difference into -180 to 179 so that passing 360 does not look like a huge
            // turn. From 358 to 4 the difference is -354; adding 540 gives 186, and taking off 180
            // leaves 6.
            const int turn = ((headings[count - 1] - previous) % 360 + 540) % 360 - 180;
            EXPECT_EQ(turn, c.turns[stage]) << "w1 " << c.work1 << " w2 " << c.work2 << " count " << count;
            EXPECT_GE(headings[count - 1], 0);
            EXPECT_LT(headings[count - 1], 360);
            previous = headings[count - 1];
        }
    }
}

TEST_F(EnemyShots, TheTurningShotHitsThePartyButNeverMeetsPartyShotsItself) {
    CBChrWork* shot = Shot(33, GAME::JK_CENTER_X, GAME::JK_CENTER_Y - 60, 180);
    CBChrWork* partyShot = Make(Def::BSEARCH_PMAGIC, shot->GetXPos(), shot->GetYPos(), 5, 1, 20);
    Step();
    EXPECT_EQ(partyShot->m_nHP, 5);
    EXPECT_TRUE(shot->IsUse());
    // The party shot has to go before the turning shot runs on, so that the damage counted below
    // comes from the party being hit alone.
    partyShot->Delete();
    EXPECT_GT(StepUntilGone(shot, 40), 0);
    // The strength is read from the slot after the shot has left it, so this relies on freeing a
    // slot leaving that field as it was.
    EXPECT_EQ(PartyDamage(), shot->m_nStr);
}

TEST_F(EnemyShots, TheBrakingShotSlowsAimsAtThePartyAndSpeedsAway) {
    CBChrWork* shot = Shot(82, 40, 40, 90);
    const double start = shot->m_nSpeed;
    for (int tick = 0; tick < 20; tick++) Step();
    EXPECT_EQ(shot->m_nActMode, 1);
    // Twenty ticks of braking leave about 29 percent of the starting speed, since 0.94 to the
    // power 20 is roughly 0.29.
    EXPECT_NEAR(shot->m_nSpeed, start * std::pow(0.94, 20), 1e-9);
    for (int tick = 0; tick < 24; tick++) Step();
    EXPECT_EQ(shot->m_nActMode, 2);
    // Turned onto the party centre.
    EXPECT_NEAR(shot->m_nVect, shot->GetPosVect(GAME::JK_CENTER_X, GAME::JK_CENTER_Y), 1);
    double speed = shot->m_nSpeed;
    while (shot->IsUse() && speed < 10) {
        Step();
        EXPECT_NEAR(shot->m_nSpeed, speed * 1.05, 1e-9);
        speed = shot->m_nSpeed;
    }
    // The loop stops at the first speed of 10 or more, and one step multiplies by 1.05, so the
    // last value stays below 10 * 1.05.
    EXPECT_LT(speed, 10.5);
}

TEST_F(EnemyShots, AFloatingBlockStopsEveryPartyShotAndLosesNothing) {
    struct Case {
        int strength, hp;
        bool shield;
        int hpAfter;  // the block's strength is 999
    };
    // The party shot loses the block's 999 and stops at 0, so 1200 leaves 201 while 999 and 1 both
    // leave 0. Its own strength plays no part.
    const Case cases[] = {
        // str  hp    shield hp after
        {1,     1,    false, 0},
        {50,    200,  false, 0},
        {5000,  999,  false, 0},
        {5000,  1200, false, 201},
        {50,    400,  true,  400},  // the shield meets it without loss
    };
    for (const Case& c : cases) {
        pool().Clear();
        // The previous case played the same sound. Waiting out its retrigger guard and clearing
        // the trace lets each case count exactly one.
        Tick(3);
        platform.trace.Clear();
        CBChrWork* block = Shot(21, 100, 100, GAME::ENEMY_MOVE_VECT);
        const int blockHP = block->m_nHP;
        EXPECT_EQ(block->m_nStr, 999);
        CBChrWork* partyShot = Make(Def::BSEARCH_PMAGIC, 100, 100, c.hp, c.strength, 4);
        // The meeting is tested by a direct call, so one collision alone accounts for the loss,
        // the flag and the sound.
        EXPECT_EQ(partyShot->CheckHitEnemy(pool(), c.shield), block);
        EXPECT_EQ(partyShot->m_nHP, c.hpAfter) << c.strength;
        EXPECT_EQ(block->m_nHP, blockHP) << c.strength;
        EXPECT_EQ(block->GetFlag(Def::BCHR_SHIELD_HIT), c.shield) << c.strength;
        EXPECT_EQ(Sounds(Def::SE_MUTEKI), 1) << c.strength;
        Step();
        EXPECT_TRUE(block->IsUse());
    }
}

TEST_F(EnemyShots, AStraightBulletExchangesDamageWithAPartyShotItMeets) {
    CBChrWork* bullet = Shot(47, 100, 100, 180);
    const int strength = bullet->m_nStr;
    // Placed one step ahead, where the bullet stands once it has moved down by its speed, so that
    // the two meet within the first tick.
    CBChrWork* partyShot = Make(Def::BSEARCH_PMAGIC, 100, 100 + bullet->m_nSpeed, 100, 1000, 2);
    Step();
    EXPECT_FALSE(bullet->IsUse());                   // exploded in its own test
    EXPECT_EQ(partyShot->m_nHP, 100 - strength);
    EXPECT_EQ(PartyDamage(), 0);
}

TEST_F(EnemyShots, AsteroidFieldsFillA300PixelLineAcrossTheirCourse) {
    struct Case {
        const char* name;
        int row;
        bool hard;
        // The line lies at right angles to the course: 135 - 45 = 90 and 225 - 135 = 90.
        int vect, along;  // the asteroids' heading; the line's direction
        size_t asteroids;  // in 80 ticks
    };
    const Case cases[] = {
        {"front",         18, false, 135, 45,  10},
        {"front, hard",   18, true,  135, 45,  20},
        {"right",         68, false, 225, 135, 10},
        {"right, hard",   68, true,  225, 135, 20},
    };
    for (const Case& c : cases) {
        pool().Clear();
        PlayerLib::SetDifficult(c.hard ? GAME::DF_HARD : GAME::DF_NORMAL);
        CBChrWork* spawner = Shot(c.row, 150, 100, 0);
        std::vector<CBChrWork*> asteroids;
        for (int tick = 1; tick <= 80; tick++) {
            const std::vector<CBChrWork*> made = Step(false);
            EXPECT_EQ(made.size(), tick % (c.hard ? 4 : 8) == 0 ? 1u : 0u) << c.name << " tick " << tick;
            for (CBChrWork* a : made) {
                asteroids.push_back(a);
                EXPECT_EQ(a->m_nPrmNo, 19) << c.name;
                EXPECT_EQ(a->m_nVect, c.vect) << c.name;
                // On the line through the spawner, within 150 pixels of it.
                const double dx = a->GetXPos() - spawner->GetXPos(), dy = a->GetYPos() - spawner->GetYPos();
                // Recovers the distance along the line from x, which needs a direction whose sine
                // is not zero. At 45 degrees one pixel cut from x shifts this by about 1.41, hence
                // the 1.5 allowed below; y may be off by its own cut and by this error, about 2
                // together.
                const double o = dx / Calc3D::DegSin(c.along);
                EXPECT_NEAR(dy, -Calc3D::DegCos(c.along) * o, 2.5) << c.name;
                EXPECT_LE(std::abs(o), 150 + 1.5) << c.name;  // whole-pixel positions: x and y each cut
                a->Delete();
            }
        }
        EXPECT_EQ(asteroids.size(), c.asteroids) << c.name;
        EXPECT_TRUE(spawner->IsUse());
    }
}

TEST_F(EnemyShots, TheBlockSpawnerPutsALargeCoreInPlaceOfABlockOnVariantOne) {
    struct Case {
        const char* name;
        int variant;
        bool hard;
        int coreSpawn;  // which spawn is a core, 0 for none
    };
    const Case cases[] = {
        {"variant 0",         0, false, 0},
        {"variant 0, hard",   0, true,  0},
        {"variant 1",         1, false, 20},  // count 300
        {"variant 1, hard",   1, true,  14},  // count 210
    };
    for (const Case& c : cases) {
        pool().Clear();
        PlayerLib::SetDifficult(c.hard ? GAME::DF_HARD : GAME::DF_NORMAL);
        CBChrWork* spawner = Shot(20, 55, -50, 0);
        spawner->m_nWork1 = c.variant;
        std::vector<int> rows;
        // Spawns come 15 ticks apart, so 300 ticks give 20 of them and just reach the core on
        // normal, at 20 * 15. On hard it comes at 14 * 15 = 210. The core replaces a block, so the
        // total stays the same.
        for (int tick = 1; tick <= 20 * 15; tick++) {
            const std::vector<CBChrWork*> made = Step(false);
            EXPECT_EQ(made.size(), tick % 15 == 0 ? 1u : 0u) << c.name << " tick " << tick;
            for (CBChrWork* m : made) {
                rows.push_back(m->m_nPrmNo);
                EXPECT_EQ(m->GetXPos(), 55);
                EXPECT_EQ(m->GetYPos(), -50);
                EXPECT_EQ(m->m_nVect, GAME::ENEMY_MOVE_VECT);
                if (m->m_nPrmNo == 24) EXPECT_EQ(m->m_nChrV, 22) << c.name;
                m->Delete();
            }
        }
        ASSERT_EQ(rows.size(), 20u) << c.name;
        // Spawns are numbered from 1 here, so a coreSpawn of 0 matches none and the whole list
        // must be blocks.
        for (size_t i = 0; i < rows.size(); i++)
            EXPECT_EQ(rows[i], static_cast<int>(i + 1) == c.coreSpawn ? 24 : 21) << c.name << " spawn " << i + 1;
    }
}

TEST_F(EnemyShots, SpawnersMakeNothingWhileTheShotRangeIsFull) {
    PlayerLib::SetDifficult(GAME::DF_HARD);
    CBChrWork* blocks = Shot(20, 55, -50, 0);
    blocks->m_nWork1 = 1;
    CBChrWork* field = Shot(18, 150, 100, 0);
    // The spawners take slots in this same range, so they must be placed before it is filled.
    FillShots(0);
    // 420 ticks cover 28 block spawns and 105 asteroid spawns, and reach the hard core's count of
    // 210, so each kind of spawn comes due with no slot left.
    for (int tick = 1; tick <= 420; tick++) EXPECT_TRUE(Step(false).empty()) << tick;
    EXPECT_TRUE(blocks->IsUse());
    EXPECT_TRUE(field->IsUse());
}

}  // namespace
