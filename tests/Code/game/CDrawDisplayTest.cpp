/*
 * Checks pixel by pixel how a canvas draws patterns, rectangles, bars, digits and windows into its
 * own bitmap. Most tests put pictures made in memory into an image table, bind the canvas to it
 * with Create, draw, and then read m_Screen back. A pattern is one cell of a vertical strip,
 * chosen by index and changed by scale, opacity and flags. The capture tests start the core first,
 * because the screen offset and the captured band depend on the platform mode and device size.
 */
#include "game/CDrawDisplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "CBmpTable.h"
#include "Code/CoreFixture.h"
#include "Code/TestImages.h"
#include "platform/Renderer.h"

namespace {

using F = CDrawDisplay;

// Colours are compared as eight-digit ARGB text so that a failed check prints a readable colour
// instead of a decimal number.
std::string Hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", v);
    return buf;
}

// The smallest rectangle holding every pixel that differs from `background`.
pf::Rect Changed(const pf::Bitmap& bmp, uint32_t background) {
    int x0 = bmp.Width(), y0 = bmp.Height(), x1 = -1, y1 = -1;
    for (int y = 0; y < bmp.Height(); y++)
        for (int x = 0; x < bmp.Width(); x++) {
            if (bmp.GetPixel(x, y) == background) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    // x1 keeps its start value of -1 when no pixel differs, and the result is then an empty
    // rectangle instead of a negative size.
    if (x1 < 0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

int Count(const pf::Bitmap& bmp, uint32_t color) {
    int n = 0;
    for (int y = 0; y < bmp.Height(); y++)
        for (int x = 0; x < bmp.Width(); x++) n += bmp.GetPixel(x, y) == color;
    return n;
}

// A canvas over an image table of pictures made in memory.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The image source has to be set before any Load, since the table takes its pictures from
        // there.
        table.SetImageSource(images.Source());
        canvas.Create(&table, 64, 64);
    }
    void Load(int id, pf::Bitmap picture) {
        images.images[id] = std::move(picture);
        table.Load(id);
        table.InitLoadEnd();
    }
    uint32_t At(int x, int y) const { return canvas.m_Screen.GetPixel(x, y); }

    // Members are destroyed in reverse order, so the canvas goes before the table it points to,
    // and the table before the images that feed it.
    TestImages images;
    CBmpTable table;
    CDrawDisplay canvas;
};

}  // namespace

TEST_F(CanvasTest, CreateMakesATransparentBufferShownByTheNode) {
    EXPECT_EQ(canvas.GetWidth(), 64);
    EXPECT_EQ(canvas.GetHeight(), 64);
    EXPECT_EQ(Count(canvas.m_Screen, 0), 64 * 64);
    // The node shows the canvas's own buffer, not a copy, so later drawing is visible without
    // another assignment.
    EXPECT_EQ(canvas.bitmap, &canvas.m_Screen);
    EXPECT_EQ(canvas.m_pBack, nullptr);
}

// Where a pattern lands: the half size rounded down, scaled; the image's vertical
// offset added before anchoring.
TEST_F(CanvasTest, PatternAnchoring) {
    struct Case {
        const char* name;
        int id, width, height, patterns;  // the picture
        int x, y;
        double scale;
        int flags;
        pf::Rect expected;
    };
    // For 7 x 5 the rounded-down halves are 3 and 2, so centring on (10, 10) starts at (7, 8). At
    // scale 50 the left edge is 20 - 1.5 = 18.5 and the width 3.5: the pixel centres 18.5 to 21.5
    // lie inside, giving four columns. The rows span 19 to 21.5, and a centre exactly on the far
    // edge is left out, giving two.
    const Case cases[] = {
        // name                      id  picture     x   y   scale flags         landed at
        {"7 x 5 centred",            3,  7, 5, 1,    10, 10, 100,  0,            {7, 8, 7, 5}},
        {"top-left",                 3,  7, 5, 1,    10, 10, 100,  F::F_TOPLEFT, {10, 10, 7, 5}},
        {"offset -10",               64, 7, 5, 1,    10, 20, 100,  0,            {7, 8, 7, 5}},
        {"offset -20, row 32",       76, 7, 32, 2,   10, 40, 100,  0,            {7, 4, 7, 32}},
        {"offset -20 with top-left", 76, 7, 32, 2,   10, 40, 100,  F::F_TOPLEFT, {10, 20, 7, 32}},
        {"scale 200",                3,  7, 5, 1,    20, 20, 200,  0,            {14, 16, 14, 10}},
        {"scale 50, pixel centres",  3,  7, 5, 1,    20, 20, 50,   0,            {18, 19, 4, 2}},
        {"cut at the edge",          3,  7, 5, 1,    1,  1,  100,  0,            {0, 0, 5, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.id, TestImages::Strip(c.width, c.height, c.patterns, {0xFFFF0000}));
        // Pixels left by the previous case would widen the rectangle that Changed reports.
        canvas.Clear();
        // The remainder picks pattern 0 of a single-pattern strip and pattern 1 of a two-pattern
        // strip, so the second row of the taller picture is tested too.
        canvas.DrawChr(c.id, 1 % c.patterns, c.x, c.y, c.scale, 100, c.flags);
        pf::Rect r = Changed(canvas.m_Screen, 0);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.w, c.expected.w);
        EXPECT_EQ(r.h, c.expected.h);
        // The bounding rectangle alone would miss holes, so the red pixels must also fill it
        // completely.
        EXPECT_EQ(Count(canvas.m_Screen, 0xFFFF0000), r.w * r.h);
    }
}

