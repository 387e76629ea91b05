#include "platform/Bitmap.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <optional>

#if defined(__SSE2__) && !defined(LUMORA_NO_SIMD)
#include <emmintrin.h>
#define LUMORA_BLIT_SIMD 1
#else
#define LUMORA_BLIT_SIMD 0
#endif
// 256-bit rows, chosen at run time: only native x86-64 builds with GCC or Clang.
#if LUMORA_BLIT_SIMD && defined(__x86_64__) && !defined(__EMSCRIPTEN__) && defined(__GNUC__)
#include <immintrin.h>
#define LUMORA_BLIT_WIDE 1
#else
#define LUMORA_BLIT_WIDE 0
#endif

// Scratch state is per thread where a build has threads. The page has one, and
// WebAssembly's thread-local storage needs the atomics it is built without.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define LUMORA_SCRATCH static
#else
#define LUMORA_SCRATCH thread_local
#endif

namespace pf {

namespace {

bool HasWide() {
#if LUMORA_BLIT_WIDE
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

BlitPath BestPath() { return HasWide() ? BlitPath::Wide : LUMORA_BLIT_SIMD ? BlitPath::Simd : BlitPath::Portable; }

BlitPath g_path = BestPath();

// Nearest-integer x / 255 for x >= 0 (255 is odd, so there are no ties).
inline uint32_t Div255(uint32_t x) { return (x + 127) / 255; }

inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Each channel times alpha / 255, rounded as the blends round it; alpha kept.
inline uint32_t Premultiply(uint32_t p) {
    uint32_t a = p >> 24;
    return Pack(a, Div255(((p >> 16) & 255) * a), Div255(((p >> 8) & 255) * a), Div255((p & 255) * a));
}

inline uint8_t ClampRound(double v) {
    if (!(v > 0)) return 0;  // also NaN
    if (v >= 255) return 255;
    return static_cast<uint8_t>(std::floor(v + 0.5));
}

// One straight channel of the result, given the exact result alpha times 255 (`A`).
template <Blend B>
inline uint32_t Channel(uint32_t s, uint32_t d, uint32_t sa, uint32_t da, uint32_t A) {
    if constexpr (B == Blend::Normal) {
        return (s * sa * 255 + d * da * (255 - sa) + A / 2) / A;
    } else if constexpr (B == Blend::Add) {
        return std::min<uint32_t>(255, ((d * da + s * sa) * 255 + A / 2) / A);
    } else {
        int c = (static_cast<int>(d * da) - static_cast<int>(s * sa)) * 255;
        return c <= 0 ? 0 : (static_cast<uint32_t>(c) + A / 2) / A;
    }
}

template <Blend B>
inline uint32_t BlendT(uint32_t dst, uint32_t src) {
    uint32_t sa = src >> 24;
    if (sa == 0) return dst;
    if constexpr (B == Blend::Normal)
        if (sa == 255) return src;
    uint32_t da = dst >> 24;
    uint32_t sr = (src >> 16) & 255, sg = (src >> 8) & 255, sb = src & 255;
    uint32_t dr = (dst >> 16) & 255, dg = (dst >> 8) & 255, db = dst & 255;
    if (da == 255) {  // the common case: the same formulas with A = 255 * 255
        if constexpr (B == Blend::Normal) {
            uint32_t ia = 255 - sa;
            return Pack(255, Div255(sr * sa + dr * ia), Div255(sg * sa + dg * ia), Div255(sb * sa + db * ia));
        } else if constexpr (B == Blend::Add) {
            return Pack(255, std::min<uint32_t>(255, dr + Div255(sr * sa)),
                        std::min<uint32_t>(255, dg + Div255(sg * sa)),
                        std::min<uint32_t>(255, db + Div255(sb * sa)));
        } else {
            auto sub = [sa](uint32_t d, uint32_t s) {
                uint32_t k = Div255(s * sa);
                return d > k ? d - k : 0;
            };
            return Pack(255, sub(dr, sr), sub(dg, sg), sub(db, sb));
        }
    }
    uint32_t A = sa * 255 + da * (255 - sa);  // result alpha, times 255, exact
    return Pack(Div255(A), Channel<B>(sr, dr, sa, da, A), Channel<B>(sg, dg, sa, da, A),
                Channel<B>(sb, db, sa, da, A));
}

// The colour transform as four 256-entry tables (exact, and cheap per pixel).
struct ColorLut {
    uint8_t a[256], r[256], g[256], b[256];
    explicit ColorLut(const ColorTransform& ct) {
        for (int i = 0; i < 256; ++i) {
            a[i] = ClampRound(i * ct.aMul + ct.aOff);
            r[i] = ClampRound(i * ct.rMul + ct.rOff);
            g[i] = ClampRound(i * ct.gMul + ct.gOff);
            b[i] = ClampRound(i * ct.bMul + ct.bOff);
        }
    }
    uint32_t operator()(uint32_t p) const {
        return Pack(a[p >> 24], r[(p >> 16) & 255], g[(p >> 8) & 255], b[p & 255]);
    }
};

// Which source pixels each covered destination pixel of one axis reads.
// Nearest uses i0; bilinear mixes i0 and i1 with weight w1 / 256 on i1.
struct Axis {
    int first = 0;  // first covered destination pixel
    std::vector<int> i0, i1;
    std::vector<uint16_t> w1;
    int Count() const { return static_cast<int>(i0.size()); }
};

bool IsWhole(double v) { return v == std::floor(v) && std::fabs(v) < 1e9; }

// Destination pixel p is covered when its centre p + 0.5 maps to u in [0, len).
void MapAxis(double s, double t, int len, int areaStart, int areaLen, bool smooth, Axis& ax) {
    ax.i0.clear();
    ax.i1.clear();
    ax.w1.clear();
    double e0 = t, e1 = t + s * len;
    if (e0 > e1) std::swap(e0, e1);
    double lo = std::max<double>(areaStart, std::floor(e0 - 0.5) - 1);
    double hi = std::min<double>(areaStart + areaLen, std::ceil(e1 - 0.5) + 1);
    if (lo >= hi) return;
    if (!smooth && (s == 1 || s == -1) && IsWhole(t)) {
        // Unscaled (a mirror, mostly) at a whole place: pixel p reads t - p - 1
        // mirrored, p - t otherwise, over the pixels that lie on the source.
        int first = std::max(int(lo), s > 0 ? int(t) : int(t) - len);
        int end = std::min(int(hi), s > 0 ? int(t) + len : int(t));
        if (first >= end) return;
        ax.first = first;
        ax.i0.resize(size_t(end - first));
        for (int p = first; p < end; ++p) ax.i0[size_t(p - first)] = s > 0 ? p - int(t) : int(t) - 1 - p;
        return;
    }
    // Dividing by a power of two is multiplying by its inverse, exactly, and much quicker.
    int exponent = 0;
    bool powerOfTwo = std::fabs(std::frexp(s, &exponent)) == 0.5 && std::abs(exponent) < 60;
    double inverse = 1 / s;
    for (int p = static_cast<int>(lo); p < static_cast<int>(hi); ++p) {
        double u = powerOfTwo ? (p + 0.5 - t) * inverse : (p + 0.5 - t) / s;
        if (!(u >= 0 && u < len)) {
            if (!ax.i0.empty()) break;  // the mapping is monotonic: the span has ended
            continue;
        }
        if (ax.i0.empty()) ax.first = p;
        if (!smooth) {
            ax.i0.push_back(std::min(len - 1, static_cast<int>(u)));
            continue;
        }
        // Bilinear between pixel centres: u - 0.5 in source pixel units.
        double c = u - 0.5, f = std::floor(c);
        int w = static_cast<int>(std::lround((c - f) * 256));
        int k = static_cast<int>(f);
        if (w == 256) ++k, w = 0;
        ax.i0.push_back(std::clamp(k, 0, len - 1));
        ax.i1.push_back(std::clamp(k + 1, 0, len - 1));
        ax.w1.push_back(static_cast<uint16_t>(w));
    }
}

// Bilinear mix of four straight pixels on premultiplied values; weights sum to 65536.
inline uint32_t Mix4(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t wx, uint32_t wy) {
    const uint64_t w[4] = {uint64_t(256 - wx) * (256 - wy), uint64_t(wx) * (256 - wy),
                           uint64_t(256 - wx) * wy, uint64_t(wx) * wy};
    const uint32_t p[4] = {p00, p10, p01, p11};
    uint64_t A = 0, R = 0, G = 0, Bc = 0;
    for (int i = 0; i < 4; ++i) {
        uint64_t wa = w[i] * (p[i] >> 24);
        A += wa;
        R += wa * ((p[i] >> 16) & 255);
        G += wa * ((p[i] >> 8) & 255);
        Bc += wa * (p[i] & 255);
    }
    uint32_t a = static_cast<uint32_t>((A + 32768) >> 16);
    if (a == 0) return 0;
    uint64_t h = A / 2;
    return Pack(a, uint32_t((R + h) / A), uint32_t((G + h) / A), uint32_t((Bc + h) / A));
}

}  // namespace

Rect Rect::Intersect(const Rect& o) const {
    // In 64 bits, so a rectangle reaching past the int range cannot overflow.
    long long x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    long long x1 = std::min<long long>(0LL + x + w, 0LL + o.x + o.w);
    long long y1 = std::min<long long>(0LL + y + h, 0LL + o.y + o.h);
    if (x1 <= x0 || y1 <= y0) return {int(x0), int(y0), 0, 0};
    return {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

Matrix Matrix::Then(const Matrix& outer) const {
    return {outer.sx * sx, outer.sy * sy, outer.sx * tx + outer.tx, outer.sy * ty + outer.ty};
}

bool ColorTransform::IsIdentity() const {
    return rMul == 1 && gMul == 1 && bMul == 1 && aMul == 1 && rOff == 0 && gOff == 0 && bOff == 0 &&
           aOff == 0;
}

ColorTransform ColorTransform::Concat(const ColorTransform& in) const {
    return {rMul * in.rMul,         gMul * in.gMul,         bMul * in.bMul,         aMul * in.aMul,
            rMul * in.rOff + rOff, gMul * in.gOff + gOff, bMul * in.bOff + bOff, aMul * in.aOff + aOff};
}

uint32_t ColorTransform::Apply(uint32_t p) const {
    return Pack(ClampRound((p >> 24) * aMul + aOff), ClampRound(((p >> 16) & 255) * rMul + rOff),
                ClampRound(((p >> 8) & 255) * gMul + gOff), ClampRound((p & 255) * bMul + bOff));
}

bool SimdBuilt() { return LUMORA_BLIT_SIMD; }
BlitPath CurrentBlitPath() { return g_path; }
void SetBlitPath(BlitPath path) { g_path = std::min(path, BestPath()); }

uint32_t BlendPixel(uint32_t dst, uint32_t src, Blend blend) {
    switch (blend) {
        case Blend::Add: return BlendT<Blend::Add>(dst, src);
        case Blend::Subtract: return BlendT<Blend::Subtract>(dst, src);
        default: return BlendT<Blend::Normal>(dst, src);
    }
}

Bitmap::Bitmap(int width, int height, uint32_t fill)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(size_t(width_) * height_, fill) {
    if (width_ == 0 || height_ == 0) width_ = height_ = 0;
    if (IsEmpty()) return;
    KnownOpaque((fill >> 24) == 255);
    known_.colorVersion = version_;
    known_.oneColor = true;
    known_.color = fill;
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this == &other) return *this;
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pixels_ = std::move(other.pixels_);
    other.pixels_.clear();
    version_ = other.version_;
    known_ = other.known_;
    premultiplied_ = std::move(other.premultiplied_);
    other.premultiplied_ = PremultipliedCopy();
    other.Changed();
    return *this;
}

uint32_t Bitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[size_t(y) * width_ + x];
}

void Bitmap::SetPixel(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if ((argb >> 24) == 255) ChangedKeepingOpacity();
    else Changed();
    pixels_[size_t(y) * width_ + x] = argb;
}

void Bitmap::Fill(uint32_t argb) {
    Changed();
    std::fill(pixels_.begin(), pixels_.end(), argb);
    if (IsEmpty()) return;
    KnownOpaque((argb >> 24) == 255);
    known_.colorVersion = version_;
    known_.oneColor = true;
    known_.color = argb;
}

void Bitmap::FillRect(const Rect& r, uint32_t argb) {
    Rect c = r.Intersect({0, 0, width_, height_});
    if (c.Empty()) return;
    if ((argb >> 24) == 255) ChangedKeepingOpacity();
    else Changed();
    for (int y = c.y; y < c.y + c.h; ++y) std::fill_n(pixels_.begin() + long(y) * width_ + c.x, c.w, argb);
}

void Bitmap::CopyPixels(const Bitmap& src, const Rect& srcRect, int dx, int dy, bool mergeAlpha) {
    Rect r = srcRect.Intersect({0, 0, src.width_, src.height_});
    if (r.Empty()) return;
    dx += r.x - srcRect.x;
    dy += r.y - srcRect.y;
    Rect d = Rect{dx, dy, r.w, r.h}.Intersect({0, 0, width_, height_});
    if (d.Empty()) return;
    if (mergeAlpha) {
        Draw(src, Matrix{1, 1, double(dx - r.x), double(dy - r.y)}, {}, Blend::Normal, &d);
        return;
    }
    if (src.known_.opacityVersion == src.version_ && src.known_.opaque) ChangedKeepingOpacity();
    else Changed();
    Bitmap copy;
    const Bitmap* s = &src;
    if (&src == this) s = &(copy = src);  // overlapping rows of one bitmap
    int sx = r.x + (d.x - dx), sy = r.y + (d.y - dy);
    for (int y = 0; y < d.h; ++y)
        std::memcpy(&pixels_[size_t(d.y + y) * width_ + d.x], &s->pixels_[size_t(sy + y) * s->width_ + sx],
                    sizeof(uint32_t) * d.w);
}

namespace {

// ---- Row kernels: d[i] = blend(d[i], s[i]) over a run, on the chosen path.

template <Blend B>
void BlendRowPortable(uint32_t* d, const uint32_t* s, int n) {
    for (int i = 0; i < n; ++i) d[i] = BlendT<B>(d[i], s[i]);
}

bool AllOpaquePortable(const uint32_t* s, int n) {
    uint32_t all = 0xFF000000u;
    for (int i = 0; i < n; ++i) all &= s[i];
    return (all >> 24) == 255;
}

// out[i] = s[(first + i) / 2]: a source row at twice its width.
void DoubleRowPortable(uint32_t* out, const uint32_t* s, int first, int n) {
    for (int i = 0; i < n; ++i) out[i] = s[(first + i) >> 1];
}

#if LUMORA_BLIT_SIMD
// Four pixels at a time. On an opaque destination both blends reduce to byte
// arithmetic with an exact divide by 255; a group with a see-through
// destination pixel takes the portable formulas.
const __m128i kAlpha = _mm_set1_epi32(int(0xFF000000u));

inline int Lanes(__m128i eq) { return _mm_movemask_epi8(eq); }
inline bool AllAlpha(__m128i v, __m128i alpha) { return Lanes(_mm_cmpeq_epi32(_mm_and_si128(v, kAlpha), alpha)) == 0xFFFF; }

// round(t / 255) for 0 <= t <= 255 * 255, in each 16-bit lane: with u = t + 128,
// (u * 257) >> 16 is (u + (u >> 8)) >> 8, the exact rounded quotient.
inline __m128i Div255x8(__m128i t) {
    return _mm_mulhi_epu16(_mm_add_epi16(t, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Each pixel's alpha in all four of its 16-bit lanes.
inline __m128i SpreadAlpha(__m128i px16) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// s * sa + d * (255 - sa) / 255 per channel of two unpacked pixels.
inline __m128i Over16(__m128i s16, __m128i d16) {
    __m128i a = SpreadAlpha(s16);
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, _mm_sub_epi16(_mm_set1_epi16(255), a)));
    return Div255x8(t);
}

// s * sa / 255 per channel of two unpacked pixels.
inline __m128i Weigh16(__m128i s16) { return Div255x8(_mm_mullo_epi16(s16, SpreadAlpha(s16))); }

inline __m128i Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// Four pixels blended onto four opaque destination pixels.
template <Blend B>
inline __m128i OntoOpaque(__m128i sv, __m128i dv) {
    const __m128i zero = _mm_setzero_si128();
    if constexpr (B == Blend::Normal) {
        __m128i lo = Over16(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero));
        __m128i hi = Over16(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero));
        return _mm_or_si128(_mm_packus_epi16(lo, hi), kAlpha);
    } else {
        // Without branches on the source alpha: sa = 0 and 255 come out exact too.
        __m128i k = _mm_packus_epi16(Weigh16(_mm_unpacklo_epi8(sv, zero)), Weigh16(_mm_unpackhi_epi8(sv, zero)));
        return _mm_or_si128(_mm_adds_epu8(dv, k), kAlpha);
    }
}

// Source-over of four pixels onto four with see-through ones among them, by the
// straight-alpha formulas: c = (s*sa*255 + d*da*(255 - sa) + A/2) / A with
// A = sa*255 + da*(255 - sa). Every term is an integer below 2^24, so exact in
// single precision, and the quotient is at least 1/A (> half a unit in the last
// place below 256) from the next integer up: the rounded division truncates to
// the integer quotient. A source alpha of 0 keeps the destination pixel as it is.
inline __m128i OverSeeThrough(__m128i sv, __m128i dv) {
    const __m128i byte = _mm_set1_epi32(255);
    __m128i sa = _mm_srli_epi32(sv, 24), da = _mm_srli_epi32(dv, 24);
    __m128i ws = _mm_sub_epi32(_mm_slli_epi32(sa, 8), sa);                           // sa * 255
    __m128i wd = _mm_madd_epi16(da, _mm_sub_epi32(byte, sa));                        // da * (255 - sa)
    __m128i a = _mm_add_epi32(ws, wd);
    __m128 fa = _mm_cvtepi32_ps(a), fws = _mm_cvtepi32_ps(ws), fwd = _mm_cvtepi32_ps(wd);
    __m128 half = _mm_cvtepi32_ps(_mm_srli_epi32(a, 1));
    auto channel = [&](int shift) {
        __m128 sc = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(sv, shift), byte));
        __m128 dc = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(dv, shift), byte));
        __m128 n = _mm_add_ps(_mm_add_ps(_mm_mul_ps(sc, fws), _mm_mul_ps(dc, fwd)), half);
        return _mm_slli_epi32(_mm_cvttps_epi32(_mm_div_ps(n, fa)), shift);
    };
    __m128i u = _mm_add_epi32(a, _mm_set1_epi32(128));  // round(a / 255), as Div255x8 takes it
    __m128i alpha = _mm_srli_epi32(_mm_add_epi32(u, _mm_srli_epi32(u, 8)), 8);
    __m128i out = _mm_or_si128(_mm_or_si128(_mm_slli_epi32(alpha, 24), channel(16)), _mm_or_si128(channel(8), channel(0)));
    __m128i keep = _mm_cmpeq_epi32(sa, _mm_setzero_si128());
    return _mm_or_si128(_mm_and_si128(keep, dv), _mm_andnot_si128(keep, out));
}

