#include "CBmpTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Code/CoreFixture.h"
#include "Code/TestImages.h"
#include "Def.h"
#include "DefLib.h"

namespace {

// The ids decoded on first use instead of during loading.
std::vector<int> MarkedIds() {
    std::vector<int> ids = {141};
    for (int id = 143; id <= 148; id++) ids.push_back(id);
    for (int id = 152; id <= 171; id++) ids.push_back(id);
    return ids;
}

class CBmpTableTest : public ::testing::Test {
protected:
    void SetUp() override { table.SetImageSource(images.Source()); }
    void TearDown() override { Def::EXECMODE = -1; }

    // Every slot held by an image that is not a real id, all of one age.
    void FillSlots(int age) {
        for (int slot = 0; slot < CBmpTable::CASH_BUFFER_SIZE; slot++) {
            table.m_anCashImage[slot] = 1000 + slot;
            table.m_anCashCount[slot] = age;
        }
    }
    int SlotOf(int id) const {
        auto it = std::find(table.m_anCashImage.begin(), table.m_anCashImage.end(), id);
        return it == table.m_anCashImage.end() ? -1 : static_cast<int>(it - table.m_anCashImage.begin());
    }

    TestImages images;
    CBmpTable table;
};

}  // namespace

TEST_F(CBmpTableTest, MarksExactlyTheCachedIdsOnEveryBuild) {
    const std::vector<int> marked = MarkedIds();
    ASSERT_EQ(marked.size(), 27u);
    for (int mode : {Def::EXECMODE_WEB, Def::EXECMODE_ANDROID, Def::EXECMODE_IPHONE}) {
        Def::EXECMODE = mode;
        for (int id = -5; id < 210; id++) {
            bool expected = std::find(marked.begin(), marked.end(), id) != marked.end();
            EXPECT_EQ(table.IsCash(id), expected) << "id " << id << " mode " << mode;
        }
    }
}

// With the 27 marked ids and 100 slots nothing is ever replaced: slots 0 to 26
// end up holding the ids in the order of their first use, each decoded once.
TEST_F(CBmpTableTest, FirstUseFillsSlotsInOrderAndNeverReplaces) {
    std::vector<int> order = MarkedIds();
    std::reverse(order.begin(), order.begin() + 13);
    std::rotate(order.begin(), order.begin() + 5, order.end());
    for (int id : order) images.images[id] = TestImages::Strip(8, 8, 1, {0xFF000000u | uint32_t(id)});

    for (int tick = 0; tick < 400; tick++) {
        // New ids come in one a tick; older ones are read now and then, or never again.
        if (tick < static_cast<int>(order.size())) {
            EXPECT_NE(table.GetBmpData(order[tick]), nullptr);
        }
        if (tick % 7 == 0) table.GetImgWidth(order[tick % 5]);
        table.Frame();
    }
    for (size_t slot = 0; slot < order.size(); slot++) EXPECT_EQ(table.m_anCashImage[slot], order[slot]) << slot;
    for (int slot = 27; slot < CBmpTable::CASH_BUFFER_SIZE; slot++) {
        EXPECT_EQ(table.m_anCashImage[slot], -1);
        EXPECT_EQ(table.m_anCashCount[slot], -1);
    }
    for (int id : order) EXPECT_EQ(images.Decodes(id), 1) << id;
    EXPECT_EQ(table.GetBmpData(order[3])->GetPixel(0, 0), 0xFF000000u | uint32_t(order[3]));
}

TEST_F(CBmpTableTest, AgeingCountsStepsSinceTheLastRead) {
    images.images[143] = TestImages::Strip(8, 154, 1, {0xFFFF0000});
    table.GetBmpData(143);
    EXPECT_EQ(table.m_anCashCount[0], 0);
    table.Frame();
    table.Frame();
    EXPECT_EQ(table.m_anCashCount[0], 2);
    EXPECT_EQ(table.m_anCashCount[1], -1);  // free slots stay free
    table.GetWidth(143);                    // a size query is a read too
    EXPECT_EQ(table.m_anCashCount[0], 0);
    table.Frame();
    EXPECT_EQ(table.m_anCashCount[0], 1);
    EXPECT_EQ(images.Decodes(143), 1);
}

