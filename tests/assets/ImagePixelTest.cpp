// Pixel checks that the pictures do what the game needs of them: legible
// digits, turning direction patterns, differing animation frames, additive
// effects without dark boxes, figures standing on their feet.
#include <gtest/gtest.h>

#include <algorithm>

#include "AssetTestSupport.h"

namespace {

using assettest::Image;
using assettest::Pattern;
using assettest::SamePixels;

// The strip is 11 pixels wide with 12 patterns of 28 rows. Each pattern is checked for its width
// and then against the ones after it, so every pair is compared once.
TEST(BigDigits, TwelveDistinctLegibleCharacters) {
    pf::Bitmap strip = Image(32);
    for (int p = 0; p < 12; ++p) {
        pf::Bitmap a = Pattern(strip, 28, p);
        assettest::Ink ink = assettest::InkBounds(a);
        // Pattern 10 is the comma, which is kept to three columns and could not reach the minimum
        // of 5. The ink bounds are inclusive, hence the + 1.
        if (p != 10) {
            EXPECT_GE(ink.right - ink.left + 1, 5) << "pattern " << p << " is too thin to read";
        }
        for (int q = p + 1; q < 12; ++q) EXPECT_FALSE(SamePixels(a, Pattern(strip, 28, q))) << p << " and " << q;
    }
}

// In a pattern 11 pixels wide, the rightmost three columns are 8, 9 and 10.
TEST(BigDigits, CommaInksOnlyItsRightmostThreeColumns) {
    // The character left of a comma is drawn only 3 pixels further left.
    assettest::Ink ink = assettest::InkBounds(Pattern(Image(32), 28, 10));
    // Bounds with left beyond right would describe no ink at all, so the column checks run only on
    // a comma that is there.
    ASSERT_LE(ink.left, ink.right);
    EXPECT_GE(ink.left, 8);
    EXPECT_LE(ink.right, 10);
}

// Pattern 0 points up, and the index grows through right at a quarter of the strip to down at half
// of it. The test shows that these pictures differ, not that they point the right way.
TEST(DirectionPatterns, Turn) {
    struct Directional {
        int id, height, patterns;
    };
    // For most groups of animation images only the first is listed; the test after this one
    // compares the images within a group.
    const Directional images[] = {
        {27, 32, 24}, {45, 17, 36}, {49, 37, 24}, {53, 38, 24}, {60, 31, 24}, {63, 35, 24}, {67, 58, 36},
        {70, 22, 36}, {74, 40, 36}, {77, 29, 24}, {88, 38, 24}, {111, 56, 18}, {119, 32, 24}, {123, 37, 24},
        {129, 40, 4},  {132, 46, 24}, {135, 44, 36}, {138, 20, 24}, {153, 38, 24}, {161, 35, 24}, {173, 29, 24},
    };
    for (const Directional& d : images) {
        pf::Bitmap strip = Image(d.id);
        pf::Bitmap up = Pattern(strip, d.height, 0);
        // With 24 patterns this compares 0 with 6, and with 36 it compares 0 with 9. Image 111 has
        // 18, where the division rounds 4.5 down to 4.
        EXPECT_FALSE(SamePixels(up, Pattern(strip, d.height, d.patterns / 4))) << "image " << d.id << ": up and right";
        EXPECT_FALSE(SamePixels(up, Pattern(strip, d.height, d.patterns / 2))) << "image " << d.id << ": up and down";
    }
}

// Compares neighbours only: for 27, 28, 29 it checks 27 with 28 and 28 with 29, but not the last
// with the first.
TEST(AnimationFrames, ConsecutiveImagesOfAGroupDiffer) {
    const std::vector<std::vector<int>> groups = {
        {27, 28, 29}, {33, 34, 35}, {37, 38, 39, 40}, {41, 42, 43}, {46, 47, 48}, {49, 50, 51},
        {53, 54, 55}, {60, 61, 62}, {77, 78, 79}, {88, 89, 90}, {95, 96, 97}, {111, 112, 113, 114, 115},
        {119, 120, 121}, {123, 124, 125}, {132, 133, 134}, {153, 154, 155}, {173, 174, 175},
        {15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
    };
    for (const auto& g : groups)
        for (size_t i = 0; i + 1 < g.size(); ++i)
            EXPECT_FALSE(SamePixels(Image(g[i]), Image(g[i + 1]))) << g[i] << " and " << g[i + 1];
}

TEST(AdditiveEffects, BrightOnTransparent) {
    // Opaque dark pixels would only show as boxes; additive pictures leave them out.
    for (int id : {6, 8, 30, 37, 38, 39, 40, 64, 73, 74, 100, 102, 106, 110, 111, 115, 131, 142, 143, 148}) {
        pf::Bitmap b = Image(id);
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) {
                uint32_t p = b.GetPixel(x, y);
                // Fully transparent pixels add nothing to the picture, so their colour is not
                // checked.
                if (!(p >> 24)) continue;
                // The strongest channel counts, not the average, so a pure blue passes while a
                // grey of 19 in all three channels fails.
                int bright = std::max({int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)});
                ASSERT_GE(bright, 20) << "image " << id << " at " << x << "," << y;
            }
    }
}

