// A battle frame drawn into the main screen's canvas and written to
// canvas_battle.png in the test's working directory, to be looked at.
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <string>
#include <vector>

#include "CBmpTable.h"
#include "Code/game/BattleScene.h"
#include "game/CDrawDisplay.h"
#include "platform/Assets.h"

namespace {

bool WritePng(const pf::Bitmap& bmp, const std::string& file) {
    std::vector<uint8_t> rgba;
    rgba.reserve(size_t(bmp.Width()) * bmp.Height() * 4);
    for (int y = 0; y < bmp.Height(); y++)
        for (int x = 0; x < bmp.Width(); x++) {
            uint32_t p = bmp.GetPixel(x, y);
            for (int shift : {16, 8, 0, 24}) rgba.push_back(uint8_t(p >> shift));
        }
    return stbi_write_png(file.c_str(), bmp.Width(), bmp.Height(), 4, rgba.data(), bmp.Width() * 4) != 0;
}

// The shipped pictures when this binary has them, else the ones made in memory.
void LoadTable(CBmpTable& table, TestImages& images) {
    if (!pf::Assets::Embedded().Find("char002.gif")) return battle::LoadPictures(table, images);
    for (int id = 0; id < Def::IMG_CHAR_COUNT; id++)
        if (!table.IsCash(id)) table.Load(id);
    table.InitLoadEnd();
}

}  // namespace

TEST(BattleScene, DrawsAFullFrameWithActorsAndGoldDigits) {
    TestImages images;
    CBmpTable table;
    LoadTable(table, images);
    const int width = 292, height = 350;  // the web build's main screen canvas
    CDrawDisplay withGold, withoutGold;
    withGold.Create(&table, width, height);
    withoutGold.Create(&table, width, height);
    const std::string gold = "12,345,678G";
    battle::DrawFrame(withGold, gold);
    battle::DrawFrame(withoutGold, "");
    EXPECT_TRUE(WritePng(withGold.m_Screen, "canvas_battle.png"));
    ::testing::Test::RecordProperty("picture", "canvas_battle.png");

    // Background and panel leave nothing transparent.
    int seeThrough = 0;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) seeThrough += (withGold.m_Screen.GetPixel(x, y) >> 24) != 0xFF;
    EXPECT_EQ(seeThrough, 0);

    // The digits change only their own box: the last one's left edge at x 262, from y 225.
    const int left = 262 - 11 * 8 - 3 * 2, right = 262 + table.GetImgWidth(Def::IMG_BIG_NUMBER);
    const int top = 225, bottom = 225 + table.GetImgHeight(Def::IMG_BIG_NUMBER);
    int inside = 0, outside = 0;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            bool differs = withGold.m_Screen.GetPixel(x, y) != withoutGold.m_Screen.GetPixel(x, y);
            bool inBox = x >= left && x < right && y >= top && y < bottom;
            (inBox ? inside : outside) += differs;
        }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}