// Which slot a new marked id takes when every slot is held.
TEST_F(CBmpTableTest, SlotChoiceTakesFreeFirstThenTheOldestPastAgeTwo) {
    struct SlotState {
        int slot, image, age;
    };
    struct Case {
        const char* name;
        std::vector<SlotState> changes;  // on top of every slot held at age 2
        int expected;                    // -1: no slot can be given
    };
    const Case cases[] = {
        // name                          changes                          slot
        {"age 2 is not replaceable",     {},                              -1},
        {"age 3 is",                     {{50, 1050, 3}},                 50},
        {"the oldest wins",              {{10, 1010, 4}, {60, 1060, 7}},  60},
        {"a tie goes to the lower slot", {{60, 1060, 5}, {10, 1010, 5}},  10},
        {"free before replaceable",      {{5, 1005, 9}, {80, -1, -1}},    80},
    };
    images.images[0] = TestImages::Strip(4, 4, 1, {0xFF00FF00});
    images.images[143] = TestImages::Strip(8, 154, 1, {0xFFFF0000});
    table.Load(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillSlots(2);
        for (const SlotState& s : c.changes) {
            table.m_anCashImage[s.slot] = s.image;
            table.m_anCashCount[s.slot] = s.age;
        }
        const pf::Bitmap* bmp = table.GetBmpData(143);
        ASSERT_NE(bmp, nullptr);
        EXPECT_EQ(SlotOf(143), c.expected);
        if (c.expected < 0) {
            // "Bmp Cash Full!": image 0 stands in, and sizes that need the bitmap are 0.
            EXPECT_EQ(bmp, table.GetWhiteData(0));
            EXPECT_EQ(table.GetImgWidth(143), 0);
            EXPECT_EQ(table.GetWidth(143), 0);
            EXPECT_EQ(table.GetImgHeight(143), 154);
        } else {
            EXPECT_EQ(bmp->GetPixel(0, 0), 0xFFFF0000u);
            EXPECT_EQ(table.m_anCashCount[c.expected], 0);
        }
    }
}

TEST_F(CBmpTableTest, MarkedPatternHeightComesFromTheRowOrTheDecodedWidth) {
    images.images[143] = TestImages::Strip(60, 154, 2, {0xFFFF0000});
    images.images[152] = TestImages::Strip(30, 30, 3, {0xFF0000FF});
    images.images[160] = TestImages::Strip(82, 82, 1, {0xFF00FF00});

    EXPECT_EQ(table.GetImgHeight(143), 154);
    EXPECT_EQ(images.Decodes(143), 0);
    EXPECT_EQ(SlotOf(143), -1);

    EXPECT_EQ(table.GetImgHeight(152), 30);
    EXPECT_EQ(images.Decodes(152), 1);
    EXPECT_EQ(SlotOf(152), 0);

    // A marked id first asked for through its width is decoded then, at age 0.
    EXPECT_EQ(table.GetImgWidth(160), 82);
    EXPECT_EQ(SlotOf(160), 1);
    EXPECT_EQ(table.m_anCashCount[1], 0);
    EXPECT_EQ(table.GetHeight(152), 90);
    EXPECT_EQ(table.GetPatternCount(152), 3);
}

