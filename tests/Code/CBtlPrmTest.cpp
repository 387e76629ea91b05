/*
 * Checks the table of battle stats against the sprite-row table and the encyclopedia numbering.
 * The first tests follow the links between the three numberings in both directions, then the stat
 * table's own rules: which rows are named, what an actor receives from a row, and what an index
 * out of range answers. These read static tables and need no running game. The name test starts
 * one through the core fixture, because the text returned depends on the language set at that
 * moment.
 */
#include "CBtlPrm.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CBChrPrm.h"
#include "Code/CoreFixture.h"
#include "GAME.h"
#include "GameLib.h"
#include "StrLib.h"
#include "game/CBChrWork.h"

namespace {

// Names are stored as UTF-16; converting them lets the tests compare with ordinary string
// literals.
std::string Utf8(std::u16string_view text) { return StrLib::Utf16ToUtf8(text); }

// Entry number -> stat row -> sprite row, as the encyclopedia walks it.
TEST(CBtlPrm, EncyclopediaChainReachesEachKindsPicture) {
    struct Link {
        int btl, prm;
    };
    // The position in this list is the entry number, so the order matters: entry 26 is {40, 94},
    // stat row 40 drawn with sprite row 94.
    const Link chain[] = {
        {2, 5},    {3, 38},   {4, 12},   {6, 10},   {8, 14},   {9, 39},   {10, 40},  {11, 19},
        {12, 22},  {14, 26},  {16, 31},  {19, 42},  {21, 73},  {22, 35},  {23, 65},  {24, 24},
        {26, 81},  {28, 61},  {29, 69},  {30, 67},  {31, 63},  {33, 78},  {35, 52},  {37, 49},
        {38, 50},  {39, 54},  {40, 94},  {41, 88},  {42, 95},  {44, 96},  {45, 117}, {46, 99},
        {47, 101}, {49, 98},  {50, 103}, {52, 105}, {53, 106}, {57, 110},
    };
    // Stops the test on a wrong count, since the loop below indexes the list up to 37.
    ASSERT_EQ(std::size(chain), 38u);
    for (int entry = 0; entry < 38; entry++) {
        const int btl = CBtlPrm::ZukanToBtlNo(entry);
        EXPECT_EQ(btl, chain[entry].btl) << "entry " << entry;
        EXPECT_EQ(CBtlPrm::GetZukan(btl), entry);
        const int prm = CBChrPrm::BtlPrmToBChrPrm(btl);
        EXPECT_EQ(prm, chain[entry].prm) << "entry " << entry;
        CBChrWork picture;
        CBChrPrm::Set(picture, prm);
        // Closes the circle: the sprite row found from a stat row must lead back to it, as 40 to
        // 94 to 40.
        EXPECT_EQ(picture.m_nBtlPrm, btl) << "sprite row " << prm;
    }
    // The first match wins: the hard-mode Crysis shares the stat row.
    EXPECT_EQ(CBChrPrm::BtlPrmToBChrPrm(16), 31);
}

TEST(CBtlPrm, NumbersWithoutAnEntryFindNoRow) {
    // Rows without an entry hold -1 themselves, row 36 for one, so asking for -1 must not be
    // answered with such a row.
    for (int zukan : {38, 39, 59, 1000, -1, -2}) EXPECT_EQ(CBtlPrm::ZukanToBtlNo(zukan), -1) << zukan;
}

// Every stat row is made into an actor by some sprite row, except the spare ones.
TEST(CBtlPrm, EveryStatRowButTheSpareOnesHasASpriteRow) {
    const std::set<int> spare = {15, 64, 69, 72, 73, 75, 76, 77, 78, 79, 83, 84, 86, 87, 88, 89};
    // Starts at 1 because 0 is also the answer for "no sprite row", which would make row 0
    // ambiguous here.
    for (int btl = 1; btl < CBtlPrm::DATA_COUNT; btl++) {
        const int prm = CBChrPrm::BtlPrmToBChrPrm(btl);
        if (spare.count(btl)) {
            EXPECT_EQ(prm, 0) << "stat row " << btl;
            continue;
        }
        ASSERT_NE(prm, 0) << "stat row " << btl;
        CBChrWork actor;
        CBChrPrm::Set(actor, prm);
        EXPECT_EQ(actor.m_nBtlPrm, btl);
    }
    EXPECT_EQ(CBChrPrm::BtlPrmToBChrPrm(0), 0);  // the party member's own row
    for (int btl : {-1, CBtlPrm::DATA_COUNT, 1000}) EXPECT_EQ(CBChrPrm::BtlPrmToBChrPrm(btl), 0) << btl;
}

// The encyclopedia shows only rows with an entry; they, and only they, have both names
// (the small gel keeps a Japanese name of its own).
TEST(CBtlPrm, RowsWithAnEntryAreTheNamedOnes) {
    for (int btl = 0; btl < CBtlPrm::DATA_COUNT; btl++) {
        const CBtlPrm::Row& row = CBtlPrm::DATA_TABLE[btl];
        // Row 36 has a Japanese name but neither an entry nor an English name, so the rule fails
        // for it; it is checked after the loop.
        if (btl == 36) continue;
        // Entry 0 is a real entry, held by stat row 2, so the test is for not negative rather than
        // not zero.
        const bool shown = row.zukan >= 0;
        EXPECT_EQ(!row.name.empty(), shown) << "stat row " << btl;
        EXPECT_EQ(!row.engName.empty(), shown) << "stat row " << btl;
    }
    EXPECT_EQ(CBtlPrm::GetZukan(36), -1);
    EXPECT_EQ(Utf8(CBtlPrm::DATA_TABLE[36].name), "ゲルコドモ");
    EXPECT_TRUE(CBtlPrm::DATA_TABLE[36].engName.empty());
}

TEST(CBtlPrm, SetGivesFullHPAndFallsBackToTheCubeRow) {
    struct Case {
        int row, usedRow, hp, str, gold;
    };
    // The second column is the row really applied: an index outside the table ends up as row 1,
    // with 1 HP and 500 gold.
    const Case cases[] = {
        {GAME::BTLPRM_WHITE_BAT, 40, 250, 35, 180},  // the hard-mode bat
        {0, 0, 0, 0, 0},                             // the party: its HP belongs to the system object
        {90, 90, 1, 999, 0},                         // the invulnerable kinds
        {39, 39, 5000, 20, 600},                     // the witch's plasma, before the hard-mode bonus
        {CBtlPrm::DATA_COUNT, 1, 1, 1, 500},
        {1000, 1, 1, 1, 500},
        {-1, 1, 1, 1, 500},
    };
    for (const Case& c : cases) {
        CBChrWork actor;
        // Stale values that no case expects, so both HP fields must be overwritten, even by row 0,
        // which sets them to 0.
        actor.m_nHP = 3;
        actor.m_nMaxHP = 9999;
        CBtlPrm::Set(actor, c.row);
        EXPECT_EQ(actor.m_nBtlPrm, c.usedRow) << c.row;
        EXPECT_EQ(actor.m_nHP, c.hp) << c.row;
        EXPECT_EQ(actor.m_nMaxHP, c.hp) << c.row;
        EXPECT_EQ(actor.m_nStr, c.str) << c.row;
        EXPECT_EQ(actor.m_nGold, c.gold) << c.row;
    }
    EXPECT_EQ(CBtlPrm::GetZukan(GAME::BTLPRM_WHITE_BAT), 26);
}

// Unlike Set, the getters do not fall back to row 1: row -1 reads as 0 HP here, while Set gives
// the actor 1.
TEST(CBtlPrm, CellsAndGoldOutsideTheTableAreEmpty) {
    EXPECT_EQ(CBtlPrm::GetGold(53).GetInt(), 20000);
    EXPECT_EQ(CBtlPrm::GetGold(57).GetInt(), 25000);
    EXPECT_EQ(CBtlPrm::GetPrm(37, CBtlPrm::P_LV), 99);
    EXPECT_EQ(CBtlPrm::GetPrm(39, CBtlPrm::P_HP), 5000);
    EXPECT_EQ(CBtlPrm::GetPrm(90, CBtlPrm::P_STR), 999);
    EXPECT_EQ(CBtlPrm::GetPrm(1, CBtlPrm::P_GOLD), 500);
    EXPECT_EQ(CBtlPrm::GetPrm(2, CBtlPrm::P_ZUKAN), 0);
    // A text cell read as a number gives 0, although row 2 does have a name.
    EXPECT_EQ(CBtlPrm::GetPrm(2, CBtlPrm::P_NAME), 0);
    for (int row : {-1, CBtlPrm::DATA_COUNT}) {
        EXPECT_EQ(CBtlPrm::GetPrm(row, CBtlPrm::P_HP), 0) << row;
        EXPECT_EQ(CBtlPrm::GetGold(row).GetInt(), 0) << row;
        EXPECT_EQ(CBtlPrm::GetZukan(row), -1) << row;
        EXPECT_TRUE(CBtlPrm::GetName(row).empty()) << row;
    }
    EXPECT_EQ(CBtlPrm::GetPrm(2, -1), 0);
    // P_COUNT is the first column number past the end, as -1 is the last before the start.
    EXPECT_EQ(CBtlPrm::GetPrm(2, CBtlPrm::P_COUNT), 0);
}

class CBtlPrmNames : public CoreFixture {};

TEST_F(CBtlPrmNames, NamesFollowTheGamesLanguage) {
    Start(pf::Mode::Web);
    struct Case {
        int btl;
        const char* jp;
        const char* en;
    };
    const Case cases[] = {
        {8, "バズリオン", "Vagulion"},    {36, "ゲルコドモ", ""},       {2, "コウモリ", "Bat"},
        {40, "白き翼", "White Wings"},    {19, "１尺玉", "Fireworks"},  {57, "クリスタコア", "CrystalCore"},
        {22, "エンバーン", "Flying Disk"}, {44, "ヘブンズドア", "Hevens Door"}, {0, "", ""},
    };
    // Each case sets both languages itself, so the order of cases does not matter. Row 36 must
    // come back empty in English, not with its Japanese name.
    for (const Case& c : cases) {
        GameLib::SetLanguage(Def::LANG_JP);
        EXPECT_EQ(Utf8(CBtlPrm::GetName(c.btl)), c.jp) << c.btl;
        GameLib::SetLanguage(Def::LANG_EN);
        EXPECT_EQ(Utf8(CBtlPrm::GetName(c.btl)), c.en) << c.btl;
    }
}

}  // namespace
