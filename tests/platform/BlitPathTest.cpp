// The vector blitter against the portable one: the same draw on both paths must
// give the same bitmap, pixel for pixel, over sources and destinations that mix
// transparent, partial and opaque alpha (a see-through destination included).
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>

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