// One opaque pattern of 0x406080 drawn over 0x808080, per flag combination.
TEST_F(CanvasTest, EffectFlagsInTheirFixedOrder) {
    struct Case {
        const char* name;
        int flags, alpha, passCount;
        uint32_t expected;
    };
    // These flags together must give the same pixels as no flags at all.
    const int ignored = F::F_HP | F::F_GRAY | F::F_ALPHA | F::F_PARA | F::F_IRON | F::F_PAL_G | F::F_SHIELD;
    // Poison computes red as 0x40 * 0.75 + 50 = 98 (0x62), drops green, and adds 100 to blue.
    // Freeze keeps no red and computes green as 0x60 * 1.4 + 50 = 184 (0xB8). With both, poison
    // replaces the multipliers but freeze's green offset of 50 (0x32) survives. Flash comes last:
    // it sets the colour multipliers to 3 and keeps the offsets, so with poison red is 64 * 3 + 50
    // = 242 (0xF2).
    const Case cases[] = {
        // name                          flags                        alpha pass  result
        {"plain copy",                   0,                           100,  0,    0xFF406080},
        {"flags the blit ignores",       ignored,                     100,  0,    0xFF406080},
        {"half opacity",                 0,                           50,   0,    0xFF607080},
        {"nothing at opacity 0",         F::F_ADD,                    0,    0,    0xFF808080},
        {"additive",                     F::F_ADD,                    100,  0,    0xFFC0E0FF},
        {"additive at half opacity",     F::F_ADD,                    50,   0,    0xFFA0B0C0},
        {"subtractive",                  F::F_SUB,                    100,  0,    0xFF402000},
        {"poison",                       F::F_POISON,                 100,  0,    0xFF6200E4},
        {"poison, pass 49",              F::F_POISON,                 100,  49,   0xFF9300E4},
        {"poison, pass 50",              F::F_POISON,                 100,  50,   0xFF6200E4},
        {"poison turns additive normal", F::F_ADD | F::F_POISON,      100,  0,    0xFF6200E4},
        {"flash",                        F::F_FLASH,                  100,  0,    0xFFC0FFFF},
        {"flash keeps poison offsets",   F::F_FLASH | F::F_POISON,    100,  0,    0xFFF2FFFF},
        {"flash turns additive normal",  F::F_FLASH | F::F_ADD,       100,  0,    0xFFC0FFFF},
        {"freeze",                       F::F_FREEZE,                 100,  0,    0xFF00B8FF},
        {"poison keeps freeze's green",  F::F_FREEZE | F::F_POISON,   100,  0,    0xFF6232E4},
    };
    Load(3, TestImages::Strip(7, 5, 1, {0xFF406080}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.Clear(0xFF808080);
        // The pass count modulo 50 is added to poison's red offset: pass 49 gives 48 + 50 + 49 =
        // 147 (0x93), and pass 50 starts again at 0x62.
        canvas.m_nDispCount = c.passCount;
        canvas.DrawChr(3, 0, 10, 10, 100, c.alpha, c.flags);
        EXPECT_EQ(Hex(At(10, 10)), Hex(c.expected));
        EXPECT_EQ(Hex(At(7, 8)), Hex(c.expected));     // the pattern's corners
        EXPECT_EQ(Hex(At(13, 12)), Hex(c.expected));
        EXPECT_EQ(Hex(At(14, 10)), Hex(0xFF808080));   // and nothing beside it
        EXPECT_EQ(Hex(At(10, 13)), Hex(0xFF808080));
    }
}

// The plain copy composites through the picture's own alpha; opacity scales it.
TEST_F(CanvasTest, PlainCopyBlendsThroughThePictureAlpha) {
    Load(3, TestImages::Strip(4, 4, 1, {0x80FF0000}));
    struct Case {
        int alpha;
        uint32_t expected;
    };
    // Alpha 0x80 leaves 127 of the blue and adds 128 of red. At opacity 50 the alpha falls to
    // 0x40, so 191 (0xBF) of the blue remains.
    for (Case c : {Case{100, 0xFF80007F}, Case{50, 0xFF4000BF}}) {
        canvas.Clear(0xFF0000FF);
        canvas.DrawChr(3, 0, 0, 0, 100, c.alpha, F::F_TOPLEFT);
        EXPECT_EQ(Hex(At(1, 1)), Hex(c.expected)) << c.alpha;
    }
}

// The quicker full-size paths (runs of opaque pixels, tinting through tables) give
// exactly the pixels of the bitmap's own merging copy and transformed draw, for
// pictures of mixed opacity over a canvas of mixed opacity, cut at every edge.
TEST_F(CanvasTest, QuickPathsMatchTheBitmapsOwnDraw) {
    pf::Bitmap strip(5, 7);  // two 5 x 5 patterns, the second cut short by the strip's end
    // The pattern of seven alphas shifts by two on each row, so runs of opaque pixels begin and
    // end in different columns and meet both clear and half-transparent neighbours.
    const uint32_t alphas[] = {0x00, 0x40, 0xFF, 0xC0, 0xFF, 0xFF, 0x00};
    for (int y = 0; y < 7; y++)
        for (int x = 0; x < 5; x++)
            strip.SetPixel(x, y, alphas[(x + 2 * y) % 7] << 24 | uint32_t(x * 50) << 16 | uint32_t(y * 36) << 8 | 0x90);
    Load(3, strip);
    pf::Bitmap background(64, 64);
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++) background.SetPixel(x, y, uint32_t(255 - x) << 24 | uint32_t(y * 4) << 8 | 0x30);

    struct Effect {
        int flags, alpha;
        pf::ColorTransform ct;  // as the flags name it, before opacity
        pf::Blend blend;
    };
    // The transforms are written out here independently of the canvas code. Where flash or poison
    // is set the blend is Normal, even if F_ADD is set as well.
    const Effect effects[] = {
        {0,                     100, {},                                    pf::Blend::Normal},
        {0,                     50,  {},                                    pf::Blend::Normal},
        {F::F_ADD,              100, {},                                    pf::Blend::Add},
        {F::F_ADD,              30,  {},                                    pf::Blend::Add},
        {F::F_SUB,              100, {},                                    pf::Blend::Subtract},
        {F::F_POISON,           100, {0.75, 0, 1, 1, 50, 0, 100, 0},        pf::Blend::Normal},
        {F::F_FLASH | F::F_ADD, 70,  {3, 3, 3, 1, 0, 0, 0, 0},              pf::Blend::Normal},
        {F::F_FREEZE,           100, {0, 1.4, 1.8, 1, 0, 50, 100, 0},       pf::Blend::Normal},
    };
    // After one place fully inside, the others cut the 5 x 5 pattern at the top left, bottom
    // right, left, top and right. At x = 60 just one column falls off.
    const std::pair<int, int> places[] = {{20, 20}, {-2, -3}, {61, 62}, {-4, 30}, {30, -4}, {60, 10}};
    for (const Effect& e : effects)
        for (int pattern : {0, 1})
            for (auto [x, y] : places) {
                SCOPED_TRACE(testing::Message() << "flags " << e.flags << " alpha " << e.alpha << " pattern "
                                                << pattern << " at " << x << "," << y);
                // Each draw starts from the same background, because blending makes the result
                // depend on what is already there.
                canvas.m_Screen = background;
                canvas.DrawChr(3, pattern, x, y, 100, e.alpha, e.flags | F::F_TOPLEFT);
                pf::Bitmap expected = background;
                // Without flags and at full opacity the reference is the merging copy. Its source
                // rectangle for pattern 1 covers rows 5 to 9, though the strip ends after row 6,
                // so the missing rows must leave the canvas alone.
                if (e.flags == 0 && e.alpha == 100) {
                    expected.CopyPixels(strip, {0, 5 * pattern, 5, 5}, x, y, true);
                } else {
                    pf::ColorTransform ct = e.ct;
                    // Opacity enters as the alpha multiplier alone; the colour multipliers and
                    // offsets stay as the effect defines them.
                    ct.aMul = e.alpha / 100.0;
                    // Draw places the whole strip, moved up by 5 * pattern so that the chosen
                    // pattern starts at y. The clip keeps the other pattern from showing above or
                    // below it.
                    pf::Rect clip{x, y, 5, 5};
                    expected.Draw(strip, {1, 1, double(x), double(y - 5 * pattern)}, ct, e.blend, &clip);
                }
                // Differences are counted first so that a broken path gives one failure per case
                // and not one per pixel.
                int differences = 0;
                for (int py = 0; py < 64; py++)
                    for (int px = 0; px < 64; px++)
                        differences += canvas.m_Screen.GetPixel(px, py) != expected.GetPixel(px, py);
                EXPECT_EQ(differences, 0);
            }
}