// Onto transparent pixels the source comes through as it is, where it shows at all.
inline __m128i OverTransparent(__m128i sv, __m128i dv) {
    __m128i keep = _mm_cmpeq_epi32(_mm_and_si128(sv, kAlpha), _mm_setzero_si128());
    return _mm_or_si128(_mm_and_si128(keep, dv), _mm_andnot_si128(keep, sv));
}

template <Blend B>
inline void BlendRowSimd(uint32_t* d, const uint32_t* s, int n) {
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    if constexpr (B == Blend::Add) {
        for (; i + 8 <= n; i += 8) {  // eight at a time: one test of the destination for two groups
            __m128i d0 = Load(d + i), d1 = Load(d + i + 4);
            if (!AllAlpha(_mm_and_si128(d0, d1), kAlpha)) {
                BlendRowPortable<B>(d + i, s + i, 8);
                continue;
            }
            Store(d + i, OntoOpaque<B>(Load(s + i), d0));
            Store(d + i + 4, OntoOpaque<B>(Load(s + i + 4), d1));
        }
    }
    for (; i + 4 <= n; i += 4) {
        __m128i sv = Load(s + i);
        if constexpr (B == Blend::Normal) {
            if (AllAlpha(sv, zero)) continue;
            if (AllAlpha(sv, kAlpha)) {  // an opaque run is a copy
                Store(d + i, sv);
                continue;
            }
        }
        __m128i dv = Load(d + i);
        if (!AllAlpha(dv, kAlpha)) {
            if constexpr (B == Blend::Normal) Store(d + i, AllAlpha(dv, zero) ? OverTransparent(sv, dv) : OverSeeThrough(sv, dv));
            else BlendRowPortable<B>(d + i, s + i, 4);
            continue;
        }
        Store(d + i, OntoOpaque<B>(sv, dv));
    }
    BlendRowPortable<B>(d + i, s + i, n - i);
}

