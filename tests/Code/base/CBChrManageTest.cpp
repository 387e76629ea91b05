#include "base/CBChrManage.h"

#include <gtest/gtest.h>

#include "GAME.h"

namespace {

CBChrManage MakePool() {
    CBChrManage pool;
    pool.Create(nullptr, Def::MAX_BCHAR);
    return pool;
}

TEST(CBChrManage, CategoryRangesFillFromTheLowestFreeSlot) {
    CBChrManage pool = MakePool();
    for (int i = Def::START_ENEMY_BWORK; i <= Def::END_ENEMY_BWORK; i++)
        ASSERT_EQ(pool.CreateWork(Def::BSEARCH_ENEMY, 5, 0, 0, 0)->m_nWorkNo, i);
    EXPECT_EQ(pool.CreateWork(Def::BSEARCH_ENEMY, 5, 0, 0, 0), nullptr);
    EXPECT_FALSE(pool.Get(Def::START_EMAGIC_BWORK)->IsUse());  // the next range is untouched

    pool.Get(150)->Delete();
    EXPECT_EQ(pool.CreateWork(Def::BSEARCH_ENEMY, 5, 0, 0, 0)->m_nWorkNo, 150);
    pool.Clear();
    EXPECT_EQ(pool.CreateWork(Def::BSEARCH_EFFECT, 7, 0, 0, 0)->m_nWorkNo, Def::START_EFFECT_BWORK);
}

TEST(CBChrManage, NewChrReplacesThatSlotWhateverItHeld) {
    CBChrManage pool = MakePool();
    CBChrWork* first = pool.NewChr(0, 0, 12.9, -3.5, 90);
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
    pool.Move();
    EXPECT_FALSE(enemy->GetFlag(Def::BCHR_MOVED));
    EXPECT_EQ(enemy->m_nHPCount, GAME::HP_DISP_COUNT - 1);
    EXPECT_EQ(enemy->m_nEfcCount, 0);

    enemy->SetFlag(Def::BCHR_NO_DISP_HP);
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
        EXPECT_EQ(actor.m_nVect, c.vect);
    }
}

TEST(CBChrManage, ExistenceLooksAtTheRangeOnly) {
    CBChrManage pool = MakePool();
    EXPECT_FALSE(pool.IsExistArea(Def::BSEARCH_ENEMY));
    pool.CreateWork(Def::BSEARCH_EMAGIC, 4, 0, 0, 0);
    EXPECT_FALSE(pool.IsExistArea(Def::BSEARCH_ENEMY));
    EXPECT_TRUE(pool.IsExistArea(Def::BSEARCH_ENEMY_ALL));
    EXPECT_FALSE(pool.IsExistArea(-1));
    EXPECT_FALSE(pool.IsExistArea(9));
}

}  // namespace