// Mirrors flip the chosen pattern inside its own rectangle.
TEST_F(CanvasTest, MirrorsFlipTheChosenPattern) {
    // Two 3 x 3 patterns; each pixel's colour names its pattern, column and row.
    pf::Bitmap strip(3, 6);
    for (int k = 0; k < 2; k++)
        for (int j = 0; j < 3; j++)
            for (int i = 0; i < 3; i++) strip.SetPixel(i, 3 * k + j, 0xFF000000u | k << 16 | j << 8 | i);
    Load(3, strip);
    struct Case {
        const char* name;
        int flags, pattern;
        bool mirrorX, mirrorY;
    };
    const Case cases[] = {
        {"no mirror",            0,                        1, false, false},
        {"left to right",        F::F_FLIPH,               1, true,  false},
        {"top to bottom",        F::F_FLIPV,               1, false, true},
        {"top to bottom, first", F::F_FLIPV,               0, false, true},
        {"both",                 F::F_FLIPH | F::F_FLIPV,  1, true,  true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.Clear();
        canvas.DrawChr(3, c.pattern, 5, 5, 100, 100, c.flags | F::F_TOPLEFT);
        for (int j = 0; j < 3; j++)
            for (int i = 0; i < 3; i++) {
                // Each target pixel is traced back to its source: in a pattern 3 pixels wide, a
                // mirrored column 0 must show column 2. The pattern number in the colour also
                // catches a flip that reads from the neighbouring pattern.
                int si = c.mirrorX ? 2 - i : i, sj = c.mirrorY ? 2 - j : j;
                EXPECT_EQ(Hex(At(5 + i, 5 + j)), Hex(0xFF000000u | c.pattern << 16 | sj << 8 | si)) << i << "," << j;
            }
        // Nine opaque pixels and nothing more: a flip around the wrong axis would leave pixels
        // outside the 3 x 3 target.
        EXPECT_EQ(Count(canvas.m_Screen, 0), 64 * 64 - 9);
    }
}

TEST_F(CanvasTest, PatternsOutsideTheStripOrMissingImagesDrawNothing) {
    Load(3, TestImages::Strip(3, 3, 2, {0xFFFF0000}));
    // The strip has patterns 0 and 1, so 2 is one past the end and -1 lies before the start.
    canvas.DrawChr(3, 2, 10, 10);
    canvas.DrawChr(3, -1, 10, 10);
    canvas.DrawChr(99, 0, 10, 10);   // no picture
    canvas.DrawChr(500, 0, 10, 10);  // no such id
    // A scale that is not a number or is zero gives no area to draw, so the canvas must stay
    // blank.
    canvas.DrawChr(3, 0, 10, 10, std::nan(""), 100, 0);
    canvas.DrawChr(3, 0, 10, 10, 0, 100, 0);
    EXPECT_EQ(Count(canvas.m_Screen, 0), 64 * 64);
    canvas.DrawChr(3, 0, 10, 10, 1e300, 100, 0);  // a pattern far larger than the canvas covers it
    EXPECT_EQ(Count(canvas.m_Screen, 0xFFFF0000), 64 * 64);
    // A canvas without Create has neither table nor buffer; drawing on it must do nothing and must
    // not allocate one.
    CDrawDisplay unbound;
    unbound.DrawChr(3, 0, 1, 1);
    EXPECT_TRUE(unbound.m_Screen.IsEmpty());
}

TEST_F(CanvasTest, RectanglesReplacePixels) {
    canvas.Clear(0xFF123456);
    EXPECT_EQ(Count(canvas.m_Screen, 0xFF123456), 64 * 64);
    // Of the columns 60 to 69 just 60 to 63 are on the canvas, and of the rows -2 to 2 just 0 to
    // 2, which leaves 4 * 3 pixels.
    canvas.FillRect(60, -2, 10, 5, 0x00000000);  // transparent replaces, cut at the edges
    EXPECT_EQ(Count(canvas.m_Screen, 0), 4 * 3);
    canvas.FillRect(10, 10, 4, 4, 0x80FF0000);   // no blending
    EXPECT_EQ(Hex(At(11, 11)), "80FF0000");

    canvas.Clear();
    canvas.DrawRect(2, 3, 5, 4, 0xFFFFFFFF);
    EXPECT_EQ(Changed(canvas.m_Screen, 0).w, 5);
    EXPECT_EQ(Changed(canvas.m_Screen, 0).h, 4);
    // A 5 x 4 outline has 2 * 5 + 2 * 4 - 4 = 14 pixels, with the four corners counted once.
    EXPECT_EQ(Count(canvas.m_Screen, 0xFFFFFFFF), 14);  // the border only
    EXPECT_EQ(At(4, 5), 0u);
    canvas.Clear(0xFF0000FF);
    // Clear without a colour must replace opaque pixels with transparent ones; blending
    // transparency over them would change nothing.
    canvas.Clear();
    EXPECT_EQ(Count(canvas.m_Screen, 0), 64 * 64);
}

// A 12 x 5 bar at (2, 2): 10 pixels inside, read along its middle row.
TEST_F(CanvasTest, ValueBarsStayInsideTheirOutline) {
    struct Case {
        const char* name;
        int value, max;
        int filled;
    };
    // The filled width is inner width * value / max, rounded down: 10 * 3 / 7 gives 4. Values
    // outside 0 to max are limited to that range, and a maximum of 0 gives an empty bar instead of
    // a division by zero.
    const Case cases[] = {
        // name                value max  filled
        {"empty",              0,    10,  0},
        {"full",               10,   10,  10},
        {"half",               5,    10,  5},
        {"rounded down",       3,    7,   4},
        {"above the maximum",  25,   10,  10},
        {"below zero",         -5,   10,  0},
        {"no maximum",         5,    0,   0},
    };
    const uint32_t fill = 0xFFFFFF00, back = 0xFFFF0000, outside = 0xFF101010;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.Clear(outside);
        canvas.DrawBar(2, 2, 12, 5, c.value, c.max, fill, back);
        int fills = 0, backs = 0;
        // The outline takes columns 2 and 13 of the bar, so columns 3 to 12 are the ones shared
        // between fill and back.
        for (int x = 3; x <= 12; x++) {
            fills += At(x, 4) == fill;
            backs += At(x, 4) == back;
        }
        EXPECT_EQ(fills, c.filled);
        EXPECT_EQ(backs, 10 - c.filled);
        EXPECT_EQ(Hex(At(2, 4)), "FFFFFFFF");
        EXPECT_EQ(Hex(At(13, 4)), "FFFFFFFF");
        EXPECT_EQ(Hex(At(14, 4)), Hex(outside));
        EXPECT_EQ(Changed(canvas.m_Screen, outside).w, 12);
        EXPECT_EQ(Changed(canvas.m_Screen, outside).h, 5);
    }
    canvas.Clear(outside);
    canvas.DrawBar(2, 2, 12, 5, 0, 10, fill);  // the default back colour
    EXPECT_EQ(Hex(At(5, 4)), "FF000000");
    canvas.Clear(outside);
    // At 2 pixels wide the two side lines touch, so the outline is the whole 2 x 5 area.
    canvas.DrawBar(2, 2, 2, 5, 5, 10, fill, back);  // no inside: the outline alone
    EXPECT_EQ(Count(canvas.m_Screen, 0xFFFFFFFF), 10);
    EXPECT_EQ(Count(canvas.m_Screen, outside), 64 * 64 - 10);
}