// Additive rows from premultiplied pixels `p` (straight `s` beside them, for a
// see-through destination): on an opaque destination the sum is one saturating
// add, and its alpha saturates to 255 by itself.
void AddPremultipliedRowSimd(uint32_t* d, const uint32_t* s, const uint32_t* p, int n) {
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 8 <= n; i += 8) {  // eight at a time: one test of each side for two groups
        __m128i p0 = Load(p + i), p1 = Load(p + i + 4);
        if (AllAlpha(_mm_or_si128(p0, p1), zero)) continue;
        __m128i d0 = Load(d + i), d1 = Load(d + i + 4);
        if (!AllAlpha(_mm_and_si128(d0, d1), kAlpha)) {
            BlendRowPortable<Blend::Add>(d + i, s + i, 8);
            continue;
        }
        Store(d + i, _mm_adds_epu8(d0, p0));
        Store(d + i + 4, _mm_adds_epu8(d1, p1));
    }
    for (; i + 4 <= n; i += 4) {
        __m128i pv = Load(p + i);
        if (AllAlpha(pv, zero)) continue;
        __m128i dv = Load(d + i);
        if (!AllAlpha(dv, kAlpha)) {
            BlendRowPortable<Blend::Add>(d + i, s + i, 4);
            continue;
        }
        Store(d + i, _mm_adds_epu8(dv, pv));
    }
    for (; i < n; ++i) {  // the last one to three, alone
        if ((p[i] >> 24) == 0) continue;
        if ((d[i] >> 24) != 255) {
            d[i] = BlendT<Blend::Add>(d[i], s[i]);
            continue;
        }
        d[i] = uint32_t(_mm_cvtsi128_si32(_mm_adds_epu8(_mm_cvtsi32_si128(int(d[i])), _mm_cvtsi32_si128(int(p[i])))));
    }
}

