// The vector blitter against the portable one: the same draw on both paths must
// give the same bitmap, pixel for pixel, over sources and destinations that mix
// transparent, partial and opaque alpha (a see-through destination included).
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

using pf::Bitmap;
using pf::BlitPath;
using pf::Blend;
using pf::Matrix;

namespace {

// Deterministic pixels: alpha drawn from 0, 255 and values in between, so runs
// of every kind fall on and across the four-pixel groups.
Bitmap Noise(int w, int h, uint32_t seed, bool opaque) {
    Bitmap b(w, h);
    uint32_t x = seed;
    for (uint32_t& p : std::span(b.Pixels(), size_t(w) * h)) {
        x = x * 1664525u + 1013904223u;
        uint32_t a = (x >> 28) < 5 ? 0 : (x >> 28) < 10 ? 255 : (x >> 20) & 255;
        if (opaque) a = 255;
        p = a << 24 | ((x >> 4) & 0xFFFFFF);
    }
    return b;
}

// Restores the default path after each test.
class BlitPathTest : public ::testing::Test {
protected:
    void TearDown() override { pf::SetBlitPath(saved_); }
    BlitPath saved_ = pf::CurrentBlitPath();
};

std::string Where(const Bitmap& a, const Bitmap& b) {
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) {
                char buf[96];
                std::snprintf(buf, sizeof buf, "first difference at (%d, %d): portable %08X, vector %08X", x, y,
                              a.GetPixel(x, y), b.GetPixel(x, y));
                return buf;
            }
    return "";
}

}  // namespace

TEST_F(BlitPathTest, BothPathsGiveTheSamePixels) {
    if (!pf::SimdBuilt()) GTEST_SKIP() << "no vector path in this build";
    struct Case {
        const char* name;
        Matrix m;
        Blend blend;
        bool opaqueDestination;
        bool opaqueSource;
    };
    const Case cases[] = {
        // name                         matrix             blend            opaque dst  opaque src
        {"over at 1x",                  {1, 1, 3, 2},      Blend::Normal,   true,       false},
        {"over onto see-through",       {1, 1, 3, 2},      Blend::Normal,   false,      false},
        {"add at 1x",                   {1, 1, -5, 7},     Blend::Add,      true,       false},
        {"add onto see-through",        {1, 1, -5, 7},     Blend::Add,      false,      false},
        {"subtract at 1x",              {1, 1, 1, 1},      Blend::Subtract, true,       false},
        {"over at 2x, odd start",       {2, 2, -3, 5},     Blend::Normal,   true,       false},
        {"opaque at 2x, odd start",     {2, 2, -1, -1},    Blend::Normal,   true,       true},
        {"opaque at 2x onto see-through", {2, 2, 4, 4},    Blend::Normal,   false,      true},
        {"add at 2x",                   {2, 2, 6, 0},      Blend::Add,      true,       false},
        {"over mirrored",               {-1, 1, 40, 3},    Blend::Normal,   true,       false},
        {"opaque mirrored upside down", {-1, -1, 40, 40},  Blend::Normal,   true,       true},
        {"add mirrored at 2x",          {-2, 2, 70, 1},    Blend::Add,      true,       false},
        {"add at 3x",                   {3, 3, 1, 2},      Blend::Add,      false,      false},
        {"opaque at 3x",                {3, 3, 1, 2},      Blend::Normal,   true,       true},
    };
    // 37 pixels wide: every kernel has a tail to finish by the portable formulas.
    const Bitmap opaqueSrc = Noise(37, 23, 7, true), mixedSrc = Noise(37, 23, 7, false);
    for (BlitPath path : {BlitPath::Simd, BlitPath::Wide}) {
        pf::SetBlitPath(path);
        if (pf::CurrentBlitPath() != path) continue;  // this processor lacks it
        for (const Case& c : cases) {
            Bitmap base = Noise(101, 83, 99, c.opaqueDestination);
            const Bitmap& src = c.opaqueSource ? opaqueSrc : mixedSrc;
            Bitmap portable = base, vector = base;
            pf::SetBlitPath(BlitPath::Portable);
            portable.Draw(src, c.m, {}, c.blend);
            pf::SetBlitPath(path);
            vector.Draw(src, c.m, {}, c.blend);
            EXPECT_EQ(Where(portable, vector), "") << c.name << (path == BlitPath::Wide ? " (wide)" : "");
            EXPECT_NE(Where(base, portable), "") << c.name << ": the draw changed nothing";
        }
    }
}

