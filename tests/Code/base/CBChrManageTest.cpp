/*
 * Exercises the fixed pool of actors, whose slots are divided into index ranges by category.
 * CreateWork takes the lowest free slot of a range, NewChr fills one given slot, and Move runs a
 * pass that ages marks, timers and cool-downs. The searches and hit checks read the same slots, so
 * their expected answers depend on the order in which actors were made. The last test follows
 * links between actors while the slot behind the link is freed or filled anew. Each test builds
 * its own pool.
 */
#include "base/CBChrManage.h"

#include <gtest/gtest.h>

#include "GAME.h"

namespace {

// Creates the full MAX_BCHAR slots, because the tests address slots by fixed index up to the very
// last one.
CBChrManage MakePool() {
    CBChrManage pool;
    pool.Create(nullptr, Def::MAX_BCHAR);
    return pool;
}

TEST(CBChrManage, CategoryRangesFillFromTheLowestFreeSlot) {
    CBChrManage pool = MakePool();
    // Both ends of the range belong to it, hence the <=. Once the last slot is taken, the next
    // request must answer null and not spill over into the following range.
    for (int i = Def::START_ENEMY_BWORK; i <= Def::END_ENEMY_BWORK; i++)
        ASSERT_EQ(pool.CreateWork(Def::BSEARCH_ENEMY, 5, 0, 0, 0)->m_nWorkNo, i);
    EXPECT_EQ(pool.CreateWork(Def::BSEARCH_ENEMY, 5, 0, 0, 0), nullptr);
    EXPECT_FALSE(pool.Get(Def::START_EMAGIC_BWORK)->IsUse());  // the next range is untouched

    // A hole in the middle of a full range is the only free slot left, so the next actor must land
    // in 150.
    pool.Get(150)->Delete();
    EXPECT_EQ(pool.CreateWork(Def::BSEARCH_ENEMY, 5, 0, 0, 0)->m_nWorkNo, 150);
    pool.Clear();
    EXPECT_EQ(pool.CreateWork(Def::BSEARCH_EFFECT, 7, 0, 0, 0)->m_nWorkNo, Def::START_EFFECT_BWORK);
}

TEST(CBChrManage, NewChrReplacesThatSlotWhateverItHeld) {
    CBChrManage pool = MakePool();
    CBChrWork* first = pool.NewChr(0, 0, 12.9, -3.5, 90);
    // Leaves a trace of the first actor in the slot, to prove that the second NewChr resets the
    // work fields and does not only write the row and position.
    first->m_nWork1 = 7;
    CBChrWork* again = pool.NewChr(0, 16, 40, 50);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->m_nPrmNo, 16);
    EXPECT_EQ(again->m_nWork1, 0);
    EXPECT_EQ(again->GetXPos(), 40);

    EXPECT_EQ(pool.NewChr(0, -1), nullptr);
    EXPECT_EQ(pool.Get(0)->m_nPrmNo, 16);  // row -1 changes nothing
    EXPECT_EQ(pool.NewChr(Def::MAX_BCHAR, 0), nullptr);
    EXPECT_EQ(pool.NewChr(-1, 0), nullptr);
}

// A new actor skips the first pass of its own tick; the second pass clears that mark.
TEST(CBChrManage, PassesClearTheNewMarkAndCountTimersDown) {
    CBChrManage pool = MakePool();
    CBChrWork* enemy = pool.CreateWork(Def::BSEARCH_ENEMY, 5, 0, 0, 0);
    EXPECT_TRUE(enemy->GetFlag(Def::BCHR_MOVED));
    EXPECT_EQ(enemy->m_nDispX, Def::BCHRDISP_NONE);
    enemy->SetDispHP();
    enemy->m_nEfcCount = 1;
    // One pass clears the mark and also counts both timers down, so a new actor's timers already
    // run in the tick it was made: the HP display goes to HP_DISP_COUNT - 1 and the effect count
    // from 1 to 0.
    pool.Move();
    EXPECT_FALSE(enemy->GetFlag(Def::BCHR_MOVED));
    EXPECT_EQ(enemy->m_nHPCount, GAME::HP_DISP_COUNT - 1);
    EXPECT_EQ(enemy->m_nEfcCount, 0);

    enemy->SetFlag(Def::BCHR_NO_DISP_HP);
    // Zeroed first, so that a counter restarted by SetDispHP in spite of the flag would show.
    enemy->m_nHPCount = 0;
    enemy->SetDispHP();
    EXPECT_EQ(enemy->m_nHPCount, 0);
}