bool AllOpaqueSimd(const uint32_t* s, int n) {
    __m128i all = kAlpha;
    int i = 0;
    for (; i + 4 <= n; i += 4) all = _mm_and_si128(all, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
    return AllAlpha(all, kAlpha) && AllOpaquePortable(s + i, n - i);
}

void DoubleRowSimd(uint32_t* out, const uint32_t* s, int first, int n) {
    int i = 0;
    if (first & 1) {  // start on the right half of a source pixel
        out[0] = s[first >> 1];
        i = 1;
    }
    for (; i + 8 <= n; i += 8) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + ((first + i) >> 1)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi32(v, v));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), _mm_unpackhi_epi32(v, v));
    }
    DoubleRowPortable(out + i, s, first + i, n - i);
}

#if LUMORA_BLIT_WIDE
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"  // 256-bit values pass between these functions only
// round(c * a / 255) per channel of four unpacked pixels, each pixel's alpha
// (its 16-bit lane 3) spread into all four of its lanes first.
__attribute__((target("avx2"))) inline __m256i Weigh16Wide(__m256i px16) {
    const __m256i spread = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15,  //
                                            6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    __m256i t = _mm256_mullo_epi16(px16, _mm256_shuffle_epi8(px16, spread));
    return _mm256_mulhi_epu16(_mm256_add_epi16(t, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// What eight source pixels add to an opaque destination: round(c * a / 255)
// per channel, or the pixels themselves where they are premultiplied already.
// (An alpha of 255 makes the sum saturate to 255 in the alpha byte too.)
template <bool Premultiplied>
__attribute__((target("avx2"))) inline __m256i AddendWide(__m256i sv, __m256i alpha) {
    if (Premultiplied || _mm256_testc_si256(sv, alpha)) return sv;  // all opaque: round(c * 255 / 255) is c
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(Weigh16Wide(_mm256_unpacklo_epi8(sv, zero)),
                               Weigh16Wide(_mm256_unpackhi_epi8(sv, zero)));
}

// Additive rows eight pixels at a time, the whole blit in one call (as a call a
// row costs as much as the row). `s` is straight; `from` is what is added: `s`
// itself, or its premultiplied pixels, `sw` apart as well. A group with a
// see-through destination pixel takes the portable formulas on `s`.
template <bool Premultiplied>
__attribute__((target("avx2"))) void AddRowsWide(uint32_t* d, size_t dw, const uint32_t* s, const uint32_t* from,
                                                 size_t sw, int n, int rows) {
    const __m256i alpha = _mm256_set1_epi32(int(0xFF000000u));
    for (int y = 0; y < rows; ++y, d += dw, s += sw, from += sw) {
        int i = 0;
        for (; i + 16 <= n; i += 16) {  // sixteen at a time: one test of the destination for two groups
            __m256i d0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
            __m256i d1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i + 8));
            if (!_mm256_testc_si256(_mm256_and_si256(d0, d1), alpha)) break;  // the groups below take it
            __m256i s0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
            __m256i s1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i + 8));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_adds_epu8(d0, AddendWide<Premultiplied>(s0, alpha)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i + 8),
                                _mm256_adds_epu8(d1, AddendWide<Premultiplied>(s1, alpha)));
        }
        for (; i + 8 <= n; i += 8) {
            __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
            __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
            // On an opaque destination transparent pixels add nothing: no test
            // for them, whose outcome changes along every sprite's rows.
            if (!_mm256_testc_si256(dv, alpha)) {
                if (!_mm256_testz_si256(sv, alpha)) BlendRowPortable<Blend::Add>(d + i, s + i, 8);
                continue;
            }
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                                _mm256_adds_epu8(dv, AddendWide<Premultiplied>(sv, alpha)));
        }
        if (i == n) continue;
        // The last one to seven pixels through a mask; lanes past the row read as 0.
        __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        __m256i sv = _mm256_maskload_epi32(reinterpret_cast<const int*>(from + i), mask);
        if (_mm256_testz_si256(sv, alpha)) continue;
        __m256i dv = _mm256_maskload_epi32(reinterpret_cast<const int*>(d + i), mask);
        if (!_mm256_testc_si256(_mm256_or_si256(dv, _mm256_andnot_si256(mask, alpha)), alpha)) {
            BlendRowPortable<Blend::Add>(d + i, s + i, n - i);
            continue;
        }
        _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), mask,
                               _mm256_adds_epu8(dv, AddendWide<Premultiplied>(sv, alpha)));
    }
}

