#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

using pf::Bitmap;
using pf::Blend;
using pf::ColorTransform;
using pf::Matrix;
using pf::Rect;

namespace {

std::string Hex(uint32_t v) {
    char buf[16];
    snprintf(buf, sizeof buf, "%08X", v);
    return buf;
}

// One row of a bitmap, as hex, for readable comparisons.
std::vector<std::string> Row(const Bitmap& b, int y) {
    std::vector<std::string> r;
    for (int x = 0; x < b.Width(); ++x) r.push_back(Hex(b.GetPixel(x, y)));
    return r;
}

std::vector<std::string> Hexes(std::initializer_list<uint32_t> v) {
    std::vector<std::string> r;
    for (uint32_t p : v) r.push_back(Hex(p));
    return r;
}

// A 1-row bitmap from pixels.
Bitmap Strip(std::initializer_list<uint32_t> px) {
    Bitmap b(int(px.size()), 1);
    int x = 0;
    for (uint32_t p : px) b.SetPixel(x++, 0, p);
    return b;
}

constexpr uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, K = 0xFF000000, W = 0xFFFFFFFF, T = 0;

}  // namespace

TEST(Bitmap, CreatedTransparentAndOutsideReadsZero) {
    Bitmap b(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(b.GetPixel(x, y), 0u);
    b.SetPixel(-1, 0, W);
    b.SetPixel(3, 0, W);
    EXPECT_EQ(b.GetPixel(-1, 0), 0u);
    EXPECT_EQ(b.GetPixel(3, 5), 0u);
    EXPECT_TRUE(Bitmap(0, 5).IsEmpty());
    EXPECT_TRUE(Bitmap(-3, 5).IsEmpty());
}

// Hand-checked against straight-alpha compositing done in real numbers.
TEST(Bitmap, AMovedFromBitmapIsLeftEmpty) {
    Bitmap a(3, 2, W), b(1, 1, R);
    Bitmap c(std::move(a));
    b = std::move(c);
    for (const Bitmap* gone : {&a, &c}) {
        EXPECT_TRUE(gone->IsEmpty());
        EXPECT_EQ(gone->Width(), 0);
        EXPECT_EQ(gone->GetPixel(0, 0), 0u);
    }
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.GetPixel(2, 1), W);
    a = Bitmap(2, 2, G);  // a moved-from bitmap takes new pixels as any other
    EXPECT_EQ(a.GetPixel(1, 1), G);
}

TEST(BlendPixel, Formulas) {
    struct Case {
        uint32_t dst, src;
        Blend blend;
        uint32_t want;
    } cases[] = {
        // dst          src          blend             result
        {0xFF102030, 0xFFA0B0C0, Blend::Normal,   0xFFA0B0C0},  // opaque source replaces
        {0x80102030, 0x00FFFFFF, Blend::Normal,   0x80102030},  // transparent source: untouched
        {0x80102030, 0x00FFFFFF, Blend::Add,      0x80102030},
        {0x80102030, 0x00FFFFFF, Blend::Subtract, 0x80102030},
        {0xFF000000, 0x80FFFFFF, Blend::Normal,   0xFF808080},  // half over opaque
        {0x00FF0000, 0x80FF0000, Blend::Normal,   0x80FF0000},  // over nothing: the source itself
        {0x800000FF, 0x80FF0000, Blend::Normal,   0xC0AA0055},  // half over half
        {0x40FFFFFF, 0xC0000000, Blend::Normal,   0xD0131313},
        {0xFF102030, 0x80FFFFFF, Blend::Add,      0xFF90A0B0},  // d + s * sa
        {0xFF808080, 0xFF808080, Blend::Add,      0xFFFFFFFF},  // clamped
        {0x800000FF, 0x80FF0000, Blend::Add,      0xC0AA00AA},
        {0x00000000, 0x80FF0000, Blend::Add,      0x80FF0000},
        {0xFF808080, 0xFFFF0010, Blend::Subtract, 0xFF008070},  // d - s * sa, clamped at 0
        {0xFF808080, 0x80FFFFFF, Blend::Subtract, 0xFF000000},
        {0x00000000, 0x80FF0000, Blend::Subtract, 0x80000000},
        {0x80FFFFFF, 0x80400000, Blend::Subtract, 0xC080AAAA},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(pf::BlendPixel(c.dst, c.src, c.blend)), Hex(c.want))
            << Hex(c.dst) << " <- " << Hex(c.src) << " blend " << int(c.blend);
}

