// The clip symbols against what the interface sprite table and the windows
// need: state frames of buttons, language frames, button sizes, placements.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "AssetTestSupport.h"

namespace {

std::string Symbol(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "chsym%03d_mc", n);
    return name;
}

const pf::ClipSymbol* Clip(int n) { return assettest::Pack().Clip(Symbol(n)); }

TEST(ClipInventory, TheSpriteTableSymbolsAndTheCreditBanner) {
    for (int n = 0; n <= 82; ++n) EXPECT_NE(Clip(n), nullptr) << Symbol(n);
    EXPECT_NE(Clip(96), nullptr);
    const pf::ClipSymbol* banner = assettest::Pack().Clip("cr_mc");
    ASSERT_NE(banner, nullptr);
    EXPECT_GT(banner->width, 0);
    int clips = 0;
    for (const std::string& name : assettest::Pack().Names()) clips += name.rfind("_mc") == name.size() - 3 ? 1 : 0;
    EXPECT_EQ(clips, 85);
}

TEST(ClipInventory, EveryFrameHasTheClipsSize) {
    for (const std::string& name : assettest::Pack().Names()) {
        if (name.rfind("_mc") != name.size() - 3) continue;
        const pf::ClipSymbol* c = assettest::Pack().Clip(name);
        ASSERT_NE(c, nullptr) << name;
        ASSERT_FALSE(c->frames.empty()) << name;
        for (const pf::ClipFrame& f : c->frames) {
            EXPECT_EQ(f.image.Width(), c->width) << name;
            EXPECT_EQ(f.image.Height(), c->height) << name;
        }
    }
}

TEST(ClipInventory, ButtonsHaveFourDistinctStateFrames) {
    // Rows of push (1), radio (2), check (3) and scroll (4) kind; row 83 shows symbol 96.
    const int buttons[] = {7,  8,  9,  15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 31, 32, 33, 35, 36,
                           37, 38, 39, 40, 41, 42, 43, 44, 46, 47, 52, 55, 56, 57, 58, 59, 60, 61, 62, 63,
                           64, 65, 66, 67, 68, 69, 70, 77, 78, 79, 96};
    for (int n : buttons) {
        const pf::ClipSymbol* c = Clip(n);
        ASSERT_NE(c, nullptr) << n;
        ASSERT_GE(c->frames.size(), 4u) << Symbol(n);
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                EXPECT_FALSE(assettest::SamePixels(c->frames[a].image, c->frames[b].image)) << Symbol(n) << " frames " << a + 1 << " and " << b + 1;
    }
}

TEST(ClipInventory, LanguagePicturesHaveAJapaneseAndAnEnglishFrame) {
    for (int n : {4, 5, 71, 72, 73, 74}) {
        const pf::ClipSymbol* c = Clip(n);
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(c->frames.size(), 2u) << Symbol(n);
        EXPECT_FALSE(assettest::SamePixels(c->frames[0].image, c->frames[1].image)) << Symbol(n);
    }
    ASSERT_EQ(Clip(26)->frames.size(), 2u);  // one picture per help page
}

TEST(ClipInventory, SizesTheWindowsAndHitBoxesAssume) {
    struct Box {
        int symbol, width, height;
    };
    const Box exact[] = {
        {8, 84, 84},  {9, 84, 84},  {15, 84, 84}, {16, 84, 84}, {23, 84, 84}, {39, 84, 84}, {40, 84, 84},
        {41, 84, 84}, {42, 84, 84}, {43, 84, 84}, {44, 84, 84}, {46, 84, 84}, {47, 84, 84}, {69, 84, 84},
        {70, 84, 84}, {77, 84, 84}, {81, 450, 100}, {45, 4000, 150}, {22, 48, 42},
    };
    for (const Box& b : exact) {
        EXPECT_EQ(Clip(b.symbol)->width, b.width) << Symbol(b.symbol);
        EXPECT_EQ(Clip(b.symbol)->height, b.height) << Symbol(b.symbol);
    }
    for (int n = 55; n <= 66; ++n) EXPECT_EQ(Clip(n)->width, 84) << "stage button " << n;
    const Box atMost[] = {
        {4, 490, 150},   // the title items start below the logo
        {7, 82, 119},    // five volume radios 82 apart in the volume window
        {10, 430, 28},   // the caption sits above the radios
        {18, 270, 73},  {35, 270, 73},  // erase items, above the volume window
        {19, 450, 80},  {20, 450, 80},  {38, 450, 80},  {52, 450, 80},  // 80 between items
        {67, 108, 34},  {68, 108, 34},  // difficulty radios
        {78, 405, 85},   // advert banner in the config window and the ending dialog
        {79, 150, 400},  // title advert left of the start item
        {80, 450, 80},   // congratulation picture above the buttons
    };
    for (const Box& b : atMost) {
        EXPECT_LE(Clip(b.symbol)->width, b.width) << Symbol(b.symbol);
        EXPECT_LE(Clip(b.symbol)->height, b.height) << Symbol(b.symbol);
    }
}

TEST(ClipInventory, VolumeRadioLeavesRoomForItsLevelPicture) {
    // The 27 x 27 level canvas sits at (6, 3) shown at 200 percent.
    const pf::ClipSymbol* c = Clip(7);
    for (const pf::ClipFrame& f : c->frames)
        for (int y = 3; y < 57; ++y)
            for (int x = 6; x < 60; ++x) ASSERT_EQ(f.image.GetPixel(x, y) >> 24, 0u) << x << "," << y;
}

TEST(ClipInventory, FadesAreOpaqueBlackAndWhite) {
    for (auto [n, colour] : {std::pair{1, 0xFF000000u}, std::pair{2, 0xFFFFFFFFu}}) {
        const pf::ClipSymbol* c = Clip(n);
        EXPECT_GE(c->width, 584);
        EXPECT_GE(c->height, 800);
        EXPECT_EQ(c->frames[0].image.GetPixel(0, 0), colour);
        EXPECT_EQ(c->frames[0].image.GetPixel(c->width - 1, c->height - 1), colour);
    }
    const pf::ClipSymbol* area = Clip(0);  // picture areas show only their canvas
    ASSERT_EQ(area->frames.size(), 1u);
    EXPECT_TRUE(area->frames[0].image.IsEmpty());
}

TEST(ClipInventory, HintsSitWhereTheirOffsetsPutThem) {
    struct Offset {
        int symbol, x, y;
    };
    const Offset offsets[] = {{48, 0, 0}, {49, -195, 0}, {50, -20, -16}, {51, -20, -46}, {53, -20, -36}, {54, -20, -22},
                              {75, 400, 340}, {76, 0, 340}};
    for (const Offset& o : offsets) {
        const pf::ClipFrame& f = Clip(o.symbol)->frames[0];
        EXPECT_EQ(f.offsetX, o.x) << Symbol(o.symbol);
        EXPECT_EQ(f.offsetY, o.y) << Symbol(o.symbol);
    }
    // The pointers' tips touch the target: below the origin for 50 and 54, above it for 51 and 53.
    EXPECT_GE(assettest::InkBounds(Clip(50)->frames[0].image).bottom - 16, 22);  // tip about 24 below the origin
    EXPECT_LE(assettest::InkBounds(Clip(53)->frames[0].image).top - 36, -34);    // tip about 36 above the origin
}

}  // namespace
