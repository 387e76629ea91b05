#include "game/CBChrWork.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "BattleLib.h"
#include "CBChrPrm.h"
#include "EventFlag.h"
#include "GameLib.h"
#include "PlayerLib.h"

namespace {

class CBChrWorkTest : public BattleFixture {
protected:
    int TotalGold() { return PlayerLib::GetTotalGoldInt(); }
    // Lowest-slot live effects, in slot order.
    std::vector<CBChrWork*> Effects() {
        std::vector<CBChrWork*> found;
        for (int i : LiveSlots(Def::START_EFFECT_BWORK, Def::END_EFFECT_BWORK)) found.push_back(pool().Get(i));
        return found;
    }
    void FillEffects() {
        for (int i = Def::START_EFFECT_BWORK; i <= Def::END_EFFECT_BWORK; i++) pool().NewChr(i, 7);
    }
};

TEST_F(CBChrWorkTest, EveryBehaviourNumberDispatchesSafely) {
    for (int algo = -3; algo <= 300; algo++) {
        CBChrWork* actor = Make(Def::BSEARCH_ENEMY, 100, 100);
        actor->SetAlgo(algo);
        actor->ResetFlag(Def::BCHR_MOVED);
        const int count = actor->m_nAnimCount;
        actor->Move(pool());
        EXPECT_EQ(actor->m_nAnimCount, count + 1) << algo;
        actor->Delete();
    }
}

// Behaviour N is one row of its family's table away: every number a sprite row carries has
// exactly one row, every row a routine, each family runs in number order, and the dispatch
// runs the routine of the row.
TEST(CBChrWorkRows, EveryBehaviourOfTheSpriteTableHasOneRowAndItsRoutine) {
    std::map<int, int> rows;  // behaviour number, rows it has
    for (std::span<const CBChrWork::Row> family : CBChrWork::Families()) {
        int previous = 0;
        for (const CBChrWork::Row& row : family) {
            EXPECT_GT(row.algo, previous) << "a family out of number order at " << row.algo;
            previous = row.algo;
            EXPECT_NE(row.routine, nullptr) << row.algo;
            EXPECT_TRUE(row.name && *row.name) << row.algo;
            EXPECT_EQ(CBChrWork::RoutineOf(row.algo), row.routine) << row.algo;
            rows[row.algo]++;
        }
    }
    for (const auto& sprite : CBChrPrm::DATA_TABLE) {
        const int algo = sprite[CBChrPrm::P_ALGO];
        if (algo == 0) continue;  // no behaviour
        EXPECT_EQ(rows[algo], 1) << "behaviour " << algo;
    }
    for (const auto& [algo, count] : rows) EXPECT_EQ(count, 1) << "behaviour " << algo;
    for (int algo : {-1, 0, 4, 5, 9, 98, CBChrWork::MAX_ALGO + 1}) EXPECT_EQ(CBChrWork::RoutineOf(algo), nullptr) << algo;
}

TEST_F(CBChrWorkTest, AnActorBecomesHittableOnceItsDrawnBoxIsInside) {
    struct Case {
        const char* name;
        double dispX, dispY;
        bool stillHidden;
    };
    const Case cases[] = {
        {"never drawn", Def::BCHRDISP_NONE, Def::BCHRDISP_NONE, false},
        {"drawn inside", 100, 100, false},
        {"drawn beyond the right edge", 400, 100, true},
        {"drawn above the top", 100, -40, true},
    };
    for (const Case& c : cases) {
        CBChrWork* actor = Make(Def::BSEARCH_ENEMY, 100, 100, 10, 1, 4, Def::BCHR_INSIDE_HIT);
        actor->m_nImgWidth = actor->m_nImgHeight = 20;
        actor->m_nDispX = c.dispX;
        actor->m_nDispY = c.dispY;
        EXPECT_EQ(pool().CheckHit(Def::BSEARCH_ENEMY_ALL, 100, 100, 1), nullptr) << c.name;
        pool().Move();  // pass 2 clears the new mark
        pool().Move();
        EXPECT_EQ(actor->GetFlag(Def::BCHR_INSIDE_HIT), c.stillHidden) << c.name;
        EXPECT_EQ(pool().CheckHit(Def::BSEARCH_ENEMY_ALL, 100, 100, 1) == actor, !c.stillHidden) << c.name;
        pool().Clear();
    }
}

TEST_F(CBChrWorkTest, AnimationTypesSetTheirFieldsFromTheCounter) {
    struct Case {
        int type, counter;  // the counter after the step
        int chrL, chrV, offsY;
    };
    // Heading 90 with 4 direction patterns: 90 + 350 = 80 degrees, pattern 1.
    const Case cases[] = {
        // type counter chrL chrV offsY    (-1: untouched, starting values 7, 7 and 7)
        {0,    13,     7,   7,   7},
        {1,    13,     2,   7,   7},
        {2,    13,     2,   7,   -2},
        {3,    13,     7,   3,   7},
        {4,    13,     0,   7,   -2},
        {5,    13,     2,   7,   7},
        {6,    13,     7,   13,  7},
        {6,    20,     7,   2,   7},
        {7,    40,     7,   4,   7},
        {8,    13,     7,   6,   7},
        {8,    20,     7,   1,   7},
        {9,    30,     7,   3,   7},
        {10,   13,     7,   1,   -2},
        {10,   6,      7,   9,   1},
        {11,   13,     7,   2,   -2},
        {12,   13,     7,   5,   7},
        {13,   13,     1,   7,   7},
        {14,   13,     7,   9,   -2},
        {15,   13,     7,   1,   7},
        {16,   38,     7,   4,   7},
        {16,   13,     7,   0,   7},
        {17,   13,     7,   8,   7},
        {18,   20,     7,   4,   7},
        {19,   16,     7,   38,  7},
        {19,   112,    7,   13,  7},
        {20,   13,     7,   22,  7},
        {21,   15,     7,   10,  7},
        {22,   13,     7,   2,   7},
        {22,   0,      7,   8,   7},
        {23,   13,     7,   7,   7},
    };
    for (const Case& c : cases) {
        CBChrWork actor;
        actor.m_nAnim = c.type;
        actor.m_nRotPat = 4;
        actor.m_nVect = 90;
        actor.m_nChrL = actor.m_nChrV = 7;
        actor.m_nOffsY = 7;
        actor.m_nAnimCount = c.counter - 1;
        actor.Anim();
        EXPECT_EQ(actor.m_nAnimCount, c.counter);
        EXPECT_EQ(actor.m_nChrL, c.chrL) << "type " << c.type << " at " << c.counter;
        EXPECT_EQ(actor.m_nChrV, c.chrV) << "type " << c.type << " at " << c.counter;
        EXPECT_EQ(actor.m_nOffsY, c.offsY) << "type " << c.type << " at " << c.counter;
    }

    CBChrWork actor;
    actor.m_nAnim = 3;
    actor.m_nAnimCount = 0xFFFFFF;
    actor.Anim();
    EXPECT_EQ(actor.m_nAnimCount, 0);  // kept to 24 bits
    actor.Anim(false);
    EXPECT_EQ(actor.m_nAnimCount, 0);
    actor.SetFlag(Def::BCHR_NOANIM);
    actor.m_nChrV = 4;
    actor.Anim();
    EXPECT_EQ(actor.m_nAnimCount, 0);  // stands still
    EXPECT_EQ(actor.m_nChrV, 4);
}

TEST_F(CBChrWorkTest, PoisonOfFFramesHitsFMinusOneTimes) {
    CBChrWork* enemy = Make(Def::BSEARCH_ENEMY, 100, 100, 1000);
    enemy->SetPoison(2, 100);
    for (int tick = 1; tick <= 100; tick++) {
        pool().Move();
        ASSERT_EQ(enemy->m_nHP, 1000 - 2 * std::min(tick, 99)) << tick;
        ASSERT_EQ(enemy->m_nHPCount > 0, true) << tick;
    }
    EXPECT_FALSE(enemy->IsPoison());
    EXPECT_EQ(enemy->m_nPStr, 0);

    CBChrWork* last = Make(Def::BSEARCH_ENEMY, 100, 100, 10);
    last->m_nPStr = 5;
    last->m_nPFrame = 1;
    pool().Move();
    EXPECT_EQ(last->m_nHP, 10);  // the last frame only ends it
    EXPECT_EQ(last->m_nPStr, 0);
}

// A poison kill pays like a shot kill; its slot gets the cool-down after its own countdown.
TEST_F(CBChrWorkTest, APoisonKillPaysItsRewardsAndCoolsDownOneTickLonger) {
    CBChrWork* enemy = Make(Def::BSEARCH_ENEMY, 100, 100, 198);
    enemy->m_nGold = 3;
    enemy->m_nBtlPrm = 8;  // encyclopedia entry 4
    enemy->SetPoison(2, 100);
    const int gold = TotalGold();
    for (int tick = 1; tick < 99; tick++) pool().Move();
    EXPECT_TRUE(enemy->IsUse());
    pool().Move();
    EXPECT_FALSE(enemy->IsUse());
    EXPECT_EQ(TotalGold(), gold + 3);
    EXPECT_EQ(Lines("kill"), std::vector<std::string>{"kill 8 3"});
    EXPECT_TRUE(PlayerLib::GetFlag(EventFlag::FLAG_MONS_START + 4));
    EXPECT_EQ(enemy->m_nDeadCount, 2);
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_FALSE(Effects()[0]->GetFlag(Def::BCHR_MOVED));  // pass 2 reached the explosion the same tick
    pool().Move();
    EXPECT_EQ(enemy->m_nDeadCount, 1);
    EXPECT_EQ(Make(Def::BSEARCH_ENEMY, 0, 0)->m_nWorkNo, 141);
}

TEST_F(CBChrWorkTest, ThePartyIsOneCircleOfRadius24) {
    struct Case {
        const char* name;
        int stage;
        double dx;
        int flags;
        bool hits, explodes;
    };
    const Case cases[] = {
        // name                   stage                  dx  flags                hits   explodes
        {"exactly at the edge",   0,                     30, 0,                   false, false},
        {"one pixel closer",      0,                     29, 0,                   true,  true},
        {"a body that stays",     0,                     10, Def::BCHR_BODY_HIT,  true,  false},
        {"the tutorial",          GAME::TUTORIAL_STAGE,  10, 0,                   true,  true},
    };
    for (const Case& c : cases) {
        pool().Clear();
        CEnemyTable::SetStage(c.stage);
        sys().m_nPlayerHP = sys().m_nPlayerMaxHP = 100;
        CBChrWork* shot = Make(Def::BSEARCH_EMAGIC, GAME::JK_CENTER_X + c.dx, GAME::JK_CENTER_Y, 5, 7, 6, c.flags);
        EXPECT_EQ(shot->CheckHitPlayer(), c.explodes) << c.name;
        const bool hurt = c.hits && c.stage != GAME::TUTORIAL_STAGE;
        EXPECT_EQ(sys().m_nPlayerHP, hurt ? 93 : 100) << c.name;
        const auto effects = Effects();
        ASSERT_EQ(effects.size(), c.hits ? 1u : 0u) << c.name;
        if (c.hits) {
            EXPECT_EQ(effects[0]->m_nPrmNo, CBChrWork::PRM_PLAYER_HIT);
            EXPECT_EQ(effects[0]->GetXPos(), GAME::JK_CENTER_X);
            EXPECT_EQ(effects[0]->GetYPos(), GAME::JK_CENTER_Y);
        }
    }
    // Touching on every tick costs its strength every tick.
    CEnemyTable::SetStage(0);
    pool().Clear();
    CBChrWork* body = Make(Def::BSEARCH_ENEMY, GAME::JK_CENTER_X, GAME::JK_CENTER_Y, 50, 4, 10, Def::BCHR_BODY_HIT);
    for (int i = 0; i < 3; i++) body->CheckHitPlayerShot(pool());
    EXPECT_EQ(sys().m_nPlayerHP, 88);
    EXPECT_TRUE(body->IsUse());
}

TEST_F(CBChrWorkTest, ThreeShotsOnOneTargetInATickMakeTwoSparks) {
    CBChrWork* target = Make(Def::BSEARCH_ENEMY, 100, 100, 100, 2, 10);
    std::vector<CBChrWork*> shots;
    for (int i = 0; i < 3; i++) shots.push_back(Make(Def::BSEARCH_PMAGIC, 104, 100, 5, 1, 2));
    for (CBChrWork* shot : shots) EXPECT_EQ(shot->CheckHitEnemy(pool()), target);
    EXPECT_EQ(target->m_nHP, 97);
    EXPECT_EQ(target->m_nEfcCount, 2) << "raised by the sparks, not by the hits";
    for (CBChrWork* shot : shots) EXPECT_EQ(shot->m_nHP, 3);
    const auto sparks = Effects();
    ASSERT_EQ(sparks.size(), 2u);
    EXPECT_EQ(sparks[0]->m_nAlpha, 100);
    EXPECT_EQ(sparks[1]->m_nAlpha, 50);
    EXPECT_EQ(sparks[0]->GetXPos(), 102);  // the midpoint
    EXPECT_EQ(Sounds(Def::SE_EXPL), 1);
    EXPECT_EQ(Sounds(Def::SE_DAMAGE), 1);
    EXPECT_EQ(target->m_nHPCount, GAME::HP_DISP_COUNT);

    // The next tick the pool has taken one off: one more spark, a faint one, then none.
    pool().Move();
    EXPECT_EQ(target->m_nEfcCount, 1);
    shots[0]->CheckHitEnemy(pool());
    ASSERT_EQ(Effects().size(), 3u);
    EXPECT_EQ(Effects()[2]->m_nAlpha, 50);
    shots[1]->CheckHitEnemy(pool());
    EXPECT_EQ(Effects().size(), 3u);
    EXPECT_EQ(target->m_nEfcCount, 2);
}

// A hit while the effect pool is full makes no spark and so takes none of the target's two a
// tick: once a slot is free, the next hit of the same tick sparks at full strength.
TEST_F(CBChrWorkTest, AHitThatFindsTheEffectPoolFullLeavesTheSparkCountAlone) {
    CBChrWork* target = Make(Def::BSEARCH_ENEMY, 100, 100, 100, 2, 10);
    CBChrWork* first = Make(Def::BSEARCH_PMAGIC, 104, 100, 5, 1, 2);
    CBChrWork* second = Make(Def::BSEARCH_PMAGIC, 104, 100, 5, 1, 2);
    FillEffects();
    const size_t full = Effects().size();
    EXPECT_EQ(first->CheckHitEnemy(pool()), target);
    EXPECT_EQ(target->m_nHP, 99) << "the hit counts all the same";
    EXPECT_EQ(target->m_nEfcCount, 0);
    EXPECT_EQ(Effects().size(), full);

    CBChrWork* freed = Effects().front();
    freed->Delete();
    EXPECT_EQ(second->CheckHitEnemy(pool()), target);
    EXPECT_EQ(target->m_nEfcCount, 1);
    ASSERT_TRUE(freed->IsUse()) << "the spark takes the freed slot";
    EXPECT_EQ(freed->GetXPos(), 102);  // the midpoint
    EXPECT_EQ(freed->m_nAlpha, 100) << "the target's first spark of the tick";
}

// Party shots (sprite row 8) fired at one target, three a tick, run by the pool: a spark on every
// tick, the first tick two of them, and the explosion sound whenever its retrigger guard allows.
TEST_F(CBChrWorkTest, SteadyFireOnOneTargetSparksOnEveryTick) {
    constexpr int PRM_SHOT = 8;
    CBChrWork* target = Make(Def::BSEARCH_ENEMY, 135, 60, 100000, 999, 10);
    std::vector<std::vector<int>> sparks;  // the opacities of each tick's new sparks
    for (int tick = 0; tick < 12; tick++) {
        for (int i = 0; i < 3; i++) {
            // Made between ticks without the new mark, it moves on the coming tick: 10 pixels up into the target.
            CBChrWork* shot = pool().CreateWork(Def::BSEARCH_PMAGIC, PRM_SHOT, 135, 70, 0);
            ASSERT_NE(shot, nullptr);
            shot->ResetFlag(Def::BCHR_MOVED);
        }
        pool().Move();
        Tick();  // the sound list's guards
        std::vector<int> made;
        for (CBChrWork* e : Effects())
            if (e->m_nPrmNo == BattleLib::PRM_FIRE_EXPL && e->m_nChrV == 0) made.push_back(e->m_nAlpha);
        sparks.push_back(made);
    }
    ASSERT_TRUE(target->IsUse());
    EXPECT_EQ(target->m_nHP, 100000 - 12 * 3 * 20) << "every shot hit";
    std::vector<std::vector<int>> expect(12, std::vector<int>{50});
    expect[0] = {100, 50};
    EXPECT_EQ(sparks, expect);
    EXPECT_EQ(Sounds(Def::SE_EXPL), 4) << "once every three ticks";
}

TEST_F(CBChrWorkTest, AnInvulnerableTargetStopsShotsButNotTheShield) {
    CBChrWork* wall = Make(Def::BSEARCH_EMAGIC, 100, 100, 1, 999, 10, Def::BCHR_MUTEKI);
    CBChrWork* shot = Make(Def::BSEARCH_PMAGIC, 100, 100, 50, 10, 2);
    EXPECT_EQ(shot->CheckHitEnemy(pool()), wall);
    EXPECT_EQ(shot->m_nHP, 0);  // not below 0
    EXPECT_EQ(wall->m_nHP, 1);
    EXPECT_FALSE(wall->GetFlag(Def::BCHR_SHIELD_HIT));
    EXPECT_EQ(Sounds(Def::SE_MUTEKI), 1);
    EXPECT_EQ(Sounds(Def::SE_EXPL), 0);  // its spark is silent
    EXPECT_EQ(Effects().size(), 1u);

    CBChrWork* shield = Make(Def::BSEARCH_PMAGIC, 100, 100, 400, 10, 12, Def::BCHR_SHIELD);
    EXPECT_EQ(shield->CheckHitEnemy(pool(), true), wall);
    EXPECT_EQ(shield->m_nHP, 400);
    EXPECT_TRUE(wall->GetFlag(Def::BCHR_SHIELD_HIT));

    // A plain enemy that the shield hurts is marked too; the shield pays its strength.
    CBChrWork* enemy = Make(Def::BSEARCH_ENEMY, 200, 100, 100, 30, 10);
    shield->SetPos(200, 100);
    EXPECT_EQ(shield->CheckHitEnemy(pool(), true), enemy);
    EXPECT_EQ(enemy->m_nHP, 90);
    EXPECT_TRUE(enemy->GetFlag(Def::BCHR_SHIELD_HIT));
    EXPECT_EQ(shield->m_nHP, 370);
    // In shield mode an enemy that passes through shields is not met.
    enemy->SetFlag(Def::BCHR_NO_SHIELD);
    EXPECT_EQ(shield->CheckHitEnemy(pool(), true), nullptr);
}

TEST_F(CBChrWorkTest, GoldFollowsTheRatioAndTheGoldPotion) {
    struct Case {
        int gold, goldLevel;
        bool potion, carrier;
        int paid;
    };
    const Case cases[] = {
        // gold  level (ratio)  potion  carrier  paid
        {3,      1 /*100*/,     false,  false,   3},
        {3,      1 /*100*/,     true,   false,   4},   // 4.5 cut
        {3,      2 /*120*/,     false,  false,   3},   // 3.6 cut
        {3,      2 /*120*/,     true,   false,   4},   // 3.6 cut to 3, then 4.5 cut
        {150,    9 /*260*/,     false,  false,   390},
        {0,      9 /*260*/,     true,   false,   0},
        {500,    1 /*100*/,     false,  true,    750}, // its own gold potion starts first
    };
    for (const Case& c : cases) {
        platform.trace.Clear();
        PlayerLib::SetByte(GAME::BYTEPRM_UPG_GOLD, c.goldLevel);
        sys().m_nItemGoldFrame = c.potion ? 100 : 0;
        CBChrWork* enemy = Make(Def::BSEARCH_ENEMY, 100, 100, 1);
        enemy->m_nGold = c.gold;
        enemy->m_nBtlPrm = 2;
        if (c.carrier) {
            enemy->SetFlag(Def::BCHR_ITEM);
            enemy->m_nWork1 = GAME::POTION_GOLD;
        }
        const int before = TotalGold();
        enemy->DeadEnemy();
        EXPECT_EQ(TotalGold() - before, c.paid) << c.gold << " at level " << c.goldLevel;
        EXPECT_EQ(Lines("kill"), std::vector<std::string>{"kill 2 " + std::to_string(c.paid)});
        EXPECT_FALSE(enemy->IsUse());
        EXPECT_EQ(enemy->m_nDeadCount, Def::BCHR_DEAD_COUNT);
    }
}

// Both sides test each other; only the party shot's test pays for a kill.
TEST_F(CBChrWorkTest, AKillInTheEnemysOwnTestPaysNothing) {
    struct Case {
        bool shotTests;
        int gold;
        bool entry;
    };
    // The own test first: the entry is still unseen when the shot's test makes it seen.
    for (const Case& c : {Case{false, 0, false}, Case{true, 3, true}}) {
        pool().Clear();
        platform.trace.Clear();
        CBChrWork* enemy = Make(Def::BSEARCH_ENEMY, 100, 100, 5, 2, 8);
        enemy->m_nGold = 3;
        enemy->m_nBtlPrm = 8;
        CBChrWork* shot = Make(Def::BSEARCH_PMAGIC, 103, 100, 10, 5, 2);
        const int before = TotalGold();
        if (c.shotTests)
            shot->CheckHitEnemy(pool());
        else
            enemy->CheckHitPlayerShot(pool());
        EXPECT_FALSE(enemy->IsUse());
        EXPECT_EQ(enemy->m_nDeadCount, Def::BCHR_DEAD_COUNT);
        EXPECT_EQ(shot->m_nHP, 8);
        EXPECT_EQ(TotalGold() - before, c.gold);
        EXPECT_EQ(PlayerLib::GetFlag(EventFlag::FLAG_MONS_START + 4), c.entry);
        EXPECT_EQ(Lines("kill").size(), c.shotTests ? 1u : 0u);
    }

    // The enemy's own test: its strength against the shot has no floor, and a spent shot explodes.
    pool().Clear();
    CBChrWork* enemy = Make(Def::BSEARCH_ENEMY, 100, 100, 50, 20, 8);
    CBChrWork* shot = Make(Def::BSEARCH_PMAGIC, 100, 100, 5, 5, 2);
    enemy->CheckHitPlayerShot(pool());
    EXPECT_EQ(enemy->m_nHP, 45);
    EXPECT_EQ(enemy->m_nHPCount, GAME::HP_DISP_COUNT);
    EXPECT_EQ(shot->m_nHP, 0);
    EXPECT_FALSE(shot->IsUse());
    EXPECT_EQ(shot->m_nDeadCount, Def::BCHR_DEAD_COUNT);
}

TEST_F(CBChrWorkTest, ShotsThatPassThroughShieldsMeetOnlyPlainShots) {
    struct Case {
        const char* name;
        int enemyFlags, partyFlags;
        bool met;
    };
    const Case cases[] = {
        // name                          enemy                party             met
        {"a shot meets the shield",      0,                   Def::BCHR_SHIELD, true},
        {"passing through the shield",   Def::BCHR_NO_SHIELD, Def::BCHR_SHIELD, false},
        {"passing through, a plain shot", Def::BCHR_NO_SHIELD, 0,               true},
    };
    for (const Case& c : cases) {
        pool().Clear();
        CBChrWork* bullet = Make(Def::BSEARCH_EMAGIC, 50, 50, 10, 3, 4, c.enemyFlags);
        CBChrWork* party = Make(Def::BSEARCH_PMAGIC, 52, 50, 100, 1, 4, c.partyFlags);
        bullet->CheckHitPlayerShot(pool());
        EXPECT_EQ(party->m_nHP, c.met ? 97 : 100) << c.name;
        EXPECT_EQ(bullet->m_nHP, c.met ? 9 : 10) << c.name;
    }
}

TEST_F(CBChrWorkTest, ACubeRecordsTheStagesCubeAndItsAchievement) {
    for (int stage = 1; stage <= 11; stage++) PlayerLib::SetFlag(EventFlag::FLAG_CUBE_START + stage);
    CEnemyTable::SetStage(0);
    CBChrWork* cube = Make(Def::BSEARCH_ENEMY, 100, 100, 1, 1, 8, Def::BCHR_CUBE | Def::BCHR_NOATARI);
    cube->m_nBtlPrm = 1;
    cube->m_nGold = 500;
    cube->DeadEnemy();
    EXPECT_TRUE(PlayerLib::GetFlag(EventFlag::FLAG_CUBE_START));
    EXPECT_EQ(Lines("achieve"), std::vector<std::string>{"achieve " + std::to_string(GAME::ACHI_CUBE)});
    EXPECT_EQ(Sounds(Def::SE_CUBE), 1);
    EXPECT_EQ(Sounds(Def::SE_EXPL), 0);  // the cube's explosion is silent
    EXPECT_EQ(Lines("kill"), std::vector<std::string>{"kill 1 500"});
    EXPECT_EQ(Effects().size(), 1u);

    // Granted once: the next cube changes nothing more.
    platform.trace.Clear();
    CBChrWork* again = Make(Def::BSEARCH_ENEMY, 100, 100, 1, 1, 8, Def::BCHR_CUBE);
    again->DeadEnemy();
    EXPECT_TRUE(Lines("achieve").empty());
}

TEST_F(CBChrWorkTest, PotionCarriersApplyTheirPotion) {
    PlayerLib::SetByte(GAME::BYTEPRM_JK_COUNT, 2);
    for (int i = 0; i < 3; i++) {
        CBChrWork* member = pool().NewChr(i, 0, 100 + 10 * i, 150);
        member->m_nWork1 = 1;
        member->m_nWork2 = 50;
    }
    struct Case {
        int kind, sound;
    };
    const Case cases[] = {
        {GAME::POTION_HP, Def::SE_HEAL},
        {GAME::POTION_SKILL, Def::SE_CURE},
        {GAME::POTION_GOLD, Def::SE_GOLD},
        {GAME::POTION_POWER, Def::SE_CURE},
        {7, -1},
        {GAME::POTION_NONE, -1},
    };
    for (const Case& c : cases) {
        Tick(3);
        platform.trace.Clear();
        for (int i = Def::START_EFFECT_BWORK; i <= Def::END_EFFECT_BWORK; i++) pool().Get(i)->Delete();
        sys().m_nPlayerHP = 10;
        sys().m_nPlayerMaxHP = 100;
        sys().m_nItemGoldFrame = sys().m_nItemPowerFrame = 0;
        const int items = PlayerLib::GetItemCount();
        CBChrWork* carrier = Make(Def::BSEARCH_ENEMY, 100, 100, 1, 1, 8, Def::BCHR_ITEM);
        carrier->m_nWork1 = c.kind;
        carrier->DeadEnemy();
        EXPECT_EQ(PlayerLib::GetItemCount(), items + 1) << c.kind;
        if (c.sound >= 0) {
            EXPECT_EQ(Sounds(c.sound), 1) << c.kind;
        }
        EXPECT_EQ(sys().m_nPlayerHP, c.kind == GAME::POTION_HP ? 60 : 10) << c.kind;
        EXPECT_EQ(sys().m_nItemGoldFrame, c.kind == GAME::POTION_GOLD ? GAME::ITEM_FRAME : 0) << c.kind;
        EXPECT_EQ(sys().m_nItemPowerFrame, c.kind == GAME::POTION_POWER ? GAME::ITEM_FRAME : 0) << c.kind;
        std::vector<int> rows;
        for (CBChrWork* effect : Effects()) rows.push_back(effect->m_nPrmNo);
        if (c.kind == GAME::POTION_HP) {
            // The potion comes before the explosion.
            EXPECT_EQ(rows, (std::vector<int>{BattleLib::PRM_HEAL, 7}));
            EXPECT_EQ(Effects()[0]->m_nCount, BattleLib::HEAL_FRAME);
            EXPECT_EQ(Effects()[0]->GetXPos(), GAME::JK_CENTER_X);
        } else if (c.kind == GAME::POTION_SKILL) {
            // The two members' auras, then the explosion.
            EXPECT_EQ(rows, (std::vector<int>{BattleLib::PRM_SKILL_EFFECT, BattleLib::PRM_SKILL_EFFECT, 7}));
            EXPECT_EQ(Effects()[1]->m_pParent, pool().Get(1));
            for (int i = 0; i < 3; i++) EXPECT_EQ(pool().Get(i)->m_nWork1, i < 2 ? 50 : 1) << i;
        } else {
            EXPECT_EQ(rows, std::vector<int>{7}) << c.kind;
        }
    }
}

TEST_F(CBChrWorkTest, TheHardBatTakesTheWhiteBatsStatsAndImage) {
    for (int difficulty : {GAME::DF_NORMAL, GAME::DF_HARD}) {
        PlayerLib::SetDifficult(difficulty);
        CBChrWork* bat = Make(Def::BSEARCH_ENEMY, 120, 30, 20, 4, 8, Def::BCHR_INSIDE_HIT);
        bat->m_nBtlPrm = 2;
        bat->m_nGold = 3;
        bat->m_nChrH = 27;
        bat->m_nAlgo = 100;
        bat->m_nSpeed = 5;
        bat->m_nPrmNo = 5;
        bat->ConvHard_Bat();
        const bool hard = difficulty == GAME::DF_HARD;
        EXPECT_EQ(bat->m_nBtlPrm, hard ? GAME::BTLPRM_WHITE_BAT : 2);
        EXPECT_EQ(bat->m_nHP, hard ? 250 : 20);
        EXPECT_EQ(bat->m_nMaxHP, hard ? 250 : 20);
        EXPECT_EQ(bat->m_nStr, hard ? 35 : 4);
        EXPECT_EQ(bat->m_nGold, hard ? 180 : 3);
        EXPECT_EQ(bat->m_nChrH, hard ? 153 : 27);
        EXPECT_EQ(bat->m_fHitSize, hard ? 10 : 8);
        // What stays.
        EXPECT_EQ(bat->m_nPrmNo, 5);
        EXPECT_EQ(bat->m_nAlgo, 100);
        EXPECT_EQ(bat->m_nSpeed, 5);
        EXPECT_TRUE(bat->GetFlag(Def::BCHR_INSIDE_HIT));
        EXPECT_EQ(bat->GetXPos(), 120);
    }
    PlayerLib::SetDifficult(GAME::DF_NORMAL);
}

TEST_F(CBChrWorkTest, SearchNearEnemyLooksAheadOfTheCaller) {
    // A party shot at (100, 100) heading up with radius 5 probes (100, 85).
    CBChrWork* shot = Make(Def::BSEARCH_PMAGIC, 100, 100, 1, 1, 5);
    EXPECT_EQ(shot->SearchNearEnemy(pool(), 250), nullptr);
    CBChrWork* far = Make(Def::BSEARCH_ENEMY, 100, 85 - 251, 10);
    EXPECT_EQ(shot->SearchNearEnemy(pool(), 250), nullptr);  // 251 away
    CBChrWork* edge = Make(Def::BSEARCH_ENEMY, 100, 85 + 250, 10);
    EXPECT_EQ(shot->SearchNearEnemy(pool(), 250), edge);  // exactly the range counts
    CBChrWork* left = Make(Def::BSEARCH_ENEMY, 60, 85, 10, 1, 4, Def::BCHR_INSIDE_HIT);
    CBChrWork* right = Make(Def::BSEARCH_ENEMY, 140, 85, 0);  // dead ones count too
    EXPECT_EQ(shot->SearchNearEnemy(pool(), 250), left);  // a tie: the lower slot
    left->SetFlag(Def::BCHR_NOATARI);
    EXPECT_EQ(shot->SearchNearEnemy(pool(), 250), right);
    (void)far;

    // The enemy side looks for the party members.
    CBChrWork* hunter = Make(Def::BSEARCH_EMAGIC, 100, 100, 1, 1, 5);
    EXPECT_EQ(hunter->SearchNearEnemy(pool(), 250), nullptr);
    CBChrWork* member = pool().NewChr(2, 0, 100, 150);
    EXPECT_EQ(hunter->SearchNearEnemy(pool(), 250), member);
}

TEST_F(CBChrWorkTest, TheShieldStandsAheadOfItsOwner) {
    CBChrWork* owner = pool().NewChr(3, 0, 100, 100, 90);
    CBChrWork* shield = Make(Def::BSEARCH_PMAGIC, 0, 0);
    shield->m_pParent = owner;
    shield->SetShieldPos();
    EXPECT_EQ(shield->m_nVect, 90);
    EXPECT_DOUBLE_EQ(shield->GetXPos(), 115);
    EXPECT_DOUBLE_EQ(shield->GetYPos(), 90);
    owner->SetVect(180);
    shield->SetShieldPos();
    EXPECT_NEAR(shield->GetXPos(), 100, 1e-6);
    EXPECT_DOUBLE_EQ(shield->GetYPos(), 105);
}

TEST_F(CBChrWorkTest, EnemyShotsGoIntoTheirOwnRange) {
    CBChrWork* shooter = Make(Def::BSEARCH_ENEMY, GAME::JK_CENTER_X, 55.5);
    CBChrWork* aimed = shooter->CreateEnemyShotV(pool(), 4);
    ASSERT_NE(aimed, nullptr);
    EXPECT_EQ(aimed->m_nWorkNo, Def::START_EMAGIC_BWORK);
    EXPECT_EQ(aimed->m_nVect, 180);
    shooter->SetPos(35, GAME::JK_CENTER_Y);
    EXPECT_EQ(shooter->CreateEnemyShotV(pool(), 4)->m_nVect, 89);  // a degree low below 180
    for (int i = Def::START_EMAGIC_BWORK + 2; i <= Def::END_EMAGIC_BWORK; i++) shooter->CreateEnemyShot(pool(), 4, 0);
    EXPECT_EQ(shooter->CreateEnemyShot(pool(), 4, 0), nullptr);
}

TEST_F(CBChrWorkTest, SpawnersPlaceTheirEffectAndPlayTheirSound) {
    CBChrWork* white = BattleLib::CreateWhiteExpl(10.7, 20.2, true);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->m_nPrmNo, 27);
    EXPECT_EQ(white->GetXPos(), 10);
    EXPECT_EQ(white->GetYPos(), 20);
    EXPECT_EQ(white->m_nWorkNo, Def::START_EFFECT_BWORK);
    EXPECT_EQ(Sounds(Def::SE_EXPL), 1);
    EXPECT_EQ(BattleLib::CreateWhiteExpl(0, 0)->m_nPrmNo, 1);
    EXPECT_EQ(BattleLib::CreateHeal(135, 155)->m_nCount, 24);
    CBChrWork* member = pool().NewChr(1, 0, 60, 70);
    CBChrWork* aura = BattleLib::CreateSkillEffect(member);
    EXPECT_EQ(aura->m_pParent, member);
    EXPECT_EQ(aura->m_nCount, 20);
    EXPECT_EQ(aura->GetXPos(), 60);
    EXPECT_EQ(BattleLib::CreateInvoke(5, 5)->m_nPrmNo, 28);
    EXPECT_EQ(Sounds(Def::SE_INVOKE), 1);