TEST(Bitmap, FillAndFillRectReplace) {
    struct Case {
        Rect r;
        int filled;  // pixels set in a 4 x 3 bitmap
    } cases[] = {
        {{1, 1, 2, 1}, 2},
        {{-2, -2, 4, 4}, 4},  // clipped at the top-left
        {{3, 2, 5, 5}, 1},    // clipped at the bottom-right
        {{0, 0, 0, 3}, 0},    // non-positive sizes do nothing
        {{0, 0, 3, -1}, 0},
        {{4, 0, 1, 1}, 0},    // outside
    };
    for (const Case& c : cases) {
        Bitmap b(4, 3, 0xFF000000);
        b.FillRect(c.r, 0x40FFFFFF);  // replace, not blend
        int n = 0;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                uint32_t p = b.GetPixel(x, y);
                EXPECT_TRUE(p == 0x40FFFFFFu || p == 0xFF000000u);
                n += p == 0x40FFFFFFu;
            }
        EXPECT_EQ(n, c.filled) << c.r.x << "," << c.r.y << " " << c.r.w << "x" << c.r.h;
    }
    Bitmap b(2, 2, W);
    b.Fill(0);
    EXPECT_EQ(b.GetPixel(1, 1), 0u);
}

TEST(Bitmap, CopyPixelsReplaceOrMerge) {
    Bitmap src = Strip({R, 0x80FFFFFF, T, B});
    struct Case {
        Rect from;
        int dx;
        bool merge;
        std::vector<std::string> want;  // the 4-pixel destination row, initially black
    } cases[] = {
        {{0, 0, 4, 1}, 0, false, Hexes({R, 0x80FFFFFF, T, B})},
        {{0, 0, 4, 1}, 0, true,  Hexes({R, 0xFF808080, K, B})},
        {{1, 0, 2, 1}, 2, true,  Hexes({K, K, 0xFF808080, K})},
        {{-2, 0, 4, 1}, 0, false, Hexes({K, K, R, 0x80FFFFFF})},  // source rect clipped on the left
        {{0, 0, 4, 1}, -3, false, Hexes({B, K, K, K})},          // destination clipped
        {{2, 0, 9, 9}, 3, false, Hexes({K, K, K, T})},
        {{0, 0, 4, 1}, 4, false, Hexes({K, K, K, K})},
    };
    for (const Case& c : cases) {
        Bitmap dst(4, 1, K);
        dst.CopyPixels(src, c.from, c.dx, 0, c.merge);
        EXPECT_EQ(Row(dst, 0), c.want) << "from " << c.from.x << " w " << c.from.w << " to " << c.dx;
    }
}

TEST(Bitmap, CopyPixelsWithinOneBitmap) {
    Bitmap b = Strip({R, G, B, K});
    b.CopyPixels(b, {0, 0, 3, 1}, 1, 0, false);
    EXPECT_EQ(Row(b, 0), Hexes({R, R, G, B}));
}

