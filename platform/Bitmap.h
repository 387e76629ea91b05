#pragma once
// ARGB32 pixel buffers and the drawing operations the game performs on them.
//
// Pixels are stored straight (not premultiplied) as 0xAARRGGBB, like the
// bitmaps the game was designed against; compositing premultiplies
// internally. Every operation clips against both bitmaps.
//
// The arithmetic, fixed here once (sa, da: source and destination alpha; s, d:
// straight channels; all 0..255; "round" is to the nearest integer):
//   colour transform  c' = clamp(round(c * mul + off), 0, 255), alpha likewise,
//                     applied to the (sampled) source before blending;
//   result alpha      A = sa*255 + da*(255 - sa) (exact, 255 times the alpha),
//                     stored as round(A / 255), for every blend;
//   Normal            c = round((s*sa*255 + d*da*(255 - sa)) / A): premultiplied
//                     source-over turned back into straight;
//   Add, Subtract     c = clamp(round((d*da ± s*sa)*255 / A), 0, 255): the
//                     premultiplied sum or difference turned back into straight
//                     (on an opaque destination: d ± round(s*sa/255), clamped);
//   sa = 0            leaves the destination pixel untouched, whatever the blend.
// Coverage: a destination pixel is drawn when its centre maps inside the source.
// Nearest sampling takes the source pixel under that point; smoothing is bilinear
// on premultiplied pixels between source pixel centres (weights in 1/256 steps),
// clamped at the edges, so whole-pixel moves at scale 1 change nothing.
#include <cstdint>
#include <utility>
#include <vector>

namespace pf {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    Rect Intersect(const Rect& o) const;
};

// Scale-and-translate transform (the game never rotates): p' = (sx*x + tx, sy*y + ty).
// Negative scales mirror.
struct Matrix {
    double sx = 1, sy = 1, tx = 0, ty = 0;
    // This transform followed by `outer`: result(p) = outer(this(p)).
    Matrix Then(const Matrix& outer) const;
    bool IsIdentity() const { return sx == 1 && sy == 1 && tx == 0 && ty == 0; }
};

// c' = clamp(c * mul + off, 0, 255) per channel, applied to the source before blending.
struct ColorTransform {
    double rMul = 1, gMul = 1, bMul = 1, aMul = 1;
    double rOff = 0, gOff = 0, bOff = 0, aOff = 0;
    bool IsIdentity() const;
    // The combined transform of `inner` followed by this one (no clamping in between).
    ColorTransform Concat(const ColorTransform& inner) const;
    // One straight pixel through the transform.
    uint32_t Apply(uint32_t argb) const;
};

enum class Blend { Normal, Add, Subtract };

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, uint32_t fill = 0x00000000);
    Bitmap(const Bitmap&) = default;
    Bitmap& operator=(const Bitmap&) = default;
    // A moved-from bitmap is left empty (0 x 0), never with a size and no pixels.
    Bitmap(Bitmap&& other) noexcept { *this = std::move(other); }
    Bitmap& operator=(Bitmap&& other) noexcept;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return width_ <= 0 || height_ <= 0; }
    bool IsOpaque() const;  // every pixel has alpha 255 (an empty bitmap: false)
    // The writable pixels mark the bitmap changed, so what a draw kept from its
    // old pixels is dropped. Write through the pointer before this bitmap is next
    // drawn from; after that, take the pointer anew.
    uint32_t* Pixels() {
        Changed();
        return pixels_.data();
    }
    const uint32_t* Pixels() const { return pixels_.data(); }
    uint32_t GetPixel(int x, int y) const;  // 0 outside
    void SetPixel(int x, int y, uint32_t argb);  // ignored outside

    // Replace every pixel / the pixels of a rectangle (clipped; non-positive size: nothing).
    void Fill(uint32_t argb);
    void FillRect(const Rect& r, uint32_t argb);

    // Copy a rectangle of `src` to (dx, dy): source-over when mergeAlpha, replace otherwise.
    void CopyPixels(const Bitmap& src, const Rect& srcRect, int dx, int dy, bool mergeAlpha);

    // Draw `src` through a transform, colour transform and blend, optionally
    // clipped to `clip` (in this bitmap's pixels), nearest or bilinear sampling.
    void Draw(const Bitmap& src, const Matrix& m, const ColorTransform& ct = {},
              Blend blend = Blend::Normal, const Rect* clip = nullptr, bool smoothing = false);

private:
    // Premultiplied pixels for additive draws, made once a bitmap is drawn
    // additively a second time unchanged (one rewritten before every draw never
    // pays for it) and dropped by any change. A copied bitmap starts without.
    // Being made on a draw, it is why one bitmap is not drawn from by two
    // threads at once.
    struct PremultipliedCopy {
        std::vector<uint32_t> pixels;
        uint64_t version = 0;  // of the owner's pixels that `draws` and `pixels` belong to
        int draws = 0;
        bool made = false;
        PremultipliedCopy() = default;
        PremultipliedCopy(const PremultipliedCopy&) {}
        PremultipliedCopy& operator=(const PremultipliedCopy&) { return *this = PremultipliedCopy(); }
        PremultipliedCopy(PremultipliedCopy&&) = default;
        PremultipliedCopy& operator=(PremultipliedCopy&&) = default;
    };

    void Changed() { ++version_; }
    // The premultiplied pixels, or null while they are not worth making.
    const uint32_t* PremultipliedForAdd() const;

    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
    uint64_t version_ = 0;  // bumped by every operation that may change a pixel
    mutable PremultipliedCopy premultiplied_;
};

// Composite one straight-alpha source pixel over a straight-alpha destination.
uint32_t BlendPixel(uint32_t dst, uint32_t src, Blend blend);

// The row code the blits run on. Every path gives the same pixels. Simd is the
// vector code (SSE2 on x86-64, WebAssembly SIMD on the web); Wide adds 256-bit
// rows for additive blits on x86-64 processors with AVX2, and is the default
// where the processor has it (else Simd, where it is built).
enum class BlitPath { Portable, Simd, Wide };
bool SimdBuilt();
BlitPath CurrentBlitPath();
void SetBlitPath(BlitPath path);  // a path the build or processor lacks: the best one below it

}  // namespace pf
