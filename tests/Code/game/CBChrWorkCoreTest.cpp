// Covered cores and the large cores beside them stepped by hand: how many each stage
// makes, the volleys, the blue beam's segments (life, opacity, the core that stops them,
// the shield), the switch to fans once the covered core is gone, the fly-by with its
// warning sign, and links that lapse when a slot is filled anew during a beam.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BossFixture.h"
#include "GameLib.h"
#include "PlayerLib.h"
#include "game/CBChrWork.h"
#include "table/CEnemyTable.h"

namespace {

// Hard difficulty uses a row of its own for beam segments and for missiles, so a test that looks
// for them by row must know the difficulty in force.
constexpr int ROW_COVERD = 81, ROW_LARGE = 34, ROW_FLYBY = 24, ROW_SEGMENT = 25, ROW_SEGMENT_HARD = 109;
constexpr int ROW_MISSILE = 82, ROW_MISSILE_HARD = 108, ROW_FAN = 51, ROW_WARNING = 93;
constexpr double PARTY_X = 135, PARTY_Y = 155;

double Distance(const CBChrWork& a, double x, double y) { return std::hypot(a.m_nXPos - x, a.m_nYPos - y); }
int Wrap(int deg) { return ((deg % 360) + 360) % 360; }

class Cores : public BossFixture {
protected:
    // The covered core keeps its angle in m_nWork2, its radius in m_nWork3 and its volley limit in
    // m_nWork4. The creation point does not matter for long, as the core is placed from angle and
    // radius once it steps.
    CBChrWork* Coverd(double angle, double radius = 250, double limit = 24) {
        CBChrWork* core = pool().CreateWork(Def::BSEARCH_ENEMY, ROW_COVERD, 135, -110, 0);
        core->m_nWork2 = angle;
        core->m_nWork3 = radius;
        core->m_nWork4 = limit;
        return core;
    }
    // Here m_nWork1 is the aim offset, and a radius below 140 starts the core in phase 1, already
    // firing. The parent is its covered core, or null for a core on its own.
    CBChrWork* Large(CBChrWork* parent, double angle, double offset = 330, double radius = 138) {
        CBChrWork* core = pool().CreateWork(Def::BSEARCH_ENEMY, ROW_LARGE, 135, -110, 0);
        core->m_nWork1 = offset;
        core->m_nWork2 = angle;
        core->m_nWork3 = radius;
        core->m_nActMode = radius < 140 ? 1 : 0;
        core->m_pParent = parent;
        return core;
    }
    // Every segment steps once, then the core: a core ahead of its beam in slot order.
    void BeamTick(CBChrWork* core) {
        // The segments step before the core, so a new segment is not moved in the tick that makes
        // it. The reach of a segment at a given tick depends on this order.
        for (CBChrWork* s : Shots()) s->Move(pool());
        if (core->IsUse()) core->Move(pool());
    }
};

// Plays the real enemy stream of a stage and collects the cores it makes. Normal stage 6, for
// instance, has one covered core at angle 60 linked to one large core at angle 0.
TEST_F(Cores, EachStageMakesItsCoveredAndLargeCoresByDifficulty) {
    struct Core {
        int angle, limit;
    };
    struct Pair {
        int angle, offset;
    };
    struct Case {
        int stage;
        bool hard;
        std::vector<Core> coverd;
        std::vector<Pair> large;  // each linked to the covered core made just before it
    };
    const Case cases[] = {
        // stage hard   covered cores (angle, volley limit)           large cores (angle, aim offset)
        {6,      false, {{60, 24}},                                   {{0, 330}}},
        {6,      true,  {{0, 24}, {90, 24}, {180, 24}, {270, 24}},    {}},
        {7,      false, {{60, 14}, {240, 14}},                        {{0, 330}, {180, 330}}},
        {7,      true,  {{287, 24}, {73, 24}},                        {{345, 30}, {0, 330}}},
    };
    for (const Case& c : cases) {
        PlayerLib::SetDifficult(c.hard ? GAME::DF_HARD : GAME::DF_NORMAL);
        pool().Clear();
        CEnemyTable::SetStage(c.stage);
        std::vector<Core> coverd;
        std::vector<Pair> large;
        CBChrWork* lastCoverd = nullptr;
        // The whole stream, everything it makes removed at once so that no wait holds it.
        for (int t = 0; t < 40000 && CEnemyTable::GetStage() == c.stage; t++) {
            CEnemyTable::Frame();
            for (int i : LiveSlots(Def::START_ENEMY_BWORK, Def::END_EMAGIC_BWORK)) {
                CBChrWork* a = pool().Get(i);
                if (a->m_nPrmNo == ROW_COVERD) {
                    coverd.push_back({static_cast<int>(a->m_nWork2), static_cast<int>(a->m_nWork4)});
                    lastCoverd = a;
                } else if (a->m_nPrmNo == ROW_LARGE) {
                    large.push_back({static_cast<int>(a->m_nWork2), static_cast<int>(a->m_nWork1)});
                    // Slots are walked upwards, so a covered core has to sit below its large core,
                    // or come in an earlier frame, for the link to match.
                    EXPECT_TRUE(lastCoverd && a->m_pParent == lastCoverd) << c.stage << " " << c.hard;
                }
            }
            // A loop of its own, so that links between actors of the same frame are still whole
            // while they are read above.
            for (int i : LiveSlots(Def::START_ENEMY_BWORK, Def::END_EMAGIC_BWORK)) pool().Get(i)->Delete();
        }
        EXPECT_NE(CEnemyTable::GetStage(), c.stage) << "the stream did not end";
        // Stops on a wrong count, because the loop below uses the same index for both lists.
        ASSERT_EQ(coverd.size(), c.coverd.size()) << c.stage << " " << c.hard;
        for (size_t i = 0; i < coverd.size(); i++) {
            EXPECT_EQ(coverd[i].angle, c.coverd[i].angle) << c.stage << " " << c.hard << " " << i;
            EXPECT_EQ(coverd[i].limit, c.coverd[i].limit) << c.stage << " " << c.hard << " " << i;
        }
        ASSERT_EQ(large.size(), c.large.size()) << c.stage << " " << c.hard;
        for (size_t i = 0; i < large.size(); i++) {
            EXPECT_EQ(large[i].angle, c.large[i].angle) << c.stage << " " << c.hard << " " << i;
            EXPECT_EQ(large[i].offset, c.large[i].offset) << c.stage << " " << c.hard << " " << i;
        }
    }
}

// The limit sets the length of the volley at one missile every other tick: 24 / 2 - 1 is 11 and 14
// / 2 - 1 is 6. A volley fills a phase of 64 ticks, whichever limit is used.
TEST_F(Cores, ACoveredCoresVolleyHasElevenMissilesOrSixAtTheLowLimit) {
    struct Case {
        int limit, difficulty, row, missiles;
    };
    const Case cases[] = {
        // limit difficulty        row               missiles
        {24,     GAME::DF_NORMAL,  ROW_MISSILE,      11},
        {14,     GAME::DF_NORMAL,  ROW_MISSILE,      6},
        {24,     GAME::DF_HARD,    ROW_MISSILE_HARD, 11},
    };
    for (const Case& c : cases) {
        PlayerLib::SetDifficult(c.difficulty);
        pool().Clear();
        CBChrWork* core = Coverd(90, 128, c.limit);
        core->m_nActMode = 1;
        for (int volley = 1; volley <= 3; volley++) {
            for (CBChrWork* s : Shots()) s->Delete();
            int missiles = 0;
            for (int t = 1; t <= 64; t++) {
                // Read before the step, because the step itself moves the core on along its
                // circle.
                const int outward = static_cast<int>(core->m_nWork2);
                const size_t before = Shots().size();
                Run(core, 1);
                const auto made = Shots(c.row);
                if (made.size() == before) continue;
                missiles++;
                EXPECT_EQ(t % 2, 0) << t;
                // 71 to 110 degrees counter-clockwise of its way out.
                const int back = Wrap(outward - made.back()->m_nVect);
                EXPECT_GE(back, 71) << t;
                EXPECT_LE(back, 110) << t;
            }
            EXPECT_EQ(missiles, c.missiles) << c.limit << " " << volley;
            EXPECT_EQ(core->m_nActMode, volley + 1);
        }
        EXPECT_EQ(core->m_nActMode, 4);
    }
}

// The radius falls by 2 a tick, so 250 to 128 takes 61 ticks, and at 2 degrees a tick the angle
// reaches 122 meanwhile. Three circling phases follow and then the lunge.
TEST_F(Cores, ACoveredCoreClosesInCirclesAndLunges) {
    CBChrWork* core = Coverd(0);
    EXPECT_EQ(RunPhase(core), 61);
    EXPECT_EQ(core->m_nWork3, 128);
    EXPECT_NEAR(Distance(*core, PARTY_X, PARTY_Y), 128, 1e-6);
    EXPECT_EQ(core->m_nWork2, 122);  // 2 degrees a tick, clockwise
    for (int i = 0; i < 3; i++) EXPECT_EQ(RunPhase(core), 64);
    double closest = 1000;
    int ticks = 0;
    while (core->m_nActMode == 4) {
        Run(core, 1);
        closest = std::min(closest, core->m_nWork3);
        ticks++;
    }
    EXPECT_EQ(ticks, 150);
    EXPECT_EQ(closest, 128 - 50);
    EXPECT_EQ(core->m_nWork3, 130);  // back out in steps of 2
    // The loop goes back to phase 1, not to phase 0, so the approach is not repeated.
    EXPECT_EQ(core->m_nActMode, 1);
}

// A segment starts at reach 20 and gains 10 with every step. The opacity runs through 100, 80, 60
// and 40 from one segment to the next, so neighbours along the beam differ.
TEST_F(Cores, BeamSegmentsRunOutTwentyEightTicksInFourOpacities) {
    PlayerLib::SetDifficult(GAME::DF_NORMAL);
    CBChrWork* coverd = Coverd(60, 128);
    coverd->m_nActMode = 1;
    CBChrWork* core = Large(coverd, 0);
    std::vector<int> alphas;
    for (int t = 0; t < 8; t++) {
        BeamTick(core);
        alphas.push_back(Shots(ROW_SEGMENT).back()->m_nAlpha);
    }
    EXPECT_EQ(alphas, (std::vector<int>{100, 80, 60, 40, 100, 80, 60, 40}));
    CBChrWork* first = Shots(ROW_SEGMENT).front();
    EXPECT_EQ(first->m_pParent, core);
    // The covered core is remembered by its slot number; 0 stands for none.
    EXPECT_EQ(first->m_nWork2, coverd->m_nWorkNo);
    EXPECT_TRUE(first->GetFlag(Def::BCHR_NO_SHIELD));
    // The segment of the first tick lives 28 ticks and reaches 300 pixels, along its core's aim.
    struct Sample {
        int tick;
        double reach;
    };
    // By tick 8 the first segment has made 7 steps, 20 + 70 = 90. The step in tick 29 would bring
    // it to 300, where it goes, and the core then fills the slot with a new segment at 20.
    const Sample samples[] = {
        // tick reach
        {8,    90},
        {20,   210},
        {28,   290},
        {29,   20},  // gone at 300, its slot taken at once by the newest segment
    };
    int tick = 8;
    for (const Sample& s : samples) {
        while (tick < s.tick) {
            BeamTick(core);
            tick++;
        }
        EXPECT_TRUE(first->IsUse()) << s.tick;
        EXPECT_EQ(first->m_nWork1, s.reach) << s.tick;
    }
    EXPECT_EQ(Shots(ROW_SEGMENT).size(), 28u);  // one a tick, each gone after 28 steps
    // A segment stands on its core's aim and turns with it.
    CBChrWork* last = Shots(ROW_SEGMENT).back();
    // The core moved after its segments in the last tick, so the segment needs one more step to
    // stand on the present aim.
    Run(last, 1);
    const double reach = last->m_nWork1, aim = core->m_nVect * M_PI / 180;
    EXPECT_EQ(last->m_nVect, core->m_nVect);
    // Heading 0 is up and y grows downwards, hence the sine for x and the negative cosine for y.
    EXPECT_NEAR(last->m_nXPos, core->m_nXPos + std::sin(aim) * reach, 0.01);
    EXPECT_NEAR(last->m_nYPos, core->m_nYPos - std::cos(aim) * reach, 0.01);
}

// The aim is the core's angle + 180 + offset. One step takes the angle from 0 to 2, so an offset
// of 330 gives 512, which wraps to 152, and 30 gives 212.
TEST_F(Cores, TheLargeCoreAimsBesideTheCentreAndAddsSegmentsOnlyForAnEvenOffset) {
    struct Case {
        double offset;
        int aim;
        size_t segments;
    };
    const Case cases[] = {
        // offset aim  segments
        {330,     152, 3},  // from angle 2, 30 degrees counter-clockwise of the line to the centre
        {30,      212, 3},
        {31,      213, 0},
    };
    for (const Case& c : cases) {
        pool().Clear();
        CBChrWork* coverd = Coverd(60, 128);
        CBChrWork* core = Large(coverd, 0, c.offset);
        Run(core, 1);
        EXPECT_EQ(core->m_nVect, c.aim) << c.offset;
        Run(core, 2);
        EXPECT_EQ(Shots(ROW_SEGMENT).size(), c.segments) << c.offset;
    }
}

TEST_F(Cores, HardSegmentsUseTheirOwnRow) {
    PlayerLib::SetDifficult(GAME::DF_HARD);
    CBChrWork* core = Large(Coverd(60, 128), 0);
    Run(core, 1);
    EXPECT_EQ(Shots(ROW_SEGMENT_HARD).size(), 1u);
    EXPECT_EQ(Shots(ROW_SEGMENT_HARD)[0]->m_nHP, 60);
}

// The segment is made at reach 20 and steps to 30, exactly where the covered core is put.
TEST_F(Cores, ABeamEndsAtItsOwnCoveredCoreWhileThatCoreLives) {
    CBChrWork* coverd = Coverd(60, 128);
    CBChrWork* core = Large(coverd, 0);
    Run(core, 1);
    CBChrWork* segment = Shots(ROW_SEGMENT).at(0);
    // The covered core stands in the beam's way.
    coverd->m_nXPos = core->m_nXPos + std::sin(core->m_nVect * M_PI / 180) * 30;
    coverd->m_nYPos = core->m_nYPos - std::cos(core->m_nVect * M_PI / 180) * 30;
    Run(segment, 1);
    EXPECT_FALSE(segment->IsUse());

    Run(core, 1);
    segment = Shots(ROW_SEGMENT).at(0);
    // The covered core has not been moved away from the beam, so it is its death that lets this
    // segment pass.
    coverd->m_nHP = 0;  // dead: it stops nothing, and the segment forgets it
    Run(segment, 1);
    EXPECT_TRUE(segment->IsUse());
    EXPECT_EQ(segment->m_nWork2, 0);
}

// The loss is noticed in the core's own step, which still adds one segment with no covered core
// noted. From then on it fires fans of five and of four in turn, repeating after 48 ticks.
TEST_F(Cores, WhenItsCoveredCoreDiesTheLargeCoreFiresFans) {
    CBChrWork* coverd = Coverd(60, 128);
    CBChrWork* core = Large(coverd, 0);
    Run(core, 5);
    ASSERT_EQ(Shots(ROW_SEGMENT).size(), 5u);
    coverd->DeadEnemy();
    Run(core, 1);  // notices: one last segment, then none
    EXPECT_EQ(core->m_nActMode, 2);
    EXPECT_EQ(core->m_pParent, nullptr);
    EXPECT_EQ(Shots(ROW_SEGMENT).size(), 6u);
    EXPECT_EQ(Shots(ROW_SEGMENT).back()->m_nWork2, 0);
    struct Volley {
        int tick;
        std::vector<int> offsets;
    };
    // Offsets are wrapped, so 340 means 20 degrees to the left. The fan of four points into the
    // gaps of the fan of five.
    const Volley volleys[] = {
        // tick offsets from the aim
        {24,   {40, 20, 0, 340, 320}},
        {36,   {30, 10, 350, 330}},
        {72,   {40, 20, 0, 340, 320}},
        {84,   {30, 10, 350, 330}},
    };
    int tick = 0;
    for (const Volley& v : volleys) {
        // Removes the fan before, so that the ticks up to the next volley can be checked for
        // having none.
        for (CBChrWork* s : Shots(ROW_FAN)) s->Delete();
        while (tick < v.tick) {
            Run(core, 1);
            tick++;
            if (tick < v.tick) {
                EXPECT_TRUE(Shots(ROW_FAN).empty()) << tick;
            }
        }
        std::vector<int> offsets;
        for (CBChrWork* s : Shots(ROW_FAN)) offsets.push_back(Wrap(s->m_nVect - core->m_nVect));
        EXPECT_EQ(offsets, v.offsets) << v.tick;
    }
    EXPECT_EQ(Shots(ROW_SEGMENT).size(), 6u);
}

// A null parent is handled like a lost one: one segment, then the phase of the fans.
TEST_F(Cores, ALargeCoreWithoutItsCoveredCoreFiresFansAtOnce) {
    CBChrWork* core = Large(nullptr, 0);
    Run(core, 1);
    EXPECT_EQ(core->m_nActMode, 2);
    EXPECT_EQ(Shots(ROW_SEGMENT).size(), 1u);
}

// The segments' parent pointer still leads to a live actor here, of the same row and in the same
// slot. Neither that nor a check for death tells the two apart, so the link must also notice that
// the slot was filled anew.
TEST_F(Cores, ABeamVanishesOnceItsCoresSlotHoldsAnotherActor) {
    CBChrWork* coverd = Coverd(60, 128);
    CBChrWork* core = Large(coverd, 0);
    for (int t = 0; t < 6; t++) BeamTick(core);
    ASSERT_EQ(Shots(ROW_SEGMENT).size(), 6u);
    // The core goes and a new enemy takes its slot within the same tick.
    const int slot = core->m_nWorkNo;
    core->Delete();
    CBChrWork* stranger = pool().CreateWork(Def::BSEARCH_ENEMY, ROW_LARGE, 200, 100, 90);
    // The test means nothing unless the newcomer really got the old slot.
    ASSERT_EQ(stranger->m_nWorkNo, slot);
    ASSERT_FALSE(stranger->IsDead());
    for (CBChrWork* s : Shots(ROW_SEGMENT)) s->Move(pool());
    EXPECT_TRUE(Shots(ROW_SEGMENT).empty());
}

TEST_F(Cores, ALargeCoreFightsAloneOnceItsCoveredCoresSlotHoldsAnotherActor) {
    CBChrWork* coverd = Coverd(60, 128);
    CBChrWork* core = Large(coverd, 0);
    Run(core, 2);
    coverd->Delete();
    CBChrWork* stranger = pool().CreateWork(Def::BSEARCH_ENEMY, ROW_COVERD, 135, 20, 0);
    // Same address and same row as the lost core, so comparing pointers would keep the large core
    // firing its beam.
    ASSERT_EQ(stranger, coverd);
    Run(core, 1);
    EXPECT_EQ(core->m_nActMode, 2);
    EXPECT_EQ(core->m_pParent, nullptr);
}

TEST_F(Cores, AFullRangeMakesNoSegmentAndKeepsTheOpacityTurn) {
    CBChrWork* core = Large(Coverd(60, 128), 0);
    Run(core, 2);  // the next segment would be drawn at 60
    FillShots(0);
    Run(core, 3);
    // m_nWork4 counts the turn of the opacity and moves on only when a segment is made. Two were
    // made at 100 and 80, so after three ticks without room the next is still due at 60.
    EXPECT_EQ(core->m_nWork4, 2);
    for (int i = Def::START_EMAGIC_BWORK + 2; i <= Def::END_EMAGIC_BWORK; i++) pool().Get(i)->Delete();
    Run(core, 1);
    EXPECT_EQ(Shots(ROW_SEGMENT).back()->m_nAlpha, 60);
}

class FlyBy : public Cores {
protected:
    CBChrWork* Core() {
        // This core sits in the shot range, unlike the large ones, so Shots without a row would
        // return it along with its beam.
        CBChrWork* core = pool().CreateWork(Def::BSEARCH_EMAGIC, ROW_FLYBY, 55, -50, 135);
        core->m_nChrV = 22;
        return core;
    }
};

// The second tick makes the sign and later ticks add no other. Its two offsets, -100 and 0, place
// it to the left of the core.
TEST_F(FlyBy, ShowsItsWarningSignInThePlayersLanguageFromItsSecondTick) {
    struct Case {
        int lang, pattern;
    };
    const Case cases[] = {{Def::LANG_JP, 2}, {Def::LANG_EN, 3}};
    for (const Case& c : cases) {
        GameLib::SetLanguage(c.lang);
        pool().Clear();
        CBChrWork* core = Core();
        Run(core, 1);
        EXPECT_TRUE(Shots(ROW_WARNING).empty());
        Run(core, 1);
        const auto signs = Shots(ROW_WARNING);
        ASSERT_EQ(signs.size(), 1u);
        const CBChrWork* sign = signs[0];
        EXPECT_EQ(sign->m_nChrV, c.pattern);
        EXPECT_EQ(sign->m_pParent, core);
        EXPECT_EQ(sign->m_nWork1, 1);  // rides with it
        EXPECT_EQ(sign->m_nWork2, -100);
        EXPECT_EQ(sign->m_nWork3, 0);
        // The sign itself has not been stepped, so this is the position it was created at, cut to
        // whole pixels.
        EXPECT_EQ(sign->m_nXPos, std::trunc(core->m_nXPos - 100));
        EXPECT_EQ(sign->m_nYPos, std::trunc(core->m_nYPos));
        Run(core, 5);
        EXPECT_EQ(Shots(ROW_WARNING).size(), 1u);
    }
}

TEST_F(FlyBy, DriftsDownRightWithABeamEveryOtherTickAndLeavesOutside) {
    CBChrWork* core = Core();
    Run(core, 10);
    EXPECT_EQ(core->m_nChrV, 22);
    // The beam's direction, not the way of travel: the core drifts down and to the right while it
    // aims down and to the left.
    EXPECT_EQ(core->m_nVect, 225);
    // Ten ticks at 3 pixels make 30 along the diagonal, about 21.2 on either axis.
    EXPECT_NEAR(core->m_nXPos, 55 + 30 * std::sin(M_PI / 4), 1e-6);
    EXPECT_NEAR(core->m_nYPos, -50 + 30 * std::cos(M_PI / 4), 1e-6);
    const auto segments = Shots(ROW_SEGMENT);
    EXPECT_EQ(segments.size(), 5u);
    for (const CBChrWork* s : segments) {
        EXPECT_FALSE(s->GetFlag(Def::BCHR_NO_SHIELD));  // the shield stops this one
        EXPECT_EQ(s->m_nWork2, 0);
        EXPECT_EQ(s->m_nVect, 225);
    }
    // Nothing is drawn in this test, so the drawn position is set by hand. The core looks at it
    // only from count 20 on: 10 ticks above, 9 here and then the last one.
    core->m_nDispX = core->m_nDispY = -200;  // drawn wholly outside
    Run(core, 9);
    EXPECT_TRUE(core->IsUse());  // not before its count of 20
    Run(core, 1);
    EXPECT_FALSE(core->IsUse());
}

// The third argument of CreateBlueLaser decides whether the shield stops the segment. Both cases
// put the same shield 40 pixels below the segment, so that argument is what the outcome turns on.
TEST_F(FlyBy, TheShieldStopsTheFlyBysBeamButNotALargeCoresBeside) {
    struct Case {
        bool shieldable;
        bool stopped;
    };
    const Case cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        pool().Clear();
        CBChrWork* core = c.shieldable ? Core() : Large(nullptr, 0);
        core->m_nVect = 225;
        core->CreateBlueLaser(pool(), 225, c.shieldable);
        CBChrWork* segment = Shots(ROW_SEGMENT).at(0);
        CBChrWork* shield = Make(Def::BSEARCH_PMAGIC, 0, 0, 100, 100, 30, Def::BCHR_SHIELD);
        shield->m_nXPos = segment->m_nXPos;
        shield->m_nYPos = segment->m_nYPos + 40;
        segment->m_nSpeed = 0;  // hold it at the shield
        Run(segment, 1);
        EXPECT_EQ(!segment->IsUse(), c.stopped) << c.shieldable;
    }
}

}  // namespace
