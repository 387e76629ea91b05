/*
 * Drives hard-mode bosses tick by tick in a shared work pool and checks the positions, headings,
 * sounds and shot counts they produce. A test usually spawns a boss from the enemy table, steps it
 * to a phase held in m_nActMode, and gathers what it makes while the phase lasts. Works are found
 * by their row number in m_nPrmNo. Several counting tests clear the shots first, because a full
 * shot range stops new ones from being made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "LateBossFixture.h"
#include "EventFlag.h"
#include "GameLib.h"
#include "base/Calc3D.h"

namespace {

constexpr int PRM_GUARD = 105, PRM_DEMON = 95, PRM_DEMON_SHOT = 97, PRM_HEVENS = 96, PRM_AIM_SHOT = 82;
constexpr int PRM_CORE = 110, PRM_BLOCK = 111, PRM_LINK = 112, PRM_CRYSTAL_SHOT = 113, PRM_SEED = 114;
constexpr int PRM_FRAGMENT = 115;

using T = CEnemyTable;

class BossHardTest : public LateBossFixture {
protected:
    void SetUp() override {
        LateBossFixture::SetUp();
        SetHard(true);
    }
    // In C++ the remainder keeps the sign, so a negative angle needs the added 360: -30 stays -30,
    // then becomes 330. For 390 the steps give 30, 390 and 30.
    int Heading(int v) { return ((v % 360) + 360) % 360; }
};

TEST_F(BossHardTest, GuardiansCircleTheirBossAndGoWithIt) {
    CBChrWork* boss = Spawn({T::_BAZU, 315, 0});
    const auto guards = OfRow(PRM_GUARD);
    ASSERT_EQ(guards.size(), 2u);
    Step(2);  // the first tick only clears their new mark
    for (const CBChrWork* g : guards) {
        const double a = g->m_nWork1;
        EXPECT_DOUBLE_EQ(a, g == guards[0] ? 352 : 172);
        // The path is an ellipse reaching 35 along x and 25 along y, with 0 degrees toward smaller
        // y: the sine goes to x and the cosine is taken from y.
        EXPECT_DOUBLE_EQ(g->m_nXPos, boss->m_nXPos + Calc3D::DegSin(a) * 35);
        EXPECT_DOUBLE_EQ(g->m_nYPos, boss->m_nYPos - Calc3D::DegCos(a) * 25);
    }
    const int gold = PlayerLib::GetTotalGoldInt();
    ASSERT_FALSE(PlayerLib::GetFlag(EventFlag::FLAG_MONS_START + 35));
    boss->SetHP(0);
    boss->DeadEnemy();
    // The boss's own gold is measured before the next step, so that anything the guardians add on
    // leaving would show as a difference.
    const int bossGold = PlayerLib::GetTotalGoldInt() - gold;
    Step();
    EXPECT_TRUE(OfRow(PRM_GUARD).empty());
    // Seen, though not shot down: no guardian gold and no kill of its own.
    EXPECT_TRUE(PlayerLib::GetFlag(EventFlag::FLAG_MONS_START + 35));
    EXPECT_EQ(PlayerLib::GetTotalGoldInt() - gold, bossGold);
    EXPECT_EQ(Lines("kill").size(), 1u);
}

// The demon shows at one of four points 100 from the enemy centre, facing it.
TEST_F(BossHardTest, TheDemonAppearsFiresAndVanishesEvery249Ticks) {
    struct Case {
        double x, y;
        int attackPattern;
    };
    // Keyed by heading, since the point chosen decides the rest. With the centre at 135, 140,
    // heading 45 puts the demon at 135 - 70.71 = 64.29 and 140 + 70.71 = 210.71.
    const std::map<int, Case> cases = {
        // heading  x        y        attackPattern
        {45,       {64.29,  210.71,  12}},
        {135,      {64.29,  69.29,   13}},
        {225,      {205.71, 69.29,   14}},
        {315,      {205.71, 210.71,  15}},
    };
    CBChrWork* demon = Spawn({T::_HAKM, 0});
    ASSERT_EQ(demon->m_nPrmNo, PRM_DEMON);
    EXPECT_TRUE(demon->GetFlag(Def::BCHR_NODISP | Def::BCHR_NOATARI));
    std::map<int, int> seen;
    int lastAppearance = 0;
    // Which point comes next is not assumed; the loop ends once all four headings have been seen,
    // or gives up after thirty cycles' worth of ticks.
    for (int tick = 1; tick <= 249 * 30 && seen.size() < cases.size(); tick++) {
        const int phase = demon->m_nActMode;
        const int sounds = Sounds(Def::SE_EXPL);
        const auto shots = StepMaking(PRM_DEMON_SHOT, [] { return true; });
        for (const CBChrWork& s : shots) EXPECT_EQ(s.m_nVect, demon->m_nVect);
        if (phase == 0 && demon->m_nActMode == 1) {
            const auto it = cases.find(demon->m_nVect);
            ASSERT_NE(it, cases.end()) << demon->m_nVect;
            EXPECT_NEAR(demon->m_nXPos, it->second.x, 0.01);
            EXPECT_NEAR(demon->m_nYPos, it->second.y, 0.01);
            EXPECT_FALSE(demon->GetFlag(Def::BCHR_NODISP | Def::BCHR_NOATARI));
            EXPECT_EQ(demon->m_nAlpha, 0);
            EXPECT_EQ(Sounds(Def::SE_EXPL), sounds + 1);
            if (lastAppearance) EXPECT_EQ(tick - lastAppearance, 249);
            lastAppearance = tick;
            seen[demon->m_nVect]++;
            // Fading in, then 21 shots along its facing in its attack pose.
            ClearShots();
            int fired = 0;
            while (demon->m_nActMode != 3) {
                fired += static_cast<int>(StepMaking(PRM_DEMON_SHOT, [] { return true; }).size());
                // This inner loop steps the game itself and must move the outer tick on, or the
                // spacing of 249 would come out short.
                tick++;
                if (demon->m_nActMode == 2 && demon->m_nCount > 0) EXPECT_EQ(demon->m_nChrV, it->second.attackPattern);
            }
            EXPECT_EQ(fired, 21);
            EXPECT_EQ(demon->m_nAlpha, 100);
            EXPECT_FALSE(demon->GetFlag(Def::BCHR_NOANIM));
        }
        // The phase is the one before the step, the count the one after it. The second explosion
        // belongs to count 48, and the demon is hidden by count 53.
        if (phase == 3 && demon->m_nCount == 48) {
            EXPECT_TRUE(demon->GetFlag(Def::BCHR_NOATARI));
            EXPECT_EQ(Sounds(Def::SE_EXPL), sounds + 1);
        }
        if (phase == 3 && demon->m_nCount == 53) EXPECT_TRUE(demon->GetFlag(Def::BCHR_NODISP));
    }
    EXPECT_EQ(seen.size(), cases.size());
    EXPECT_TRUE(demon->IsUse());
}

TEST_F(BossHardTest, TheHevensDoorFiresToBothSides) {
    CBChrWork* door = Spawn({T::_HVNS, 90, 0});
    ASSERT_EQ(door->m_nPrmNo, PRM_HEVENS);
    EXPECT_EQ(door->m_nVect, 270);
    StepToPhase(door, 2);
    ClearShots();
    int right = 0, left = 0;
    for (const CBChrWork& s : StepMaking(PRM_AIM_SHOT, [&] { return door->m_nActMode != 2; })) {
        // Measured from the door's facing, right is 90 and left is 270, each from 20 below to 19
        // above. Heading 0 gives -270, which folds to 90 and counts as right.
        const int off = Heading(s.m_nVect - 270);
        if (off >= 70 && off <= 109) right++;
        else if (off >= 250 && off <= 289) left++;
        else ADD_FAILURE() << s.m_nVect;
    }
    EXPECT_EQ(right, 14);
    EXPECT_EQ(left, 15);
    EXPECT_EQ(door->m_nActMode, 1);
}

// Closed, the blocks stand at 96, 118, 142 and 164 degrees about the core; in every rest
// phase they open 30 degrees further and close again before it fires.
TEST_F(BossHardTest, CrystalBlocksOpenInEveryRestPhase) {
    CBChrWork* core = Spawn({T::_HCRC, 0});
    ASSERT_EQ(core->m_nPrmNo, PRM_CORE);
    const auto blocks = OfRow(PRM_BLOCK);
    ASSERT_EQ(blocks.size(), 4u);
    // m_nWork1 is a block's offset from the 130 degree axis. The values are sorted because the
    // pool order of the blocks need not be their order by angle.
    auto spread = [&] {
        std::vector<double> w;
        for (const CBChrWork* b : blocks) w.push_back(b->m_nWork1);
        std::sort(w.begin(), w.end());
        return w;
    };
    // Closed, 130 - 34 = 96 and 130 + 12 = 142. The negative pair loses 30 and the positive pair
    // gains 30, so the open blocks stand at 66, 88, 172 and 194.
    const std::vector<double> closed = {-34, -12, 12, 34}, open = {-64, -42, 42, 64};
    for (int rest = 1; rest <= 4; rest++) {
        StepToPhase(core, 1);
        StepUntil([&] { return core->m_nCount == 55; });
        EXPECT_EQ(spread(), open) << "rest phase " << rest;
        for (const CBChrWork* b : blocks) {
            EXPECT_DOUBLE_EQ(b->m_nXPos, core->m_nXPos + Calc3D::DegSin(130 + b->m_nWork1) * 50);
            EXPECT_DOUBLE_EQ(b->m_nYPos, core->m_nYPos - Calc3D::DegCos(130 + b->m_nWork1) * 50);
        }
        StepToPhase(core, 2);
        EXPECT_EQ(spread(), closed) << "rest phase " << rest;
        ClearShots();
    }
}

TEST_F(BossHardTest, CrystalShotsGlanceOffTheLinkByItsTilt) {
    struct Case {
        int heading, pattern, reflected;
    };
    // The turn is 110 degrees less 4 for each pattern step: 67 + 110 = 177 at pattern 0, 67 + 50 =
    // 117 at pattern 15, and 300 + 90 = 390, which folds to 30, at pattern 5.
    const Case cases[] = {
        // heading pattern reflected
        {67,       0,      177},
        {67,       15,     117},
        {72,       7,      154},
        {300,      5,      30},
    };
    for (const Case& c : cases) {
        pool().Clear();
        CBChrWork* link = Make(Def::BSEARCH_ENEMY, 100, 100, 1, 999, 13);
        link->m_nChrV = c.pattern;
        CBChrWork* shot = pool().CreateWork(Def::BSEARCH_EMAGIC, PRM_CRYSTAL_SHOT, 90, 100, c.heading);
        shot->m_pParent = link;
        // Held still, the shot stays 10 from the link, so the contact does not depend on its
        // flight.
        shot->m_nSpeed = 0;
        Step(2);
        EXPECT_EQ(shot->m_nActMode, 1) << c.pattern;
        EXPECT_EQ(shot->m_nVect, c.reflected) << c.heading << " at pattern " << c.pattern;
    }
    // Without its link it flies straight on.
    pool().Clear();
    CBChrWork* shot = pool().CreateWork(Def::BSEARCH_EMAGIC, PRM_CRYSTAL_SHOT, 90, 100, 67);
    Step(2);
    // Phase 1 is reached without a link too, so it is the heading that shows whether a shot
    // glanced off.
    EXPECT_EQ(shot->m_nActMode, 1);
    EXPECT_EQ(shot->m_nVect, 67);
}

TEST_F(BossHardTest, ACrystalSeedBurstsIntoFiveFragmentsAboutThePartysBearing) {
    CBChrWork* boss = Make(Def::BSEARCH_ENEMY, 200, 60);
    CBChrWork* seed = boss->CreateEnemyShot(pool(), PRM_SEED, 240);
    ASSERT_NE(seed, nullptr);
    Step(50);  // its new mark, then 49 ticks of drifting
    ASSERT_TRUE(seed->IsUse());
    // The drift takes 3 degrees off its heading each tick: 240 - 147 = 93.
    EXPECT_EQ(seed->m_nVect, Heading(240 - 3 * 49));
    std::vector<int> headings;
    for (const CBChrWork& f : StepMaking(PRM_FRAGMENT, [] { return true; })) headings.push_back(f.m_nVect);
    EXPECT_FALSE(seed->IsUse());
    // From 90 degrees left of the bearing where it burst to 30 right of it.
    const int bearing = seed->GetPosVect(GAME::JK_CENTER_X, GAME::JK_CENTER_Y);
    std::vector<int> expected;
    // 270 stands for -90 and 390 for +30, so a bearing of 100 gives 10, 40, 70, 100 and 130. The
    // order of making counts in the comparison.
    for (int turn : {270, 300, 330, 360, 390}) expected.push_back(Heading(bearing + turn));
    EXPECT_EQ(headings, expected);
}

// 50 ticks in, four rounds of 120 at rest and 180 firing, then 70 backing away.
TEST_F(BossHardTest, TheCrystalCoreLeavesAtTick1320WithoutGold) {
    CBChrWork* core = Spawn({T::_HCRC, 0});
    const int gold = PlayerLib::GetTotalGoldInt();
    Step();  // the tick it was made on
    const int ticks = StepUntil([&] { return !core->IsUse(); });
    EXPECT_EQ(ticks, 1320);
    // m_nWork1 counts finished rounds and is read here after the core has left use. The four
    // rounds give 50 + 4 x 300 + 70 = 1320 ticks.
    EXPECT_EQ(core->m_nWork1, 4);
    // Its parts stand after it in the pool and go on the same tick.
    EXPECT_EQ(CountRow(PRM_LINK), 0);
    EXPECT_EQ(CountRow(PRM_BLOCK), 0);
    EXPECT_TRUE(Lines("kill").empty());
    EXPECT_EQ(PlayerLib::GetTotalGoldInt(), gold);
}

TEST_F(BossHardTest, AnAttackPhaseAimsItsStreamAtTheLink) {
    CBChrWork* core = Spawn({T::_HCRC, 0});
    StepToPhase(core, 2);
    int seeds = 0, shots = 0;
    auto made = StepMaking(
        [](const CBChrWork& a) { return a.m_nPrmNo == PRM_CRYSTAL_SHOT || a.m_nPrmNo == PRM_SEED; },
        [&] {
            // Counted as made; cleared so that the range never fills.
            if (core->m_nActMode == 2) ClearShots();
            return core->m_nActMode != 2;
        });
    for (const CBChrWork& a : made) {
        if (a.m_nPrmNo == PRM_SEED) {
            seeds++;
        } else {
            shots++;
        }
    }
    EXPECT_EQ(seeds, 11);
    // Shots skip every third count, so 180 ticks give 120 of them.
    EXPECT_EQ(shots, 120);
    EXPECT_EQ(core->m_nActMode, 1);
    EXPECT_EQ(core->m_nWork1, 1);
    const CBChrWork* link = static_cast<CBChrWork*>(core->m_pParent);
    EXPECT_DOUBLE_EQ(link->m_nXPos, core->m_nXPos + Calc3D::DegSin(60) * 100);
    EXPECT_DOUBLE_EQ(link->m_nYPos, core->m_nYPos - Calc3D::DegCos(60) * 100);
}

TEST_F(BossHardTest, AShotOrSeedMadeIsLinkedAndSpedOnlyWhenThereIsRoom) {
    CBChrWork* core = Spawn({T::_HCRC, 0});
    StepToPhase(core, 2);
    ClearShots();
    const auto fillers = FillShots();
    // The whole firing phase runs with no free shot slot, so a write to a filler by a failed make
    // would show up below.
    StepToPhase(core, 1);
    for (const CBChrWork* f : fillers) ASSERT_TRUE(Untouched(f)) << f->m_nWorkNo;
    // With room, the stream's shots are tied to the link and the seeds sped up.
    ClearShots();
    StepToPhase(core, 2);
    const auto made = StepMaking(
        [](const CBChrWork& a) { return a.m_nPrmNo == PRM_CRYSTAL_SHOT || a.m_nPrmNo == PRM_SEED; },
        [&] { return core->m_nCount == 10; });
    ASSERT_EQ(made.size(), 8u);  // shots on counts 1, 2, 4, 5, 7, 8 and 10, a seed on 10
    for (const CBChrWork& a : made) {
        if (a.m_nPrmNo == PRM_SEED) {
            EXPECT_GE(a.m_nSpeed, 4);
            EXPECT_LE(a.m_nSpeed, 6);
        } else {
            EXPECT_EQ(a.m_pParent, core->m_pParent);
        }
    }
}

}  // namespace