TEST_F(BlitPathTest, ChoosingAPathTheBuildLacksKeepsTheBestOneBelowIt) {
    pf::SetBlitPath(BlitPath::Simd);
    EXPECT_EQ(pf::CurrentBlitPath(), pf::SimdBuilt() ? BlitPath::Simd : BlitPath::Portable);
    pf::SetBlitPath(BlitPath::Wide);
    EXPECT_EQ(pf::CurrentBlitPath() == BlitPath::Portable, !pf::SimdBuilt());
    pf::SetBlitPath(BlitPath::Portable);
    EXPECT_EQ(pf::CurrentBlitPath(), BlitPath::Portable);
}

namespace {

// Sprite-like pixels: runs of transparent (with colour left in them), opaque and
// partial alpha, one to twelve pixels long, so runs start and end at every
// place in the eight- and four-pixel groups.
Bitmap Runs(int w, int h, uint32_t seed) {
    Bitmap b(w, h);
    uint32_t x = seed;
    int left = 0;
    uint32_t kind = 0;
    for (uint32_t& p : std::span(b.Pixels(), size_t(w) * h)) {
        x = x * 1664525u + 1013904223u;
        if (left-- == 0) {
            left = int(x >> 28) % 12;
            kind = (x >> 24) % 3;
        }
        uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : 1 + (x >> 16) % 254;
        p = a << 24 | ((x >> 4) & 0xFFFFFF);
    }
    return b;
}

// An opaque destination with see-through pixels scattered in it (none: fully opaque).
Bitmap Destination(int w, int h, int seeThroughEvery) {
    Bitmap b = Noise(w, h, 5, true);
    for (int i = 0; seeThroughEvery && i < w * h; i += seeThroughEvery) b.Pixels()[i] &= 0x7FFFFFFF;
    return b;
}

}  // namespace

// A bitmap drawn additively again and again unchanged is drawn from a
// premultiplied copy on the vector paths: its pixels must stay the portable ones,
// over every row length (every tail of the eight-pixel groups) and clip, at
// scale 1, mirrored and scaled.
TEST_F(BlitPathTest, RepeatedAdditiveDrawsGiveThePortablePixels) {
    if (!pf::SimdBuilt()) GTEST_SKIP() << "no vector path in this build";
    const Bitmap src = Runs(45, 9, 3);
    const Matrix placements[] = {{1, 1, -1, 0}, {-1, 1, 46, 2}, {1, -1, 3, 12}, {3, 3, -2, 1}, {-2, 2, 70, 0}};
    for (BlitPath path : {BlitPath::Simd, BlitPath::Wide}) {
        pf::SetBlitPath(path);
        if (pf::CurrentBlitPath() != path) continue;
        for (const Matrix& placed : placements)
            for (int seeThroughEvery : {0, 7, 61})
                for (int width = 1; width <= 19; ++width) {
                    const pf::Rect clip{4, 0, width, 40};
                    Bitmap portable = Destination(60, 40, seeThroughEvery), vector = portable;
                    for (int draw = 0; draw < 3; ++draw) {
                        Matrix m = placed;
                        m.tx += draw * 2, m.ty += draw * 5;
                        pf::SetBlitPath(BlitPath::Portable);
                        portable.Draw(src, m, {}, Blend::Add, &clip);
                        pf::SetBlitPath(path);
                        vector.Draw(src, m, {}, Blend::Add, &clip);
                    }
                    EXPECT_EQ(Where(portable, vector), "")
                        << "scale " << placed.sx << " x " << placed.sy << ", width " << width
                        << ", see-through every " << seeThroughEvery << (path == BlitPath::Wide ? " (wide)" : "");
                }
    }
}