// Translations, mirrors and scales with nearest sampling; a destination pixel is
// covered when its centre maps inside the source.
TEST(BitmapDraw, Coverage) {
    Bitmap src = Strip({R, G, B});
    struct Case {
        Matrix m;
        std::vector<std::string> want;  // row 0 of a 7 x 1 destination
    } cases[] = {
        {{1, 1, 0, 0},     Hexes({R, G, B, T, T, T, T})},
        {{1, 1, 2, 0},     Hexes({T, T, R, G, B, T, T})},
        {{1, 1, -1, 0},    Hexes({G, B, T, T, T, T, T})},
        {{1, 1, 0.5, 0},   Hexes({R, G, B, T, T, T, T})},  // centre 0.5 maps to u = 0
        {{1, 1, 0.6, 0},   Hexes({T, R, G, B, T, T, T})},  // centre 0.5 maps to u = -0.1
        {{-1, 1, 3, 0},    Hexes({B, G, R, T, T, T, T})},  // mirrored
        {{-1, 1, 5, 0},    Hexes({T, T, B, G, R, T, T})},
        {{2, 1, 0, 0},     Hexes({R, R, G, G, B, B, T})},
        {{2, 1, 1, 0},     Hexes({T, R, R, G, G, B, B})},
        {{-2, 1, 7, 0},    Hexes({T, B, B, G, G, R, R})},
        {{0.5, 1, 0, 0},   Hexes({G, T, T, T, T, T, T})},  // centre 0.5 maps to u = 1
        {{2.5, 1, 0, 0},   Hexes({R, R, G, G, G, B, B})},  // u = 0.2 0.6 1.0 1.4 1.8 2.2 2.6
        {{0, 1, 0, 0},     Hexes({T, T, T, T, T, T, T})},  // degenerate scale draws nothing
    };
    for (const Case& c : cases) {
        Bitmap dst(7, 1);
        dst.Draw(src, c.m);
        EXPECT_EQ(Row(dst, 0), c.want) << "sx " << c.m.sx << " tx " << c.m.tx;
    }
}

TEST(BitmapDraw, VerticalMirrorAndNonUniformScale) {
    Bitmap src(2, 2);
    src.SetPixel(0, 0, R);
    src.SetPixel(1, 0, G);
    src.SetPixel(0, 1, B);
    src.SetPixel(1, 1, W);
    Bitmap dst(6, 2);
    dst.Draw(src, Matrix{3, -1, 0, 2});  // three times as wide, upside down
    EXPECT_EQ(Row(dst, 0), Hexes({B, B, B, W, W, W}));
    EXPECT_EQ(Row(dst, 1), Hexes({R, R, R, G, G, G}));
    Bitmap half(2, 1);
    half.Draw(src, Matrix{1, 0.5, 0, 0});  // one row: centre 0.5 maps to source row 1
    EXPECT_EQ(Row(half, 0), Hexes({B, W}));
}

// The fast paths (scale 1 and 2 at whole pixels) give what the general path gives.
TEST(BitmapDraw, FastPathsMatchGeneralPath) {
    Bitmap src(5, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) src.SetPixel(x, y, uint32_t((x * 60) << 24) | uint32_t(y * 0x405020 + x * 7));
    ColorTransform nearlyIdentity;
    nearlyIdentity.rOff = 1e-9;  // forces the general path, changes nothing after rounding
    const Rect clip{1, 1, 8, 7};
    for (double scale : {1.0, 2.0})
        for (Blend blend : {Blend::Normal, Blend::Add, Blend::Subtract})
            for (const Rect* c : {static_cast<const Rect*>(nullptr), &clip}) {
                Bitmap fast(12, 10, 0x80336699), slow(12, 10, 0x80336699);
                fast.Draw(src, Matrix{scale, scale, 1, 2}, {}, blend, c);
                slow.Draw(src, Matrix{scale, scale, 1, 2}, nearlyIdentity, blend, c);
                for (int y = 0; y < 10; ++y) EXPECT_EQ(Row(fast, y), Row(slow, y)) << scale << " " << int(blend);
            }
}

// A smoothed draw at scale 1 on whole pixels, coloured (a capture's tint), gives what
// bilinear sampling gives: each pixel back, a transparent one as nothing, even where a
// transform lifts the alpha of transparent pixels that carry a colour. The reference is
// the same draw a billionth of a pixel aside, sampled bilinearly with weights that round to 0.
TEST(BitmapDraw, SmoothingAtScaleOneOnWholePixelsIsBilinear) {
    Bitmap src(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) src.SetPixel(x, y, uint32_t((x * 60) << 24) | uint32_t(y * 0x405020 + x * 0x3311));
    ColorTransform tint;
    tint.rMul = 0.2, tint.gMul = 0.4, tint.bMul = 0.7;
    ColorTransform lift = tint;
    lift.aOff = 128;
    const Rect clip{2, 1, 5, 6};
    for (const ColorTransform& ct : {tint, lift})
        for (Blend blend : {Blend::Normal, Blend::Add, Blend::Subtract})
            for (const Rect* c : {static_cast<const Rect*>(nullptr), &clip}) {
                Bitmap whole(8, 6, 0xC0336699), aside(8, 6, 0xC0336699);
                whole.Draw(src, Matrix{1, 1, 1, 2}, ct, blend, c, true);
                aside.Draw(src, Matrix{1, 1, 1 + 1e-9, 2}, ct, blend, c, true);
                for (int y = 0; y < 6; ++y)
                    EXPECT_EQ(Row(whole, y), Row(aside, y)) << "aOff " << ct.aOff << " blend " << int(blend) << " row " << y;
            }
}

