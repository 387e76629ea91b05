#include "CBChrPrm.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "CBmpTable.h"
#include "CBtlPrm.h"
#include "Code/CoreFixture.h"
#include "DefLib.h"
#include "GAME.h"
#include "game/CBChrWork.h"

namespace {

CBChrWork Made(int row) {
    CBChrWork actor;
    CBChrPrm::Set(actor, row);
    return actor;
}

// What a row adds beyond the two marks every applied row carries.
int RowFlags(const CBChrWork& actor) {
    return actor.GetFlagValue() & ~(Def::BCHR_WORKUSE | Def::BCHR_MOVED);
}

TEST(CBChrPrm, TheBatRowFillsTheActor) {
    CBChrWork bat;
    bat.m_nWork1 = 7;
    bat.m_nCount = 12;
    bat.m_nActMode = 3;
    bat.m_nAlpha = 40;
    bat.m_nPFrame = 9;
    bat.m_nDeadCount = 0;
    bat.SetFlagValue(Def::BCHR_MUTEKI);
    CBChrPrm::Set(bat, 5);

    EXPECT_EQ(bat.m_nPrmNo, 5);
    EXPECT_EQ(bat.m_nChrH, 27);
    EXPECT_EQ(bat.m_nAlgo, 100);
    EXPECT_EQ(bat.m_nAnim, 4);
    EXPECT_EQ(bat.m_nRotPat, 24);
    EXPECT_EQ(bat.m_fHitSize, 8);
    EXPECT_EQ(bat.m_nSpeed, 5);
    EXPECT_EQ(bat.m_nBtlPrm, 2);
    EXPECT_EQ(bat.m_nHP, 20);
    EXPECT_EQ(bat.m_nMaxHP, 20);
    EXPECT_EQ(bat.m_nStr, 4);
    EXPECT_EQ(bat.m_nGold, 3);
    EXPECT_EQ(bat.GetFlagValue(), Def::BCHR_INSIDE_HIT | Def::BCHR_WORKUSE | Def::BCHR_MOVED);
    EXPECT_EQ(bat.m_nDispX, Def::BCHRDISP_NONE);
    EXPECT_EQ(bat.m_nDispY, Def::BCHRDISP_NONE);
    EXPECT_FALSE(bat.IsDisplay());
    // What the slot held before is gone.
    EXPECT_EQ(bat.m_nWork1, 0);
    EXPECT_EQ(bat.m_nCount, 0);
    EXPECT_EQ(bat.m_nActMode, 0);
    EXPECT_EQ(bat.m_nAlpha, 100);
    EXPECT_FALSE(bat.IsPoison());
}

TEST(CBChrPrm, CubeAndPotionCarrierPayTheFixedReward) {
    const CBChrWork cube = Made(55);
    EXPECT_EQ(cube.m_nHP, 1);
    EXPECT_EQ(cube.m_nStr, 1);
    EXPECT_EQ(cube.m_nGold, 500);
    EXPECT_EQ(RowFlags(cube), Def::BCHR_CUBE | Def::BCHR_NOATARI);

    const CBChrWork carrier = Made(74);
    EXPECT_EQ(carrier.m_nBtlPrm, 1);
    EXPECT_EQ(RowFlags(carrier), Def::BCHR_ITEM | Def::BCHR_NOATARI);
}

// Members 0 to 3 stand in slots 0 to 3; they move by script, not by behaviour.
TEST(CBChrPrm, PartyMemberRowsTurnWithTheirScriptAndHaveNoHPOfTheirOwn) {
    for (int row : {0, 16, 66, 48}) {
        const CBChrWork member = Made(row);
        EXPECT_EQ(member.m_nAlgo, 0) << row;
        EXPECT_EQ(member.m_nRotPat, 24) << row;
        EXPECT_EQ(member.m_nBtlPrm, 0) << row;
        EXPECT_EQ(member.m_nHP, 0) << row;
        EXPECT_EQ(RowFlags(member), Def::BCHR_SHADOW | Def::BCHR_NO_DISP_HP) << row;
    }
}

// Each behaviour and the rows that the behaviours' own descriptions say carry it.
TEST(CBChrPrm, RowsCarryTheBehavioursOfTheirKinds) {
    const std::map<int, std::vector<int>> rowsOf = {
        // effects
        {3, {1}}, {6, {28}}, {7, {2}}, {8, {3}}, {101, {6}}, {102, {7}}, {125, {37}}, {130, {41}},
        {139, {59}}, {147, {75}}, {148, {76}}, {154, {89}}, {155, {90}}, {156, {92}}, {157, {93}},
        {166, {27}},
        // party shots, lasers and the shield
        {103, {29, 8, 30, 118, 17, 45, 46, 64}}, {116, {23, 77}}, {124, {36}}, {138, {56, 57, 58}},
        {140, {60}},
        // enemies
        {100, {5, 94}}, {104, {9}}, {105, {10}}, {107, {12}}, {115, {22, 99}}, {118, {26, 101}},
        {127, {38, 88}}, {131, {42, 103}}, {137, {55, 74}}, {141, {61, 62}}, {145, {67}}, {146, {69}},
        {149, {78}}, {153, {73}},
        // enemy shots and obstacle spawners
        {106, {11, 43, 104, 47, 102, 79, 51, 91, 97, 115}}, {108, {13}}, {110, {15}}, {112, {19}},
        {114, {21}}, {121, {33, 116}}, {128, {39, 117}}, {151, {82, 108}}, {111, {18}}, {143, {68}},
        {113, {20}},
        // bosses and their parts
        {109, {14}}, {129, {40}}, {119, {31, 100}}, {120, {32}}, {123, {35}}, {144, {65, 98}},
        {142, {63}}, {152, {83}}, {134, {52, 106}}, {135, {53, 107}}, {132, {49}}, {133, {50}},
        {136, {54}}, {150, {81}}, {122, {34}}, {117, {24}}, {126, {25, 109}}, {160, {105}},
        {158, {95}}, {159, {96}}, {161, {110}}, {162, {111}}, {163, {112}}, {164, {113}}, {165, {114}},
        // the party, moved by its attack scripts
        {0, {0, 16, 66, 48}},
    };
    for (const auto& [algo, rows] : rowsOf)
        for (int row : rows) EXPECT_EQ(Made(row).m_nAlgo, algo) << "sprite row " << row;
}

// Every row with an animation is listed under its type; all the others have none.
TEST(CBChrPrm, AnimationTypesOfTheRows) {
    const std::map<int, std::vector<int>> rowsOf = {
        {1, {23, 53, 77}},         {2, {10, 12, 14, 69}},   {3, {8, 29, 30, 118}},
        {4, {5, 9, 15, 39, 94, 117}}, {5, {11}},           {6, {17, 45, 46, 64}},
        {7, {19, 79}},             {8, {21, 36, 65, 81, 96, 98, 111}}, {9, {35, 105}},
        {10, {38, 88}},            {11, {49, 52, 61, 62, 106}}, {12, {55, 110}},
        {13, {60}},                {14, {67, 95}},          {15, {73}},
    };
    std::map<int, int> typeOf;
    for (const auto& [type, rows] : rowsOf)
        for (int row : rows) typeOf[row] = type;
    for (int row = 0; row < CBChrPrm::DATA_COUNT; row++) {
        const auto it = typeOf.find(row);
        EXPECT_EQ(Made(row).m_nAnim, it == typeOf.end() ? 0 : it->second) << "sprite row " << row;
    }
}

TEST(CBChrPrm, FlagsTheKindsRelyOn) {
    struct Case {
        std::vector<int> rows;
        int flag;
    };
    const Case cases[] = {
        // enemies and the shots that come in from outside can only be hit once inside
        {{5, 9, 10, 12, 22, 99, 26, 101, 38, 88, 42, 103, 61, 62, 67, 69, 78, 73}, Def::BCHR_INSIDE_HIT},
        {{15, 19, 39, 79, 82, 108, 117}, Def::BCHR_INSIDE_HIT},
        {{2, 6, 41, 75, 89, 27, 18, 20, 68}, Def::BCHR_NODISP},  // the hidden spawners
        {{21, 111, 112}, Def::BCHR_MUTEKI},
        {{11}, Def::BCHR_HALF},
        {{103}, Def::BCHR_BIG},
        {{60}, Def::BCHR_SHIELD},
    };
    for (const Case& c : cases)
        for (int row : c.rows) EXPECT_TRUE(Made(row).GetFlag(c.flag)) << "sprite row " << row << " flag " << c.flag;

    // The cube and the carrier come in untouchable instead.
    for (int row : {55, 74}) EXPECT_FALSE(Made(row).GetFlag(Def::BCHR_INSIDE_HIT)) << row;
    // Four effect rows carry the unread mark, and no other row.
    std::set<int> noCalc;
    for (int row = 0; row < CBChrPrm::DATA_COUNT; row++)
        if (Made(row).GetFlag(Def::BCHR_NOCALC)) noCalc.insert(row);
    EXPECT_EQ(noCalc, (std::set<int>{1, 2, 3, 4}));
}

// The invulnerable kinds break every party shot that touches them.
TEST(CBChrPrm, InvulnerableRowsHitWithStrength999) {
    for (int row : {21, 111, 112}) {
        const CBChrWork block = Made(row);
        EXPECT_EQ(block.m_nBtlPrm, 90) << row;
        EXPECT_EQ(block.m_nStr, 999) << row;
        EXPECT_EQ(block.m_nHP, 1) << row;
    }
}

TEST(CBChrPrm, PartyShotsUseThePartysStatRows) {
    for (int row : {29, 8, 30, 118, 17, 45, 46, 64, 23, 77, 36, 56, 57, 58, 60}) {
        const int btl = Made(row).m_nBtlPrm;
        EXPECT_GE(btl, 60) << row;
        EXPECT_LE(btl, 85) << row;
    }
    // The laser's trail runs from the image after its own up to image 110.
    EXPECT_EQ(Made(56).m_nChrH, 106);
    EXPECT_EQ(Made(57).m_nChrH, 103);
    EXPECT_EQ(Made(58).m_nChrH, 100);
}

TEST(CBChrPrm, StartingSpeedsOfTheEnemies) {
    const std::map<int, std::vector<int>> rowsOf = {
        {5, {5, 9, 22, 26, 38, 55, 67, 73, 88, 99, 101}},
        {6, {10, 12}},
        {4, {42, 103}},
        {3, {61, 62, 74}},
        {2, {69}},
        {1, {78}},
    };
    for (const auto& [speed, rows] : rowsOf)
        for (int row : rows) EXPECT_EQ(Made(row).m_nSpeed, speed) << "sprite row " << row;
}

// The encyclopedia's white bat looks like a hard-mode bat.
TEST(CBChrPrm, WhiteBatRowMatchesTheHardModeBat) {
    const CBChrWork white = Made(94);
    EXPECT_EQ(white.m_nBtlPrm, GAME::BTLPRM_WHITE_BAT);
    EXPECT_EQ(white.m_nChrH, 153);
    EXPECT_EQ(white.m_nAlgo, Made(5).m_nAlgo);
}

TEST(CBChrPrm, NamedRows) {
    EXPECT_EQ(Made(CBChrPrm::PRM_W_EXPL).m_nAlgo, 3);
    EXPECT_EQ(CBChrPrm::PRM_WHITE_EXPL, CBChrPrm::PRM_W_EXPL);
    EXPECT_EQ(Made(CBChrPrm::PRM_W_LEXPL).m_nAlgo, 166);
    EXPECT_TRUE(Made(CBChrPrm::PRM_W_LEXPL).GetFlag(Def::BCHR_NODISP));
}

TEST(CBChrPrm, RowsOutsideTheTableChangeNothing) {
    for (int row : {-1, CBChrPrm::DATA_COUNT, 1000}) {
        CBChrWork actor;
        CBChrPrm::Set(actor, 5);
        actor.m_nWork1 = 3;
        CBChrPrm::Set(actor, row);
        EXPECT_EQ(actor.m_nPrmNo, 5) << row;
        EXPECT_EQ(actor.m_nWork1, 3) << row;
        EXPECT_TRUE(actor.IsUse()) << row;
    }
    CBChrWork fresh;
    CBChrPrm::Set(fresh, -1);
    EXPECT_FALSE(fresh.IsUse());
}

class CBChrPrmGame : public CoreFixture {};

// A random phase of 0 to 31, then one step: 1 to 32. The pattern size comes from the image table.
TEST_F(CBChrPrmGame, NewActorsStartAtARandomAnimationPhaseWithTheirImagesSize) {
    Start(pf::Mode::Web);
    TickToTitle();
    std::set<int> phases;
    for (int i = 0; i < 200; i++) {
        const CBChrWork bat = Made(5);
        ASSERT_GE(bat.m_nAnimCount, 1);
        ASSERT_LE(bat.m_nAnimCount, 32);
        phases.insert(bat.m_nAnimCount);
    }
    EXPECT_GT(phases.size(), 16u);

    CBmpTable* bmp = DefLib::GetBmpTable();
    ASSERT_NE(bmp, nullptr);
    for (int row : {5, 14, 49, 110}) {
        const CBChrWork actor = Made(row);
        EXPECT_GT(actor.m_nImgWidth, 0) << row;
        EXPECT_EQ(actor.m_nImgWidth, bmp->GetImgWidth(actor.m_nChrH)) << row;
        EXPECT_EQ(actor.m_nImgHeight, bmp->GetImgHeight(actor.m_nChrH)) << row;
    }
}

}  // namespace