TEST(CBChrManage, DirectionPatternsCountClockwiseFromUp) {
    struct Case {
        int rotPat;
        bool half;
        int vect, pattern;
    };
    // Each pattern covers an equal arc centred on its direction. With 4 patterns the arc is 90
    // degrees, so 315 to 44 is pattern 0 and 45 starts pattern 1. With 24 it is 15 degrees, so the
    // border falls between 7 and 8. In half mode the 18 patterns share 180 degrees, 10 each, and
    // repeat: 185 reads like 5 and gives 1. A heading of -90 reads like 270, and zero patterns
    // give pattern 0.
    const Case cases[] = {
        {4, false, 315, 0}, {4, false, 44, 0},  {4, false, 45, 1},  {4, false, 134, 1}, {4, false, 135, 2},
        {4, false, 225, 3}, {24, false, 7, 0},  {24, false, 8, 1},  {24, false, 22, 1}, {24, false, 352, 23},
        {24, false, 353, 0}, {18, true, 0, 0},  {18, true, 180, 0}, {18, true, 5, 1},   {18, true, 185, 1},
        {18, true, 90, 9},  {4, false, -90, 3}, {0, false, 90, 0},
    };
    for (const Case& c : cases) {
        CBChrWork actor;
        actor.m_nRotPat = c.rotPat;
        if (c.half) actor.SetFlag(Def::BCHR_HALF);
        actor.SetVect(c.vect);
        EXPECT_EQ(actor.m_nChrV, c.pattern) << c.rotPat << (c.half ? " half " : " ") << c.vect;
        // Only the pattern is wrapped; the heading keeps the value it was given, -90 included.
        EXPECT_EQ(actor.m_nVect, c.vect);
    }
}

TEST(CBChrManage, ExistenceLooksAtTheRangeOnly) {
    CBChrManage pool = MakePool();
    EXPECT_FALSE(pool.IsExistArea(Def::BSEARCH_ENEMY));
    pool.CreateWork(Def::BSEARCH_EMAGIC, 4, 0, 0, 0);
    EXPECT_FALSE(pool.IsExistArea(Def::BSEARCH_ENEMY));
    // The combined category also covers the enemy magic range, so the same actor is found here but
    // not under BSEARCH_ENEMY alone.
    EXPECT_TRUE(pool.IsExistArea(Def::BSEARCH_ENEMY_ALL));
    EXPECT_FALSE(pool.IsExistArea(-1));
    EXPECT_FALSE(pool.IsExistArea(9));
}

// Only the given flags beside the live and new marks, whatever the sprite row carries.
CBChrWork* Plain(CBChrWork* actor, int hp, int flags = 0) {
    // Writes the whole flag value instead of adding to it, so the live mark must be given again or
    // the slot would count as free.
    actor->SetFlagValue(Def::BCHR_WORKUSE | Def::BCHR_MOVED | flags);
    actor->m_nHP = hp;
    actor->m_fHitSize = 4;
    return actor;
}

// An actor of the given HP at (x, y) with hit radius 4, in the lowest free slot of the category.
CBChrWork* Enemy(CBChrManage& pool, int category, double x, double y, int hp = 10, int flags = 0) {
    // The category needs a free slot: CreateWork answers null for a full range, and Plain writes
    // through the pointer at once.
    return Plain(pool.CreateWork(category, 5, x, y, 0), hp, flags);
}

TEST(CBChrManage, CheckHitFindsTheLowestHittableSlot) {
    struct Case {
        const char* name;
        int flags, hp;
        bool shield, skipped;
    };
    // The shield column is passed to CheckHit. When it is true, actors marked BCHR_NO_SHIELD or
    // BCHR_SHIELD are passed over; when it is false, a BCHR_NO_SHIELD actor is hit like a plain
    // one.
    const Case cases[] = {
        // name              flags                   hp  shield  skipped
        {"plain",            0,                      10, false,  false},
        {"dead",             0,                      0,  false,  true},
        {"not hittable",     Def::BCHR_NOATARI,      10, false,  true},
        {"not inside yet",   Def::BCHR_INSIDE_HIT,   10, false,  true},
        {"through shields",  Def::BCHR_NO_SHIELD,    10, true,   true},
        {"a shield",         Def::BCHR_SHIELD,       10, true,   true},
        {"through, no mode", Def::BCHR_NO_SHIELD,    10, false,  false},
    };
    for (const Case& c : cases) {
        CBChrManage pool = MakePool();
        CBChrWork* first = Enemy(pool, Def::BSEARCH_ENEMY, 100, 100, c.hp, c.flags);
        // Both actors are 1 away from the probe at 101, well within the radii 4 + 1. The lower
        // slot therefore wins unless it is skipped, and finding the second proves that the search
        // went on.
        CBChrWork* second = Enemy(pool, Def::BSEARCH_ENEMY, 102, 100);
        CBChrWork* hit = pool.CheckHit(Def::BSEARCH_ENEMY_ALL, 101, 100, 1, c.shield);
        EXPECT_EQ(hit, c.skipped ? second : first) << c.name;
    }
    CBChrManage pool = MakePool();
    Enemy(pool, Def::BSEARCH_ENEMY, 100, 100);
    EXPECT_EQ(pool.CheckHit(Def::BSEARCH_ENEMY_ALL, 105, 100, 1), nullptr);  // 5 away, radii 4 + 1
    EXPECT_NE(pool.CheckHit(Def::BSEARCH_ENEMY_ALL, 104.9, 100, 1), nullptr);
    EXPECT_EQ(pool.CheckHit(Def::BSEARCH_PMAGIC, 100, 100, 1), nullptr);  // another range
    EXPECT_EQ(pool.CheckHit(42, 100, 100, 1), nullptr);
}