// s * sa + d * (255 - sa) / 255 per channel of four unpacked pixels a side.
__attribute__((target("avx2"))) inline __m256i Over16Wide(__m256i s16, __m256i d16) {
    const __m256i spread = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15,  //
                                            6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    __m256i a = _mm256_shuffle_epi8(s16, spread);
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(s16, a),
                                 _mm256_mullo_epi16(d16, _mm256_sub_epi16(_mm256_set1_epi16(255), a)));
    return _mm256_mulhi_epu16(_mm256_add_epi16(t, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// Source-over of eight pixels onto eight opaque ones.
__attribute__((target("avx2"))) inline __m256i OverOpaqueWide(__m256i sv, __m256i dv, __m256i alpha) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i lo = Over16Wide(_mm256_unpacklo_epi8(sv, zero), _mm256_unpacklo_epi8(dv, zero));
    __m256i hi = Over16Wide(_mm256_unpackhi_epi8(sv, zero), _mm256_unpackhi_epi8(dv, zero));
    return _mm256_or_si256(_mm256_packus_epi16(lo, hi), alpha);
}

// One straight channel (at `shift`) of OverSeeThroughWide.
__attribute__((target("avx2"))) inline __m256i OverChannelWide(__m256i sv, __m256i dv, __m256 ws, __m256 wd,
                                                               __m256 half, __m256 a, int shift) {
    const __m256i byte = _mm256_set1_epi32(255);
    __m256 sc = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(sv, shift), byte));
    __m256 dc = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(dv, shift), byte));
    __m256 n = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(sc, ws), _mm256_mul_ps(dc, wd)), half);
    return _mm256_slli_epi32(_mm256_cvttps_epi32(_mm256_div_ps(n, a)), shift);
}

// OverSeeThrough, eight pixels at a time.
__attribute__((target("avx2"))) inline __m256i OverSeeThroughWide(__m256i sv, __m256i dv) {
    __m256i sa = _mm256_srli_epi32(sv, 24), da = _mm256_srli_epi32(dv, 24);
    __m256i ws = _mm256_sub_epi32(_mm256_slli_epi32(sa, 8), sa);
    __m256i wd = _mm256_mullo_epi32(da, _mm256_sub_epi32(_mm256_set1_epi32(255), sa));
    __m256i a = _mm256_add_epi32(ws, wd);
    __m256 fa = _mm256_cvtepi32_ps(a), fws = _mm256_cvtepi32_ps(ws), fwd = _mm256_cvtepi32_ps(wd);
    __m256 half = _mm256_cvtepi32_ps(_mm256_srli_epi32(a, 1));
    __m256i u = _mm256_add_epi32(a, _mm256_set1_epi32(128));  // round(a / 255), as Div255x8 takes it
    __m256i alpha = _mm256_srli_epi32(_mm256_add_epi32(u, _mm256_srli_epi32(u, 8)), 8);
    __m256i out = _mm256_or_si256(
        _mm256_or_si256(_mm256_slli_epi32(alpha, 24), OverChannelWide(sv, dv, fws, fwd, half, fa, 16)),
        _mm256_or_si256(OverChannelWide(sv, dv, fws, fwd, half, fa, 8),
                        OverChannelWide(sv, dv, fws, fwd, half, fa, 0)));
    return _mm256_blendv_epi8(out, dv, _mm256_cmpeq_epi32(sa, _mm256_setzero_si256()));
}

// Source-over of eight pixels, `opaqueDst` telling whether every destination pixel is opaque.
// Onto transparent pixels the source comes through as it is, where it shows at all.
__attribute__((target("avx2"))) inline __m256i OverWide(__m256i sv, __m256i dv, __m256i opaqueDst, __m256i alpha) {
    if (_mm256_testc_si256(opaqueDst, alpha)) return OverOpaqueWide(sv, dv, alpha);
    if (_mm256_testz_si256(dv, alpha))
        return _mm256_blendv_epi8(sv, dv, _mm256_cmpeq_epi32(_mm256_and_si256(sv, alpha), _mm256_setzero_si256()));
    return OverSeeThroughWide(sv, dv);
}

// Source-over rows eight pixels at a time, the whole blit in one call: runs of
// transparent pixels are skipped, opaque ones copied.
__attribute__((target("avx2"))) void OverRowsWide(uint32_t* d, size_t dw, const uint32_t* s, size_t sw, int n,
                                                  int rows) {
    const __m256i alpha = _mm256_set1_epi32(int(0xFF000000u));
    for (int y = 0; y < rows; ++y, d += dw, s += sw) {
        int i = 0;
        for (; i + 8 <= n; i += 8) {
            __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
            if (_mm256_testz_si256(sv, alpha)) continue;
            if (_mm256_testc_si256(sv, alpha)) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), sv);
                continue;
            }
            __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), OverWide(sv, dv, dv, alpha));
        }
        if (i == n) continue;
        __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        __m256i sv = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), mask);
        if (_mm256_testz_si256(sv, alpha)) continue;
        __m256i dv = _mm256_maskload_epi32(reinterpret_cast<const int*>(d + i), mask);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), mask,
                               OverWide(sv, dv, _mm256_or_si256(dv, _mm256_andnot_si256(mask, alpha)), alpha));
    }
}

