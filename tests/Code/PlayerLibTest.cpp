/*
 * Checks the numbers PlayerLib works out from the player's record: battle values, potion draws,
 * upgrade prices, gold, achievements and erasing. The tests begin with a started web game and a
 * new record, change it through PlayerLib, and read the results back through its static functions.
 * Potion draws also depend on the random table of the system object, and gauge times on the
 * current stage in CEnemyTable. That stage is global, so the fixture sets it to 0 before and after
 * each test.
 */
#include "PlayerLib.h"

#include <gtest/gtest.h>

#include <numeric>

#include "Code/CoreFixture.h"
#include "EventFlag.h"
#include "game/CClearEffect.h"
#include "table/CEnemyTable.h"

namespace {

class PlayerLibTest : public CoreFixture {
protected:
    void SetUp() override {
        Start(pf::Mode::Web);
        CEnemyTable::SetStage(0);
    }
    void TearDown() override {
        // The stage is not part of the run, so it is put back here. Otherwise the tutorial stage
        // chosen by one test could shorten the gauges in later ones.
        CEnemyTable::SetStage(0);
        CoreFixture::TearDown();
    }
    // Levels are stored three to a member, one after another: member 2, column 1 is the byte at
    // start + 7. The loop includes JKNO_TRAIN, the vehicle, which follows the party members.
    static void SetAllLevels(int level) {
        for (int member = 0; member <= GAME::JKNO_TRAIN; member++)
            for (int column = 0; column < 3; column++)
                PlayerLib::SetByte(GAME::BYTEPRM_JK_START + 3 * member + column, level);
    }
    // The random table reads 0..999 in order, so the next draw of Rand(n) is r % n.
    void NextDraw(int r) {
        std::iota(sys().m_aRandT.begin(), sys().m_aRandT.end(), 0);
        // Steps one entry back and wraps around: r = 18 sets the pointer to 17, and r = 0 sets it
        // to 999, from where the next read comes round to entry 0.
        sys().m_nRandTPtr = (r + 999) % 1000;  // the draw reads the entry after the pointer
    }

};

TEST_F(PlayerLibTest, BattleNumbersOfANewAndOfAFullyUpgradedRecord) {
    struct Row {
        const char* name;
        int (*get)();
        int fresh, upgraded;
    };
    // The first column of numbers is for level 1 throughout, the second for the top level. Skill 3
    // keeps its 240 frames at both ends.
    const Row rows[] = {
        // name              get                            fresh  upgraded
        {"max HP",           PlayerLib::GetMaxHP,           100,   2500},
        {"gold ratio",       PlayerLib::GetGoldRatio,       100,   260},
        {"skill 0",          [] { return PlayerLib::GetSkillFrame(0); }, 480, 384},
        {"skill 1",          [] { return PlayerLib::GetSkillFrame(1); }, 480, 192},
        {"skill 2",          [] { return PlayerLib::GetSkillFrame(2); }, 336, 144},
        {"skill 3",          [] { return PlayerLib::GetSkillFrame(3); }, 240, 240},
        {"shield frames",    PlayerLib::GetShieldFrame,     72,    168},
        {"shield HP",        PlayerLib::GetShieldHP,        400,   4800},
        {"poison strength",  PlayerLib::GetPoisonStr,       2,     16},
        {"poison frames",    PlayerLib::GetPoisonFrame,     100,   320},
    };
    for (const Row& row : rows) EXPECT_EQ(row.get(), row.fresh) << row.name;
    // With all potion levels at 1 no draw can bring a potion. The random table is left as it is,
    // so the result must not depend on the draw.
    for (int i = 0; i < 20; i++) EXPECT_EQ(PlayerLib::GetAppearPotion(), GAME::POTION_NONE);
    SetAllLevels(GAME::MAX_JK_LV);
    for (const Row& row : rows) EXPECT_EQ(row.get(), row.upgraded) << row.name;

    // The tutorial stage fills the gauges in a quarter of the time.
    CEnemyTable::SetStage(GAME::TUTORIAL_STAGE);
    // The upgraded 384 frames divided by 4. The level 1 values below follow the same way: 480,
    // 480, 336 and 240 become 120, 120, 84 and 60.
    EXPECT_EQ(PlayerLib::GetSkillFrame(0), 96);
    SetAllLevels(1);
    const int tutorial[] = {120, 120, 84, 60};
    for (int m = 0; m < 4; m++) EXPECT_EQ(PlayerLib::GetSkillFrame(m), tutorial[m]) << m;
    // Member 4 has no gauge of its own and gets 0.
    EXPECT_EQ(PlayerLib::GetSkillFrame(4), 0);
}

TEST_F(PlayerLibTest, PotionDrawBandsFollowThePotionLevels) {
    // All four members have to be in the party, since a member outside it adds no weight. Four
    // weights of 18 and 28 for none make 100, so a draw from 0 to 99 falls into one band.
    PlayerLib::SetByte(GAME::BYTEPRM_JK_COUNT, 4);
    SetAllLevels(GAME::MAX_JK_LV);
    struct Band {
        int draw, kind;
    };
    // Weights 18 for each member's kind, 28 for none.
    for (Band b : {Band{0, GAME::POTION_HP}, Band{17, GAME::POTION_HP}, Band{18, GAME::POTION_SKILL},
                   Band{35, GAME::POTION_SKILL}, Band{36, GAME::POTION_GOLD}, Band{53, GAME::POTION_GOLD},
                   Band{54, GAME::POTION_POWER}, Band{71, GAME::POTION_POWER}, Band{72, GAME::POTION_NONE},
                   Band{99, GAME::POTION_NONE}}) {
        NextDraw(b.draw);
        EXPECT_EQ(PlayerLib::GetAppearPotion(), b.kind) << b.draw;
    }

    // Only party members bring potions, and a level of 1 brings none.
    PlayerLib::SetByte(GAME::BYTEPRM_JK_COUNT, 2);
    PlayerLib::SetByte(GAME::BYTEPRM_PL1_POTION_LV, 1);
    // The first member's weight is now 0, so the second member's band moves down to begin at 0 and
    // covers draws 0 to 9.
    PlayerLib::SetByte(GAME::BYTEPRM_PL2_POTION_LV, 5);  // weight 10 of 100
    for (Band b : {Band{0, GAME::POTION_SKILL}, Band{9, GAME::POTION_SKILL}, Band{10, GAME::POTION_NONE},
                   Band{99, GAME::POTION_NONE}}) {
        NextDraw(b.draw);
        EXPECT_EQ(PlayerLib::GetAppearPotion(), b.kind) << b.draw;
    }
}

TEST_F(PlayerLibTest, PricesAtEachLevelAndTheTopLevelCap) {
    // The price of the next level by item and current level, the same for every member and the vehicle.
    const int prices[3][GAME::MAX_JK_LV] = {
        {100, 500, 2000, 5000, 20000, 50000, 200000, 500000, 0},
        {100, 500, 2000, 5000, 20000, 50000, 200000, 500000, 0},
        {100, 250, 750,  2000, 5000,  15000, 40000,  100000, 0},
    };
    for (int column = 0; column < 3; column++)
        for (int level = 1; level <= GAME::MAX_JK_LV; level++)
            for (int member = 0; member <= GAME::JKNO_TRAIN; member++)
                EXPECT_EQ(PlayerLib::GetLVUpGold(member, column, level), prices[column][level - 1])
                    << member << " " << column << " " << level;
    EXPECT_EQ(PlayerLib::GetLVUpGold(0, 0, 1), 100);
    EXPECT_EQ(PlayerLib::GetLVUpGold(3, 2, 8), 100000);
    EXPECT_EQ(PlayerLib::GetLVUpGold(4, 1, 9), 0);
    // A level above the top and an item column beyond the third both give a price of 0.
    EXPECT_EQ(PlayerLib::GetLVUpGold(0, 0, 10), 0);
    EXPECT_EQ(PlayerLib::GetLVUpGold(0, 3, 1), 0);

    // Twelve steps from level 1 would lead to 13, so this runs well past the cap of 9.
    for (int i = 0; i < 12; i++) PlayerLib::IncJKLV(GAME::JKNO_TRAIN, GAME::JKPRM_SKILL_2);
    EXPECT_EQ(PlayerLib::GetJKLV(GAME::JKNO_TRAIN, GAME::JKPRM_SKILL_2), GAME::MAX_JK_LV);
    // The same byte read under its own name, which ties the member and column form to the single
    // parameter.
    EXPECT_EQ(PlayerLib::GetByte(GAME::BYTEPRM_UPG_GOLD), GAME::MAX_JK_LV);
    EXPECT_EQ(PlayerLib::GetJKLV(GAME::JKNO_TRAIN, GAME::JKPRM_SHOT), 1);  // its neighbour stays
    PlayerLib::IncJKLV(-1, 2);  // would reach the party size
    // Column 3 of member 0 would be the same byte as column 0 of member 1, which is checked below
    // to be still at 1.
    PlayerLib::IncJKLV(0, 3);
    EXPECT_EQ(PlayerLib::GetJKCount(), 1);
    EXPECT_EQ(PlayerLib::GetJKLV(1, 0), 1);
}

TEST_F(PlayerLibTest, LifetimeGoldCompletesItsAchievementOnce) {
    // One short of the million that completes the achievement. The 100 gold of a new record is not
    // part of the lifetime total, or this call would already pass the mark.
    PlayerLib::AddGold(999999);
    EXPECT_TRUE(Banners().empty());
    EXPECT_FALSE(PlayerLib::GetFlag(EventFlag::FLAG_ACHIEVE_START + GAME::ACHI_GOLD));
    PlayerLib::AddGold(0);
    // Zero and negative amounts leave the lifetime gold alone, so the next single piece is exactly
    // the one that reaches the mark.
    PlayerLib::AddGold(-5);
    EXPECT_EQ(PlayerLib::GetTotalGoldInt(), 999999);

    PlayerLib::AddGold(1);
    EXPECT_EQ(Banners(), std::vector<int>{PlayerLib::ACHIEVE_BANNER + GAME::ACHI_GOLD});
    EXPECT_TRUE(PlayerLib::GetFlag(EventFlag::FLAG_ACHIEVE_START + GAME::ACHI_GOLD));

    // Spending never lowers the lifetime gold, and the achievement is never announced again.
    EXPECT_TRUE(PlayerLib::SubGold(CClickNumber(1000000)));
    EXPECT_EQ(PlayerLib::GetGold().GetInt(), 100);  // the 100 a new record starts with
    // A price above what is held is refused as a whole, and the gold stays at 100.
    EXPECT_FALSE(PlayerLib::SubGold(CClickNumber(101)));
    EXPECT_EQ(PlayerLib::GetGold().GetInt(), 100);
    // The lifetime gold would now be 2148000000, more than a 32-bit int can hold. It has to stop
    // at the maximum instead of turning negative.
    PlayerLib::AddGold(2147000000);
    PlayerLib::AddGold(2000000);
    EXPECT_EQ(PlayerLib::GetTotalGoldInt(), CClickNumber::MAX_INT);
    EXPECT_EQ(Banners().size(), 1u);
}

TEST_F(PlayerLibTest, CountersStagesAndTheEncyclopediaCheckTheirAchievements) {
    // The mark is 50 items, so 49 must stay silent and the next one shows the banner.
    for (int i = 0; i < 49; i++) PlayerLib::IncItemCount();
    EXPECT_TRUE(Banners().empty());
    PlayerLib::IncItemCount();
    EXPECT_EQ(Banners(), std::vector<int>{1002});

    // Hard mode counts only once normal mode is cleared.
    PlayerLib::SetByte(GAME::BYTEPRM_MAX_STAGE_H, 5);
    EXPECT_EQ(PlayerLib::GetTopStage(GAME::DF_HARD), 0);
    PlayerLib::SetTopStage(11);
    EXPECT_EQ(PlayerLib::GetTopStage(), 11);
    // A lower stage does not replace a higher one.
    PlayerLib::SetTopStage(3);
    EXPECT_EQ(PlayerLib::GetTopStage(), 11);
    PlayerLib::SetFlag(EventFlag::FLAG_CLEAR_NORMAL);
    PlayerLib::UpdateAchieve(GAME::ACHI_STAGE);  // the staff roll asks once the flag is set
    EXPECT_EQ(PlayerLib::GetTopStage(GAME::DF_HARD), 5);
    EXPECT_EQ(Banners(), (std::vector<int>{1002, 1007}));

    // Setting entry 3 twice counts once, and 60 and -1 are out of range and ignored. Entry 0 is in
    // the list without being set here, so a new record already has it, which makes the count 2.
    PlayerLib::SetZukanFlag(3);
    PlayerLib::SetZukanFlag(3);
    PlayerLib::SetZukanFlag(60);
    PlayerLib::SetZukanFlag(-1);
    PlayerLib::UpdateZukanCount();
    EXPECT_EQ(PlayerLib::GetZukanList(), (std::vector<int>{0, 3}));
    EXPECT_EQ(sys().m_nZukanCount, 2);
}

TEST_F(PlayerLibTest, EraseReportsWhetherTheWriteWentThrough) {
    PlayerLib::AddGold(500);
    // The write fails, so the erase reports false, but the record in memory is reset before or
    // despite that failure.
    memory.failFlush = true;
    EXPECT_FALSE(PlayerLib::DeleteSaveData());
    EXPECT_EQ(PlayerLib::GetGold().GetInt(), 100);  // first-play values all the same
    memory.failFlush = false;
    EXPECT_TRUE(PlayerLib::DeleteSaveData());
    // After a successful erase a saved record exists again, because erasing writes the first-play
    // values to the store instead of leaving it empty.
    EXPECT_TRUE(PlayerLib::GetSaveData().IsExistSaveData());
}

}  // namespace