TEST(CBChrManage, SearchHPEnemyKeepsTheLowerSlotOnATie) {
    struct Case {
        int enemyHP, shotHP, found;
    };
    // The highest HP wins, and slot 240 needs strictly more than slot 150 to be chosen: 50 against
    // 50 answers 150, 40 against 50 answers 240. The -1 stands for no actor found, as when both
    // have 0 HP.
    const Case cases[] = {
        {50, 50, 150}, {40, 50, 240}, {60, 50, 150}, {0, 0, -1},
    };
    for (const Case& c : cases) {
        CBChrManage pool = MakePool();
        Plain(pool.NewChr(150, 5), c.enemyHP);
        Plain(pool.NewChr(240, 5), c.shotHP);
        Plain(pool.NewChr(Def::START_PMAGIC_BWORK, 5), 999);  // party shots are not searched
        CBChrWork* found = pool.SearchHPEnemy();
        EXPECT_EQ(found ? found->m_nWorkNo : -1, c.found) << c.enemyHP << " vs " << c.shotHP;
    }
    CBChrManage pool = MakePool();
    // HP alone is not enough: actors not yet inside or not hittable are passed over, so nothing is
    // left to find.
    Enemy(pool, Def::BSEARCH_ENEMY, 0, 0, 90, Def::BCHR_INSIDE_HIT);
    Enemy(pool, Def::BSEARCH_ENEMY, 0, 0, 80, Def::BCHR_NOATARI);
    EXPECT_EQ(pool.SearchHPEnemy(), nullptr);
}

TEST(CBChrManage, AFullCategoryAnswersNullAndChangesNothing) {
    CBChrManage pool = MakePool();
    for (int i = Def::START_EFFECT_BWORK; i <= Def::END_EFFECT_BWORK; i++)
        pool.CreateWork(Def::BSEARCH_EFFECT, 7, i, 0, 0);
    // A copy, not a pointer, so it keeps the old values. The refused request asks for another row,
    // position and heading, and overwriting the last slot would show in at least one of them.
    CBChrWork before = *pool.Get(Def::END_EFFECT_BWORK);
    EXPECT_EQ(pool.CreateWork(Def::BSEARCH_EFFECT, 1, 5, 5, 90), nullptr);
    const CBChrWork& after = *pool.Get(Def::END_EFFECT_BWORK);
    EXPECT_EQ(after.m_nPrmNo, before.m_nPrmNo);
    EXPECT_EQ(after.GetXPos(), before.GetXPos());
    EXPECT_EQ(after.m_nVect, before.m_nVect);
    EXPECT_EQ(pool.CreateWork(-1, 7, 0, 0, 0), nullptr);
    // The enemy range is empty here, so the null comes from the row number being out of range and
    // not from a lack of room.
    EXPECT_EQ(pool.CreateWork(Def::BSEARCH_ENEMY, Def::MAX_BCHAR, 0, 0, 0), nullptr);
}

// A fire explosion keeps its slot out of reuse for the tick of the kill and the next
// tick's first pass; the second pass of that next tick may take it again.
TEST(CBChrManage, AFireExplosionsSlotWaitsTwoSecondPasses) {
    CBChrManage pool = MakePool();
    CBChrWork* enemy = Enemy(pool, Def::BSEARCH_ENEMY, 0, 0);
    ASSERT_EQ(enemy->m_nWorkNo, 140);
    // Sets the cool-down to 2. The first Move lowers it to 1, which still blocks slot 140, and the
    // second lowers it to 0 and frees the slot.
    enemy->FireDelete(false);
    EXPECT_EQ(Enemy(pool, Def::BSEARCH_ENEMY, 0, 0)->m_nWorkNo, 141);  // the same tick
    pool.Move();
    EXPECT_EQ(pool.Get(140)->m_nDeadCount, 1);
    EXPECT_EQ(Enemy(pool, Def::BSEARCH_ENEMY, 0, 0)->m_nWorkNo, 142);  // the next tick, before the pool moves
    pool.Move();
    EXPECT_EQ(pool.Get(140)->m_nDeadCount, 0);
    EXPECT_EQ(Enemy(pool, Def::BSEARCH_ENEMY, 0, 0)->m_nWorkNo, 140);

    pool.Get(141)->Delete();  // no cool-down: at once
    EXPECT_EQ(Enemy(pool, Def::BSEARCH_ENEMY, 0, 0)->m_nWorkNo, 141);
}