// out[i] = s[-i], eight at a time.
__attribute__((target("avx2"))) void ReverseRowWide(uint32_t* out, const uint32_t* s, int n) {
    const __m256i backwards = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s - i - 7));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_permutevar8x32_epi32(v, backwards));
    }
    for (; i < n; ++i) out[i] = s[-i];
}
#pragma GCC diagnostic pop
#endif

// out[i] = s[-i]: a row read backwards, for a mirror.
void ReverseRowSimd(uint32_t* out, const uint32_t* s, int n) {
    int i = 0;
    for (; i + 4 <= n; i += 4) Store(out + i, _mm_shuffle_epi32(Load(s - i - 3), _MM_SHUFFLE(0, 1, 2, 3)));
    for (; i < n; ++i) out[i] = s[-i];
}

// One colour blended over rows, four pixels at a time. On an opaque destination
// the colour's share of each channel is a constant: s * sa for source-over
// (with d * (255 - sa) added), round(s * sa / 255) added or taken away otherwise.
template <Blend B>
void BlendColorRowsSimd(uint32_t* d, size_t dw, uint32_t color, int n, int rows) {
    const uint32_t sa = color >> 24;
    const __m128i zero = _mm_setzero_si128();
    const __m128i px16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(color & 0xFFFFFF)), zero);
    const __m128i share = B == Blend::Normal ? _mm_mullo_epi16(px16, _mm_set1_epi16(short(sa)))
                                             : Div255x8(_mm_mullo_epi16(px16, _mm_set1_epi16(short(sa))));
    const __m128i shareBytes = _mm_packus_epi16(share, share);
    const __m128i keep = _mm_set1_epi16(short(255 - sa));
    for (int y = 0; y < rows; ++y, d += dw) {
        int i = 0;
        for (; i + 4 <= n; i += 4) {
            __m128i dv = Load(d + i);
            if (!AllAlpha(dv, kAlpha)) {
                for (int k = i; k < i + 4; ++k) d[k] = BlendT<B>(d[k], color);
                continue;
            }
            __m128i out;
            if constexpr (B == Blend::Normal) {
                __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), keep), share);
                __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), keep), share);
                out = _mm_or_si128(_mm_packus_epi16(Div255x8(lo), Div255x8(hi)), kAlpha);
            } else if constexpr (B == Blend::Add) {
                out = _mm_adds_epu8(dv, shareBytes);
            } else {
                out = _mm_subs_epu8(dv, shareBytes);
            }
            Store(d + i, out);
        }
        for (; i < n; ++i) d[i] = BlendT<B>(d[i], color);
    }
}
#endif

bool UseSimd() {
#if LUMORA_BLIT_SIMD
    return g_path != BlitPath::Portable;
#else
    return false;
#endif
}

// `rows` rows of `n` pixels, `dw` and `sw` pixels apart: one call for a whole blit.
template <Blend B>
void BlendRows(uint32_t* d, size_t dw, const uint32_t* s, size_t sw, int n, int rows) {
#if LUMORA_BLIT_WIDE
    if (g_path == BlitPath::Wide) {
        if constexpr (B == Blend::Add) return AddRowsWide<false>(d, dw, s, s, sw, n, rows);
        if constexpr (B == Blend::Normal) return OverRowsWide(d, dw, s, sw, n, rows);
    }
#endif
#if LUMORA_BLIT_SIMD
    if constexpr (B != Blend::Subtract)
        if (UseSimd()) {
            for (int y = 0; y < rows; ++y) BlendRowSimd<B>(d + y * dw, s + y * sw, n);
            return;
        }
#endif
    for (int y = 0; y < rows; ++y) BlendRowPortable<B>(d + y * dw, s + y * sw, n);
}

// Additive rows with the source's premultiplied pixels `p` beside `s`, where
// the source has them (null: not) and a vector path is chosen.
void AddRows(uint32_t* d, size_t dw, const uint32_t* s, const uint32_t* p, size_t sw, int n, int rows) {
    if (!p || !UseSimd()) return BlendRows<Blend::Add>(d, dw, s, sw, n, rows);
#if LUMORA_BLIT_WIDE
    if (g_path == BlitPath::Wide) return AddRowsWide<true>(d, dw, s, p, sw, n, rows);
#endif
#if LUMORA_BLIT_SIMD
    for (int y = 0; y < rows; ++y) AddPremultipliedRowSimd(d + y * dw, s + y * sw, p + y * sw, n);
#endif
}

template <Blend B>
void BlendRow(uint32_t* d, const uint32_t* s, int n) {
    BlendRows<B>(d, 0, s, 0, n, 1);
}

bool AllOpaque(const uint32_t* s, int n) {
#if LUMORA_BLIT_SIMD
    if (UseSimd()) return AllOpaqueSimd(s, n);
#endif
    return AllOpaquePortable(s, n);
}

void DoubleRow(uint32_t* out, const uint32_t* s, int first, int n) {
#if LUMORA_BLIT_SIMD
    if (UseSimd()) return DoubleRowSimd(out, s, first, n);
#endif
    DoubleRowPortable(out, s, first, n);
}

void ReverseRow(uint32_t* out, const uint32_t* s, int n) {
#if LUMORA_BLIT_WIDE
    if (g_path == BlitPath::Wide) return ReverseRowWide(out, s, n);
#endif
#if LUMORA_BLIT_SIMD
    if (UseSimd()) return ReverseRowSimd(out, s, n);
#endif
    for (int i = 0; i < n; ++i) out[i] = s[-i];
}

// One colour blended over `rows` rows of `n` pixels, `dw` apart.
template <Blend B>
void BlendColorRows(uint32_t* d, size_t dw, uint32_t color, int n, int rows) {
    if ((color >> 24) == 0 || n <= 0) return;
    if (B == Blend::Normal && (color >> 24) == 255) {
        for (int y = 0; y < rows; ++y) std::fill_n(d + y * dw, n, color);
        return;
    }
#if LUMORA_BLIT_SIMD
    if (UseSimd()) return BlendColorRowsSimd<B>(d, dw, color, n, rows);
#endif
    // On an opaque pixel each channel of the result depends on that channel
    // alone: a table of the 256 results per channel, when there are enough pixels.
    if (n * rows < 1024) {
        for (int y = 0; y < rows; ++y)
            for (int i = 0; i < n; ++i) d[y * dw + i] = BlendT<B>(d[y * dw + i], color);
        return;
    }
    uint8_t r[256], g[256], b[256];
    for (uint32_t v = 0; v < 256; ++v) {
        uint32_t p = BlendT<B>(0xFF000000u | v * 0x010101u, color);
        r[v] = uint8_t(p >> 16), g[v] = uint8_t(p >> 8), b[v] = uint8_t(p);
    }
    for (int y = 0; y < rows; ++y)
        for (uint32_t *p = d + y * dw, *end = p + n; p < end; ++p) {
            uint32_t v = *p;
            *p = (v >> 24) == 255 ? Pack(255, r[(v >> 16) & 255], g[(v >> 8) & 255], b[v & 255]) : BlendT<B>(v, color);
        }
}