    // A full effect range still sounds, and answers null.
    Tick(3);
    platform.trace.Clear();
    FillEffects();
    EXPECT_EQ(BattleLib::CreateInvoke(5, 5), nullptr);
    EXPECT_EQ(BattleLib::CreateWhiteExpl(5, 5), nullptr);
    EXPECT_EQ(BattleLib::CreateFireExpl(5, 5), nullptr);
    EXPECT_EQ(BattleLib::CreateFireExplL(5, 5), nullptr);
    EXPECT_EQ(BattleLib::CreateHeal(5, 5), nullptr);
    EXPECT_EQ(BattleLib::CreateSkillEffect(member), nullptr);
    EXPECT_EQ(Sounds(Def::SE_INVOKE), 1);
    EXPECT_EQ(Sounds(Def::SE_EXPL), 1);  // asked twice in the tick, heard once
    // The actor still goes when its explosion cannot be shown.
    CBChrWork* enemy = Make(Def::BSEARCH_ENEMY, 0, 0);
    enemy->FireDelete();
    EXPECT_FALSE(enemy->IsUse());
}

// A small battle in the real pool, with the test standing in for the shots' behaviour:
// each tick every live party shot runs its hit test, then the pool moves.
TEST_F(CBChrWorkTest, ASmallBattleOverAHundredTicks) {
    const int enemyCount = 3;
    for (int i = 0; i < enemyCount; i++) {
        CBChrWork* enemy = Make(Def::BSEARCH_ENEMY, 50 + 100 * i, 50, 30, 1, 8);
        enemy->m_nGold = 3;
        enemy->m_nBtlPrm = 2;
    }
    pool().Get(141)->SetPoison(2, 40);  // 30 HP: dies of poison on its 15th second pass
    const int startGold = TotalGold();
    int kills = 0, made = enemyCount;
    for (int tick = 1; tick <= 100; tick++) {
        // The party fires one shot of strength 10 a tick at the lowest live enemy.
        std::vector<int> live = LiveSlots(Def::START_ENEMY_BWORK, Def::END_ENEMY_BWORK);
        if (!live.empty()) {
            CBChrWork* target = pool().Get(live.front());
            Make(Def::BSEARCH_PMAGIC, target->GetXPos(), target->GetYPos() + 5, 1, 10, 2);
        }
        for (int slot : LiveSlots(Def::START_PMAGIC_BWORK, Def::END_PMAGIC_BWORK)) {
            CBChrWork* shot = pool().Get(slot);
            if (shot->GetFlag(Def::BCHR_MOVED)) continue;  // made this tick: tests from the next
            if (shot->CheckHitEnemy(pool()) && shot->IsDead()) shot->Delete();
        }
        pool().Move();
        kills = static_cast<int>(Lines("kill").size());
        // The schedule replaces the fallen while fewer than three are up, twelve enemies in all.
        while (LiveSlots(Def::START_ENEMY_BWORK, Def::END_ENEMY_BWORK).size() < enemyCount && made < 12) {
            CBChrWork* enemy = Make(Def::BSEARCH_ENEMY, 50 + 20 * made, 60, 30, 1, 8);
            enemy->m_nGold = 3;
            enemy->m_nBtlPrm = 2;
            made++;
        }

        switch (tick) {
            case 1:  // the first shot is made; it tests from tick 2
                EXPECT_EQ(pool().Get(140)->m_nHP, 30);
                EXPECT_EQ(pool().Get(141)->m_nHP, 28);
                break;
            case 2: EXPECT_EQ(pool().Get(140)->m_nHP, 20); break;
            case 4:  // third hit: a fire explosion, the slot waits; its replacement goes to 143
                EXPECT_FALSE(pool().Get(140)->IsUse());
                EXPECT_EQ(pool().Get(140)->m_nDeadCount, 1);
                EXPECT_TRUE(pool().Get(143)->IsUse());
                EXPECT_EQ(kills, 1);
                break;
            case 5:
                EXPECT_EQ(pool().Get(140)->m_nDeadCount, 0);
                EXPECT_FALSE(pool().Get(140)->IsUse());
                break;
            case 15:  // the poisoned enemy has lost 2 a tick, and the shots have turned to it
                EXPECT_FALSE(pool().Get(141)->IsUse());
                break;
            default: break;
        }
        // Invariants on every tick.
        for (int slot = Def::START_ENEMY_BWORK; slot <= Def::END_ENEMY_BWORK; slot++) {
            const CBChrWork* enemy = pool().Get(slot);
            ASSERT_TRUE(!enemy->IsUse() || enemy->m_nHP > 0) << "tick " << tick << " slot " << slot;
            ASSERT_TRUE(enemy->m_nDeadCount >= 0 && enemy->m_nDeadCount <= Def::BCHR_DEAD_COUNT);
            ASSERT_TRUE(!enemy->IsUse() || enemy->m_nDeadCount == 0);
        }
    }
    EXPECT_EQ(kills, 12);
    EXPECT_TRUE(LiveSlots(Def::START_ENEMY_BWORK, Def::END_ENEMY_BWORK).empty());
    EXPECT_EQ(TotalGold() - startGold, 12 * 3);
    const auto lines = Lines("kill");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "kill 2 3"), 12);
}

}  // namespace
