/*
 * Drives achievements the way play does: a save is brought just short of a target, one more change
 * follows, and the ratio, flag, banner and trace line are compared. Counters and flags live in the
 * save, AchieveTable works out a percentage from them, and PlayerLib turns a completed one into a
 * flag, a banner and an "achieve" trace line. The rows of a looping test share one save, so it is
 * reset before a row sets its own state. Names and conditions are checked by language, and names
 * also by width.
 */
#include "table/AchieveTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Code/CoreFixture.h"
#include "EventFlag.h"
#include "GameLib.h"
#include "PlayerLib.h"
#include "game/CClearEffect.h"

namespace {

class AchieveTableTest : public CoreFixture {
protected:
    void SetUp() override { Start(pf::Mode::Web); }
    // Counts the trace lines that report this id. The match runs from the space before the word to
    // the end of the line, so " achieve 1" is not found in a line ending in " achieve 12".
    int Granted(int id) {
        int n = 0;
        for (const std::string& line : platform.trace.Lines())
            n += line.ends_with(" achieve " + std::to_string(id));
        return n;
    }
    // Display columns: a full-width character counts two.
    static int Columns(const std::u16string& text) {
        // Padding counts as well: three spaces, two full-width characters and three spaces give 3
        // + 2 * 2 + 3 = 10 columns.
        int n = 0;
        for (char16_t c : text) n += c < 0x80 ? 1 : 2;
        return n;
    }
};

// Each achievement, one change short of its target, then completed through the
// step that changes its counter in play; a second change asks for nothing more.
TEST_F(AchieveTableTest, EachAchievementIsGrantedOnceWithItsBanner) {
    struct Row {
        int id;
        std::function<void()> almost, complete;
    };
    auto flags = [](int first, int count) {
        for (int f = first; f < first + count; f++) PlayerLib::SetFlag(f);
    };
    const Row rows[] = {
        {GAME::ACHI_PARTY, [] { PlayerLib::SetByte(GAME::BYTEPRM_JK_COUNT, 3); },
         [] {
             // The count is written directly here, so the grant has to be asked for with
             // UpdateAchieve; rows that go through AddGold or an Inc call need no such step.
             PlayerLib::SetByte(GAME::BYTEPRM_JK_COUNT, 4);
             PlayerLib::UpdateAchieve(GAME::ACHI_PARTY);
         }},
        {GAME::ACHI_GOLD, [] { PlayerLib::AddGold(999999); }, [] { PlayerLib::AddGold(1); }},
        {GAME::ACHI_ITEM, [] { PlayerLib::GetSaveData().SetPrm(GAME::SAVEPRM_ACHI_ITEM, 49); },
         [] { PlayerLib::IncItemCount(); }},
        {GAME::ACHI_ZUKAN, [&] { flags(EventFlag::FLAG_MONS_START, GAME::MAX_ZUKAN - 1); },
         [] { PlayerLib::SetZukanFlag(GAME::MAX_ZUKAN - 1); }},
        {GAME::ACHI_CUBE, [&] { flags(EventFlag::FLAG_CUBE_START, GAME::MAX_STAGE - 1); },
         [] {
             PlayerLib::SetFlag(EventFlag::FLAG_CUBE_START + GAME::MAX_STAGE - 1);
             PlayerLib::UpdateAchieve(GAME::ACHI_CUBE);
         }},
        {GAME::ACHI_SKILL, [] { PlayerLib::GetSaveData().SetPrm(GAME::SAVEPRM_ACHI_SKILL, 99); },
         [] { PlayerLib::IncSkillCount(); }},
        {GAME::ACHI_UPGRADE, [] { PlayerLib::GetSaveData().SetPrm(GAME::SAVEPRM_ACHI_UPGRADE, 49); },
         [] { PlayerLib::IncUpgradeCount(); }},
        {GAME::ACHI_STAGE, [] { PlayerLib::SetTopStage(GAME::MAX_STAGE - 1); },
         [] {
             // Reaching the last stage leaves the ratio under 100, as 11 of 12 stages is 91; the
             // clear flag is what completes it.
             PlayerLib::SetFlag(EventFlag::FLAG_CLEAR_NORMAL);
             PlayerLib::UpdateAchieve(GAME::ACHI_STAGE);
         }},
        {GAME::ACHI_HARD,
         [] {
             // Hard progress counts as 0 until the normal clear flag is set, so that flag belongs
             // to the starting state. It also meets the condition of ACHI_STAGE, which must still
             // stay ungranted, because UpdateAchieve is called for ACHI_HARD alone.
             PlayerLib::SetFlag(EventFlag::FLAG_CLEAR_NORMAL);
             PlayerLib::SetDifficult(GAME::DF_HARD);
             PlayerLib::SetTopStage(GAME::MAX_STAGE - 1);
         },
         [] {
             PlayerLib::SetFlag(EventFlag::FLAG_CLEAR_HARD);
             PlayerLib::UpdateAchieve(GAME::ACHI_HARD);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // The save and the banner queue carry over between rows, so both are reset. The trace is
        // not cleared: Granted filters by id and an id has one row, so earlier lines do not
        // disturb its count.
        PlayerLib::GetSaveData().SetFirstPlay();
        sys().m_ClearEfc.Init();
        row.almost();
        EXPECT_LT(AchieveTable::GetRatio(row.id), 100);
        EXPECT_TRUE(Banners().empty());
        EXPECT_FALSE(AchieveTable::IsComplete(row.id));
        row.complete();
        EXPECT_EQ(Banners(), std::vector<int>{CClearEffect::MODE_ACHIEVE + row.id});
        EXPECT_TRUE(AchieveTable::IsComplete(row.id));
        EXPECT_EQ(Granted(row.id), 1);
        // Only this achievement is complete.
        EXPECT_EQ(PlayerLib::GetFlagCount(EventFlag::FLAG_ACHIEVE_START, EventFlag::FLAG_ACHIEVE_END), 1);
        // This pushes counters past the target, to 1,000,001 gold or 101 skills for example, and
        // the direct update then meets a flag already set. Neither may queue a second banner.
        row.complete();
        PlayerLib::UpdateAchieve(row.id);
        EXPECT_EQ(Banners().size(), 1u);
        EXPECT_EQ(Granted(row.id), 1);
    }
    EXPECT_TRUE(memory.records.empty());  // granting saves nothing
}

TEST_F(AchieveTableTest, TwoAchievementsCompletedTogetherShowTheirBannersInTurn) {
    PlayerLib::GetSaveData().SetPrm(GAME::SAVEPRM_ACHI_SKILL, 99);
    PlayerLib::GetSaveData().SetPrm(GAME::SAVEPRM_ACHI_ITEM, 49);
    // Skills go from 99 to 100, then items from 49 to 50. The second banner must queue behind the
    // first instead of replacing it.
    PlayerLib::IncSkillCount();
    PlayerLib::IncItemCount();
    EXPECT_EQ(Banners(), (std::vector<int>{CClearEffect::MODE_ACHIEVE + GAME::ACHI_SKILL,
                                           CClearEffect::MODE_ACHIEVE + GAME::ACHI_ITEM}));
}

TEST_F(AchieveTableTest, NamesAndConditionsFollowTheLanguage) {
    struct Row {
        int lang;
        int id;
        std::u16string name, info;
    };
    const Row rows[] = {
        {Def::LANG_JP, GAME::ACHI_PARTY, u"   仲間   ", u"仲間を全員あつめる"},
        {Def::LANG_JP, GAME::ACHI_STAGE, u"\u3000クリア\u3000", u"ゲームをクリアする"},
        {Def::LANG_EN, GAME::ACHI_ZUKAN, u" Library  ", u"Align all the libraries."},
        {Def::LANG_EN, GAME::ACHI_HARD, u" HardMode ", u"Complete the hard mode."},
    };
    for (const Row& row : rows) {
        GameLib::SetLanguage(row.lang);
        EXPECT_EQ(AchieveTable::GetName(row.id), row.name) << row.id;
        EXPECT_EQ(AchieveTable::GetInfo(row.id), row.info) << row.id;
    }
    // Every name fills ten display columns in both languages, and an id of none has no texts.
    for (int lang : {Def::LANG_JP, Def::LANG_EN}) {
        GameLib::SetLanguage(lang);
        for (int id = 0; id < GAME::MAX_ACHIEVE; id++) EXPECT_EQ(Columns(AchieveTable::GetName(id)), 10) << id;
        for (int id : {-1, GAME::MAX_ACHIEVE}) {
            EXPECT_EQ(AchieveTable::GetName(id), u"");
            EXPECT_EQ(AchieveTable::GetInfo(id), u"");
        }
    }
}

TEST_F(AchieveTableTest, RatiosFromTheRecord) {
    struct Row {
        const char* what;
        int id;
        std::function<void()> set;
        int ratio;
    };
    // Ratios are whole percentages, rounded down and capped at 100: 999,999 of 1,000,000 gold is
    // 99, and 49 of 50 potions is 98. A total of 5,000,000,000 does not fit a 32-bit int, so it is
    // set as a string and must still give 100.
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
             // Three of twelve flags are a quarter. The gaps between 0, 4 and 11 show that set
             // flags are counted, not the highest stage.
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
    // The id is added to FLAG_ACHIEVE_START, so one outside the range would land on a flag of
    // something else; both calls must be ignored.
    AchieveTable::Complete(-1);
    AchieveTable::Complete(GAME::MAX_ACHIEVE);  // would be flag 39
    EXPECT_EQ(PlayerLib::GetFlagCount(EventFlag::FLAG_ACHIEVE_START, EventFlag::FLAG_ACHIEVE_END), 1);
    EXPECT_FALSE(AchieveTable::IsComplete(GAME::MAX_ACHIEVE));
    EXPECT_TRUE(memory.records.empty());  // nothing written
    EXPECT_EQ(AchieveTable::GetIcon(GAME::ACHI_PARTY), 21);
    EXPECT_EQ(AchieveTable::GetIcon(GAME::ACHI_HARD), 10);
}

}  // namespace
