/*
 * Checks font loading, advances, vertical metrics, drawing and the lookup by name. The drawing
 * tests put text on blank bitmaps and find the box of pixels with non-zero alpha, then compare it
 * with the baseline, the advance or the bounds the font predicts. Everything but the refusal of
 * bad bytes needs the shared test font.
 */
#include <gtest/gtest.h>

#include "platform/Font.h"
#include "tests/platform/TestFont.h"

using pf::Bitmap;
using pf::Font;
using pf::Matrix;
using pf::Rect;

namespace {

// The box of the pixels with any ink.
Rect InkOf(const Bitmap& b) {
    // The box starts inside out, so the first inked pixel sets all four sides. An x1 still at -1
    // means that no pixel had ink.
    int x0 = b.Width(), y0 = b.Height(), x1 = -1, y1 = -1;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.GetPixel(x, y) >> 24) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    // Both corners are inclusive, hence the + 1: ink in columns 3 to 7 is 5 wide.
    return x1 < 0 ? Rect{} : Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

TEST(Font, RejectsBytesThatAreNotAFont) {
    EXPECT_EQ(Font::FromTtf({}), nullptr);
    // This input and the next are longer than the 12-byte header that opens a TrueType file, so
    // their length alone does not give them away.
    EXPECT_EQ(Font::FromTtf({'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}), nullptr);
    EXPECT_EQ(Font::FromTtf(std::vector<uint8_t>(64, 0)), nullptr);
}

// Fixed pitch: ASCII is half an em, everything else a full em, at every size.
TEST(Font, AdvancesAreHalfAndFullEms) {
    REQUIRE_TEST_FONT();
    const Font& f = *TestFont();
    struct Case {
        std::u16string text;
        int size;
        double width;
    } cases[] = {
        {u"A", 16, 8},
        {u"A", 32, 16},
        {u"Hello", 16, 40},
        {u"1,234G", 24, 72},
        {u"あ", 16, 16},
        {u"ア", 32, 32},
        {u"こんにちは", 20, 100},
        {u"Lv.3 ゴールド", 28, 5 * 14 + 4 * 28},
        {u"\U0001F600", 16, 16},  // a surrogate pair is one glyph
        {u"", 16, 0},
    };
    // The mixed line shows the sum: five ASCII characters at 14 and four kana at 28 make 182.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(f.TextWidth(c.text, c.size), c.width) << c.size;
    EXPECT_DOUBLE_EQ(f.Advance(u'W', 52), 26);
    EXPECT_DOUBLE_EQ(f.Advance(u'漢', 52), 52);
    // Only a positive width is required, since the text is malformed and no exact advance is laid
    // down for it.
    EXPECT_GT(f.TextWidth(u"\xD800", 16), 0);  // a lone surrogate still takes room
}

TEST(Font, VerticalMetrics) {
    REQUIRE_TEST_FONT();
    // The ascent equals the size, so a line drawn at y has its baseline at y + size. The drawing
    // tests below build on this.
    EXPECT_DOUBLE_EQ(TestFont()->Ascent(32), 32);
    EXPECT_NEAR(TestFont()->LineHeight(32), 40.64, 1e-4);
}

TEST(Font, GlyphsSitOnTheBaseline) {
    REQUIRE_TEST_FONT();
    const Font& f = *TestFont();
    for (int size : {16, 32}) {
        Bitmap b(100, 60);
        f.DrawText(b, u"H", 10, 5, size, 0xFFFFFFFF, false, Matrix{}, nullptr);
        Rect ink = InkOf(b);
        EXPECT_EQ(ink.y + ink.h, 5 + size) << size;  // 'H' stands on the baseline, y + ascent
        EXPECT_GE(ink.x, 10);
        // The ink has to stay within the half-em advance: 8 pixels at size 16.
        EXPECT_LE(ink.x + ink.w, 10 + size / 2);
        Rect predicted = f.InkBounds(u"H", 10, 5, size, false);
        // The prediction may be larger than the ink but must contain it. Intersecting the two then
        // gives back the ink's full size.
        EXPECT_EQ(predicted.Intersect(ink).w, ink.w);
        EXPECT_EQ(predicted.Intersect(ink).h, ink.h);
    }
}

TEST(Font, DrawsJapaneseInTheGivenColour) {
    REQUIRE_TEST_FONT();
    const Font& f = *TestFont();
    Bitmap a(40, 40), i(40, 40);
    f.DrawText(a, u"あ", 0, 0, 32, 0xFF20C040, false, Matrix{}, nullptr);
    f.DrawText(i, u"い", 0, 0, 32, 0xFF20C040, false, Matrix{}, nullptr);
    Rect ink = InkOf(a);
    EXPECT_GT(ink.w, 20);  // a real glyph, not an empty box
    EXPECT_GT(ink.h, 20);
    int differ = 0, solid = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // Counts the pixels where the two kana differ. A font that drew one placeholder for
            // both would give 0.
            differ += a.GetPixel(x, y) != i.GetPixel(x, y);
            uint32_t p = a.GetPixel(x, y);
            if (p >> 24 == 255) {
                EXPECT_EQ(p, 0xFF20C040u);
                ++solid;
            }
            // Partial coverage lowers alpha and leaves the colour alone: a half-covered pixel is
            // 0x8020C040, not the darkened 0x80106020.
            EXPECT_TRUE(p >> 24 == 0 || (p & 0xFFFFFF) == 0x20C040u);  // straight colour at any coverage
        }
    EXPECT_GT(differ, 50);
    // Makes sure that the exact colour check in the loop ran on a fair number of pixels.
    EXPECT_GT(solid, 30);
}

TEST(Font, BoldWidensInkNotAdvance) {
    REQUIRE_TEST_FONT();
    const Font& f = *TestFont();
    Bitmap plain(60, 30), bold(60, 30);
    f.DrawText(plain, u"Il", 0, 0, 20, 0xFFFFFFFF, false, Matrix{}, nullptr);
    f.DrawText(bold, u"Il", 0, 0, 20, 0xFFFFFFFF, true, Matrix{}, nullptr);
    // Bold adds one column on the right. If it widened the advance too, the second letter would
    // start a pixel later and the ink would grow by 2.
    EXPECT_EQ(InkOf(bold).w, InkOf(plain).w + 1);
    EXPECT_EQ(InkOf(bold).x, InkOf(plain).x);
    EXPECT_EQ(f.InkBounds(u"Il", 0, 0, 20, true).w, f.InkBounds(u"Il", 0, 0, 20, false).w + 1);
}

TEST(Font, DrawsThroughAMatrixAndClip) {
    REQUIRE_TEST_FONT();
    const Font& f = *TestFont();
    Bitmap b(80, 80);
    f.DrawText(b, u"H", 0, 0, 16, 0xFFFFFFFF, false, Matrix{2, 2, 10, 4}, nullptr);
    Rect ink = InkOf(b);
    EXPECT_EQ(ink.y + ink.h, 4 + 2 * 16);  // the baseline moves with the matrix
    EXPECT_GE(ink.x, 10);
    EXPECT_GT(ink.w, 10);
    Bitmap clipped(80, 80);
    // The clip is in target pixels and the matrix does not apply to it. The letter would reach
    // down to 36 and is cut at 20; a clip scaled along with the text would end at 44 and cut
    // nothing.
    Rect clip{0, 0, 80, 20};
    f.DrawText(clipped, u"H", 0, 0, 16, 0xFFFFFFFF, false, Matrix{2, 2, 10, 4}, &clip);
    EXPECT_EQ(InkOf(clipped).y + InkOf(clipped).h, 20);
}

TEST(Font, RegistryFindsByName) {
    REQUIRE_TEST_FONT();
    EXPECT_EQ(pf::FindFont("UZURA"), TestFont());
    EXPECT_EQ(pf::FindFont("NO_SUCH_FONT"), nullptr);
    pf::RegisterFont("OTHER", TestFont());
    EXPECT_EQ(pf::FindFont("OTHER"), TestFont());
    // Registering null takes the name out again, which also keeps this entry from staying behind
    // for other tests in the same process.
    pf::RegisterFont("OTHER", nullptr);
    EXPECT_EQ(pf::FindFont("OTHER"), nullptr);
}
