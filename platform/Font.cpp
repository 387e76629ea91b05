/*
 * Turns a parsed TrueType face into cached glyph bitmaps and sets lines of text from them. FromTtf
 * and InPlace differ only in who keeps the bytes; both end in Make, which reads the metrics or
 * gives null. Measuring and drawing both fetch glyphs through GetGlyph, which rasterises one on
 * first use. DrawText and InkBounds share Layout, so the measured box matches the glyph positions
 * drawn by an identity matrix. The name registry at the end is shared by the whole program and is
 * asked before the asset pack.
 */
#include "platform/Font.h"

#include <stb_truetype.h>

#include <cmath>
#include <map>
#include <unordered_map>

#include "platform/Platform.h"

namespace pf {

// A rasterised glyph: white with the coverage as alpha, so one colour transform
// gives it any colour and opacity.
struct Font::Glyph {
    Bitmap image;
    int x0 = 0, y0 = 0;  // top-left of the image relative to the pen on the baseline
    double advance = 0;
};

struct Font::Impl {
    // `info` keeps a pointer into the font bytes, so this copy must stay unchanged for as long as
    // the Impl lives.
    std::vector<uint8_t> owned;  // a copy of the file, or empty when read in place
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
    double unitsPerEm = 1000;
    // Mutable because const measuring and drawing calls fill it. References to unordered_map
    // elements survive a rehash, so GetGlyph can hand them out.
    mutable std::unordered_map<uint64_t, Glyph> glyphs;  // key: size, bold, code point
    // In double, so whole-unit advances add up to exact pixel widths.
    double Scale(int size) const { return size / unitsPerEm; }
};

namespace {

// Next code point of UTF-16 text; a lone surrogate stands for itself (no glyph has it).
char32_t NextCodePoint(const std::u16string& s, size_t& i) {
    // The caller guarantees i < s.size(). The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
    // 0x1F600 and moves i by two.
    char32_t c = s[i++];
    if (c >= 0xD800 && c < 0xDC00 && i < s.size() && s[i] >= 0xDC00 && s[i] < 0xE000)
        c = 0x10000 + ((c - 0xD800) << 10) + (s[i++] - 0xDC00);
    return c;
}

std::map<std::string, const Font*>& Registry() {
    static std::map<std::string, const Font*> fonts;
    return fonts;
}

}  // namespace

std::unique_ptr<Font> Font::FromTtf(const std::vector<uint8_t>& ttf) {
    if (ttf.size() < 12) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->owned = ttf;
    // Taken before the call, since the move in the argument list could empty `impl` first. The
    // bytes themselves stay put when the pointer moves.
    const uint8_t* data = impl->owned.data();
    return Make(std::move(impl), data);
}

std::unique_ptr<Font> Font::InPlace(const uint8_t* data, size_t size) {
    if (!data || size < 12) return nullptr;
    return Make(std::make_unique<Impl>(), data);
}

std::unique_ptr<Font> Font::Make(std::unique_ptr<Impl> impl, const uint8_t* data) {
    std::unique_ptr<Font> f(new Font);
    f->impl_ = std::move(impl);
    Impl& im = *f->impl_;
    int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&im.info, data, offset)) return nullptr;
    stbtt_GetFontVMetrics(&im.info, &im.ascent, &im.descent, &im.lineGap);
    // The library gives the reciprocal as a float; rounding restores the whole number, so 0.001
    // becomes exactly 1000.
    im.unitsPerEm = std::round(1.0 / stbtt_ScaleForMappingEmToPixels(&im.info, 1));
    // Written as a negation so that NaN is refused too.
    if (!(im.unitsPerEm >= 16)) return nullptr;
    return f;
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