TEST(BitmapDraw, ColorTransformClamps) {
    struct Case {
        ColorTransform ct;
        uint32_t src, want;
    } cases[] = {
        // rMul gMul bMul aMul rOff gOff bOff aOff    source      result
        {{3, 3, 3, 1, 0, 0, 0, 0},                   0xFF406080, 0xFFC0FFFF},  // clamped at 255
        {{1, 1, 1, 1, -100, 50, 300, 0},             0xFF406080, 0xFF0092FF},  // offsets clamp both ways
        {{0.75, 0, 1, 1, 99, 0, 100, 0},             0xFF808080, 0xFFC300E4},  // a tint
        {{1, 1, 1, 0.5, 0, 0, 0, 0},                 0xFFFFFFFF, 0x80FFFFFF},  // 127.5 rounds up
        {{1, 1, 1, 2, 0, 0, 0, 0},                   0x80FFFFFF, 0xFFFFFFFF},
        {{1, 1, 1, 1, 0, 0, 0, -300},                0xFFFFFFFF, 0x00FFFFFF},  // faded out
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hex(c.ct.Apply(c.src)), Hex(c.want));
        Bitmap dst(1, 1);  // drawn over transparent: the transformed pixel, or nothing
        dst.Draw(Strip({c.src}), Matrix{}, c.ct);
        EXPECT_EQ(Hex(dst.GetPixel(0, 0)), Hex(c.want >> 24 ? c.want : 0));
    }
}

TEST(BitmapDraw, BlendsWithSourceAlphaAndColorTransform) {
    // Half-opaque white drawn at half alpha (a quarter) onto grey: add, subtract, normal.
    ColorTransform half;
    half.aMul = 0.5;
    struct Case {
        Blend blend;
        uint32_t want;
    } cases[] = {
        {Blend::Normal,   0xFFA0A0A0},  // 128 + (255 - 128) * 64 / 255
        {Blend::Add,      0xFFC0C0C0},  // 128 + 255 * 64 / 255
        {Blend::Subtract, 0xFF404040},
    };
    for (const Case& c : cases) {
        Bitmap dst(2, 1, 0xFF808080);
        dst.Draw(Strip({0x80FFFFFF}), Matrix{1, 1, 1, 0}, half, c.blend);
        EXPECT_EQ(Row(dst, 0), Hexes({0xFF808080, c.want})) << int(c.blend);
    }
}

TEST(BitmapDraw, ClipRectangle) {
    Bitmap src(4, 4, W);
    struct Case {
        Rect clip;
        int covered;
    } cases[] = {
        {{0, 0, 6, 6}, 16},
        {{2, 2, 2, 2}, 4},
        {{-5, -5, 7, 7}, 1},  // only (1, 1)
        {{3, 3, 0, 5}, 0},
        {{5, 0, 2, 6}, 0},    // right of the drawing
        {{10, 10, std::numeric_limits<int>::max(), 5}, 0},  // reaching past the int range
    };
    for (const Case& c : cases)
        for (double scale : {1.0, 2.0, 1.5}) {
            Bitmap dst(6, 6);
            dst.Draw(src, Matrix{scale, scale, 1, 1}, {}, Blend::Normal, &c.clip);
            int n = 0;
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 6; ++x) {
                    bool on = dst.GetPixel(x, y) != 0;
                    n += on;
                    EXPECT_TRUE(!on || c.clip.Contains(x, y)) << x << "," << y;
                }
            if (scale == 1.0) {
                EXPECT_EQ(n, c.covered) << c.clip.x << "," << c.clip.y;
            }
        }
}

