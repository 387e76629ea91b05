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
#include <algorithm>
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

// The smallest box holding every box added to it, by its edges: whole pixels for ink,
// fractions for the display tree's content. The first box is taken as it is, so a node
// of no size still places the bounds; none added leaves all four edges 0.
template <class T>
struct Bounds {
    bool any = false;
    T left{}, top{}, right{}, bottom{};
    void Add(T l, T t, T r, T b) {
        if (!any) {
            left = l, top = t, right = r, bottom = b;
            any = true;
            return;
        }
        left = std::min(left, l), top = std::min(top, t);
        right = std::max(right, r), bottom = std::max(bottom, b);
    }
    Rect ToRect() const { return {int(left), int(top), int(right - left), int(bottom - top)}; }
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
    // Every pixel has alpha 255 (an empty bitmap: false). Kept from the last
    // look while the pixels are unchanged, and through the changes that cannot
    // make an opaque bitmap see-through (a fill with an opaque colour, a draw onto it).
    bool IsOpaque() const;
    // The writable pixels mark the bitmap changed, so what a draw kept from its
    // old pixels is dropped. Write through the pointer before this bitmap is next
    // drawn from; after that, take the pointer anew.
    uint32_t* Pixels() {
        Changed();
        return pixels_.data();
    }
    // The same, for writes that only blend over the old pixels or put opaque ones
    // in their place: an opaque bitmap stays known to be opaque.
    uint32_t* PixelsForBlending() {
        ChangedKeepingOpacity();
        return pixels_.data();
    }
    const uint32_t* Pixels() const { return pixels_.data(); }
    uint32_t GetPixel(int x, int y) const;  // 0 outside
    void SetPixel(int x, int y, uint32_t argb);  // ignored outside

    // Replace every pixel / the pixels of a rectangle (clipped; non-positive size: nothing).
    void Fill(uint32_t argb);
    void FillRect(const Rect& r, uint32_t argb);

    // Blend one colour over the pixels of a rectangle (clipped), as a draw of a
    // bitmap of that colour covering it would.
    void BlendRect(const Rect& r, uint32_t argb, Blend blend = Blend::Normal);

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

    // What is known of the pixels without reading them, for the version of the
    // pixels it was found for (copied and moved with them).
    struct Known {
        uint64_t opacityVersion = ~uint64_t(0);
        bool opaque = false;
        uint64_t colorVersion = ~uint64_t(0);
        bool oneColor = false;  // every pixel is `color`
        uint32_t color = 0;
    };

    void Changed() { ++version_; }
    void ChangedKeepingOpacity() {
        bool opaque = known_.opacityVersion == version_ && known_.opaque;
        ++version_;
        if (opaque) known_.opacityVersion = version_;
    }
    void KnownOpaque(bool opaque) const {
        known_.opacityVersion = version_;
        known_.opaque = opaque;
    }
    // True, with the colour, when every pixel has the same value.
    bool OneColor(uint32_t& argb) const;
    // The premultiplied pixels, or null while they are not worth making.
    const uint32_t* PremultipliedForAdd() const;

    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
    uint64_t version_ = 0;  // bumped by every operation that may change a pixel
    mutable PremultipliedCopy premultiplied_;
    mutable Known known_;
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
