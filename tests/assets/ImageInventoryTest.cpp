// The image inventory against what the game reads: pattern heights, the rule of
// derived heights, pattern counts the behaviours step through, and the actor
// sizes that decide when something counts as outside the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "AssetTestSupport.h"

namespace {

using assettest::Image;
using assettest::Pattern;

// The game's pattern heights by image id (0: derived from the bitmap).
int GameHeightRow(int id) {
    // Both ends belong to the span, so a row for a single image repeats its id, as in {2, 2, 266}.
    // Height is that of one pattern, not of the whole bitmap.
    struct Span {
        int first, last, height;
    };
    // The spans run in ascending order and do not overlap, so an id matches one row at most. An id
    // that no span covers, such as 14 or 26, takes its height from its bitmap instead; adding or
    // removing a row therefore switches an image between the two rules.
    static const Span rows[] = {
        {2, 2, 266},     {10, 10, 12},    {11, 11, 350},   {15, 24, 233},   {25, 25, 84},    {27, 29, 32},
        {32, 32, 28},    {41, 44, 36},    {45, 45, 17},    {46, 48, 76},    {49, 51, 37},    {53, 55, 38},
        {56, 56, 18},    {59, 59, 33},    {60, 62, 31},    {63, 63, 35},    {67, 67, 58},    {68, 68, 82},
        {70, 70, 22},    {71, 71, 70},    {72, 72, 28},    {75, 75, 25},    {76, 76, 32},    {77, 79, 29},
        {83, 83, 65},    {84, 84, 23},    {85, 85, 29},    {86, 86, 28},    {88, 90, 38},    {93, 93, 40},
        {94, 94, 67},    {118, 118, 55},  {123, 125, 37},  {128, 128, 42},  {129, 129, 40},  {131, 131, 50},
        {132, 134, 46},  {137, 137, 61},  {138, 138, 20},  {139, 139, 350}, {141, 141, 38},  {143, 143, 154},
        {144, 144, 136}, {145, 145, 119}, {146, 146, 101}, {147, 147, 84},  {148, 148, 66},  {151, 151, 30},
        {153, 155, 38},  {156, 156, 59},  {157, 157, 45},  {159, 159, 34},  {160, 160, 82},  {161, 161, 35},
        {164, 164, 100}, {165, 165, 21},  {172, 172, 84},  {173, 175, 29},
    };
    for (const Span& s : rows)
        if (id >= s.first && id <= s.last) return s.height;
    // No row holds a height of 0, so 0 can mean "no row" and callers can test the result as a
    // truth value.
    return 0;
}

// The pattern height the game derives: its row, or the smaller of the bitmap's sides.
int PatternHeight(int id, const pf::Bitmap& b) {
    // The row has to win over the bitmap. Image 32 is 11 pixels wide and 336 high, so the smaller
    // side would give patterns of 11 rows, while its row gives the right 28.
    int row = GameHeightRow(id);
    // Without a row, image 14 (42 x 588) gives min(42, 588) = 42, a strip of 14 square patterns.
    // Image 0 (27 x 6) gives 6, a single pattern wider than it is high.
    return row ? row : std::min(b.Width(), b.Height());
}

// Patterns are stacked from top to bottom in one bitmap, so height is for one pattern and the
// bitmap is height * patterns high. Width is shared by the pattern and the bitmap.
struct Size {
    int id, width, height, patterns;
};

// Frozen: pattern widths and heights are game behaviour (hit boxes, what is outside
// the field), and the pattern counts are what the behaviours step through.
const Size kSizes[] = {
        {0,   27,  6,   1},
        {1,   40,  40,  22},
        {2,   292, 266, 1},
        {3,   16,  16,  1},
        {4,   16,  16,  1},
        {5,   16,  16,  1},
        {6,   16,  16,  38},
        {7,   16,  16,  1},
        {8,   32,  32,  13},
        {9,   16,  16,  1},
        {10,  24,  12,  1},
        {11,  292, 350, 1},
        {12,  16,  16,  1},
        {13,  16,  16,  1},
        {14,  42,  42,  14},
        {15,  292, 233, 1},
        {16,  292, 233, 1},
        {17,  292, 233, 1},
        {18,  292, 233, 1},
        {19,  292, 233, 1},
        {20,  292, 233, 1},
        {21,  292, 233, 1},
        {22,  292, 233, 1},
        {23,  292, 233, 1},
        {24,  292, 233, 1},
        {25,  292, 84,  1},
        {26,  20,  20,  1},
        {27,  32,  32,  24},
        {28,  32,  32,  24},
        {29,  32,  32,  24},
        {30,  24,  24,  6},
        {31,  24,  24,  5},
        {32,  11,  28,  12},
        {33,  32,  32,  13},
        {34,  32,  32,  13},
        {35,  32,  32,  13},
        {36,  32,  32,  3},
        {37,  16,  16,  18},
        {38,  16,  16,  18},
        {39,  16,  16,  18},
        {40,  16,  16,  18},
        {41,  36,  36,  16},
        {42,  36,  36,  16},
        {43,  36,  36,  16},
        {44,  36,  36,  16},
        {45,  17,  17,  36},
        {46,  76,  76,  10},
        {47,  76,  76,  10},
        {48,  76,  76,  10},
        {49,  60,  37,  24},
        {50,  60,  37,  24},
        {51,  60,  37,  24},
        {52,  30,  30,  2},
        {53,  60,  38,  24},
        {54,  60,  38,  24},
        {55,  60,  38,  24},
        {56,  18,  18,  18},
        {57,  28,  28,  36},
        {58,  40,  40,  9},
        {59,  33,  33,  9},
        {60,  31,  31,  24},
        {61,  31,  31,  24},
        {62,  31,  31,  24},
        {63,  35,  35,  24},
        {64,  48,  48,  29},
        {65,  20,  20,  5},
        {66,  28,  28,  5},
        {67,  58,  58,  36},
        {68,  82,  82,  5},
        {69,  24,  24,  36},
        {70,  22,  22,  36},
        {71,  96,  70,  12},
        {72,  28,  28,  9},
        {73,  16,  16,  20},
        {74,  40,  40,  36},
        {75,  28,  25,  12},
        {76,  60,  32,  3},
        {77,  29,  29,  24},
        {78,  29,  29,  24},
        {79,  29,  29,  24},
        {80,  64,  64,  5},
        {81,  32,  32,  24},
        {82,  24,  24,  1},
        {83,  120, 65,  1},
        {84,  23,  23,  18},
        {85,  29,  29,  18},
        {86,  170, 28,  2},
        {87,  10,  10,  1},
        {88,  60,  38,  24},
        {89,  60,  38,  24},
        {90,  60,  38,  24},
        {91,  64,  64,  4},
        {92,  28,  28,  11},
        {93,  60,  40,  1},
        {94,  80,  67,  3},
        {95,  20,  20,  24},
        {96,  20,  20,  24},
        {97,  20,  20,  24},
        {98,  40,  40,  27},
        {99,  20,  20,  8},
        {100, 28,  28,  1},
        {101, 26,  26,  1},
        {102, 24,  24,  1},
        {103, 22,  22,  1},
        {104, 20,  20,  1},
        {105, 18,  18,  1},
        {106, 16,  16,  1},
        {107, 14,  14,  1},
        {108, 12,  12,  1},
        {109, 10,  10,  1},
        {110, 8,   8,   1},
        {111, 56,  56,  18},
        {112, 56,  56,  18},
        {113, 56,  56,  18},
        {114, 56,  56,  18},
        {115, 56,  56,  18},
        {116, 36,  36,  3},
        {117, 36,  36,  3},
        {118, 55,  55,  42},
        {119, 32,  32,  24},
        {120, 32,  32,  24},
        {121, 32,  32,  24},
        {122, 195, 195, 1},
        {123, 60,  37,  24},
        {124, 60,  37,  24},
        {125, 60,  37,  24},
        {126, 36,  36,  20},
        {127, 28,  28,  9},
        {128, 42,  42,  18},
        {129, 40,  40,  4},
        {130, 28,  28,  4},
        {131, 24,  50,  6},
        {132, 46,  46,  24},
        {133, 46,  46,  24},
        {134, 46,  46,  24},
        {135, 44,  44,  36},
        {136, 20,  20,  36},
        {137, 61,  61,  9},
        {138, 20,  20,  24},
        {139, 292, 350, 1},
        {140, 12,  12,  1},
        {141, 40,  38,  12},
        {142, 12,  12,  5},
        {143, 154, 154, 1},
        {144, 136, 136, 1},
        {145, 119, 119, 1},
        {146, 101, 101, 1},
        {147, 84,  84,  1},
        {148, 66,  66,  1},
        {149, 18,  18,  2},
        {150, 10,  10,  6},
        {151, 80,  30,  4},
        {152, 16,  16,  1},
        {153, 38,  38,  24},
        {154, 38,  38,  24},
        {155, 38,  38,  24},
        {156, 59,  59,  16},
        {157, 45,  45,  9},
        {158, 40,  40,  9},
        {159, 34,  34,  9},
        {160, 82,  82,  5},
        {161, 35,  35,  24},
        {162, 48,  48,  24},
        {163, 36,  36,  12},
        {164, 100, 100, 3},
        {165, 21,  21,  24},
        {166, 48,  48,  8},
        {167, 22,  22,  9},
        {168, 28,  28,  16},
        {169, 14,  14,  1},
        {170, 14,  14,  1},
        {171, 12,  12,  1},
        {172, 42,  84,  4},
        {173, 29,  29,  24},
        {174, 29,  29,  24},
        {175, 29,  29,  24},
};

// Compares the frozen table with the real bitmaps and with the height rule together. A picture
// redrawn at another size, a changed height row or a changed table entry each shows up as a
// mismatch here.
TEST(ImageInventory, EveryIdHasItsFrozenSizeAndPatternCount) {
    // Ids run from 0 to 175, the same range the next test walks by number, so a new image needs
    // its own line in the table and a higher count here.
    ASSERT_EQ(std::size(kSizes), 176u);
    for (const Size& s : kSizes) {
        pf::Bitmap b = Image(s.id);
        // An empty bitmap ends the test at once, since the sizes compared below would say nothing
        // useful about it.
        ASSERT_FALSE(b.IsEmpty()) << "image " << s.id;
        // The height comes from the rows or the bitmap, not from kSizes, so the check on it below
        // compares two independent sources.
        int h = PatternHeight(s.id, b);
        EXPECT_EQ(b.Width(), s.width) << "image " << s.id;
        EXPECT_EQ(h, s.height) << "image " << s.id;
        // This is what fixes the pattern count: image 1 has 22 patterns of 40 rows and must be 880
        // high. One frame more or less fails here even when the width and pattern height still
        // agree.
        EXPECT_EQ(b.Height(), s.height * s.patterns) << "image " << s.id;
    }
}

// Guards the fallback in PatternHeight, which is only right for bitmaps of certain shapes. An
// image of another shape needs a row of its own in GameHeightRow.
TEST(ImageInventory, DerivedHeightsGiveSquarePatternsOrOneWidePattern) {
    // A single pattern taller than wide would be cut to its top square.
    for (int id = 0; id < 176; ++id) {
        // Images with a row never use the fallback, so their shape is free: image 11 is 292 x 350
        // and would fail both conditions below.
        if (GameHeightRow(id)) continue;
        pf::Bitmap b = Image(id);
        // A strip of squares is a whole number of widths high. Image 1 passes with 880 % 40 = 0.
        bool square = b.Height() % b.Width() == 0;
        // Covers the single pattern that is no higher than it is wide, where the smaller side is
        // the full height. Image 0 fails the square test (6 % 27 = 6) but passes here.
        bool wideSingle = b.Height() <= b.Width();
        EXPECT_TRUE(square || wideSingle) << "image " << id << " " << b.Width() << "x" << b.Height();
    }
}

// Ties sizes to the places on the screen that depend on them. Some of the numbers also stand in
// kSizes, so changing the table alone to suit a new picture still fails here.
TEST(ImageInventory, FixedScreenSizes) {
    struct Fixed {
        int id, width, height;
    };
    // Both sizes are those of the whole bitmap and must match exactly, because each of these
    // images is a single pattern.
    const Fixed fixed[] = {
        {2, 292, 266},  // the back screen
        {11, 292, 350}, {139, 292, 350},  // wallpapers cover the widest canvas
        {25, 292, 84},  // the button panel under the field
        {13, 16, 16},   // stretched into every bitmap window
        {122, 195, 195},  // the story-event canvas
    };
    for (const Fixed& f : fixed) {
        pf::Bitmap b = Image(f.id);
        EXPECT_EQ(b.Width(), f.width) << f.id;
        EXPECT_EQ(b.Height(), f.height) << f.id;
    }
    // The rail images start 33 rows down and are 233 high, and 33 + 233 = 266 is also the height
    // of the back screen, image 2.
    for (int id = 15; id <= 24; ++id) EXPECT_EQ(33 + Image(id).Height(), 266) << "rail " << id << " ends at the field's bottom";
    // From here on the checks are mostly upper limits set by the target bitmap or by the spacing.
    // A bar is 6 high, which leaves one row free in its step of 7.
    EXPECT_LE(Image(0).Width(), 27);   // volume bars stack 7 apart in a 27 x 27 bitmap
    EXPECT_LE(Image(0).Height(), 7);
    EXPECT_LE(Image(26).Width(), 20);  // cube marks fill 20 x 20 bitmaps
    for (int id : {49, 50, 51, 53, 54, 55, 88, 89, 90, 93, 123, 124, 125})
        EXPECT_LE(Image(id).Width(), 60) << "portraits are drawn into 60 x 60 bitmaps: " << id;
    // The two banners are 120 and 170 pixels wide, so the wider one has only 5 pixels to spare.
    for (int id : {83, 86}) EXPECT_LE(Image(id).Width(), 175) << "the banner lines span 175 pixels: " << id;
}

// Catches a strip that has the right size but a blank step in it, which the size checks above
// cannot see.
TEST(ImageInventory, EveryPatternHoldsAPicture) {
    for (const Size& s : kSizes) {
        pf::Bitmap b = Image(s.id);
        // Patterns are cut with the height from kSizes, so a wrong size there also moves every cut
        // after the first.
        for (int p = 0; p < s.patterns; ++p) {
            // Effects may fade out completely on their last steps.
            bool fading = (s.id == 64 || s.id == 8 || s.id == 73 || s.id == 30) && p >= s.patterns - 4;
            // Only the last four patterns of the four listed images may be blank. For image 64
            // with 29 patterns these are 25 to 28; for image 30 with 6 patterns they are 2 to 5,
            // so its first two must still show something.
            if (!fading) {
                EXPECT_GT(assettest::OpaqueCount(Pattern(b, s.height, p)), 0) << "image " << s.id << " pattern " << p;
            }
        }
    }
}

}  // namespace
