// Our blitter against pixman on the frames the game composes most, in one run:
// each case is drawn by pf::Bitmap::Draw and by pixman (premultiplied a8r8g8b8,
// its own SIMD paths) from the same pixels, the results compared to within
// rounding, and the time ratio printed against its target. pixman is only this
// yardstick: the game never links it. Exit status 1 when a case misses its
// target or the two results differ.
//
//   bench_compose [--portable|--simd] [WORD]   (our portable or 128-bit path instead
//                                               of the default; WORD: only the cases named with it)
#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace {

constexpr int kCanvasW = 292, kCanvasH = 350;
constexpr int kSprites = 60, kSpriteSide = 32;

// Straight ARGB to premultiplied, as pixman stores it.
uint32_t Premultiply(uint32_t p) {
    uint32_t a = p >> 24;
    auto c = [a](uint32_t v) { return (v * a + 127) / 255; };
    return a << 24 | c((p >> 16) & 255) << 16 | c((p >> 8) & 255) << 8 | c(p & 255);
}

// A round sprite: opaque body with a hard edge, or (soft) an alpha ramp to the rim.
pf::Bitmap Sprite(bool soft, uint32_t rgb) {
    pf::Bitmap b(kSpriteSide, kSpriteSide);
    for (int y = 0; y < kSpriteSide; ++y)
        for (int x = 0; x < kSpriteSide; ++x) {
            int dx = 2 * x - 31, dy = 2 * y - 31;
            int r2 = dx * dx + dy * dy;  // up to 1922; the rim at 31^2
            uint32_t a = 0;
            if (r2 < 961) a = soft ? uint32_t(255 - r2 * 230 / 961) : 255;
            b.SetPixel(x, y, a ? (a << 24 | rgb) : 0);
        }
    return b;
}

// The canvas: opaque, with colour in every channel so rounding shows.
pf::Bitmap Canvas() {
    pf::Bitmap b(kCanvasW, kCanvasH);
    for (int y = 0; y < kCanvasH; ++y)
        for (int x = 0; x < kCanvasW; ++x)
            b.SetPixel(x, y, 0xFF000000u | uint32_t((x * 7) & 255) << 16 | uint32_t((y * 3) & 255) << 8 | 0x60);
    return b;
}

// A window's own bitmap: see-through, with a half-transparent panel inside an
// opaque frame, so sprites land on every kind of destination alpha.
pf::Bitmap WindowBitmap() {
    pf::Bitmap b(kCanvasW, kCanvasH);
    b.FillRect({16, 24, kCanvasW - 32, kCanvasH - 48}, 0xFF284870);
    b.FillRect({20, 28, kCanvasW - 40, kCanvasH - 56}, 0xA0102040);
    return b;
}

struct Image {
    std::vector<uint32_t> premul;
    pixman_image_t* image = nullptr;
    explicit Image(const pf::Bitmap& b) : premul(size_t(b.Width()) * b.Height()) {
        for (size_t i = 0; i < premul.size(); ++i) premul[i] = Premultiply(b.Pixels()[i]);
        image = pixman_image_create_bits(PIXMAN_a8r8g8b8, b.Width(), b.Height(), premul.data(), b.Width() * 4);
    }
    ~Image() { pixman_image_unref(image); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
};

struct Placement {
    int x, y, sprite;
};

std::vector<Placement> Placements(int scale) {
    std::vector<Placement> out;
    for (int i = 0; i < kSprites; ++i)
        out.push_back({((i * 37) % (kCanvasW - 16)) * scale - 8, ((i * 53) % (kCanvasH - 16)) * scale - 8, i % 2});
    return out;
}

struct Case {
    const char* name;
    double target;  // at most this many times pixman's time
    int scale;      // of the destination: 1 (292 x 350, the canvas or, 0, a window's bitmap) or 2 (584 x 700)
    std::function<void(pf::Bitmap&)> ours;
    std::function<void(pixman_image_t*)> theirs;
};

// The fastest of `runs` timings of `repeat` calls, in microseconds a call, for
// both sides taken in turns: on a busy machine the fastest run is the one least
// disturbed (many short runs, so some fall between other work's bursts), and
// taking turns gives both sides the same machine.
void Time(const std::function<void()>& a, const std::function<void()>& b, double& ta, double& tb) {
    constexpr int kRuns = 80, kRepeat = 10;
    auto once = [](const std::function<void()>& f) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRepeat; ++i) f();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kRepeat;
    };
    ta = tb = 1e300;
    for (int r = 0; r < kRuns; ++r) {
        ta = std::min(ta, once(a));
        tb = std::min(tb, once(b));
    }
}

// The largest channel difference between our straight result and pixman's premultiplied one.
int Difference(const pf::Bitmap& ours, const std::vector<uint32_t>& theirs) {
    int worst = 0;
    for (size_t i = 0; i < theirs.size(); ++i) {
        uint32_t a = Premultiply(ours.Pixels()[i]), b = theirs[i];
        for (int s = 0; s < 32; s += 8)
            worst = std::max(worst, std::abs(int((a >> s) & 255) - int((b >> s) & 255)));
    }
    return worst;
}

}  // namespace

