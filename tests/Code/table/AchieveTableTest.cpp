#include "table/AchieveTable.h"

#include <gtest/gtest.h>

#include <functional>

#include "Code/CoreFixture.h"
#include "EventFlag.h"
#include "PlayerLib.h"

namespace {

class AchieveTableTest : public CoreFixture {
protected:
    void SetUp() override { Start(pf::Mode::Web); }
};

TEST_F(AchieveTableTest, RatiosFromTheRecord) {
    struct Row {
        const char* what;
        int id;
        std::function<void()> set;
        int ratio;
    };
    const Row rows[] = {
        {"new party", GAME::ACHI_PARTY, [] {}, 25},
        {"entry 0 seen from the start", GAME::ACHI_ZUKAN, [] {}, 2},
        {"49 potions", GAME::ACHI_ITEM, [] { PlayerLib::GetSaveData().SetPrm(GAME::SAVEPRM_ACHI_ITEM, 49); }, 98},
        {"50 potions", GAME::ACHI_ITEM, [] { PlayerLib::GetSaveData().SetPrm(GAME::SAVEPRM_ACHI_ITEM, 50); }, 100},
        {"999,999 gold", GAME::ACHI_GOLD,
         [] { PlayerLib::GetSaveData().SetClick(GAME::SAVECLK_TOTAL, CClickNumber(999999)); }, 99},
        {"gold past an int", GAME::ACHI_GOLD,
         [] { PlayerLib::GetSaveData().GetClick(GAME::SAVECLK_TOTAL).SetString("5000000000"); }, 100},
        {"twelfth normal stage", GAME::ACHI_STAGE, [] { PlayerLib::SetByte(GAME::BYTEPRM_MAX_STAGE_N, 11); }, 91},
        {"hard before normal is cleared", GAME::ACHI_HARD,
         [] { PlayerLib::SetByte(GAME::BYTEPRM_MAX_STAGE_H, 11); }, 0},
        {"hard cleared", GAME::ACHI_HARD,
         [] {
             PlayerLib::SetByte(GAME::BYTEPRM_MAX_STAGE_H, 11);
             PlayerLib::SetFlag(EventFlag::FLAG_CLEAR_NORMAL);
             PlayerLib::SetFlag(EventFlag::FLAG_CLEAR_HARD);
         },
         100},
        {"three cubes", GAME::ACHI_CUBE,
         [] {
             for (int stage : {0, 4, 11}) PlayerLib::SetFlag(EventFlag::FLAG_CUBE_START + stage);
         },
         25},
        {"an id of none", GAME::MAX_ACHIEVE, [] {}, 0},
    };
    for (const Row& row : rows) {
        PlayerLib::GetSaveData().SetFirstPlay();
        row.set();
        EXPECT_EQ(AchieveTable::GetRatio(row.id), row.ratio) << row.what;
    }
}

TEST_F(AchieveTableTest, CompleteSetsOnlyItsFlag) {
    EXPECT_FALSE(AchieveTable::IsComplete(GAME::ACHI_HARD));
    AchieveTable::Complete(GAME::ACHI_HARD);
    EXPECT_TRUE(AchieveTable::IsComplete(GAME::ACHI_HARD));
    EXPECT_TRUE(PlayerLib::GetFlag(EventFlag::FLAG_ACHIEVE_START + GAME::ACHI_HARD));
    EXPECT_EQ(PlayerLib::GetFlagCount(EventFlag::FLAG_ACHIEVE_START, EventFlag::FLAG_ACHIEVE_END), 1);
    AchieveTable::Complete(-1);
    AchieveTable::Complete(GAME::MAX_ACHIEVE);  // would be flag 39
    EXPECT_EQ(PlayerLib::GetFlagCount(EventFlag::FLAG_ACHIEVE_START, EventFlag::FLAG_ACHIEVE_END), 1);
    EXPECT_FALSE(AchieveTable::IsComplete(GAME::MAX_ACHIEVE));
    EXPECT_TRUE(memory.records.empty());  // nothing written
    EXPECT_EQ(AchieveTable::GetIcon(GAME::ACHI_PARTY), 21);
    EXPECT_EQ(AchieveTable::GetIcon(GAME::ACHI_HARD), 10);
}

}  // namespace