TEST(BitmapDraw, SmoothingIsBilinearOnPremultipliedPixels) {
    struct Case {
        std::vector<uint32_t> src;
        Matrix m;
        std::vector<std::string> want;
    } cases[] = {
        // Doubling: centres at u = 0.25, 0.75, 1.25, 1.75; edges clamp.
        {{K, W}, {2, 1, 0, 0}, Hexes({K, 0xFF404040, 0xFFBFBFBF, W})},
        // Transparent neighbours fade the alpha, never darken the colour.
        {{R, T}, {2, 1, 0, 0}, Hexes({R, 0xBFFF0000, 0x40FF0000, T})},
        // Whole-pixel translation at scale 1 samples pixel centres: unchanged.
        {{R, G, B, 0x80FFFFFF}, {1, 1, 0, 0}, Hexes({R, G, B, 0x80FFFFFF})},
        // Mirrored doubling is the mirror image of doubling.
        {{K, W}, {-2, 1, 4, 0}, Hexes({W, 0xFFBFBFBF, 0xFF404040, K})},
        // Halving reads between two pixels.
        {{K, W, K, W, R, R, R, R}, {0.5, 1, 0, 0}, Hexes({0xFF808080, 0xFF808080, R, R})},
    };
    for (const Case& c : cases) {
        Bitmap src(int(c.src.size()), 1);
        for (size_t i = 0; i < c.src.size(); ++i) src.SetPixel(int(i), 0, c.src[i]);
        Bitmap dst(4, 1);
        dst.Draw(src, c.m, {}, Blend::Normal, nullptr, true);
        EXPECT_EQ(Row(dst, 0), c.want) << "sx " << c.m.sx;
    }
}

TEST(BitmapDraw, IntoItselfReadsTheOldPixels) {
    Bitmap b = Strip({R, G, B, K});
    b.Draw(b, Matrix{1, 1, 1, 0});
    EXPECT_EQ(Row(b, 0), Hexes({R, R, G, B}));
}

TEST(BitmapDraw, NonFiniteTransformDrawsNothing) {
    Bitmap dst(2, 2);
    dst.Draw(Bitmap(2, 2, W), Matrix{1, 1, std::numeric_limits<double>::quiet_NaN(), 0});
    dst.Draw(Bitmap(2, 2, W), Matrix{std::numeric_limits<double>::infinity(), 1, 0, 0});
    EXPECT_EQ(dst.GetPixel(0, 0), 0u);
}

TEST(MatrixAndColorTransform, Compose) {
    Matrix inner{2, -1, 3, 4}, outer{0.5, 2, -1, 1};
    Matrix m = inner.Then(outer);  // outer(inner(p))
    double x = 5, y = 7;
    EXPECT_DOUBLE_EQ(m.sx * x + m.tx, outer.sx * (inner.sx * x + inner.tx) + outer.tx);
    EXPECT_DOUBLE_EQ(m.sy * y + m.ty, outer.sy * (inner.sy * y + inner.ty) + outer.ty);

    ColorTransform a{0.5, 1, 2, 0.5, 10, 0, -5, 0}, b{2, 1, 1, 0.5, 0, 20, 5, 0};
    ColorTransform ab = b.Concat(a);  // b(a(c))
    EXPECT_DOUBLE_EQ(ab.rMul * 100 + ab.rOff, 2 * (0.5 * 100 + 10));
    EXPECT_DOUBLE_EQ(ab.gMul * 100 + ab.gOff, 100 + 20);
    EXPECT_DOUBLE_EQ(ab.aMul, 0.25);
    EXPECT_TRUE(ColorTransform{}.IsIdentity());
    EXPECT_FALSE(ab.IsIdentity());
}