int main(int argc, char** argv) {
    std::string only;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--portable") == 0) pf::SetBlitPath(pf::BlitPath::Portable);
        else if (std::strcmp(argv[i], "--simd") == 0) pf::SetBlitPath(pf::BlitPath::Simd);
        else only = argv[i];
    }
    const pf::Bitmap sprites[2] = {Sprite(false, 0xE08030), Sprite(true, 0x30A0F0)};
    const pf::Bitmap canvas = Canvas();
    Image spriteImages[2] = {Image(sprites[0]), Image(sprites[1])}, canvasImage(canvas);
    const std::vector<Placement> at1 = Placements(1), at2 = Placements(2);

    auto spritesOurs = [&](const std::vector<Placement>& at, double sx, double sy, pf::Blend blend) {
        return [&, sx, sy, blend](pf::Bitmap& dst) {
            for (const Placement& p : at)
                dst.Draw(sprites[p.sprite], pf::Matrix{sx, sy, double(p.x + (sx < 0 ? kSpriteSide : 0)), double(p.y)},
                         {}, blend);
        };
    };
    auto spritesTheirs = [&](const std::vector<Placement>& at, int sx, int sy, pixman_op_t op) {
        return [&, sx, sy, op](pixman_image_t* dst) {
            pixman_transform_t t;
            // pixman maps destination to source: the inverse of our scale and mirror.
            pixman_transform_init_identity(&t);
            t.matrix[0][0] = pixman_double_to_fixed(1.0 / sx);
            t.matrix[1][1] = pixman_double_to_fixed(1.0 / sy);
            if (sx < 0) t.matrix[0][2] = pixman_int_to_fixed(kSpriteSide);
            for (int i = 0; i < 2; ++i) {
                pixman_image_set_transform(spriteImages[i].image, &t);
                pixman_image_set_filter(spriteImages[i].image, PIXMAN_FILTER_NEAREST, nullptr, 0);
            }
            int side = kSpriteSide * std::abs(sx);
            for (const Placement& p : at)
                pixman_image_composite32(op, spriteImages[p.sprite].image, nullptr, dst, 0, 0, 0, 0, p.x, p.y, side,
                                         side);
        };
    };

    const Case cases[] = {
        {"60 sprites, source-over, 1x", 1.0, 1, spritesOurs(at1, 1, 1, pf::Blend::Normal),
         spritesTheirs(at1, 1, 1, PIXMAN_OP_OVER)},
        {"60 sprites, source-over, 2x nearest", 1.0, 2, spritesOurs(at2, 2, 2, pf::Blend::Normal),
         spritesTheirs(at2, 2, 2, PIXMAN_OP_OVER)},
        {"292 x 350 canvas at 2x", 0.3, 2,
         [&](pf::Bitmap& dst) { dst.Draw(canvas, pf::Matrix{2, 2, 0, 0}); },
         [&](pixman_image_t* dst) {
             pixman_transform_t t;
             pixman_transform_init_scale(&t, pixman_double_to_fixed(0.5), pixman_double_to_fixed(0.5));
             pixman_image_set_transform(canvasImage.image, &t);
             pixman_image_set_filter(canvasImage.image, PIXMAN_FILTER_NEAREST, nullptr, 0);
             pixman_image_composite32(PIXMAN_OP_OVER, canvasImage.image, nullptr, dst, 0, 0, 0, 0, 0, 0,
                                      2 * kCanvasW, 2 * kCanvasH);
         }},
        {"60 sprites, additive, 1x", 1.0, 1, spritesOurs(at1, 1, 1, pf::Blend::Add),
         spritesTheirs(at1, 1, 1, PIXMAN_OP_ADD)},
        {"60 sprites, mirrored, source-over, 1x", 1.0, 1, spritesOurs(at1, -1, 1, pf::Blend::Normal),
         spritesTheirs(at1, -1, 1, PIXMAN_OP_OVER)},
        {"60 sprites onto a see-through window", 1.5, 0, spritesOurs(at1, 1, 1, pf::Blend::Normal),
         spritesTheirs(at1, 1, 1, PIXMAN_OP_OVER)},
    };

    std::printf("%-40s %10s %10s %7s %7s %5s\n", "case", "ours us", "pixman us", "ratio", "target", "diff");
    bool ok = true;
    for (const Case& c : cases) {
        if (!only.empty() && std::string(c.name).find(only) == std::string::npos) continue;
        pf::Bitmap base = c.scale == 1   ? canvas
                          : c.scale == 0 ? WindowBitmap()
                                         : pf::Bitmap(2 * kCanvasW, 2 * kCanvasH, 0xFF203040);
        pf::Bitmap ours = base;
        Image theirs(base);
        // One draw onto the base each, to compare the results.
        c.ours(ours);
        c.theirs(theirs.image);
        int diff = Difference(ours, theirs.premul);
        double tOurs, tTheirs;
        Time([&] { c.ours(ours); }, [&] { c.theirs(theirs.image); }, tOurs, tTheirs);
        double ratio = tOurs / tTheirs;
        bool pass = ratio <= c.target && diff <= 2;  // premultiplying our result rounds once more
        ok = ok && pass;
        std::printf("%-40s %10.1f %10.1f %7.2f %7.2f %5d%s\n", c.name, tOurs, tTheirs, ratio, c.target, diff,
                    pass ? "" : "  MISSED");
    }
    return ok ? 0 : 1;
}
