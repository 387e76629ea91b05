// Effects and party shots, run through the pool's passes as a battle tick runs them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "BattleLib.h"
#include "CBChrPrm.h"
#include "game/CBChrWork.h"

namespace {

class EffectTest : public BattleFixture {
protected:
    struct Run {
        int lifetime = 0;  // ticks drawn, the tick it was made included
        int children = 0;  // actors of the child row it made
    };

    // A fresh actor of `row`: made this tick and untouched by its behaviour.
    static bool IsFresh(const CBChrWork& a, int row) {
        return a.IsUse() && a.m_nPrmNo == row && a.m_nCount == 0 && a.m_nActMode == 0 && a.m_nAlpha == 100 &&
               a.m_nChrV == CBChrPrm::DATA_TABLE[row][CBChrPrm::P_CHRV];
    }

    // One battle tick: the main counter, then both passes of the pool, as the play scene does.
    void Tick1() {
        sys().m_nMainCount++;
        pool().Move();
    }

    // Ticks until the actor is gone, counting what it made of `childRow`.
    Run Follow(CBChrWork* actor, int childRow = -1, int limit = 500) {
        Run run;
        while (actor->IsUse() && run.lifetime < limit) {
            Tick1();
            if (childRow >= 0)
                for (int i = Def::START_PMAGIC_BWORK; i <= Def::END_EFFECT_BWORK; i++) {
                    CBChrWork* a = pool().Get(i);
                    if (a != actor && IsFresh(*a, childRow)) run.children++;
                }
            if (actor->IsUse()) run.lifetime++;
        }
        return run;
    }

