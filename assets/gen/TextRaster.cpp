/*
 * Turns UTF-8 text into pixels on a Canvas with a TrueType font. The constructor parses the font
 * once; after a failed parse the measuring methods return 0 and drawing does nothing. Draw decodes
 * the string, checks each code point for a glyph, then lays down outline copies and the fill
 * through DrawPlain. Width and DrawPlain both step by unkerned advances, so measured and drawn
 * text agree.
 */
#include "TextRaster.h"

#include <cmath>
#include <stdexcept>

#include <stb_truetype.h>

namespace gen {

namespace {

const stbtt_fontinfo* Info(const std::vector<uint8_t>& storage) {
    return reinterpret_cast<const stbtt_fontinfo*>(storage.data());
}

}  // namespace

// stb_truetype keeps a pointer to the font bytes inside info_, so ttf_ must stay unchanged for as
// long as info_ is used.
TextRaster::TextRaster(std::vector<uint8_t> ttf) : ttf_(std::move(ttf)), info_(sizeof(stbtt_fontinfo)) {
    auto* info = reinterpret_cast<stbtt_fontinfo*>(info_.data());
    int offset = ttf_.empty() ? -1 : stbtt_GetFontOffsetForIndex(ttf_.data(), 0);
    ok_ = offset >= 0 && stbtt_InitFont(info, ttf_.data(), offset) != 0;
}

std::vector<uint32_t> TextRaster::Decode(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9. The size
        // test stops a sequence cut off by the end of the string.
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = cp << 6 | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Glyph index 0 is the font's "missing" glyph, so it counts as absent.
bool TextRaster::HasGlyph(uint32_t cp) const { return ok_ && stbtt_FindGlyphIndex(Info(info_), int(cp)) != 0; }

double TextRaster::Ascent(const TextStyle& s) const {
    if (!ok_) return 0;
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(Info(info_), &ascent, &descent, &gap);
    double scale = stbtt_ScaleForMappingEmToPixels(Info(info_), float(s.size));
    // The em box is centred on the font's ascent-descent span.
    double span = (ascent - descent) * scale;
    // With size 20, ascent 1000, descent -300 and 1000 units per em, the span is 26 and the
    // baseline lies 20 - 3 = 17 pixels down.
    return ascent * scale - (span - s.size) / 2;
}

double TextRaster::Width(const std::string& utf8, const TextStyle& s) const {
    if (!ok_) return 0;
    double scale = stbtt_ScaleForMappingEmToPixels(Info(info_), float(s.size)) * s.stretchX;
    double w = 0;
    for (uint32_t cp : Decode(utf8)) {
        int advance, lsb;
        stbtt_GetCodepointHMetrics(Info(info_), int(cp), &advance, &lsb);
        w += advance * scale;
    }
    // The second bold pass shifts the whole text by one pixel, so it widens the text once, not
    // once per glyph. The outline is not counted.
    return w + (s.bold ? 1 : 0);
}

void TextRaster::DrawPlain(Canvas& c, const std::vector<uint32_t>& text, double x, double y, const TextStyle& s,
                           uint32_t color) const {
    const stbtt_fontinfo* info = Info(info_);
    float scaleY = stbtt_ScaleForMappingEmToPixels(info, float(s.size));
    float scaleX = float(scaleY * s.stretchX);
    double baseline = y + Ascent(s);
    double pen = x;
    for (uint32_t cp : text) {
        int advance, lsb;
        stbtt_GetCodepointHMetrics(info, int(cp), &advance, &lsb);
        // The whole part places the bitmap and the fraction goes into rasterising: a pen at 10.25
        // draws at column 10 with shift 0.25. The pen itself stays unrounded, so spacing errors
        // don't pile up.
        double gx = std::floor(pen), gy = std::floor(baseline);
        float shiftX = float(pen - gx), shiftY = float(baseline - gy);
        int w, h, xoff, yoff;
        unsigned char* bmp =
            stbtt_GetCodepointBitmapSubpixel(info, scaleX, scaleY, shiftX, shiftY, int(cp), &w, &h, &xoff, &yoff);
        // A blank glyph such as a space yields no bitmap, but the pen still advances.
        if (bmp) {
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i)
                    if (unsigned char a = bmp[j * w + i])
                        c.Blend(int(gx) + xoff + i, int(gy) + yoff + j, color, a / 255.0);
            stbtt_FreeBitmap(bmp, nullptr);
        }
        pen += advance * scaleX;
    }
}

void TextRaster::Draw(Canvas& c, const std::string& utf8, double x, double y, const TextStyle& s) const {
    if (!ok_) return;
    std::vector<uint32_t> text = Decode(utf8);
    // A word the font cannot show would ship as boxes: stop the build instead.
    for (uint32_t cp : text)
        if (!HasGlyph(cp)) throw std::runtime_error("the font has no glyph for U+" + std::to_string(cp) + " in \"" + utf8 + "\"");
    int passes = s.bold ? 2 : 1;
    // Copies set evenly around a circle form the outline, with more of them for a wide one to
    // close the gaps. They come first so that the fill covers their middle.
    if (s.outline && s.outlineWidth > 0) {
        int steps = s.outlineWidth > 1.5 ? 16 : 8;
        for (int k = 0; k < steps; ++k) {
            double a = k * 6.283185307179586 / steps;
            for (int p = 0; p < passes; ++p)
                DrawPlain(c, text, x + p + std::cos(a) * s.outlineWidth, y + std::sin(a) * s.outlineWidth, s, s.outline);
        }
    }
    for (int p = 0; p < passes; ++p) DrawPlain(c, text, x + p, y, s, s.color);
}

void TextRaster::DrawCentred(Canvas& c, const std::string& utf8, double cx, double cy, const TextStyle& s) const {
    // Rounding puts the origin on whole pixels: cx 100 and width 31 give 84.5, drawn from 85.
    Draw(c, utf8, std::round(cx - Width(utf8, s) / 2), std::round(cy - s.size / 2), s);
}

}  // namespace gen