// Whatever changes a bitmap's pixels after it was drawn from, the next draw
// shows the new pixels.
TEST_F(BlitPathTest, AChangedBitmapIsDrawnWithItsNewPixels) {
    const Bitmap other = Runs(37, 23, 11);
    struct Case {
        const char* name;
        void (*change)(Bitmap& b, const Bitmap& other);
    };
    const Case cases[] = {
        {"written through Pixels()",    [](Bitmap& b, const Bitmap&) { b.Pixels()[40] = 0xFF8090A0; }},
        {"SetPixel",                    [](Bitmap& b, const Bitmap&) { b.SetPixel(3, 1, 0xC0FF0000); }},
        {"Fill",                        [](Bitmap& b, const Bitmap&) { b.Fill(0x80402010); }},
        {"FillRect",                    [](Bitmap& b, const Bitmap&) { b.FillRect({2, 2, 9, 3}, 0xFF00FF00); }},
        {"CopyPixels replacing",        [](Bitmap& b, const Bitmap& o) { b.CopyPixels(o, {0, 0, 20, 20}, 0, 0, false); }},
        {"CopyPixels merging",          [](Bitmap& b, const Bitmap& o) { b.CopyPixels(o, {0, 0, 20, 20}, 1, 0, true); }},
        {"drawn onto",                  [](Bitmap& b, const Bitmap& o) { b.Draw(o, {1, 1, 2, 0}, {}, Blend::Add); }},
        {"drawn into itself",           [](Bitmap& b, const Bitmap&) { b.Draw(b, {1, 1, 3, 0}); }},
        {"assigned another bitmap",     [](Bitmap& b, const Bitmap& o) { b = o; }},
        {"moved another bitmap into",   [](Bitmap& b, const Bitmap& o) { b = Bitmap(o); }},
    };
    const BlitPath path = pf::CurrentBlitPath();
    const Matrix at{1, 1, 5, 4};
    for (const Case& c : cases) {
        Bitmap src = Runs(37, 23, 2);
        Bitmap before = Destination(50, 30, 0);
        for (int draw = 0; draw < 3; ++draw) {  // often enough to be worth keeping a copy of
            before = Destination(50, 30, 0);
            before.Draw(src, at, {}, Blend::Add);
        }
        c.change(src, other);
        Bitmap expected = Destination(50, 30, 0), got = expected;
        pf::SetBlitPath(BlitPath::Portable);  // straight from the pixels, whatever was kept
        expected.Draw(src, at, {}, Blend::Add);
        pf::SetBlitPath(path);
        got.Draw(src, at, {}, Blend::Add);
        EXPECT_NE(Where(before, expected), "") << c.name << ": the change changed nothing drawn";
        EXPECT_EQ(Where(expected, got), "") << c.name;
    }
}

// A pointer kept from before the draws breaks the rule in the header: debug
// builds stop on the first draw that would show the stale copy.
TEST_F(BlitPathTest, AWriteThroughAnOldPointerStopsADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "checked in debug builds only";
#else
    if (pf::CurrentBlitPath() == BlitPath::Portable) GTEST_SKIP() << "the portable path keeps no copy";
    auto stale = [] {
        Bitmap src = Runs(37, 23, 2);
        Bitmap dst = Destination(50, 30, 0);
        uint32_t* old = src.Pixels();
        dst.Draw(src, {}, {}, Blend::Add);
        dst.Draw(src, {}, {}, Blend::Add);
        old[40] = 0xFF8090A0;
        dst.Draw(src, {}, {}, Blend::Add);
    };
    EXPECT_DEATH(stale(), "");
#endif
}