TEST(Backgrounds, CoverEveryPixel) {
    for (int id : {2, 11, 13, 25, 122, 139}) {
        pf::Bitmap b = Image(id);
        EXPECT_EQ(assettest::OpaqueCount(b), b.Width() * b.Height()) << "image " << id;
    }
}

// Each rail is 292 x 233, or 68036 pixels, so fewer than 34018 of them may be opaque.
TEST(Rail, LetsTheFieldShowThrough) {
    for (int id = 15; id <= 24; ++id) {
        pf::Bitmap b = Image(id);
        EXPECT_LT(assettest::OpaqueCount(b), b.Width() * b.Height() / 2) << "image " << id;
    }
}

TEST(Figures, StandOnTheBottomOfTheirPatterns) {
    // They are drawn 20 pixels above their position, with the shadow 4 above it.
    struct Figure {
        int id, height, patterns;
    };
    const Figure figures[] = {{49, 37, 24}, {53, 38, 24}, {76, 32, 3}, {88, 38, 24}, {123, 37, 24}};
    for (const Figure& f : figures) {
        pf::Bitmap strip = Image(f.id);
        for (int p = 0; p < f.patterns; ++p) {
            // The bottom bound is a row index. For a height of 37 it must be at least 32, which
            // leaves at most four blank rows under the feet.
            EXPECT_GE(assettest::InkBounds(Pattern(strip, f.height, p)).bottom, f.height - 5) << "image " << f.id << " pattern " << p;
        }
    }
}

TEST(Icons, LeaveTheAchievementBarRowsFree) {
    // Icon p starts at row p * 40, so the reserved rows 35 to 39 of icon 3 are rows 155 to 159 of
    // the sheet. They must be 0, not just dark.
    pf::Bitmap sheet = Image(1);
    for (int p = 0; p < 22; ++p)
        for (int y = 35; y < 40; ++y)
            for (int x = 0; x < 40; ++x) ASSERT_EQ(sheet.GetPixel(x, p * 40 + y), 0u) << "icon " << p << " row " << y;
}

TEST(PartyColours, EachMemberWearsHerOwnColour) {
    // Her figures, her skill button (image 14) and her potion kind's icon share one colour.
    const uint32_t colours[4] = {0x3C82FF, 0x32C864, 0xAA5AEB, 0xF04040};
    // Adds up the differences of red, green and blue. The two closest member colours, the first
    // and the third, are 110 + 40 + 20 = 170 apart, so with a limit of 60 no pixel can count for
    // two members.
    auto near = [](uint32_t p, uint32_t c) {
        int d = 0;
        for (int s : {16, 8, 0}) d += std::abs(int(p >> s & 255) - int(c >> s & 255));
        return d < 60;
    };
    auto count = [&](const pf::Bitmap& b, uint32_t c) {
        int n = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) n += (b.GetPixel(x, y) >> 24) && near(b.GetPixel(x, y), c) ? 1 : 0;
        return n;
    };
    // The order must follow colours above, as m indexes both; that is why 123 comes before 88.
    const int figures[4] = {49, 53, 123, 88};
    for (int m = 0; m < 4; ++m) {
        // Member m takes patterns 6, 8, 10 or 12 of image 14 and icons 17 to 20 of image 1, while
        // the figure image is counted as a whole strip.
        std::vector<pf::Bitmap> pictures = {Image(figures[m]), Pattern(Image(14), 42, 6 + 2 * m), Pattern(Image(1), 40, 17 + m)};
        for (const pf::Bitmap& b : pictures)
            for (int other = 0; other < 4; ++other)
                if (other != m) {
                    // The comparison is strict, so a picture without a single pixel near the
                    // member's own colour fails as well.
                    EXPECT_GT(count(b, colours[m]), count(b, colours[other])) << "member " << m << " against " << other;
                }
    }
}

TEST(UnusedImages, ShowAVisibleChequer) {
    for (int id : {3, 4, 5, 7, 9, 12, 152}) {
        pf::Bitmap b = Image(id);
        int magenta = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) magenta += b.GetPixel(x, y) == 0xFFFF00FFu ? 1 : 0;
        // The listed images are 16 x 16, so more than 256 / 3 = 85 pixels must be exactly opaque
        // magenta.
        EXPECT_GT(magenta, b.Width() * b.Height() / 3) << "image " << id;
    }
}

}  // namespace