// IsOpaque is kept through changes: after each kind, it must say what a look at
// every pixel says.
TEST(Bitmap, IsOpaqueFollowsEveryChange) {
    const Bitmap seeThrough(4, 4, 0x80FFFFFF), opaque(4, 4, 0xFF00FF00), sprite = Strip({T, 0x40FF0000, R});
    struct Case {
        const char* name;
        void (*change)(Bitmap& b, const Bitmap& seeThrough, const Bitmap& opaque, const Bitmap& sprite);
    };
    const Case cases[] = {
        {"opaque fill",             [](Bitmap& b, const Bitmap&, const Bitmap&, const Bitmap&) { b.Fill(K); }},
        {"see-through fill",        [](Bitmap& b, const Bitmap&, const Bitmap&, const Bitmap&) { b.Fill(0xFE000000); }},
        {"opaque rectangle",        [](Bitmap& b, const Bitmap&, const Bitmap&, const Bitmap&) { b.FillRect({1, 1, 2, 2}, W); }},
        {"see-through rectangle",   [](Bitmap& b, const Bitmap&, const Bitmap&, const Bitmap&) { b.FillRect({1, 1, 2, 2}, T); }},
        {"opaque pixel",            [](Bitmap& b, const Bitmap&, const Bitmap&, const Bitmap&) { b.SetPixel(2, 3, B); }},
        {"see-through pixel",       [](Bitmap& b, const Bitmap&, const Bitmap&, const Bitmap&) { b.SetPixel(2, 3, 0x01FFFFFF); }},
        {"written through Pixels()", [](Bitmap& b, const Bitmap&, const Bitmap&, const Bitmap&) { b.Pixels()[5] = 0; }},
        {"blended through PixelsForBlending()",
         [](Bitmap& b, const Bitmap&, const Bitmap&, const Bitmap&) {
             uint32_t* p = b.PixelsForBlending();
             p[5] = pf::BlendPixel(p[5], 0x80FF0000, Blend::Normal);
         }},
        {"sprite drawn over",       [](Bitmap& b, const Bitmap&, const Bitmap&, const Bitmap& s) { b.Draw(s, {2, 2, 0, 1}); }},
        {"sprite added",            [](Bitmap& b, const Bitmap&, const Bitmap&, const Bitmap& s) { b.Draw(s, {1, 1, 1, 0}, {}, Blend::Add); }},
        {"see-through copied in",   [](Bitmap& b, const Bitmap& t, const Bitmap&, const Bitmap&) { b.CopyPixels(t, {0, 0, 2, 2}, 1, 1, false); }},
        {"opaque copied in",        [](Bitmap& b, const Bitmap&, const Bitmap& o, const Bitmap&) { b.CopyPixels(o, {0, 0, 2, 2}, 1, 1, false); }},
        {"see-through merged in",   [](Bitmap& b, const Bitmap& t, const Bitmap&, const Bitmap&) { b.CopyPixels(t, {0, 0, 2, 2}, 1, 1, true); }},
        {"drawn into itself",       [](Bitmap& b, const Bitmap&, const Bitmap&, const Bitmap&) { b.Draw(b, {1, 1, 1, 0}); }},
        {"assigned a see-through one", [](Bitmap& b, const Bitmap& t, const Bitmap&, const Bitmap&) { b = t; }},
        {"moved an opaque one in",  [](Bitmap& b, const Bitmap& , const Bitmap& o, const Bitmap&) { b = Bitmap(o); }},
    };
    auto looked = [](const Bitmap& b) {
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                if ((b.GetPixel(x, y) >> 24) != 255) return false;
        return !b.IsEmpty();
    };
    for (uint32_t start : {K, 0x80000000u, T}) {
        for (const Case& c : cases) {
            Bitmap b(6, 5, start);
            EXPECT_EQ(b.IsOpaque(), looked(b));
            c.change(b, seeThrough, opaque, sprite);
            EXPECT_EQ(b.IsOpaque(), looked(b)) << c.name << ", starting from " << Hex(start);
            c.change(b, seeThrough, opaque, sprite);  // a second time, from what the first left
            EXPECT_EQ(b.IsOpaque(), looked(b)) << c.name << " twice, starting from " << Hex(start);
        }
    }
    EXPECT_FALSE(Bitmap().IsOpaque());
}
