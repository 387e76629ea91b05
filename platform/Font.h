#pragma once
// The embedded font, rasterised with stb_truetype; glyphs cached per size.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace pf {

class Font {
public:
    // Takes a copy of a TrueType file's bytes; null when they do not parse.
    static std::unique_ptr<Font> FromTtf(const std::vector<uint8_t>& ttf);
    ~Font();

    // Horizontal advance of one UTF-16 unit (surrogates count as one glyph) at a pixel size.
    double Advance(char16_t c, int size) const;
    double TextWidth(const std::u16string& text, int size) const;
    double Ascent(int size) const;
    double LineHeight(int size) const;  // ascent + descent + line gap
    // Draw the text with its top-left at (x, y); `bold` thickens strokes by one pixel.
    void DrawText(Bitmap& target, const std::u16string& text, double x, double y, int size,
                  uint32_t argb, bool bold, const Matrix& m, const Rect* clip) const;

private:
    Font() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pf