// A scratch row reused between draws, so a frame of blits allocates nothing.
uint32_t* ScratchRow(int n) {
    LUMORA_SCRATCH std::vector<uint32_t> row;
    if (row.size() < size_t(n)) row.resize(size_t(n));
    return row.data();
}

// Debug builds check that premultiplied pixels `p` still match the source's
// `n` pixels from `at`: a write through a pointer taken before they were made
// would leave them stale.
void CheckPremultiplied([[maybe_unused]] const Bitmap& src, [[maybe_unused]] const uint32_t* p,
                        [[maybe_unused]] size_t at, [[maybe_unused]] int n) {
#ifndef NDEBUG
    for (int i = 0; p && i < n; ++i) assert(p[at + i] == Premultiply(src.Pixels()[at + i]));
#endif
}

// Scale 1, whole-pixel translation: the pattern blits of every frame.
// An additive one reads the source's premultiplied pixels, where `premultiplied`
// gives them.
template <Blend B, class Premultiplied>
void BlitOne(uint32_t* dst, int dw, const Bitmap& src, int ox, int oy, const Rect& area,
             const Premultiplied& premultiplied) {
    Rect r = Rect{ox, oy, src.Width(), src.Height()}.Intersect(area);
    if (r.Empty()) return;
    size_t from = size_t(r.y - oy) * src.Width() + (r.x - ox);
    uint32_t* d = dst + size_t(r.y) * dw + r.x;
    if constexpr (B == Blend::Add) {
        const uint32_t* p = UseSimd() ? premultiplied() : nullptr;
        for (int y = 0; p && y < r.h; ++y) CheckPremultiplied(src, p, from + size_t(y) * src.Width(), r.w);
        return AddRows(d, size_t(dw), src.Pixels() + from, p ? p + from : nullptr, size_t(src.Width()), r.w, r.h);
    }
    BlendRows<B>(d, size_t(dw), src.Pixels() + from, size_t(src.Width()), r.w, r.h);
}

// Scale 2, whole-pixel translation: the half-resolution canvas shown on the
// stage. An opaque source row is written doubled straight into the frame and
// that row copied to the next; any other is doubled once and blended twice.
template <Blend B>
void BlitTwo(uint32_t* dst, int dw, const Bitmap& src, int ox, int oy, const Rect& area) {
    Rect r = Rect{ox, oy, src.Width() * 2, src.Height() * 2}.Intersect(area);
    if (r.Empty()) return;
    uint32_t* row = ScratchRow(r.w);
    int first = r.x - ox, doubledY = -1;
    bool copyUp = false;  // the row above holds this source row's final pixels
    // A source known to be opaque needs no look at each row (the canvas, kept opaque).
    const bool opaque = B == Blend::Normal && src.IsOpaque();
    for (int y = r.y; y < r.y + r.h; ++y) {
        int sy = (y - oy) >> 1;
        uint32_t* d = dst + size_t(y) * dw + r.x;
        if (sy == doubledY && copyUp) {
            std::memcpy(d, d - dw, sizeof(uint32_t) * r.w);
            continue;
        }
        const uint32_t* s = src.Pixels() + size_t(sy) * src.Width();
        if (B == Blend::Normal && sy != doubledY) {
            copyUp = opaque || AllOpaque(s + (first >> 1), ((first + r.w + 1) >> 1) - (first >> 1));
            if (copyUp) {
                DoubleRow(d, s, first, r.w);
                doubledY = sy;
                continue;
            }
        }
        if (sy != doubledY) DoubleRow(row, s, first, r.w);
        doubledY = sy;
        BlendRow<B>(d, row, r.w);
    }
}

// Any other scale or mirror, nearest: each source row is sampled (and coloured)
// once into a scratch row and blended; rows repeated by an upscale reuse it. A
// row read forwards pixel by pixel is used where it lies, one read backwards
// (a mirror) is reversed whole.
template <Blend B>
void DrawNearest(uint32_t* dst, int dw, const Bitmap& src, const Axis& ax, const Axis& ay, const ColorLut* lut) {
    int n = ax.Count();
    uint32_t* row = ScratchRow(n);
    int step = n > 1 ? ax.i0[1] - ax.i0[0] : 1;
    bool run = step == 1 || step == -1;
    for (int i = 2; run && i < n; ++i) run = ax.i0[i] - ax.i0[i - 1] == step;
    const uint32_t* line = row;
    int sampledY = -1;
    bool copyUp = false;
    for (int j = 0; j < ay.Count(); ++j) {
        uint32_t* d = dst + size_t(ay.first + j) * dw + ax.first;
        if (ay.i0[j] == sampledY) {
            if (copyUp) std::memcpy(d, d - dw, sizeof(uint32_t) * n);
            else BlendRow<B>(d, line, n);
            continue;
        }
        sampledY = ay.i0[j];
        const uint32_t* s = src.Pixels() + size_t(sampledY) * src.Width();
        line = row;
        if (run && step == 1 && !lut) line = s + ax.i0[0];
        else if (run && step == -1) ReverseRow(row, s + ax.i0[0], n);
        else if (run) std::copy(s + ax.i0[0], s + ax.i0[0] + n, row);
        else
            for (int i = 0; i < n; ++i) row[i] = s[ax.i0[i]];
        if (lut)
            for (int i = 0; i < n; ++i) row[i] = (*lut)(row[i]);
        // The next row repeats this one: when the result is the source itself, copy it.
        bool repeats = j + 1 < ay.Count() && ay.i0[j + 1] == sampledY;
        copyUp = B == Blend::Normal && repeats && AllOpaque(line, n);
        BlendRow<B>(d, line, n);
    }
}