namespace {

// Every path that this build and processor have.
std::vector<BlitPath> Paths() {
    std::vector<BlitPath> paths;
    for (BlitPath path : {BlitPath::Portable, BlitPath::Simd, BlitPath::Wide}) {
        pf::SetBlitPath(path);
        if (pf::CurrentBlitPath() == path) paths.push_back(path);
    }
    return paths;
}

const char* Name(BlitPath path) {
    return path == BlitPath::Portable ? "portable" : path == BlitPath::Simd ? "simd" : "wide";
}

}  // namespace

// Source-over onto see-through pixels divides by the result alpha: every pair
// of source and destination alpha, with channels at the ends and the middle,
// against the formula of the header as BlendPixel computes it.
TEST_F(BlitPathTest, SourceOverOntoSeeThroughPixelsForEveryAlphaPair) {
    const uint32_t channels[][2] = {{0x000000, 0xFFFFFF}, {0xFFFFFF, 0x000000}, {0x01FE7F, 0xFE0180},
                                    {0x7F8081, 0x7F8081}, {0xFFFFFF, 0xFFFFFF}};
    for (BlitPath path : Paths()) {
        pf::SetBlitPath(path);
        for (const auto& [s, d] : channels)
            for (bool rowsOfOneDestinationAlpha : {false, true}) {
            Bitmap src(256, 256), dst(256, 256);
            for (uint32_t a = 0; a < 256; ++a)
                for (uint32_t b = 0; b < 256; ++b) {
                    // Whole groups of transparent and of opaque destination pixels in one
                    // layout, every destination alpha beside every other in the other.
                    int x = rowsOfOneDestinationAlpha ? int(b) : int(a), y = rowsOfOneDestinationAlpha ? int(a) : int(b);
                    src.SetPixel(y, x, a << 24 | s);
                    dst.SetPixel(x, y, a << 24 | d);
                }
            Bitmap expected = dst;
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x)
                    expected.SetPixel(x, y, pf::BlendPixel(dst.GetPixel(x, y), src.GetPixel(x, y), Blend::Normal));
            dst.Draw(src, {});
            EXPECT_EQ(Where(expected, dst), "") << Name(path) << std::hex << ", channels " << s << " over " << d
                                                 << (rowsOfOneDestinationAlpha ? ", rows of one destination alpha" : "");
        }
    }
}

namespace {

// A draw of a bitmap of one colour, pixel by pixel from the rules of the header:
// a pixel whose centre maps inside the source takes the colour (bilinear mixing
// gives it back, or 0 for a transparent one), coloured, then blended.
Bitmap ModelOfOneColour(const Bitmap& before, int w, int h, uint32_t color, const Matrix& m,
                        const pf::ColorTransform& ct, Blend blend, const pf::Rect& clip, bool smoothing) {
    Bitmap out = before;
    uint32_t sampled = smoothing && (color >> 24) == 0 ? 0 : color;
    uint32_t shown = ct.Apply(sampled);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            double u = (x + 0.5 - m.tx) / m.sx, v = (y + 0.5 - m.ty) / m.sy;
            if (!clip.Contains(x, y) || !(u >= 0 && u < w && v >= 0 && v < h)) continue;
            out.SetPixel(x, y, pf::BlendPixel(out.GetPixel(x, y), shown, blend));
        }
    return out;
}

}  // namespace

