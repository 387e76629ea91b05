/*
 * Plays enemies through their phases in the pool and checks movement, firing, fading, damage to
 * the party and the way they go. Orbiter and Charger put an actor where its spawn would leave it;
 * a test then sets the work fields, whose meaning differs from row to row, before the first step.
 * Step hands back what was made during that tick, and several tests free those shots at once so
 * that only the enemy's own body can reach the party. Party damage keeps adding up through a test,
 * so loops compare it with a value taken beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "GameLib.h"
#include "PlayerLib.h"
#include "base/Calc3D.h"
#include "table/CEnemyTable.h"

namespace {

class EnemyBehaviours : public EnemyFixture {
protected:
    // An orbiter as its spawn command leaves it: on its circle at angle a, heading a + 90.
    CBChrWork* Orbiter(int row, double a, double r) {
        // Angles run clockwise from straight up while y grows downward, so x takes the sine and y
        // the negated cosine. An angle of 90 gives a place to the right of the centre, heading
        // 180.
        CBChrWork* actor = SpawnEnemy(row, GAME::ENEMY_CENTER_X + Calc3D::DegSin(a) * r,
                                      GAME::ENEMY_CENTER_Y - Calc3D::DegCos(a) * r, static_cast<int>(a + 90) % 360);
        // The swing carries on from this angle and radius, so they have to agree with the position
        // given above.
        actor->m_nWork1 = a;
        actor->m_nWork2 = r;
        return actor;
    }
    // A charger 250 pixels from the enemy centre, straight above it, heading for it.
    CBChrWork* Charger(int row, double r = 250) {
        return SpawnEnemy(row, GAME::ENEMY_CENTER_X, GAME::ENEMY_CENTER_Y - r, 180);
    }
};

TEST_F(EnemyBehaviours, PataraVariantsSwingAlongTheirCircleAndShiftTheirAim) {
    struct Case {
        int variant;
        double angleAfterSwing;  // from 90
        double aim;              // the aim offset once the swing is done
        int shotVect;            // (angle + 180 + aim) cut
    };
    // Variant 1 swings from 90 to 69, and 69 + 180 + 30 = 279. Variant 3 moves half as far, to
    // 79.5, but gets the full aim offset: 79.5 + 180 + 30 = 289.5, cut to 289.
    const Case cases[] = {
        // variant angle   aim   shot
        {0,       90,     0,    270},
        {1,       69,     30,   279},  // 21 degrees counter-clockwise
        {2,       111,    -30,  261},
        {3,       79.5,   30,   289},  // half steps; the aim still reaches its limit
        {4,       100.5,  -30,  250},
    };
    for (const Case& c : cases) {
        pool().Clear();
        Tick(3);  // past the sounds' retrigger guard
        platform.trace.Clear();
        CBChrWork* patara = Orbiter(12, 90, 210 + 15 * c.variant);
        patara->m_nWork3 = c.variant;
        // The first 85 ticks cover the approach and the swing. A shot in any of them would mean
        // that the firing phase had begun too early.
        for (int tick = 0; tick < 35 + 50; tick++) EXPECT_TRUE(Step().empty()) << c.variant;
        EXPECT_DOUBLE_EQ(patara->m_nWork1, c.angleAfterSwing) << c.variant;
        EXPECT_DOUBLE_EQ(patara->m_nWork4, c.aim) << c.variant;
        // Three shots, 4 ticks apart, from the 20th tick of the firing phase.
        std::vector<int> shotTicks;
        for (int tick = 1; tick <= 72; tick++)
            for (CBChrWork* shot : Step()) {
                shotTicks.push_back(tick);
                EXPECT_EQ(shot->m_nPrmNo, 13) << c.variant;
                EXPECT_EQ(shot->m_nVect, c.shotVect) << c.variant;
                shot->Delete();  // only the dive is to reach the party
            }
        EXPECT_EQ(shotTicks, (std::vector<int>{20, 24, 28})) << c.variant;
        // The burst plays its sound once, not once for each of its three shots.
        EXPECT_EQ(Sounds(Def::SE_SHOT2), 1) << c.variant;
        // Then it dives through the centre and into the party.
        const int strength = patara->m_nStr;
        // Damage from earlier variants is still in the total, so only the difference made by this
        // dive is compared.
        const int damage = PartyDamage();
        EXPECT_GT(StepUntilGone(patara, 100), 0) << c.variant;
        EXPECT_EQ(PartyDamage() - damage, strength) << c.variant;
    }
}

TEST_F(EnemyBehaviours, AMirrorFiresBurstsOfFourAndSwingsAQuarterCircleBetweenThem) {
    CBChrWork* mirror = Orbiter(10, 315, 200);
    mirror->m_nWork3 = 1;
    struct Shot {
        int tick, vect;
        bool operator==(const Shot&) const = default;
    };
    std::vector<Shot> shots;
    std::vector<double> restingAngles;
    // The run ends before the third burst phase does: that phase starts at tick 244 and lasts to
    // 308, so a third swing never begins.
    for (int tick = 1; tick <= 290; tick++) {
        for (CBChrWork* shot : Step()) shots.push_back({tick, shot->m_nVect});
        // These are the first shots of the second and third bursts, when the swing before them is
        // over. The second burst comes at 20 + 64 + 48 + 20 = 152, and the third another 64 + 48 =
        // 112 ticks later.
        if (tick == 152 || tick == 264) restingAngles.push_back(mirror->m_nWork1);
    }
    // Approach 20 ticks; burst from the 20th tick of each 64-tick burst phase; 48-tick swings between.
    const std::vector<Shot> expected = {
        {40, 135},  {44, 135},  {48, 135},  {52, 135},   // at 315, toward the centre
        {152, 225}, {156, 225}, {160, 225}, {164, 225},  // swung clockwise to 45
        {264, 135}, {268, 135}, {272, 135}, {276, 135},  // and back
    };
    ASSERT_EQ(shots.size(), expected.size());
    for (size_t i = 0; i < shots.size(); i++) {
        EXPECT_EQ(shots[i].tick, expected[i].tick) << i;
        EXPECT_EQ(shots[i].vect, expected[i].vect) << i;
    }
    EXPECT_EQ(restingAngles, (std::vector<double>{45, 315}));
    EXPECT_TRUE(mirror->IsUse());
}

TEST_F(EnemyBehaviours, TheTutorialMirrorFiresOnlyWhenTheFirstMembersScriptPassesStepTwo) {
    CBChrWork* lead = Make(Def::BSEARCH_PLAYER, GAME::JK_CENTER_X, GAME::JK_CENTER_Y);
    CBChrWork* mirror = Orbiter(10, 315, 200);
    mirror->m_nWork3 = 1;
    // This field switches the mirror from its own burst timing to waiting on the first member's
    // counter.
    mirror->m_nWork4 = 1;
    std::vector<int> fired;
    for (int tick = 1; tick <= 200; tick++) {
        // The counter runs from 0 to 6 and so reads 2 on every seventh tick. Tick 16 falls within
        // the approach, which makes 23 the first tick to give a shot.
        lead->m_nCount = tick % 7;
        const std::vector<CBChrWork*> made = Step();
        if (!made.empty()) fired.push_back(tick);
        for (CBChrWork* shot : made) {
            EXPECT_EQ(shot->m_nPrmNo, 11);
            EXPECT_EQ(shot->m_nVect, 135);
        }
    }
    // From the end of its 20-tick approach, every tick the counter reads 2, and never otherwise.
    std::vector<int> expected;
    for (int tick = 21; tick <= 200; tick++)
        if (tick % 7 == 2) expected.push_back(tick);
    EXPECT_EQ(fired, expected);
    EXPECT_DOUBLE_EQ(mirror->m_nWork1, 315);  // it never swings
}

TEST_F(EnemyBehaviours, OnHardTheTutorialMirrorsShotIsAWhiteBatAndAFullRangeGivesNone) {
    PlayerLib::SetDifficult(GAME::DF_HARD);
    CBChrWork* lead = Make(Def::BSEARCH_PLAYER, GAME::JK_CENTER_X, GAME::JK_CENTER_Y);
    CBChrWork* mirror = Orbiter(10, 315, 200);
    mirror->m_nWork4 = 1;
    // The approach has to be over first, since the mirror ignores the counter until then.
    for (int tick = 0; tick < 20; tick++) Step();
    FillShots(0);
    lead->m_nCount = 2;
    platform.trace.Clear();
    EXPECT_TRUE(Step().empty());
    // The sound plays even though no slot was free for the shot.
    EXPECT_EQ(Sounds(Def::SE_SHOT2), 1);
    // A failed creation must not let the white bat's look and battle value land on an actor
    // already in the range, so each slot is checked for both.
    for (int i = Def::START_EMAGIC_BWORK; i <= Def::END_EMAGIC_BWORK; i++) {
        EXPECT_NE(pool().Get(i)->m_nBtlPrm, GAME::BTLPRM_WHITE_BAT) << i;  // nothing else was turned white
        EXPECT_EQ(pool().Get(i)->m_nChrH, 83) << i;
    }
    // One free slot is enough for the shot. The index must lie inside the enemy shot range just
    // checked.
    pool().Get(300)->Delete();
    Tick(3);  // past the sound's retrigger guard
    const std::vector<CBChrWork*> made = Step();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->m_nPrmNo, 11);
    EXPECT_EQ(made[0]->m_nBtlPrm, GAME::BTLPRM_WHITE_BAT);
    EXPECT_EQ(made[0]->m_nChrH, CBChrWork::IMG_WHITE_BAT);
    EXPECT_EQ(made[0]->m_fHitSize, 8 + 2);
}

TEST_F(EnemyBehaviours, FighterAFiresOneAimedShotBetweenItsTicks48And71) {
    for (bool hard : {false, true}) {
        PlayerLib::SetDifficult(hard ? GAME::DF_HARD : GAME::DF_NORMAL);
        std::set<int> ticksSeen;
        // The firing tick can take 24 values, from 48 to 71. Forty runs are enough to show several
        // of them, so a fixed moment would fail the spread test below.
        for (int n = 0; n < 40; n++) {
            pool().Clear();
            // Far off and never drawn: it neither meets the party nor counts as outside.
            CBChrWork* fighter = SpawnEnemy(hard ? 99 : 22, 900, -900, GAME::ENEMY_MOVE_VECT, false);
            std::vector<int> shotTicks;
            // Running on to tick 120, well past the last possible moment, also proves that no
            // second shot follows.
            for (int tick = 1; tick <= 120; tick++)
                for (CBChrWork* shot : Step(false)) {
                    shotTicks.push_back(tick);
                    EXPECT_EQ(shot->m_nPrmNo, hard ? 102 : 47);
                    // Aimed at the party centre from where the fighter moved to this tick.
                    EXPECT_EQ(shot->m_nVect, fighter->GetPosVect(GAME::JK_CENTER_X, GAME::JK_CENTER_Y));
                }
            ASSERT_EQ(shotTicks.size(), 1u) << n;
            EXPECT_GE(shotTicks[0], 48);
            EXPECT_LE(shotTicks[0], 71);
            ticksSeen.insert(shotTicks[0]);
        }
        EXPECT_GT(ticksSeen.size(), 5u) << "the moment is drawn at random";
    }
    // One that has left the field before its moment never fires.
    pool().Clear();
    // Drawn and outside the field, so it is dropped before tick 48, the earliest moment it could
    // fire. Eighty ticks then pass the latest moment, 71, as well.
    CBChrWork* fighter = SpawnEnemy(22, 400, 400, GAME::ENEMY_MOVE_VECT);
    int shots = 0;
    for (int tick = 1; tick <= 80; tick++) shots += static_cast<int>(Step().size());
    EXPECT_FALSE(fighter->IsUse());
    EXPECT_EQ(shots, 0);
}

TEST_F(EnemyBehaviours, ChargersWaitTheirTurnThenExplodeOnTheParty) {
    struct Case {
        const char* name;
        int row, distance, work1;
        int notBefore;  // ticks of approach, wait or fire before the charge can arrive
        int shots;
    };
    const Case cases[] = {
        // name        row  from w1 not before shots
        {"Bat",        5,   200, 0, 72,        0},
        {"Fighter-B",  26,  250, 0, 280,       4},
        {"Fighter-C",  101, 250, 1, 280,       4},
        {"Pork",       38,  250, 0, 240,       0},
        {"Pork Saute", 88,  250, 0, 240,       0},
        {"Twin Sword", 67,  250, 0, 250,       0},
        {"Tomahawk",   73,  250, 0, 70,        0},
    };
    for (const Case& c : cases) {
        pool().Clear();
        CBChrWork* enemy = Charger(c.row, c.distance);
        enemy->m_nWork1 = c.work1;
        // Taken before the run, because the enemy is gone by the time its strength is compared.
        const int strength = enemy->m_nStr;
        const int damage = PartyDamage();
        int gone = 0, shots = 0;
        // An enemy still there after 1000 ticks leaves gone at 0, which fails the check on the
        // earliest arrival.
        for (int tick = 1; tick <= 1000 && !gone; tick++) {
            for (CBChrWork* shot : Step()) {
                shots++;
                EXPECT_EQ(shot->m_nVect, 180) << c.name;  // along its own heading
                EXPECT_EQ(shot->m_nPrmNo, c.row == 101 ? 102 : 47) << c.name;
                shot->Delete();  // only the charge is to reach the party
            }
            if (!enemy->IsUse()) gone = tick;
        }
        EXPECT_GT(gone, c.notBefore) << c.name;
        EXPECT_EQ(PartyDamage() - damage, strength) << c.name;
        EXPECT_EQ(shots, c.shots) << c.name;
        // The burst where the party was hit.
        bool burst = false;
        // This has to be looked for right after the enemy went, because effects run out and free
        // their slots on their own.
        for (int i : LiveSlots(Def::START_EFFECT_BWORK, Def::END_EFFECT_BWORK))
            burst |= pool().Get(i)->m_nPrmNo == CBChrWork::PRM_PLAYER_HIT;
        EXPECT_TRUE(burst) << c.name;
    }
}

TEST_F(EnemyBehaviours, TheTutorialBatHoversForGood) {
    CBChrWork* bat = Charger(5, 200);
    // With 0 here the same row leaves its hover and charges, as in the test above. With 1 it stays
    // in mode 0 while its speed dies away toward nothing.
    bat->m_nWork1 = 1;
    for (int tick = 0; tick < 1000; tick++) Step();
    EXPECT_TRUE(bat->IsUse());
    EXPECT_EQ(bat->m_nActMode, 0);
    EXPECT_LT(bat->m_nSpeed, 0.01);
    EXPECT_EQ(PartyDamage(), 0);
}

TEST_F(EnemyBehaviours, TheSpiralBatMeetsThePartyOnlyInItsDive) {
    CBChrWork* bat = Orbiter(9, 45, 200);
    bat->m_nWork3 = 2;
    const int gone = StepUntilGone(bat, 400);
    // The dive cannot begin before these 196 ticks have passed. Touching the party while still
    // circling would have ended the bat sooner.
    EXPECT_GT(gone, 100 + 96);
    EXPECT_EQ(PartyDamage(), bat->m_nStr);
}

TEST_F(EnemyBehaviours, TheTomahawkSpeedsUpToFourInItsCharge) {
    CBChrWork* hawk = Charger(73);
    for (int tick = 0; tick < 60 + 10; tick++) Step();
    ASSERT_EQ(hawk->m_nActMode, 2);
    // Braking covers ticks 10 to 60, which is 51 factors of 0.96, and the ten ticks after that
    // leave the speed alone. That takes 5 down to about 0.62.
    EXPECT_NEAR(hawk->m_nSpeed, 5 * std::pow(0.96, 51), 1e-9);  // braked from its 10th tick
    std::vector<double> speeds;
    // From about 0.62, 17 additions of 0.2 pass 4, so 20 ticks show both the climb and the steady
    // speed after it.
    for (int tick = 0; tick < 20; tick++) {
        Step();
        speeds.push_back(hawk->m_nSpeed);
    }
    for (size_t i = 1; i < speeds.size(); i++) {
        // The step is added whenever the speed is still below 4, with no cut at the limit. The top
        // speed therefore lies between 4 and 4.2 and then holds.
        if (speeds[i - 1] < 4)
            EXPECT_NEAR(speeds[i] - speeds[i - 1], 0.2, 1e-9) << i;
        else
            EXPECT_EQ(speeds[i], speeds[i - 1]) << i;
    }
    EXPECT_GE(speeds.back(), 4);
    EXPECT_LT(speeds.back(), 4.2);
}

TEST_F(EnemyBehaviours, AShieldHitHoldsAChargeForOneTick) {
    struct Case {
        const char* name;
        int row, ticksToCharge;
    };
    // Each sum is the length of the phases before the charge plus one tick, so the enemy is
    // already charging when the flag is set.
    const Case cases[] = {
        {"Pork",       38, 240 + 1},
        {"Twin Sword", 67, 220 + 30 + 1},
        {"Tomahawk",   73, 60 + 10 + 1},
    };
    for (const Case& c : cases) {
        pool().Clear();
        CBChrWork* enemy = Charger(c.row, 200);
        for (int tick = 0; tick < c.ticksToCharge; tick++) Step();
        const double x = enemy->GetXPos(), y = enemy->GetYPos();
        ASSERT_GT(y, GAME::ENEMY_CENTER_Y - 200) << c.name;  // it has been moving in
        // Set by hand in place of a real shield. The behaviour must clear the flag as it skips its
        // move; if the flag stayed, the enemy would be held on every later tick too.
        enemy->SetFlag(Def::BCHR_SHIELD_HIT);
        Step();
        EXPECT_FALSE(enemy->GetFlag(Def::BCHR_SHIELD_HIT)) << c.name;
        EXPECT_EQ(enemy->GetXPos(), x) << c.name;
        EXPECT_EQ(enemy->GetYPos(), y) << c.name;
        Step();
        EXPECT_GT(enemy->GetYPos(), y) << c.name;
    }
}

TEST_F(EnemyBehaviours, CubesAndPotionCarriersCannotBeHitUntilTheirWaitInsideIsOver) {
    struct Case {
        const char* name;
        int row, wait, kind;
        bool frontLine;  // else born inside the field
        int gold;        // 500 before the gold potion
    };
    // The order of these rows matters. The gold potion from the second one stays in force, raising
    // the 500 to 750, so the HP carrier after it pays 750 as well; placed before the gold carrier,
    // it would pay 500.
    const Case cases[] = {
        {"stage cube",                     55, 12, 0,                 false, 500},
        {"potion carrier",                 74, 24, GAME::POTION_GOLD, false, 750},  // its potion comes first
        {"potion carrier, from the front", 74, 24, GAME::POTION_HP,   true,  750},
    };
    for (const Case& c : cases) {
        pool().Clear();
        const int x = c.frontLine ? CEnemyTable::GetFrontXPos(0) : 40;
        const int y = c.frontLine ? CEnemyTable::GetFrontYPos(0) : 40;
        CBChrWork* target = SpawnEnemy(c.row, x, y, GAME::ENEMY_MOVE_VECT);
        target->m_nWork1 = c.kind;
        target->m_nWork2 = c.wait;
        target->m_nAlpha = 50;
        // One HP against a strength of 1 means the first hit that counts destroys the target, so
        // hitAfter marks the end of the wait.
        target->m_nHP = 1;
        // A party shot of strength 1 kept on the target.
        CBChrWork* shot = Make(Def::BSEARCH_PMAGIC, x, y, 5, 1, 2);
        const int gold = PlayerLib::GetTotalGoldInt();
        int insideTicks = 0, hitAfter = 0;
        for (int tick = 1; tick <= 200 && !hitAfter; tick++) {
            // Counted before the step, so a tick belongs to the wait only if the target starts it
            // inside the field. Ticks spent coming in from the front line do not shorten the wait.
            if (!target->IsOutside()) insideTicks++;
            Step();
            // The shot is put back on the target after each move, so a miss can only mean that the
            // target cannot be hit yet.
            shot->SetPos(target->GetXPos(), target->GetYPos());
            if (shot->CheckHitEnemy(pool())) hitAfter = insideTicks;
        }
        EXPECT_EQ(hitAfter, c.wait) << c.name;
        EXPECT_FALSE(target->IsUse()) << c.name;  // one shot destroys it
        EXPECT_EQ(PlayerLib::GetTotalGoldInt() - gold, c.gold) << c.name;
    }
    EXPECT_TRUE(GameLib::IsGoldItem());
    EXPECT_TRUE(PlayerLib::GetFlag(10));  // stage 0's cube
}

TEST_F(EnemyBehaviours, ACarrierFadesInOnceHittableAndLeavesWithoutAnExplosion) {
    CBChrWork* carrier = SpawnEnemy(74, 100, 100, GAME::ENEMY_MOVE_VECT);
    carrier->m_nWork2 = 24;
    carrier->m_nAlpha = 50;
    std::vector<int> alphas;
    for (int tick = 1; tick <= 30; tick++) {
        Step();
        alphas.push_back(carrier->m_nAlpha);
    }
    // Index 22 is tick 23. The alpha holds at its starting 50 through tick 24, the end of the
    // wait, then gains 10 a tick from tick 25, reaches 100 on tick 29 and stays there.
    EXPECT_EQ(std::vector<int>(alphas.begin() + 22, alphas.end()), (std::vector<int>{50, 50, 60, 70, 80, 90, 100, 100}));
    EXPECT_GT(StepUntilGone(carrier, 200), 0);
    EXPECT_TRUE(LiveSlots(Def::START_EFFECT_BWORK, Def::END_EFFECT_BWORK).empty());
    // An empty effect range and no kill line together show that it left the field and was not
    // counted as destroyed.
    EXPECT_EQ(Lines("kill").size(), 0u);
}

TEST_F(EnemyBehaviours, FireworksBurstIntoWhatTheShotRangeHasRoomFor) {
    struct Case {
        const char* name;
        int row, work1, freeSlots;
        int burstTick, step, shotRow;
        size_t shots;
    };
    const Case cases[] = {
        // name                     row  w1 free burst step shot shots
        {"Fireworks",               42,  0, 140, 84,   30,  43,  12},
        {"Fireworks, 5 free slots", 42,  0, 5,   84,   30,  43,  5},
        {"Bonfire",                 103, 1, 140, 156,  15,  104, 24},
        {"Bonfire, full range",     103, 1, 0,   156,  15,  104, 0},
    };
    for (const Case& c : cases) {
        pool().Clear();
        Tick(3);
        platform.trace.Clear();
        // Leaves only the given number of slots in the enemy shot range. The mine is spawned as an
        // enemy, so it is still made when that number is 0.
        FillShots(c.freeSlots);
        CBChrWork* mine = SpawnEnemy(c.row, 100, 100, GAME::ENEMY_MOVE_VECT);
        mine->m_nSpeed = 2;
        mine->m_nWork1 = c.work1;
        std::vector<CBChrWork*> ring;
        int burst = 0;
        for (int tick = 1; tick <= 200 && !burst; tick++) {
            // Overwritten on each tick, so when the loop ends it holds what was made on the very
            // tick the mine went.
            ring = Step(false);
            if (!mine->IsUse()) burst = tick;
        }
        EXPECT_EQ(burst, c.burstTick) << c.name;
        ASSERT_EQ(ring.size(), c.shots) << c.name;
        for (size_t i = 0; i < ring.size(); i++) {
            // A whole ring covers the circle, 12 * 30 or 24 * 15 = 360 degrees. With 5 slots free
            // the headings are 0, 30, 60, 90 and 120: the ring is filled from 0 upward and the
            // rest is left out.
            EXPECT_EQ(ring[i]->m_nVect, static_cast<int>(i) * c.step) << c.name;  // the first headings of the ring
            EXPECT_EQ(ring[i]->m_nPrmNo, c.shotRow) << c.name;
        }
        // The burst is heard once even when the range had no room for a single shot.
        EXPECT_EQ(Sounds(Def::SE_MINE), 1) << c.name;
    }
}

TEST_F(EnemyBehaviours, DriftersBornOutsideGetTimeToComeIn) {
    struct Case {
        const char* name;
        int row, vect, grace;  // ticks it survives outside
    };
    const Case cases[] = {
        {"Fighter-A", 22, 135, 20},
        {"Blue Core", 99, 135, 20},
        {"Sunfish",   61, 135, 29},
        {"Sunfish",   62, 225, 29},
    };
    for (const Case& c : cases) {
        pool().Clear();
        // Heading away from the field, so it stays outside.
        CBChrWork* drifter = SpawnEnemy(c.row, -300, -300, c.vect == 135 ? 315 : 45);
        // The grace counts the ticks survived, so the drifter goes on the one after: tick 21 for a
        // grace of 20.
        EXPECT_EQ(StepUntilGone(drifter, 100), c.grace + 1) << c.name;
        EXPECT_TRUE(LiveSlots(Def::START_EFFECT_BWORK, Def::END_EFFECT_BWORK).empty()) << c.name;
    }
}

TEST_F(EnemyBehaviours, TheWispFadesInAndHomesOnThePartyAfterThreeSeconds) {
    // Right of the centre and heading up, so the party lies below and to the left, and the shorter
    // way round runs counter-clockwise through 360.
    CBChrWork* wisp = SpawnEnemy(69, GAME::ENEMY_CENTER_X + 140, GAME::ENEMY_CENTER_Y, 0);
    wisp->m_nAlpha = 0;
    std::vector<int> alphas, vects;
    for (int tick = 1; tick <= 80; tick++) {
        Step();
        alphas.push_back(wisp->m_nAlpha);
        vects.push_back(wisp->m_nVect);
    }
    EXPECT_EQ(std::vector<int>(alphas.begin(), alphas.begin() + 11),
              (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100}));
    // The first turn comes on tick 72 and gives 356. By tick 80 nine turns of 4 degrees have
    // brought the heading to 324.
    for (int tick = 1; tick < 72; tick++) EXPECT_EQ(vects[tick - 1], 0) << tick;
    // Up and away from the party: it turns counter-clockwise, 4 degrees a tick.
    for (int tick = 72; tick <= 80; tick++) EXPECT_EQ(vects[tick - 1], 360 - 4 * (tick - 71)) << tick;
    EXPECT_GT(StepUntilGone(wisp, 500), 0);
    EXPECT_EQ(PartyDamage(), wisp->m_nStr);
}

TEST_F(EnemyBehaviours, TheKhonsclardSpinsAndSpraysAroundItsHeadingOnItsWayDown) {
    CBChrWork* khons = SpawnEnemy(78, 60, 60, 90);
    std::vector<int> offsets;
    int moved = 0;
    const double x0 = khons->GetXPos(), y0 = khons->GetYPos();
    for (int tick = 1; tick <= 60; tick++) {
        const std::vector<CBChrWork*> made = Step();
        // The heading only spins and does not steer: the position checks at the end expect a
        // straight course at 135 whatever it reads.
        EXPECT_EQ(khons->m_nVect, (90 + 5 * tick) % 360) << tick;
        // It starts spraying once inside: every 2nd count of its second phase.
        EXPECT_EQ(made.size(), tick >= 3 && tick % 2 == 1 ? 1u : 0u) << tick;
        for (CBChrWork* shot : made) {
            EXPECT_EQ(shot->m_nPrmNo, 79);
            // Wraps the difference into -180 to 179. A shot at 355 from a heading of 5 differs by
            // 350, which becomes 170 after adding 540 and reducing, and then -10.
            offsets.push_back(((shot->m_nVect - khons->m_nVect) % 360 + 540) % 360 - 180);
        }
        moved = tick;
    }
    for (int o : offsets) {
        EXPECT_GE(o, -10);
        EXPECT_LE(o, 9);
    }
    // Sprays on the odd ticks from 3 to 59 give 29 shots, enough for a random offset to take more
    // than three values.
    EXPECT_GT(std::set<int>(offsets.begin(), offsets.end()).size(), 3u);
    // Down and right at its speed of 1, whatever its heading.
    EXPECT_NEAR(khons->GetXPos() - x0, Calc3D::DegSin(135) * moved, 1e-9);
    EXPECT_NEAR(khons->GetYPos() - y0, -Calc3D::DegCos(135) * moved, 1e-9);
}

TEST_F(EnemyBehaviours, AKhonsclardFromTheFrontLineSpraysOnlyWhileInside) {
    CBChrWork* khons = SpawnEnemy(78, CEnemyTable::GetFrontXPos(0), CEnemyTable::GetFrontYPos(0), 0);
    ASSERT_TRUE(khons->IsOutside());
    int firstShot = 0, lastShot = 0, gone = 0;
    bool cameIn = false;
    for (int tick = 1; tick <= 1000 && !gone; tick++) {
        const std::vector<CBChrWork*> made = Step();
        // Freed at once, so the spray neither fills the shot range nor reaches the party during
        // the long crossing.
        for (CBChrWork* shot : made) shot->Delete();
        if (!made.empty()) {
            if (!firstShot) firstShot = tick;
            lastShot = tick;
        }
        if (!khons->IsUse())
            gone = tick;
        else if (!khons->IsOutside())
            cameIn = true;
        // cameIn is brought up to date first, so a shot made on the very tick it enters is
        // allowed, but none before.
        if (!cameIn) EXPECT_TRUE(made.empty()) << tick;
    }
    EXPECT_GT(firstShot, 1);
    EXPECT_GT(gone, 300);  // it crosses the field at 1 pixel a tick
    // It sprays on every second tick, so if it keeps on until it leaves, its last shot is at most
    // two ticks before it goes.
    EXPECT_GE(lastShot, gone - 2);
    EXPECT_TRUE(LiveSlots(Def::START_EFFECT_BWORK, Def::END_EFFECT_BWORK).empty());  // no explosion
}

}  // namespace