// Big digits: image 32 as twelve 2-pixel-wide patterns, pattern p coloured p + 1.
TEST_F(CanvasTest, BigDigitsRunRightToLeft) {
    pf::Bitmap digits(2, 28 * 12);
    for (int p = 0; p < 12; p++) digits.FillRect({0, 28 * p, 2, 28}, 0xFF000000u | (p + 1));
    Load(Def::IMG_BIG_NUMBER, digits);
    // The 64 x 64 canvas of the fixture is too narrow for text ending at x = 100, so a wider one
    // replaces it.
    canvas.Create(&table, 128, 40);
    struct Case {
        const char* text;
        int x;
        std::vector<std::pair<int, int>> drawn;  // (x, pattern) of every drawn character
    };
    // x is the left edge of the last character. The position moves 11 to the left after a digit,
    // the G or an unknown character, and 3 after a comma: in "1,234G" the comma is at 56 and the 1
    // before it at 53. The x in "1x2" draws nothing but still takes its 11 pixels.
    const Case cases[] = {
        {"1,234G",    100, {{100, 11}, {89, 4}, {78, 3}, {67, 2}, {56, 10}, {53, 1}}},
        {"G",         40,  {{40, 11}}},
        {"1x2",       100, {{100, 2}, {78, 1}}},
        {"1,000,000", 100, {{100, 0}, {89, 0}, {78, 0}, {67, 10}, {64, 0}, {53, 0}, {42, 0}, {31, 10}, {28, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        canvas.Clear();
        canvas.DrawText(c.text, c.x, 5);
        for (auto [x, pattern] : c.drawn) {
            EXPECT_EQ(At(x, 5), 0xFF000000u | (pattern + 1)) << x;
            EXPECT_EQ(At(x, 4), 0u) << x;  // top-left anchored at y
        }
        // Each drawn character covers 2 x 28 pixels and none overlap, so the blank count also
        // catches stray characters.
        EXPECT_EQ(Count(canvas.m_Screen, 0), 128 * 40 - int(c.drawn.size()) * 2 * 28);
    }
}

TEST_F(CanvasTest, WindowFrameStretchesAndOutlines) {
    Load(Def::IMG_WINDOW_FRAME, TestImages::Strip(16, 16, 1, {0xFF112233}));
    struct Case {
        const char* name;
        int x, y, w, h;
        bool usable;
        pf::Rect inner;  // empty: nothing drawn
    };
    // Positions and sizes are halved for the canvas, so 21, 41 and 31 become 10, 20 and 15. A size
    // of 1 halves to 0, and then neither picture nor frame is drawn.
    const Case cases[] = {
        // name               rectangle            usable  inner rectangle on the canvas
        {"usable",            20, 20, 40, 30,      true,   {10, 10, 20, 15}},
        {"not usable",        20, 20, 40, 30,      false,  {10, 10, 20, 15}},
        {"halves round down", 21, 21, 41, 31,      true,   {10, 10, 20, 15}},
        {"3 x 3",             20, 20, 3, 3,        true,   {10, 10, 1, 1}},
        {"1 wide",            20, 20, 1, 400,      true,   {}},
        {"1 high",            20, 20, 400, 1,      true,   {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.Clear();
        canvas.DrawWindow(c.x, c.y, c.w, c.h, c.usable);
        if (c.inner.Empty()) {
            EXPECT_EQ(Count(canvas.m_Screen, 0), 64 * 64);
            continue;
        }
        // Usability changes the frame colour alone; the picture and the geometry are the same in
        // both cases.
        const uint32_t frame = c.usable ? Def::WIN_NORMAL_FRAME_COLOR : Def::WIN_NOUSE_FRAME_COLOR;
        const pf::Rect& r = c.inner;
        pf::Rect all = Changed(canvas.m_Screen, 0);
        EXPECT_EQ(all.x, r.x - 1);
        EXPECT_EQ(all.y, r.y - 1);
        // The frame is two pixels thick: one ring just outside the inner rectangle and one on its
        // edge. That makes the drawn area 2 larger in each direction.
        EXPECT_EQ(all.w, r.w + 2);
        EXPECT_EQ(all.h, r.h + 2);
        EXPECT_EQ(Hex(At(r.x, r.y)), Hex(frame));
        EXPECT_EQ(Hex(At(r.x - 1, r.y + r.h)), Hex(frame));
        EXPECT_EQ(Hex(At(r.x + r.w - 1, r.y + r.h - 1)), Hex(frame));
        // The inner ring of the frame covers the picture's edge, so 18 * 13 picture pixels remain
        // of 20 x 15. The limit at 0 is for the 1 x 1 window, where no picture shows.
        int inside = std::max(0, r.w - 2) * std::max(0, r.h - 2);
        EXPECT_EQ(Count(canvas.m_Screen, 0xFF112233), inside);
    }
}

TEST_F(CanvasTest, WindowMaskCoversTheCanvas) {
    Load(Def::IMG_WINDOW_MASK, TestImages::Strip(4, 4, 1, {0x80000000}));
    canvas.DrawWindowMask();
    // The 4 x 4 picture has to reach the whole canvas with its half-transparent value unchanged;
    // pixels drawn twice would come out with a higher alpha.
    EXPECT_EQ(Count(canvas.m_Screen, 0x80000000), 64 * 64);
}

// The canvas shows live in the display tree; the main screen is shown at scale 2.
TEST_F(CanvasTest, ShownThroughTheDisplayTreeAtScaleTwo) {
    canvas.Create(&table, 4, 3);
    canvas.SetPos(10, 6);
    canvas.SetScale(Def::DOT_SCALE_SIZE);
    pf::Stage stage;
    stage.AddChild(&canvas);
    canvas.FillRect(1, 2, 1, 1, 0xFFFF0000);
    pf::Bitmap frame(40, 40, 0xFF000000);
    pf::RenderTree(stage, frame);
    // Canvas pixel (1, 2) lands at 10 + 1 * 2 = 12 and 6 + 2 * 2 = 10, and becomes a 2 x 2 block
    // of four frame pixels.
    EXPECT_EQ(Changed(frame, 0xFF000000).x, 12);
    EXPECT_EQ(Changed(frame, 0xFF000000).y, 10);
    EXPECT_EQ(Count(frame, 0xFFFF0000), 4);
    // Drawing after the first render must show in the next one without attaching the canvas again.
    canvas.FillRect(0, 0, 1, 1, 0xFF00FF00);
    pf::RenderTree(stage, frame);
    EXPECT_EQ(Count(frame, 0xFF00FF00), 4);
    EXPECT_EQ(Hex(frame.GetPixel(11, 7)), "FF00FF00");
}

TEST_F(CanvasTest, CaptureAndWriteBackNeedABackCanvas) {
    pf::Stage stage;
    pf::Bitmap white(8, 8, 0xFFFFFFFF);
    pf::BitmapNode node(&white);
    stage.AddChild(&node);
    canvas.Clear(0xFF00FF00);
    // Until CreateBack has run, both capture and write-back leave the canvas unchanged, even with
    // a white stage to copy from.
    canvas.BackCapture(stage);
    canvas.WriteBack();
    EXPECT_EQ(Count(canvas.m_Screen, 0xFF00FF00), 64 * 64);
    canvas.CreateBack();
    ASSERT_NE(canvas.m_pBack, nullptr);
    EXPECT_EQ(canvas.m_pBack->GetWidth(), 64);
    // The back canvas takes over the size and the image table of the canvas that made it.
    EXPECT_EQ(canvas.m_pBack->m_pBmp, &table);
}

class CanvasCaptureTest : public CoreFixture {};

// An opaque stage, black with a white column two pixels wide and a white row two
// pixels high, captured at half size and tinted. Where they land shows the
// rounding of the halved screen offset and band; below the band's half nothing
// is written, so the canvas keeps what it had.
TEST_F(CanvasCaptureTest, TintedHalfSizeCaptureOfAnOpaqueStage) {
    struct Case {
        const char* name;
        pf::Mode mode;
        int deviceWidth;
        int stageX, canvasX;  // the white column
        int stageY, canvasY;  // the white row
        int keptRows;         // rows at the bottom left as they were
    };
    // Stage column 26 halves to 13 and lands at canvas column 0, so offset 25 shifts by -13, not
    // -12. Offset -67 shifts by +33. Both are the negated offset halved and rounded down. On the
    // phones stage row 102 halves to 51 and lands in row 1, a shift of 50.
    const Case cases[] = {
        // name                       mode               device  column    row        kept
        {"web",                       pf::Mode::Web,     584,    0, 0,     2, 1,      0},
        {"narrow phone, offset 25",   pf::Mode::Android, 400,    26, 0,    102, 1,    50},
        {"wide phone, offset -67",    pf::Mode::IPhone,  600,    0, 33,    102, 1,    50},
    };
    // The tint multiplies the channels: white keeps 0x33, 0x66 and 0xB3 while black stays black.
    // Green occurs in neither, so it marks pixels the capture did not write.
    const uint32_t tintedWhite = 0xFF3366B3, black = 0xFF000000, before = 0xFF00FF00;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.mode, c.deviceWidth, 800);
        // The picture reaches left of the stage's origin, where a wide phone shows more.
        pf::Bitmap picture(800, 800, black);
        // Stage column 0 is column 100 of the picture, because the node sits at x = -100. Two
        // stage pixels make exactly one canvas pixel at half size.
        picture.FillRect({100 + c.stageX, 0, 2, 800}, 0xFFFFFFFF);
        picture.FillRect({0, c.stageY, 800, 2}, 0xFFFFFFFF);
        pf::BitmapNode node(&picture);
        node.x = -100;
        pf::Stage stage;
        stage.AddChild(&node);

        CBmpTable table;
        CDrawDisplay canvas;
        canvas.Create(&table, 100, 100);
        // The back canvas has to exist before the capture, or BackCapture would do nothing.
        canvas.CreateBack();
        canvas.Clear(before);
        canvas.BackCapture(stage);

        const int covered = 100 - c.keptRows;
        EXPECT_EQ(Hex(canvas.m_Screen.GetPixel(c.canvasX, 20)), Hex(tintedWhite));
        // A black neighbour shows that the white column stayed one pixel wide and did not smear
        // when halved.
        EXPECT_EQ(Hex(canvas.m_Screen.GetPixel(c.canvasX + 1, 20)), Hex(black));
        EXPECT_EQ(Hex(canvas.m_Screen.GetPixel(c.canvasX + 5, c.canvasY)), Hex(tintedWhite));
        EXPECT_EQ(Hex(canvas.m_Screen.GetPixel(c.canvasX + 5, c.canvasY + 1)), Hex(black));
        EXPECT_EQ(Count(canvas.m_Screen, before), c.keptRows * 100);
        // The back canvas holds no pixels in the kept rows, which is why the green there survives.
        EXPECT_EQ(Count(canvas.m_pBack->m_Screen, 0), c.keptRows * 100);
        // Every covered pixel is one of the two tinted colours, so halving must not mix
        // neighbouring pixels.
        EXPECT_EQ(Count(canvas.m_Screen, tintedWhite) + Count(canvas.m_Screen, black), covered * 100);
        // The core is stopped in each round because the next case starts it with another mode and
        // width.
        Stop();
    }
}

// The window frame's halving of the screen offset rounds toward minus infinity.
TEST_F(CanvasCaptureTest, WindowFrameHalvesTheOffsetRoundingDown) {
    Start(pf::Mode::Android, 400, 800);  // screen offset 25
    CBmpTable table;
    CDrawDisplay canvas;
    canvas.Create(&table, 64, 64);
    canvas.DrawWindow(2, 20, 60, 20, true);  // (2 - 25) >> 1 = -12
    // The 30 columns of the inner rectangle run from -12 to 17 and the outer ring adds column 18.
    // Rounding toward zero would start at -11 and colour column 19 as well. No frame picture is
    // loaded, yet the outline is still drawn.
    EXPECT_EQ(Hex(canvas.m_Screen.GetPixel(17, 15)), Hex(Def::WIN_NORMAL_FRAME_COLOR));
    EXPECT_EQ(Hex(canvas.m_Screen.GetPixel(18, 15)), Hex(Def::WIN_NORMAL_FRAME_COLOR));
    EXPECT_EQ(canvas.m_Screen.GetPixel(19, 15), 0u);
}
