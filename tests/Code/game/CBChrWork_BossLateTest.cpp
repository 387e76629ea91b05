/*
 * Plays turtles, a gel, its hard-mode counterpart and a witch through their phases and checks what
 * they shoot, where they stand and when they can be hurt. Bosses are spawned from the enemy table,
 * stepped to a phase in m_nActMode, and often read at a given m_nCount. Tests with a table of
 * cases clear the pool before each case, so nothing carries over from the last boss. Some checks
 * call a single Create method on a plain enemy instead, to look at one make alone. The last tests
 * fill a pool range beforehand and check that a make without room leaves the works already there
 * unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "LateBossFixture.h"
#include "GameLib.h"
#include "base/Calc3D.h"

namespace {

constexpr int PRM_TURTLE = 63, PRM_TURTLE_R = 83, PRM_GEL = 52, PRM_MONKEY = 106;
constexpr int PRM_GERUKO = 53, PRM_GERUKO_HARD = 107;
constexpr int PRM_WITCH = 49, PRM_BATTERY = 50, PRM_PLASMA = 54;
constexpr int PRM_LASER = 91, PRM_LASER_INVOKE = 89, PRM_SIGN = 93;

using T = CEnemyTable;

class BossLateTest : public LateBossFixture {
protected:
    // Centre to centre, with no sizes taken off, so a caller compares it with the sum of both
    // radii.
    double DistanceToParty(const CBChrWork* a) {
        return std::hypot(a->m_nXPos - GAME::JK_CENTER_X, a->m_nYPos - GAME::JK_CENTER_Y);
    }
};

TEST_F(BossLateTest, TheTurtleCanBeHurtOnlyInTheMiddleOfItsLaserPhase) {
    struct Case {
        int count;  // of the laser phase, after the tick
        bool open;
    };
    // Counts 12 and 13, and 168 and 169, stand on either side of the two edges, so the open
    // stretch is 13 to 168, which is 156 ticks.
    const Case cases[] = {
        // count open
        {1,      false},
        {12,     false},
        {13,     true},
        {100,    true},
        {168,    true},
        {169,    false},
        {189,    false},
    };
    for (const Case& c : cases) {
        pool().Clear();
        CBChrWork* turtle = Spawn({T::_KAME, 0});
        ASSERT_EQ(turtle->m_nPrmNo, PRM_TURTLE);
        ASSERT_GT(StepToPhase(turtle, 2), 0);
        StepUntil([&] { return turtle->m_nCount == c.count; });
        EXPECT_EQ(turtle->GetFlag(Def::BCHR_MUTEKI), !c.open) << c.count;
        CBChrWork* shot = Make(Def::BSEARCH_PMAGIC, turtle->m_nXPos, turtle->m_nYPos, 10, 100, 4);
        const int hp = turtle->m_nHP;
        // The shot strikes the turtle in both states; what differs is the HP, which drops by 100
        // only while the turtle is open.
        EXPECT_EQ(shot->CheckHitEnemy(pool()), turtle) << c.count;
        EXPECT_EQ(turtle->m_nHP, c.open ? hp - 100 : hp) << c.count;
    }
}

TEST_F(BossLateTest, TheTurtlesLaserIsSeventeenShotsWithin20DegreesOfItsLine) {
    CBChrWork* turtle = Spawn({T::_KAME, 0});
    StepToPhase(turtle, 2);
    std::vector<int> headings;
    std::vector<CBChrWork> sparks;
    for (const CBChrWork& s : StepMaking(
             [](const CBChrWork& a) { return a.m_nPrmNo == PRM_LASER || a.m_nPrmNo == PRM_LASER_INVOKE; },
             [&] { return turtle->m_nActMode != 2; })) {
        if (s.m_nPrmNo == PRM_LASER)
            headings.push_back(s.m_nVect);
        else
            sparks.push_back(s);
    }
    EXPECT_EQ(headings.size(), 17u);
    for (int h : headings) {
        // The line is 135, so the headings run from 135 - 20 to 135 + 19.
        EXPECT_GE(h, 115);
        EXPECT_LE(h, 154);
    }
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0].m_pParent, turtle);
    EXPECT_EQ(sparks[0].m_nVect, 115);
}

// The rest radius after the approach is about 129; a free dash goes 133 inward from it.
TEST_F(BossLateTest, ADashStopsWhereTheShieldMetItAndReturnsFromThere) {
    struct Case {
        const char* name;
        int shieldAt;  // dash count at which the shield touches, -1 never
    };
    const Case cases[] = {
        {"free dash", -1},
        {"shield at once", 0},
        {"shield while backing off", 8},
        {"shield in the charge", 40},
    };
    for (const Case& c : cases) {
        pool().Clear();
        CBChrWork* turtle = Spawn({T::_KAME, 0});
        StepToPhase(turtle, 3);
        // m_nWork4 holds the radius to come back to and m_nWork2 the current one. A free dash ends
        // at about 129.3 - 133 = -3.7, just past the centre.
        const double rest = turtle->m_nWork4;
        EXPECT_NEAR(rest, 129.3, 0.1) << c.name;
        double stoppedAt = 0;
        while (turtle->m_nActMode == 3) {
            // The touch is marked before the step that follows the chosen count, and the radius is
            // noted with it, so the dash has to end without moving once more.
            if (turtle->m_nCount == c.shieldAt) {
                turtle->SetFlag(Def::BCHR_SHIELD_HIT);
                stoppedAt = turtle->m_nWork2;
            }
            Step();
        }
        ASSERT_EQ(turtle->m_nActMode, 4) << c.name;
        if (c.shieldAt < 0)
            EXPECT_NEAR(turtle->m_nWork2, rest - 133, 1e-6) << c.name;
        else
            EXPECT_DOUBLE_EQ(turtle->m_nWork2, stoppedAt) << c.name;
        const double from = turtle->m_nWork2;
        // The way back covers 2 a tick, and the last step is cut to land on the rest radius. After
        // a free dash 133 / 2 = 66.5 gives 66 full steps and a short one, 67 ticks; already at the
        // rest radius it still takes 1.
        const int back = StepToPhase(turtle, 5);
        // Stopped while still backing off, it is beyond its rest radius and steps back at once.
        EXPECT_EQ(back, from > rest ? 1 : static_cast<int>(std::floor((rest - from) / 2)) + 1) << c.name;
        EXPECT_DOUBLE_EQ(turtle->m_nWork2, rest) << c.name;
        // The mark stays through the next laser phase and is gone after it.
        StepToPhase(turtle, 6);
        EXPECT_EQ(turtle->GetFlag(Def::BCHR_SHIELD_HIT), c.shieldAt >= 0) << c.name;
        StepToPhase(turtle, 7);
        EXPECT_FALSE(turtle->GetFlag(Def::BCHR_SHIELD_HIT)) << c.name;
    }
}

TEST_F(BossLateTest, ADashWarnsFromTheSideItComesFrom) {
    struct Case {
        int phase, dx, pattern;  // pattern in English: kind x 2 + 1
    };
    // Kind 0 gives pattern 0 x 2 + 1 = 1 and kind 1 gives 3. The sign for the phase 3 dash stands
    // at larger x than the turtle, the one for phase 7 at smaller x.
    const Case cases[] = {
        {3, 100, 1},
        {7, -100, 3},
    };
    for (const Case& c : cases) {
        pool().Clear();
        CBChrWork* turtle = Spawn({T::_KAME, 0});
        StepToPhase(turtle, c.phase);
        ClearShots();
        // The turtle may move within the tick that makes the sign, so its place is noted first.
        // The sign then gets whole coordinates, cut toward zero.
        const double x = turtle->m_nXPos, y = turtle->m_nYPos;
        Step();
        const auto signs = OfRow(PRM_SIGN);
        ASSERT_EQ(signs.size(), 1u) << c.phase;
        EXPECT_EQ(signs[0]->m_nXPos, std::trunc(x + c.dx)) << c.phase;
        EXPECT_EQ(signs[0]->m_nYPos, std::trunc(y)) << c.phase;
        EXPECT_EQ(signs[0]->m_nChrV, c.pattern) << c.phase;
        EXPECT_EQ(signs[0]->m_nWork1, 0) << c.phase;  // it stays where it was made
        EXPECT_EQ(signs[0]->m_pParent, turtle) << c.phase;
    }
}

// Where its circle overlaps the party's, the turtle costs 4 HP a tick and stays.
TEST_F(BossLateTest, ADashThroughThePartyCostsFourATick) {
    CBChrWork* turtle = Spawn({T::_KAME, 0});
    StepToPhase(turtle, 3);
    ClearShots();
    // Enough HP to pay 4 for each tick of the dash and the return without reaching zero.
    sys().m_nPlayerHP = sys().m_nPlayerMaxHP = 5000;
    int overlapping = 0;
    while (turtle->m_nActMode == 3 || turtle->m_nActMode == 4) {
        const bool over = DistanceToParty(turtle) < turtle->m_fHitSize + GAME::TRAIN_HIT_SIZE;
        const int hp = sys().m_nPlayerHP;
        Step();
        EXPECT_EQ(sys().m_nPlayerHP, over ? hp - 4 : hp);
        overlapping += over;
    }
    // Guards against a dash that misses the party, in which case the loop above would pass without
    // testing any damage.
    EXPECT_GT(overlapping, 10);
    EXPECT_TRUE(turtle->IsUse());
    EXPECT_EQ(turtle->m_nStr, 20);  // its own strength is back after each contact test
}

TEST_F(BossLateTest, OnlyTheFrontTurtleWalksItsCircle) {
    struct Case {
        const char* name;
        int command, prm;
        double angle, afterSpray5, afterSpray9;
    };
    // The front turtle moves a quarter circle: 315 + 90 = 405, which folds to 45, and after phase
    // 9 it is back at 315. The right one keeps 45.
    const Case cases[] = {
        // name    command     prm           angle afterSpray5 afterSpray9
        {"front",  T::_KAME,   PRM_TURTLE,   315,  45,         315},
        {"right",  T::_KAMR,   PRM_TURTLE_R, 45,   45,         45},
    };
    for (const Case& c : cases) {
        pool().Clear();
        CBChrWork* turtle = Spawn({c.command, 0});
        ASSERT_EQ(turtle->m_nPrmNo, c.prm) << c.name;
        EXPECT_EQ(turtle->m_nWork1, c.angle) << c.name;
        // The front one lasers toward 135 first; the right one only toward 225.
        StepUntil([&] { return turtle->m_nActMode == 2 || turtle->m_nActMode == 6; });
        // The right turtle gets to phase 6 without passing 2, so the wait accepts either, and only
        // the front one has to be stepped on from 2 to 6.
        EXPECT_EQ(turtle->m_nActMode, c.command == T::_KAME ? 2 : 6) << c.name;
        if (c.command == T::_KAME) {
            StepToPhase(turtle, 6);
            EXPECT_DOUBLE_EQ(turtle->m_nWork1, c.afterSpray5) << c.name;
        }
        StepToPhase(turtle, 10);
        EXPECT_DOUBLE_EQ(turtle->m_nWork1, c.afterSpray9) << c.name;
        StepToPhase(turtle, 1);
        EXPECT_EQ(turtle->m_nChrV, 22) << c.name;
    }
}

TEST_F(BossLateTest, TheGelAndTheMonkeyBallShedTheirSwarms) {
    struct Case {
        bool hard;
        int prm, gelPrm, perShed;
    };
    const Case cases[] = {
        // hard   prm         gelPrm           perShed
        {false,  PRM_GEL,    PRM_GERUKO,      29},
        {true,   PRM_MONKEY, PRM_GERUKO_HARD, 59},
    };
    for (const Case& c : cases) {
        pool().Clear();
        SetHard(c.hard);
        CBChrWork* gel = Spawn({T::_GERU, 0});
        ASSERT_EQ(gel->m_nPrmNo, c.prm);
        EXPECT_EQ(gel->m_nWork1, c.hard ? 1 : 0);
        // The first swarm bursts out fast and turns only later.
        StepToPhase(gel, 2);
        // Headings as made: 45 to either side of 135 +- 30 for the first swarm, 90 for the second.
        auto madeOfRow = [&](int side, double w1Min, double w1Max, double w2) {
            // The checks sit inside the filter so that they see a small gel as it was made, before
            // its own steps change it. This inner lambda copies the bounds, since the parameters
            // are gone once madeOfRow returns.
            return [=](const CBChrWork& g) {
                if (g.m_nPrmNo != c.gelPrm) return false;
                // Taken from 135 and folded to 0 to 359. For side 45 the ranges are 15 to 74 and
                // 285 to 344; for side 90 they are 60 to 119 and 240 to 299.
                const int off = ((g.m_nVect - 135) % 360 + 360) % 360;
                const bool sideways = (off >= side - 30 && off <= side + 29) ||
                                      (off >= 360 - side - 30 && off <= 360 - side + 29);
                EXPECT_TRUE(sideways) << g.m_nVect;
                EXPECT_GE(g.m_nWork1, w1Min);
                EXPECT_LE(g.m_nWork1, w1Max);
                EXPECT_EQ(g.m_nWork2, w2);
                return true;
            };
        };
        const auto first = StepMaking(madeOfRow(45, 0, 0, 5), [&] { return gel->m_nActMode != 2; });
        EXPECT_EQ(static_cast<int>(first.size()), c.perShed) << c.hard;
        StepToPhase(gel, 4);
        const auto second = StepMaking(madeOfRow(90, 2, 5, 0), [&] { return gel->m_nActMode != 4; });
        EXPECT_EQ(static_cast<int>(second.size()), c.perShed) << c.hard;
        EXPECT_EQ(gel->m_nSpeed, 0);
    }
}

TEST_F(BossLateTest, SmallGelsBrakeHoverThenCharge) {
    CBChrWork* boss = Make(Def::BSEARCH_ENEMY, 60, 60);
    boss->m_nCount = 2;
    boss->CreateGeruko(pool(), 0);
    const auto made = OfRow(PRM_GERUKO);
    ASSERT_EQ(made.size(), 1u);
    CBChrWork* g = made[0];
    EXPECT_GE(g->m_nSpeed, 14);
    EXPECT_LE(g->m_nSpeed, 17);
    Step();  // made outside the pass: it first moves on the next
    Step(25);
    EXPECT_EQ(g->m_nActMode, 1);
    // By now the small gel has braked. It must hold this position for the next 30 ticks and needs
    // 30 more to reach phase 2, after which a single tick has to move it.
    const double x = g->m_nXPos, y = g->m_nYPos;
    Step(30);
    EXPECT_EQ(g->m_nXPos, x);  // hovering
    EXPECT_EQ(g->m_nYPos, y);
    EXPECT_EQ(g->m_nVect, g->GetPosVect(GAME::JK_CENTER_X, GAME::JK_CENTER_Y));  // faces the party by then
    EXPECT_EQ(StepToPhase(g, 2), 30);
    Step();
    EXPECT_NE(g->m_nXPos, x);
}

TEST_F(BossLateTest, TheWitchsPartsByDifficulty) {
    struct Case {
        bool hard;
        int batteries;
        std::vector<double> senses;
        int plasmaHP;
    };
    // Hard adds two batteries and a second plasma turning the other way, with m_nWork4 at -1.
    const Case cases[] = {
        // hard   batteries senses    plasmaHP
        {false,  4,        {1},      5000},
        {true,   6,        {1, -1},  8000},
    };
    for (const Case& c : cases) {
        pool().Clear();
        SetHard(c.hard);
        CBChrWork* witch = Spawn({T::_MAJO, 0});
        ASSERT_EQ(witch->m_nPrmNo, PRM_WITCH);
        StepToPhase(witch, 4);
        ClearShots();
        StepUntil([&] { return witch->m_nCount == 20; });
        const auto batteries = OfRow(PRM_BATTERY);
        ASSERT_EQ(static_cast<int>(batteries.size()), c.batteries) << c.hard;
        // Batteries are numbered in pool order, and m_nWork1 keeps the number that picks their
        // place below.
        for (size_t i = 0; i < batteries.size(); i++) {
            EXPECT_EQ(batteries[i]->m_pParent, witch);
            EXPECT_EQ(batteries[i]->m_nWork1, i);
        }
        EXPECT_TRUE(witch->GetFlag(Def::BCHR_NOANIM));
        EXPECT_EQ(witch->m_nChrV, 3);
        Step(80);
        // Each battery's place beside the witch (dx, dy), by its number.
        const int places[6][2] = {{-43, 8}, {8, -43}, {-51, 51}, {51, -51}, {-47, 30}, {30, -47}};
        // The places come in pairs with x and y exchanged, as -43, 8 and 8, -43; normal difficulty
        // uses just the first four.
        for (const CBChrWork* b : batteries) {
            const int* place = places[static_cast<int>(b->m_nWork1)];
            EXPECT_NEAR(b->m_nXPos, std::trunc(witch->m_nXPos + place[0]), 1.0);
            EXPECT_NEAR(b->m_nYPos, std::trunc(witch->m_nYPos + place[1]), 1.0);
        }

        StepToPhase(witch, 6);
        StepUntil([&] { return witch->m_nCount == 20; });
        // Plasmas stand in the enemy range rather than among the shots, so the search has to name
        // its bounds.
        const auto plasmas = OfRow(PRM_PLASMA, Def::START_ENEMY_BWORK, Def::END_ENEMY_BWORK);
        ASSERT_EQ(plasmas.size(), c.senses.size()) << c.hard;
        for (size_t i = 0; i < plasmas.size(); i++) {
            EXPECT_EQ(plasmas[i]->m_nWork4, c.senses[i]);
            EXPECT_EQ(plasmas[i]->GetHP(), c.plasmaHP);
            EXPECT_EQ(plasmas[i]->GetMaxHP(), c.plasmaHP);
            EXPECT_EQ(plasmas[i]->m_pParent, witch);
        }
        // Formed, they swing a quarter circle to their own side.
        StepUntil([&] { return plasmas[0]->m_nActMode == 3; });
        for (const CBChrWork* p : plasmas) {
            // On hard the two end half a circle apart, 225 - 45 = 180.
            EXPECT_DOUBLE_EQ(p->m_nWork1, p->m_nWork4 > 0 ? 45 : 225);
            EXPECT_EQ(p->m_fHitSize, 13);
        }

        // Her batteries and plasmas explode on the tick after she goes.
        witch->SetHP(0);
        witch->DeadEnemy();
        Step();
        EXPECT_TRUE(OfRow(PRM_PLASMA).empty()) << c.hard;
        EXPECT_TRUE(OfRow(PRM_BATTERY).empty()) << c.hard;
    }
}

TEST_F(BossLateTest, TheWitchsMinesLandOnTheFrontLine) {
    struct Case {
        bool hard;
        int fireworks, bonfires;
    };
    // Both settings lay 21 mines; on hard 5 of them are of the other row, 16 + 5 = 21.
    const Case cases[] = {
        {false, 21, 0},
        {true, 16, 5},
    };
    for (const Case& c : cases) {
        pool().Clear();
        SetHard(c.hard);
        CBChrWork* witch = Spawn({T::_MAJO, 0});
        StepToPhase(witch, 2);
        int fireworks = 0, bonfires = 0;
        const auto mines = StepMaking([](const CBChrWork& a) { return a.m_nPrmNo == 42 || a.m_nPrmNo == 103; },
                                      [&] { return witch->m_nActMode != 2; });
        for (const CBChrWork& m : mines) (m.m_nPrmNo == 42 ? fireworks : bonfires)++;
        EXPECT_EQ(witch->m_nActMode, 3);
        EXPECT_FALSE(witch->GetFlag(Def::BCHR_NOANIM));
        EXPECT_EQ(fireworks, c.fireworks) << c.hard;
        EXPECT_EQ(bonfires, c.bonfires) << c.hard;
    }
    // Each mine is placed at 40 to 79 either side of the front line's corner.
    pool().Clear();
    CBChrWork* boss = Make(Def::BSEARCH_ENEMY, 100, 100);
    std::set<int> offsets;
    for (int i = 0; i < 40; i++) {
        boss->CreateMajoMine(pool(), 2);
        // The mine is deleted at the end of each pass, so the last of the row is the one just
        // made.
        CBChrWork* mine = OfRow(42).back();
        // The offset is recovered by trying the values from -79 to 79 against the front line. Zero
        // stands for no match and fails the check for 40.
        int found = 0;
        for (int o = -79; o <= 79; o++)
            if (mine->m_nXPos == T::GetFrontXPos(o) && mine->m_nYPos == T::GetFrontYPos(o)) found = o;
        EXPECT_GE(std::abs(found), 40);
        EXPECT_GE(mine->m_nSpeed, 2);
        EXPECT_LE(mine->m_nSpeed, 4);
        // The comparison stores 0 or 1, so a set of size 2 means that the 40 mines fell on both
        // sides.
        offsets.insert(found > 0);
        mine->Delete();
    }
    EXPECT_EQ(offsets.size(), 2u);  // both sides
}

// A make that fails changes nothing that happens to be in the pool.
TEST_F(BossLateTest, AFullRangeGivesNothingAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(CBChrWork&)> make;
    };
    const Case cases[] = {
        {"laser shot", [this](CBChrWork& b) { b.CreateKameLaser(pool(), 135); }},
        {"laser charge", [this](CBChrWork& b) { b.CreateLaserInvoke(pool(), 135); }},
        {"small gel, first swarm", [this](CBChrWork& b) { b.CreateGeruko(pool(), 0); }},
        {"small gel, second swarm", [this](CBChrWork& b) { b.CreateGeruko(pool(), 1); }},
        {"mine", [this](CBChrWork& b) { b.CreateMajoMine(pool(), 24); }},
        {"batteries", [this](CBChrWork& b) { b.CreateMajoLaser(pool()); }},
        {"circle charge", [this](CBChrWork& b) { b.CreateCircleInvoke(pool()); }},
        {"side shot, odd count", [this](CBChrWork& b) { b.m_nCount = 1; b.CreateTriShotLR(pool()); }},
        {"warning sign", [this](CBChrWork& b) { b.BeCareful(pool(), 100, 0, 0, 1); }},
    };
    for (const Case& c : cases) {
        pool().Clear();
        CBChrWork* boss = Make(Def::BSEARCH_ENEMY, 100, 100);
        // With the range full before the call, a maker that wrote to a slot it had not been given
        // would alter a filler.
        const auto fillers = FillShots();
        c.make(*boss);
        for (const CBChrWork* f : fillers) ASSERT_TRUE(Untouched(f)) << c.name << " slot " << f->m_nWorkNo;
    }
    // The plasma lives in the enemy range.
    pool().Clear();
    CBChrWork* witch = Make(Def::BSEARCH_ENEMY, 100, 100);
    while (CBChrWork* a = Make(Def::BSEARCH_ENEMY, 10, 10)) a->m_nWork1 = 7;
    EXPECT_EQ(witch->CreateMajoPlasma(pool(), 1), nullptr);
    // The first slot holds the witch, so the scan for the mark 7 starts one after it.
    for (int slot = Def::START_ENEMY_BWORK + 1; slot <= Def::END_ENEMY_BWORK; slot++)
        EXPECT_EQ(pool().Get(slot)->m_nWork1, 7);
    EXPECT_EQ(Sounds(Def::SE_BIG_SHOT), 0);
}

TEST_F(BossLateTest, BatteriesStopAtTheFirstThatCannotBeMade) {
    SetHard(true);
    CBChrWork* witch = Make(Def::BSEARCH_ENEMY, 100, 100);
    // Leaves two slots free, while hard asks for six batteries.
    const auto fillers = FillShots(2);
    witch->CreateMajoLaser(pool());
    const auto made = OfRow(PRM_BATTERY);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->m_nWork1, 0);
    EXPECT_EQ(made[1]->m_nWork1, 1);
    for (const CBChrWork* f : fillers) EXPECT_TRUE(Untouched(f));
}

}  // namespace