// The first pass skips an actor made in this tick: its animation does not step until the next.
TEST(CBChrManage, AnActorMadeBeforeTheUpdateFirstMovesOnTheNextTick) {
    CBChrManage pool = MakePool();
    CBChrWork* spark = pool.CreateWork(Def::BSEARCH_EFFECT, 7, 0, 0, 0);
    spark->m_nAlgo = 0;
    spark->ResetFlag(Def::BCHR_NOANIM);
    spark->m_nAnim = 3;  // pattern = counter mod 5
    // The first pass must leave 10 alone because the actor is still marked new. The second steps
    // it to 11, and 11 mod 5 gives pattern 1, where an unstepped 10 would give 0.
    spark->m_nAnimCount = 10;
    pool.Move();
    EXPECT_EQ(spark->m_nAnimCount, 10);
    pool.Move();
    EXPECT_EQ(spark->m_nAnimCount, 11);
    EXPECT_EQ(spark->m_nChrV, 1);
}

TEST(CBChrManage, GetAnswersNullOutsideThePool) {
    CBChrManage pool = MakePool();
    // Covers the first invalid index on each side, -1 and MAX_BCHAR, as well as values far out.
    // MAX_BCHAR - 1 is the last valid one.
    for (int no : {-1, -540, Def::MAX_BCHAR, Def::MAX_BCHAR + 1, 1 << 30}) EXPECT_EQ(pool.Get(no), nullptr) << no;
    EXPECT_EQ(pool.Get(Def::MAX_BCHAR - 1)->m_nWorkNo, Def::MAX_BCHAR - 1);
}

}  // namespace

namespace {

// A link names one actor, not a slot: once the slot is filled anew it reads as none.
TEST(CBChrManage, ALinkLapsesWhenItsSlotIsFilledAnew) {
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so the pool and the parent
        // are passed in as arguments.
        void (*change)(CBChrManage& pool, CBChrWork& parent);
        bool linked, parentDead;
    };
    const Case cases[] = {
        {"untouched", [](CBChrManage&, CBChrWork&) {}, true, false},
        {"killed", [](CBChrManage&, CBChrWork& p) { p.m_nHP = 0; }, true, true},
        {"freed", [](CBChrManage&, CBChrWork& p) { p.Delete(); }, true, true},  // gone, but nobody else yet
        {"freed and taken by CreateWork",
         [](CBChrManage& pool, CBChrWork& p) {
             p.Delete();
             // Proves that the new actor took the very same slot, without which the case would say
             // nothing about reuse. An ASSERT in a lambda leaves only the lambda, not the test.
             ASSERT_EQ(pool.CreateWork(Def::BSEARCH_ENEMY, 5, 0, 0, 0), &p);
         },
         false, true},
        {"replaced in place by NewChr",
         [](CBChrManage& pool, CBChrWork& p) { pool.NewChr(p.m_nWorkNo, 5); }, false, true},
    };
    for (const Case& c : cases) {
        CBChrManage pool = MakePool();
        CBChrWork* parent = pool.CreateWork(Def::BSEARCH_ENEMY, 5, 0, 0, 0);
        CBChrWork* part = pool.CreateWork(Def::BSEARCH_EMAGIC, 5, 0, 0, 0);
        part->m_pParent = parent;
        // Copied before the change runs, so the copy has to notice the reuse by itself.
        const CBChrLink copy = part->m_pParent;
        c.change(pool, *parent);
        // The slot keeps its address when it is filled anew, so a raw pointer would still compare
        // equal. The link must tell the new actor from the old one, and it then converts to null.
        EXPECT_EQ(part->m_pParent == parent, c.linked) << c.name;
        EXPECT_EQ(copy == parent, c.linked) << c.name;  // a copy lapses with it
        EXPECT_EQ(part->IsParentDead(), c.parentDead) << c.name;
        EXPECT_EQ(static_cast<CBChrWork*>(part->m_pParent), c.linked ? parent : nullptr) << c.name;
        // Linked again, it names the new actor.
        if (parent->IsUse()) {
            // Only a slot in use can be linked again, so the freed case is left out. The killed
            // parent still counts as in use with 0 HP.
            part->m_pParent = parent;
            EXPECT_EQ(part->m_pParent, parent) << c.name;
        }
    }
}

}  // namespace