const Font::Glyph& Font::GetGlyph(char32_t cp, int size, bool bold) const {
    // Code points end at 0x10FFFF, well below bit 31, so size, weight and character cannot overlap
    // in the key.
    uint64_t key = (uint64_t(uint32_t(size)) << 32) | (uint64_t(bold) << 31) | cp;
    auto it = impl_->glyphs.find(key);
    if (it != impl_->glyphs.end()) return it->second;
    Glyph g;
    const stbtt_fontinfo* info = &impl_->info;
    double scale = impl_->Scale(size);
    int index = stbtt_FindGlyphIndex(info, int(cp));
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(info, index, &adv, &lsb);
    // Set before the box is looked at: a space has no pixels but still moves the pen, and is
    // cached with an empty image.
    g.advance = adv * scale;
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(info, index, float(scale), float(scale), &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;
    if (w > 0 && h > 0) {
        std::vector<uint8_t> cov(size_t(w) * h);
        stbtt_MakeGlyphBitmap(info, cov.data(), w, h, w, float(scale), float(scale), index);
        g.image = Bitmap(w + (bold ? 1 : 0), h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < g.image.Width(); ++x) {
                uint32_t a = x < w ? cov[size_t(y) * w + x] : 0;
                // Bold takes the larger of a pixel and its left neighbour, so coverage 0, 200, 50
                // becomes 0, 200, 200, 50 in the widened image.
                if (bold && x > 0) a = std::max<uint32_t>(a, cov[size_t(y) * w + x - 1]);
                g.image.SetPixel(x, y, (a << 24) | 0xFFFFFF);
            }
        g.x0 = x0;
        g.y0 = y0;
    }
    return impl_->glyphs.emplace(key, std::move(g)).first->second;
}

double Font::Advance(char16_t c, int size) const { return GetGlyph(c, size, false).advance; }

double Font::TextWidth(const std::u16string& text, int size) const {
    double w = 0;
    for (size_t i = 0; i < text.size();) w += GetGlyph(NextCodePoint(text, i), size, false).advance;
    return w;
}

double Font::Ascent(int size) const { return impl_->ascent * impl_->Scale(size); }

double Font::LineHeight(int size) const {
    // The descent is normally negative, so subtracting it adds the depth below the baseline.
    return (impl_->ascent - impl_->descent + impl_->lineGap) * impl_->Scale(size);
}

// Calls fn(glyph, left, top) for each glyph with its image's whole-pixel position.
template <class Fn>
void Font::Layout(const std::u16string& text, double x, double y, int size, bool bold, Fn&& fn) const {
    int baseline = int(std::floor(y + Ascent(size) + 0.5));
    double pen = x;
    for (size_t i = 0; i < text.size();) {
        // The pen keeps its fraction and only each glyph's position is rounded, so errors do not
        // add up: advances of 7.5 from 0 place glyphs at 0, 8 and 15.
        const Glyph& g = GetGlyph(NextCodePoint(text, i), size, bold);
        if (!g.image.IsEmpty()) fn(g, int(std::floor(pen + 0.5)) + g.x0, baseline + g.y0);
        pen += g.advance;
    }
}

void Font::DrawText(Bitmap& target, const std::u16string& text, double x, double y, int size, uint32_t argb,
                    bool bold, const Matrix& m, const Rect* clip) const {
    ColorTransform tint;
    // The glyph's white is multiplied away and the offsets supply the colour, while coverage is
    // scaled by the text's alpha.
    tint.rMul = tint.gMul = tint.bMul = 0;
    tint.rOff = (argb >> 16) & 255;
    tint.gOff = (argb >> 8) & 255;
    tint.bOff = argb & 255;
    tint.aMul = (argb >> 24) / 255.0;
    bool scaled = m.sx != 1 || m.sy != 1;
    Layout(text, x, y, size, bold, [&](const Glyph& g, int left, int top) {
        target.Draw(g.image, Matrix{1, 1, double(left), double(top)}.Then(m), tint, Blend::Normal, clip, scaled);
    });
}

Rect Font::InkBounds(const std::u16string& text, double x, double y, int size, bool bold) const {
    Bounds<int> ink;
    Layout(text, x, y, size, bold, [&](const Glyph& g, int left, int top) {
        ink.Add(left, top, left + g.image.Width(), top + g.image.Height());
    });
    return ink.ToRect();
}

// Only the pointer is stored, so the font must outlive its registration. A second font under the
// same name replaces the first.
void RegisterFont(const std::string& name, const Font* font) {
    if (font)
        Registry()[name] = font;
    else
        Registry().erase(name);
}

const Font* FindFont(const std::string& name) {
    auto it = Registry().find(name);
    if (it != Registry().end()) return it->second;
    const Assets* assets = Get().assets ? Get().assets : &Assets::Embedded();
    return assets->GetFont(name);
}

}  // namespace pf