// An overlay of one colour is blended as that colour over what it covers, on
// every path: scaled, mirrored, at fractional places, clipped, coloured and
// smoothed, with alphas at the edges.
TEST_F(BlitPathTest, OneColourDrawsFollowTheRulesOfEveryDraw) {
    struct Case {
        const char* name;
        Matrix m;
        double aMul, aOff;
        Blend blend;
        bool smoothing;
    };
    const Case cases[] = {
        // name                       matrix                 aMul  aOff blend            smoothing
        {"the fade: 1x, faded",       {1, 1, 0, -2},         0.35, 0,   Blend::Normal,   false},
        {"scaled past the target",    {1.37, 1.2, -3.5, -1}, 0.8,  0,   Blend::Normal,   false},
        {"scaled, smoothed",          {2.5, 1.75, 0.3, 0.6}, 1,    0,   Blend::Normal,   true},
        {"mirrored, fractional",      {-1.5, 1, 40.25, 2.5}, 0.5,  0,   Blend::Normal,   false},
        {"shrunk and flipped",        {0.4, -0.7, 3, 30},    1,    0,   Blend::Normal,   false},
        {"additive",                  {1.3, 1.3, 2, 2},      0.6,  0,   Blend::Add,      false},
        {"subtractive",               {1.1, 0.9, -1, 3},     0.9,  0,   Blend::Subtract, false},
        {"alpha raised by offset",    {1.5, 1.5, 1, 1},      1,    40,  Blend::Normal,   true},
        {"whole 2x, coloured",        {2, 2, 3, 1},          0.5,  0,   Blend::Normal,   false},
        {"mirrored at a whole place", {-1, 1, 30, 2},        0.7,  0,   Blend::Normal,   false},
        {"flipped at a whole place",  {1, -1, -3, 25},       1,    0,   Blend::Add,      false},
        {"unscaled, coloured",        {1, 1, 20, 15},        0.5,  0,   Blend::Normal,   false},
    };
    const uint32_t colours[] = {0x00FFFFFF, 0x01FF8000, 0xFE102030, 0xFF000000, 0x80FFFFFF};
    const pf::Rect clips[] = {{0, 0, 37, 29}, {3, 2, 30, 21}, {1, 5, 1, 9}};
    for (BlitPath path : Paths()) {
        pf::SetBlitPath(path);
        for (const Case& c : cases)
            for (uint32_t colour : colours)
                for (const pf::Rect& clip : clips) {
                    Bitmap overlay(23, 17, colour);
                    overlay.SetPixel(0, 0, colour);  // one colour, however it came about
                    pf::ColorTransform ct;
                    ct.aMul = c.aMul;
                    ct.aOff = c.aOff;
                    Bitmap before = Destination(37, 29, 5);
                    Bitmap expected = ModelOfOneColour(before, 23, 17, colour, c.m, ct, c.blend, clip, c.smoothing);
                    Bitmap got = before;
                    got.Draw(overlay, c.m, ct, c.blend, &clip, c.smoothing);
                    EXPECT_EQ(Where(expected, got), "")
                        << c.name << ", " << Name(path) << std::hex << ", colour " << colour << ", clip at " << clip.x;
                }
    }
}

// A rectangle of one colour (a shape's fill or stroke) on every path, small and
// large (the portable path tabulates large ones), at the target's edges.
TEST_F(BlitPathTest, BlendRectMatchesBlendPixel) {
    const uint32_t colours[] = {0x00FF00FF, 0x01FFFFFF, 0x7F80FF01, 0xFEFFFFFF, 0xFF123456};
    const pf::Rect rects[] = {{-3, -2, 9, 5}, {5, 3, 1, 1}, {-10, -10, 200, 200}, {30, 20, 50, 3}};
    for (BlitPath path : Paths()) {
        pf::SetBlitPath(path);
        for (Blend blend : {Blend::Normal, Blend::Add, Blend::Subtract})
            for (uint32_t colour : colours)
                for (const pf::Rect& r : rects)
                    for (int seeThroughEvery : {0, 29}) {
                    Bitmap got = Destination(61, 37, seeThroughEvery);
                    Bitmap expected = got;
                    for (int y = 0; y < 37; ++y)
                        for (int x = 0; x < 61; ++x)
                            if (r.Contains(x, y))
                                expected.SetPixel(x, y, pf::BlendPixel(expected.GetPixel(x, y), colour, blend));
                    got.BlendRect(r, colour, blend);
                    EXPECT_EQ(Where(expected, got), "")
                        << Name(path) << ", blend " << int(blend) << std::hex << ", colour " << colour << std::dec
                        << ", rect " << r.x << "," << r.y << " " << r.w << "x" << r.h << ", see-through every "
                        << seeThroughEvery;
                }
    }
}