TEST_F(CBmpTableTest, SizeQueriesOfLoadedIds) {
    struct Case {
        int id;
        int width, height;  // of the picture; 0: the asset is absent
        int imgWidth, imgHeight, bmpWidth, bmpHeight;
        bool drawable;
    };
    const Case cases[] = {
        // id   picture     pattern    bitmap     drawable
        {2,     292, 266,   292, 266,  292, 266,  true},   // fixed height row
        {41,    36, 144,    36, 36,    36, 144,   true},   // fixed row, four patterns
        {3,     40, 20,     40, 20,    40, 20,    true},   // row 0, wider than tall
        {4,     16, 64,     16, 16,    16, 64,    true},   // row 0, square patterns
        {5,     0, 0,       0, 0,      0, 0,      false},  // asset absent
        {180,   0, 0,       0, 0,      0, 0,      false},  // row that names no image
        {-1,    8, 8,       0, 0,      0, 0,      false},  // ids outside 0..199 are refused
        {200,   8, 8,       0, 0,      0, 0,      false},
        {100000, 8, 8,      0, 0,      0, 0,      false},
    };
    for (const Case& c : cases)
        if (c.width) images.images[c.id] = TestImages::Strip(c.width, c.height, 1, {0xFF808080});
    for (const Case& c : cases) table.Load(c.id);
    EXPECT_EQ(table.GetImgWidth(2), 0);  // the pattern tables wait for the end of the load
    table.InitLoadEnd();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(table.GetImgWidth(c.id), c.imgWidth);
        EXPECT_EQ(table.GetImgHeight(c.id), c.imgHeight);
        EXPECT_EQ(table.GetWidth(c.id), c.bmpWidth);
        EXPECT_EQ(table.GetHeight(c.id), c.bmpHeight);
        EXPECT_EQ(table.GetBmpData(c.id) != nullptr, c.drawable);
    }
    EXPECT_EQ(images.Decodes(-1) + images.Decodes(200) + images.Decodes(100000), 0);
}

TEST_F(CBmpTableTest, VerticalOffsetsAndHeightRows) {
    struct Case {
        int id, addY, heightRow;
    };
    const Case cases[] = {
        // id   addY  row
        {64,    -10,  0},
        {52,    0,    0},
        {49,    -20,  37},
        {55,    -20,  38},
        {76,    -20,  32},
        {90,    -20,  38},
        {125,   -20,  37},
        {126,   0,    0},
        {164,   0,    100},
        {175,   0,    29},
        {-1,    0,    0},
        {250,   0,    0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CBmpTable::GetAddY(c.id), c.addY) << c.id;
        EXPECT_EQ(CBmpTable::GetHeightTable(c.id), c.heightRow) << c.id;
    }
}

TEST_F(CBmpTableTest, DecodingKeepsThePicturePixelForPixel) {
    pf::Bitmap picture(3, 1);
    picture.SetPixel(0, 0, 0xFFFF0000);
    picture.SetPixel(1, 0, 0x80336699);
    images.images[7] = picture;
    table.Load(7);
    const pf::Bitmap* bmp = table.GetBmpData(7);
    ASSERT_NE(bmp, nullptr);
    for (int x = 0; x < 3; x++) EXPECT_EQ(bmp->GetPixel(x, 0), picture.GetPixel(x, 0)) << x;
}

// A marked id whose asset cannot be read takes no slot and draws nothing.
TEST_F(CBmpTableTest, AbsentMarkedAssetTakesNoSlot) {
    EXPECT_EQ(table.GetBmpData(160), nullptr);
    EXPECT_EQ(table.GetImgWidth(160), 0);
    EXPECT_EQ(SlotOf(160), -1);
    EXPECT_EQ(table.m_anCashImage[0], -1);
}

class CBmpTableInGameTest : public CoreFixture {};

// The system object makes the table before the load, and ages the cache only in scene mode.
TEST_F(CBmpTableInGameTest, CacheAgesOncePerSceneTick) {
    Start(pf::Mode::Web);
    CBmpTable* table = sys().m_Bmp.get();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(DefLib::GetBmpTable(), table);
    // Nothing fills the data-file table: it answers empty.
    EXPECT_EQ(sys().m_BinTable->GetCount(), 0);
    EXPECT_TRUE(sys().m_BinTable->Get(0).empty());
    EXPECT_TRUE(sys().m_BinTable->GetText(0).empty());

    TestImages images;
    images.images[143] = TestImages::Strip(8, 154, 1, {0xFFFF0000});
    table->SetImageSource(images.Source());
    table->GetBmpData(143);
    Tick();  // load mode: no ageing
    EXPECT_EQ(table->m_anCashCount[0], 0);
    TickToTitle();
    Tick(2);
    EXPECT_EQ(table->m_anCashCount[0], 2);
}