template <Blend B>
void DrawSmooth(uint32_t* dst, int dw, const Bitmap& src, const Axis& ax, const Axis& ay, const ColorLut* lut) {
    int n = ax.Count();
    uint32_t* row = ScratchRow(n);
    for (int j = 0; j < ay.Count(); ++j) {
        const uint32_t* r0 = src.Pixels() + size_t(ay.i0[j]) * src.Width();
        const uint32_t* r1 = src.Pixels() + size_t(ay.i1[j]) * src.Width();
        uint32_t wy = ay.w1[j];
        for (int i = 0; i < n; ++i) {
            int x0 = ax.i0[i], x1 = ax.i1[i];
            uint32_t p = Mix4(r0[x0], r0[x1], r1[x0], r1[x1], ax.w1[i], wy);
            row[i] = lut ? (*lut)(p) : p;
        }
        BlendRow<B>(dst + size_t(ay.first + j) * dw + ax.first, row, n);
    }
}

template <Blend B, class Premultiplied, class OneColor>
void DrawWith(uint32_t* dst, int dw, const Bitmap& src, const Matrix& m, const ColorTransform& ct,
              const Rect& area, bool smoothing, const Premultiplied& premultiplied, const OneColor& oneColor) {
    bool identity = ct.IsIdentity();
    bool whole = IsWhole(m.tx) && IsWhole(m.ty);
    // At scale 1 and whole pixels, bilinear sampling hits pixel centres exactly.
    if (identity && whole && m.sx == 1 && m.sy == 1)
        return BlitOne<B>(dst, dw, src, int(m.tx), int(m.ty), area, premultiplied);
    if (identity && whole && m.sx == 2 && m.sy == 2 && !smoothing)
        return BlitTwo<B>(dst, dw, src, int(m.tx), int(m.ty), area);
    // There bilinear sampling gives each source pixel back, but a transparent one as 0:
    // the same draw, unless the transform lifts a transparent pixel's alpha (and shows its
    // colour). A modal window's capture of the stage is such a draw, tinted.
    if (smoothing && whole && m.sx == 1 && m.sy == 1 && (ct.Apply(0) >> 24) == 0) smoothing = false;
    // Reused between draws so a frame of blits allocates nothing.
    LUMORA_SCRATCH Axis ax, ay;
    // A bitmap of one colour (an overlay) gives that colour wherever it covers:
    // sampled, coloured and blended once. Bilinear mixing of one colour gives
    // it back, but for a transparent one, which it makes 0.
    uint32_t color = 0;
    bool one = oneColor(color);
    MapAxis(m.sx, m.tx, src.Width(), area.x, area.w, smoothing && !one, ax);
    MapAxis(m.sy, m.ty, src.Height(), area.y, area.h, smoothing && !one, ay);
    if (ax.Count() == 0 || ay.Count() == 0) return;
    if (one) {
        if (smoothing && (color >> 24) == 0) color = 0;
        if (!identity) color = ct.Apply(color);
        return BlendColorRows<B>(dst + size_t(ay.first) * dw + ax.first, size_t(dw), color, ax.Count(), ay.Count());
    }
    // The colour table only when there is a colour transform to tabulate.
    std::optional<ColorLut> lut;
    if (!identity) lut.emplace(ct);
    const ColorLut* table = lut ? &*lut : nullptr;
    if (smoothing) return DrawSmooth<B>(dst, dw, src, ax, ay, table);
    DrawNearest<B>(dst, dw, src, ax, ay, table);
}

}  // namespace

bool Bitmap::IsOpaque() const {
    if (known_.opacityVersion == version_) return known_.opaque;
    bool opaque = !IsEmpty();
    for (int y = 0; opaque && y < height_; ++y) opaque = AllOpaque(pixels_.data() + size_t(y) * width_, width_);
    KnownOpaque(opaque);
    return opaque;
}

void Bitmap::Draw(const Bitmap& src, const Matrix& m, const ColorTransform& ct, Blend blend, const Rect* clip,
                  bool smoothing) {
    if (src.IsEmpty() || IsEmpty()) return;
    if (!std::isfinite(m.sx) || !std::isfinite(m.sy) || !std::isfinite(m.tx) || !std::isfinite(m.ty) ||
        m.sx == 0 || m.sy == 0)
        return;
    Rect area{0, 0, width_, height_};
    if (clip) area = area.Intersect(*clip);
    if (area.Empty()) return;
    ChangedKeepingOpacity();  // every blend onto an opaque pixel leaves it opaque
    Bitmap copy;
    const Bitmap* s = &src;
    if (&src == this) s = &(copy = src);  // drawing a bitmap into itself reads the old pixels
    auto premultiplied = [s] { return s->PremultipliedForAdd(); };
    auto oneColor = [s](uint32_t& argb) { return s->OneColor(argb); };
    uint32_t* dst = pixels_.data();
    switch (blend) {
        case Blend::Add: return DrawWith<Blend::Add>(dst, width_, *s, m, ct, area, smoothing, premultiplied, oneColor);
        case Blend::Subtract:
            return DrawWith<Blend::Subtract>(dst, width_, *s, m, ct, area, smoothing, premultiplied, oneColor);
        default: return DrawWith<Blend::Normal>(dst, width_, *s, m, ct, area, smoothing, premultiplied, oneColor);
    }
}

void Bitmap::BlendRect(const Rect& r, uint32_t argb, Blend blend) {
    Rect c = r.Intersect({0, 0, width_, height_});
    if (c.Empty() || (argb >> 24) == 0) return;
    ChangedKeepingOpacity();
    uint32_t* d = pixels_.data() + size_t(c.y) * width_ + c.x;
    switch (blend) {
        case Blend::Add: return BlendColorRows<Blend::Add>(d, size_t(width_), argb, c.w, c.h);
        case Blend::Subtract: return BlendColorRows<Blend::Subtract>(d, size_t(width_), argb, c.w, c.h);
        default: return BlendColorRows<Blend::Normal>(d, size_t(width_), argb, c.w, c.h);
    }
}

bool Bitmap::OneColor(uint32_t& argb) const {
    if (known_.colorVersion != version_) {
        known_.colorVersion = version_;
        known_.oneColor = !IsEmpty() &&
                          std::all_of(pixels_.begin(), pixels_.end(), [first = pixels_[0]](uint32_t p) { return p == first; });
        known_.color = known_.oneColor ? pixels_[0] : 0;
    }
    argb = known_.color;
    return known_.oneColor;
}

const uint32_t* Bitmap::PremultipliedForAdd() const {
    PremultipliedCopy& c = premultiplied_;
    if (c.version != version_) c = PremultipliedCopy(), c.version = version_;
    if (!c.made) {
        if (++c.draws < 2) return nullptr;
        c.pixels.resize(pixels_.size());
        for (size_t i = 0; i < pixels_.size(); ++i) c.pixels[i] = Premultiply(pixels_[i]);
        c.made = true;
    }
    return c.pixels.data();
}

}  // namespace pf