    CBChrWork* Member(int slot = 0) {
        CBChrWork* member = pool().NewChr(slot, 0, GAME::JK_CENTER_X, GAME::JK_CENTER_Y - 12);
        member->m_nHP = member->m_nMaxHP = 1;  // live
        return member;
    }
};

TEST_F(EffectTest, LifetimesAndWhatEachEffectMakes) {
    enum Parent { NONE, MEMBER };
    struct Case {
        const char* what;
        int row;
        int category;
        Parent parent;
        int count;     // set by its maker
        int childRow;  // -1: none
        int lifetime, children;
    };
    const Case cases[] = {
        // what                   row  category               parent  count childRow  lifetime children
        {"small white explosion", 1,  Def::BSEARCH_EFFECT,  NONE,   0,    -1,       26,      0},
        {"small fire explosion",  7,  Def::BSEARCH_EFFECT,  NONE,   0,    -1,       6,       0},
        {"casting glow",          28, Def::BSEARCH_EFFECT,  NONE,   0,    -1,       29,      0},
        {"poison puff",           37, Def::BSEARCH_EFFECT,  NONE,   0,    -1,       20,      0},
        {"laser trail piece",     59, Def::BSEARCH_EFFECT,  NONE,   0,    -1,       2,       0},
        {"circle glow",           92, Def::BSEARCH_EMAGIC,  NONE,   0,    -1,       9,       0},
        {"heal fragment",         3,  Def::BSEARCH_EFFECT,  NONE,   0,    -1,       38,      0},
        {"heal ring",             2,  Def::BSEARCH_EFFECT,  NONE,   24,   3,        24,      11},
        {"party-hit burst",       6,  Def::BSEARCH_EFFECT,  NONE,   0,    7,        10,      4},
        {"large fire explosion",  41, Def::BSEARCH_EFFECT,  NONE,   0,    7,        16,      30},
        {"large white explosion", 27, Def::BSEARCH_EFFECT,  NONE,   0,    1,        9,       9},
        {"skill aura",            75, Def::BSEARCH_EFFECT,  MEMBER, 20,   76,       20,      10},
        {"aura sparkle",          76, Def::BSEARCH_EFFECT,  MEMBER, 0,    -1,       13,      0},
        {"warning sign",          93, Def::BSEARCH_EMAGIC,  MEMBER, 0,    -1,       96,      0},
        {"converging spark",      90, Def::BSEARCH_EFFECT,  MEMBER, 0,    -1,       33,      0},
        {"laser charge",          89, Def::BSEARCH_EMAGIC,  MEMBER, 0,    90,       14,      13},
    };
    for (const Case& c : cases) {
        pool().Clear();
        CBChrWork* owner = c.parent == MEMBER ? Member() : nullptr;
        CBChrWork* effect = pool().CreateWork(c.category, c.row, 100, 100, 0);
        ASSERT_NE(effect, nullptr) << c.what;
        effect->m_pParent = owner;
        effect->m_nCount = c.count;
        const Run run = Follow(effect, c.childRow);
        EXPECT_EQ(run.lifetime, c.lifetime) << c.what;
        EXPECT_EQ(run.children, c.children) << c.what;
    }
}

TEST_F(EffectTest, PatternsStepThroughTheirImages) {
    struct Case {
        const char* what;
        int row;
        std::vector<int> patterns;  // m_nChrV on the ticks it is drawn
    };
    const Case cases[] = {
        {"small white explosion", 1, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12}},
        {"small fire explosion", 7, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        pool().Clear();
        CBChrWork* effect = pool().CreateWork(Def::BSEARCH_EFFECT, c.row, 100, 100, 0);
        std::vector<int> seen;
        while (effect->IsUse()) {
            Tick1();
            if (effect->IsUse()) seen.push_back(effect->m_nChrV);
        }
        EXPECT_EQ(seen, c.patterns) << c.what;
    }
    // The fire explosion rises a pixel a tick.
    CBChrWork* fire = pool().CreateWork(Def::BSEARCH_EFFECT, 7, 100, 100, 0);
    Tick1();
    Tick1();
    Tick1();
    EXPECT_EQ(fire->GetYPos(), 98);
}

TEST_F(EffectTest, TheCircleGlowFadesInAndOut) {
    CBChrWork* glow = pool().CreateWork(Def::BSEARCH_EMAGIC, 92, 100, 100, 0);
    std::vector<int> images, alphas;
    while (glow->IsUse()) {
        Tick1();
        if (!glow->IsUse()) break;
        images.push_back(glow->m_nChrL);
        alphas.push_back(glow->m_nAlpha);
    }
    // The first tick is the one it was made on, at the row's own look.
    EXPECT_EQ(images, (std::vector<int>{0, 1, 2, 3, 4, 5, 5, 5, 5}));
    EXPECT_EQ(alphas, (std::vector<int>{100, 30, 40, 50, 60, 70, 50, 30, 10}));
}

TEST_F(EffectTest, HealFragmentsCircleAnEllipseRisingAPixelATick) {
    CBChrWork* ring = BattleLib::CreateHeal(GAME::JK_CENTER_X, GAME::JK_CENTER_Y);
    Tick1();
    Tick1();
    Tick1();  // its second tick of its own: the first fragment
    std::vector<CBChrWork*> fragments;
    for (int i : LiveSlots(Def::START_EFFECT_BWORK, Def::END_EFFECT_BWORK))
        if (pool().Get(i)->m_nPrmNo == 3) fragments.push_back(pool().Get(i));
    ASSERT_EQ(fragments.size(), 1u);
    CBChrWork* f = fragments[0];
    const double start = f->m_nWork1;
    for (int t = 1; t <= 20; t++) {
        Tick1();
        ASSERT_TRUE(f->IsUse());
        const double angle = std::fmod(start + 10 * t, 360);
        EXPECT_DOUBLE_EQ(f->m_nWork1, angle);
        EXPECT_NEAR(f->GetXPos(), GAME::JK_CENTER_X + std::sin(angle * M_PI / 180) * 30, 1e-6);
        EXPECT_NEAR(f->GetYPos(), GAME::JK_CENTER_Y + std::cos(angle * M_PI / 180) * 10, 1e-6);
        EXPECT_EQ(f->m_nOffsY, -(t - 1));
    }
    (void)ring;
}

TEST_F(EffectTest, FollowersGoAtOnceWithTheirOwner) {
    struct Case {
        const char* what;
        int row, category;
        bool freedOnly;  // the aura and its sparkles test the slot, the others also the owner's HP
    };
    const Case cases[] = {
        {"skill aura", 75, Def::BSEARCH_EFFECT, true},
        {"aura sparkle", 76, Def::BSEARCH_EFFECT, true},
        {"warning sign", 93, Def::BSEARCH_EMAGIC, false},
        {"converging spark", 90, Def::BSEARCH_EFFECT, false},
        {"laser charge", 89, Def::BSEARCH_EMAGIC, false},
    };
    for (const Case& c : cases) {
        for (bool freeIt : {false, true}) {
            pool().Clear();
            CBChrWork* owner = Member();
            CBChrWork* follower = pool().CreateWork(c.category, c.row, 100, 100, 0);
            follower->m_pParent = owner;
            follower->m_nCount = c.row == 75 ? 20 : 0;
            Tick1();
            Tick1();
            ASSERT_TRUE(follower->IsUse()) << c.what;
            if (freeIt)
                owner->Delete();
            else
                owner->m_nHP = 0;  // dead but still in its slot
            Tick1();
            const bool gone = freeIt || !c.freedOnly;
            EXPECT_EQ(!follower->IsUse(), gone) << c.what << (freeIt ? " freed" : " at 0 HP");
        }
    }
}

TEST_F(EffectTest, SparklesRiseWithTheirMember) {
    CBChrWork* member = Member();
    BattleLib::CreateSkillEffect(member);
    sys().m_nMainCount = 0;
    Tick1();  // made
    Tick1();  // main count 2: even, nothing
    Tick1();  // main count 3: a sparkle at 54 degrees
    CBChrWork* sparkle = nullptr;
    for (int i : LiveSlots(Def::START_EFFECT_BWORK, Def::END_EFFECT_BWORK))
        if (pool().Get(i)->m_nPrmNo == 76) sparkle = pool().Get(i);
    ASSERT_NE(sparkle, nullptr);
    const int dx = static_cast<int>(std::sin(54 * M_PI / 180) * 24), dy = static_cast<int>(std::cos(54 * M_PI / 180) * 16);
    EXPECT_EQ(sparkle->GetXPos(), member->GetXPos() + dx);
    EXPECT_EQ(sparkle->GetYPos(), member->GetYPos() + dy);
    member->m_nXPos += 5;  // the member moves on its ring
    Tick1();
    EXPECT_DOUBLE_EQ(sparkle->GetXPos(), member->GetXPos() + dx);
    Tick1();
    EXPECT_DOUBLE_EQ(sparkle->GetYPos(), member->GetYPos() + dy - 3);
}

TEST_F(EffectTest, TheWarningSignBlinksSixteenTicksAtATime) {
    CBChrWork* boss = Member(0);
    CBChrWork* sign = pool().CreateWork(Def::BSEARCH_EMAGIC, 93, 100, 100, 0);
    sign->m_pParent = boss;
    sign->m_nWork1 = 1;  // follows the boss
    sign->m_nWork2 = 10;
    sign->m_nWork3 = -20;
    Tick1();
    std::string shown;
    for (int t = 1; t <= 40; t++) {
        Tick1();
        shown += sign->GetFlag(Def::BCHR_NODISP) ? '-' : '#';
    }
    EXPECT_EQ(shown, std::string(15, '#') + std::string(16, '-') + std::string(9, '#'));
    EXPECT_DOUBLE_EQ(sign->GetXPos(), boss->GetXPos() + 10);
    EXPECT_DOUBLE_EQ(sign->GetYPos(), boss->GetYPos() - 20);
}

// ---- Party shots ----

class PartyShotTest : public EffectTest {
protected:
    // A party shot of the row where the member's maker leaves it, as the drawing would see it.
    CBChrWork* Shot(int row, double x, double y, int vect) {
        CBChrWork* shot = pool().CreateWork(Def::BSEARCH_PMAGIC, row, x, y, vect);
        return shot;
    }
    // A tick with the drawn positions brought up to date, so the field's edge is known.
    void DrawnTick() {
        Tick1();
        for (int i = 0; i < pool().GetCount(); i++)
            if (pool().Get(i)->IsUse()) pool().Get(i)->SetDispPos();
    }
};

TEST_F(PartyShotTest, AStraightShotFliesUntilItLeavesTheField) {
    CBChrWork* star = Shot(8, 100, 200, 0);
    DrawnTick();
    std::vector<double> ys;
    while (star->IsUse() && ys.size() < 100) {
        DrawnTick();
        if (star->IsUse()) ys.push_back(star->GetYPos());
    }
    ASSERT_GE(ys.size(), 3u);
    EXPECT_DOUBLE_EQ(ys[0], 190);
    EXPECT_DOUBLE_EQ(ys[1], 180);
    EXPECT_LT(ys.back(), 0);  // it goes once its whole box is beyond the top
    EXPECT_LT(ys.size(), 30u);
}

TEST_F(PartyShotTest, ShotsSpendTheirDurabilityOnWhatTheyHit) {
    struct Case {
        const char* what;
        int row;
        int enemies;   // in a column ahead of the shot, 10 pixels apart
        int enemyStr;  // what each costs the shot
        int hit;       // how many it destroyed before it was gone
    };
    const Case cases[] = {
        // what                                     row enemies str hit
        {"a middle star (20) stops at the first",   8,  3,      20, 1},
        {"against weaker enemies it goes on",       8,  3,      10, 2},
        {"a wide fan shot (100) passes through",    64, 12,     10, 10},
    };
    for (const Case& c : cases) {
        pool().Clear();
        std::vector<CBChrWork*> column;
        for (int i = 0; i < c.enemies; i++) column.push_back(Make(Def::BSEARCH_ENEMY, 100, 180 - 10 * i, 1, c.enemyStr, 4));
        CBChrWork* shot = Shot(c.row, 100, 200, 0);
        for (int t = 0; t < 40 && shot->IsUse(); t++) DrawnTick();
        int hit = 0;
        for (CBChrWork* e : column) hit += !e->IsUse();
        EXPECT_EQ(hit, c.hit) << c.what;
        EXPECT_FALSE(shot->IsUse()) << c.what;
    }
}

TEST_F(PartyShotTest, HomingShotsTurnOnlyTowardTargetsInRange) {
    struct Case {
        const char* what;
        double tx, ty;
        bool turns;
    };
    const Case cases[] = {
        {"a target to the right within range", 250, 200, true},
        // 300 pixels to the right of the probe point: out of range, so it flies straight.
        {"a target 300 pixels away", 100 + 300, 200 - 10 - 5 * 6, false},
    };
    for (const Case& c : cases) {
        pool().Clear();
        Make(Def::BSEARCH_ENEMY, c.tx, c.ty, 100, 1, 4);
        CBChrWork* shot = Shot(23, 100, 200, 0);
        std::vector<int> headings;
        for (int t = 0; t < 8; t++) {
            Tick1();
            headings.push_back(shot->m_nVect);
        }
        if (!c.turns) {
            EXPECT_EQ(headings, std::vector<int>(8, 0)) << c.what;
            continue;
        }
        // Ticks 1 to 4 of its own go straight; then at most 10 degrees a tick.
        for (int t = 0; t < 5; t++) EXPECT_EQ(headings[t], 0) << c.what << " tick " << t;
        EXPECT_EQ(headings[5], 10) << c.what;
        EXPECT_EQ(headings[6], 20) << c.what;
    }
}

TEST_F(PartyShotTest, APoisonShotRaisesPoisonOnlyWhereItIsLarger) {
    struct Case {
        const char* what;
        int pStr, pFrame;  // the enemy's poison before
        int str, frame;    // the shot's
        int afterStr, afterFrame;
    };
    const Case cases[] = {
        {"a clean enemy", 0, 0, 4, 168, 4, 168},
        {"a weaker poison already", 2, 100, 4, 168, 4, 168},
        {"a stronger poison already", 9, 300, 4, 168, 9, 300},
        {"stronger but shorter", 9, 100, 4, 168, 9, 168},
    };
    for (const Case& c : cases) {
        pool().Clear();
        CBChrWork* enemy = Make(Def::BSEARCH_ENEMY, 100, 170, 500, 1, 8);
        enemy->m_nPStr = c.pStr;
        enemy->m_nPFrame = c.pFrame;
        CBChrWork* shot = Shot(36, 100, 200, 0);
        shot->m_nWork1 = c.str;
        shot->m_nWork2 = c.frame;
        for (int t = 0; t < 20 && shot->IsUse(); t++) Tick1();
        EXPECT_FALSE(shot->IsUse()) << c.what;
        EXPECT_EQ(enemy->m_nPStr, c.afterStr) << c.what;
        // The pool's second pass has run the poison since.
        EXPECT_GE(enemy->m_nPFrame, c.afterFrame - 20) << c.what;
        EXPECT_LE(enemy->m_nPFrame, c.afterFrame) << c.what;
    }
    // Puffs on every second tick of its flight.
    pool().Clear();
    CBChrWork* shot = Shot(36, 100, 250, 0);
    Tick1();
    const Run run = Follow(shot, 37, 6);
    EXPECT_EQ(run.children, 3);
}

TEST_F(PartyShotTest, ALaserSpeedsUpAndGrowsItsTrail) {
    CBChrWork* laser = Shot(58, 135, 250, 0);
    laser->m_nWork1 = 11;
    laser->m_nSpeed = 3;
    Tick1();
    std::vector<int> trail;
    std::vector<double> speed;
    for (int t = 1; t <= 20; t++) {
        Tick1();
        int fresh = 0;
        for (int i : LiveSlots(Def::START_EFFECT_BWORK, Def::END_EFFECT_BWORK))
            if (IsFresh(*pool().Get(i), 59)) fresh++;
        trail.push_back(fresh);
        speed.push_back(laser->m_nSpeed);
    }
    EXPECT_EQ(trail[0], 1);
    EXPECT_EQ(trail[17], 9);  // the ninth piece on its 18th tick
    EXPECT_EQ(trail[19], 9);  // and no more
    EXPECT_DOUBLE_EQ(speed[0], 3.5);
    EXPECT_DOUBLE_EQ(speed[15], 11);
    EXPECT_DOUBLE_EQ(speed[19], 11);

    // The pieces trail behind it, one speed apart, with the images after the laser's own.
    std::vector<int> images;
    double lastY = laser->GetYPos();
    for (int i : LiveSlots(Def::START_EFFECT_BWORK, Def::END_EFFECT_BWORK)) {
        CBChrWork* piece = pool().Get(i);
        if (!IsFresh(*piece, 59)) continue;
        images.push_back(piece->m_nChrH);
        EXPECT_DOUBLE_EQ(piece->GetYPos(), lastY + 11);
        lastY = piece->GetYPos();
    }
    EXPECT_EQ(images, (std::vector<int>{102, 103, 104, 105, 106, 107, 108, 109, 110}));
}

TEST_F(PartyShotTest, TrailLengthsByBeamRow) {
    struct Case {
        int row, most;
    };
    for (const Case c : {Case{56, 3}, Case{57, 6}, Case{58, 9}}) {
        pool().Clear();
        CBChrWork* laser = Shot(c.row, 135, 260, 0);
        laser->m_nWork1 = 5;
        Tick1();
        int most = 0;
        for (int t = 0; t < 30 && laser->IsUse(); t++) {
            Tick1();
            int fresh = 0;
            for (int i : LiveSlots(Def::START_EFFECT_BWORK, Def::END_EFFECT_BWORK))
                fresh += IsFresh(*pool().Get(i), 59);
            most = std::max(most, fresh);
        }
        EXPECT_EQ(most, c.most) << c.row;
    }
}

TEST_F(PartyShotTest, TheShieldBlocksUntilItsHPOrTimeRunsOut) {
    struct Case {
        const char* what;
        int enemyFlags, enemyStr;
        int hp, count;
        int lifetime;
    };
    const Case cases[] = {
        {"nothing to block", 0, 0, 400, 72, 72},
        {"an invulnerable enemy costs it nothing", Def::BCHR_MUTEKI, 300, 400, 72, 72},
        {"a strong enemy breaks it", 0, 300, 400, 72, 2},
    };
    for (const Case& c : cases) {
        pool().Clear();
        sys().m_nPlayerHP = sys().m_nPlayerMaxHP = 100;
        CBChrWork* member = Member(3);
        member->SetVect(0);
        CBChrWork* shield = Shot(60, member->GetXPos(), member->GetYPos(), 0);
        shield->m_pParent = member;
        shield->m_nHP = shield->m_nMaxHP = c.hp;
        shield->m_nCount = c.count;
        shield->SetShieldPos();
        CBChrWork* enemy = nullptr;
        if (c.enemyStr) enemy = Make(Def::BSEARCH_ENEMY, shield->GetXPos(), shield->GetYPos(), 100000, c.enemyStr, 8, c.enemyFlags);
        const Run run = Follow(shield);
        EXPECT_EQ(run.lifetime, c.lifetime) << c.what;
        if (enemy) EXPECT_TRUE(enemy->GetFlag(Def::BCHR_SHIELD_HIT)) << c.what;
    }
    // It follows its member, and goes when the party is destroyed.
    pool().Clear();
    CBChrWork* member = Member(3);
    member->SetVect(90);
    CBChrWork* shield = Shot(60, 0, 0, 0);
    shield->m_pParent = member;
    shield->m_nHP = 400;
    shield->m_nCount = 72;
    Tick1();
    Tick1();
    EXPECT_DOUBLE_EQ(shield->GetXPos(), member->GetXPos() + 15);
    EXPECT_DOUBLE_EQ(shield->GetYPos(), member->GetYPos() - 10);
    sys().m_nPlayerHP = 0;
    Tick1();
    EXPECT_FALSE(shield->IsUse());
}

}  // namespace
