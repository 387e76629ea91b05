#pragma once
// Words in pictures, drawn with the game's own font (stb_truetype), so the
// labels in clips and images match the text the game writes itself.
#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"

namespace gen {

struct TextStyle {
    double size = 20;          // pixel height of the em
    uint32_t color = 0xFFFFFFFF;
    uint32_t outline = 0;      // 0: none
    double outlineWidth = 0;   // in pixels
    double stretchX = 1;       // horizontal scale of the glyphs
    bool bold = false;         // strokes thickened by drawing twice, one pixel apart
};

class TextRaster {
public:
    explicit TextRaster(std::vector<uint8_t> ttf);
    bool Ok() const { return ok_; }
    const std::vector<uint8_t>& Bytes() const { return ttf_; }

    // Width of UTF-8 text at a style.
    double Width(const std::string& utf8, const TextStyle& s) const;
    // Distance from the top of the em box to the baseline.
    double Ascent(const TextStyle& s) const;
    // Draws with the em box's top-left at (x, y) in pixels; throws when a character has no glyph.
    void Draw(Canvas& c, const std::string& utf8, double x, double y, const TextStyle& s) const;
    // Centred on (cx, cy): the middle of the em box.
    void DrawCentred(Canvas& c, const std::string& utf8, double cx, double cy, const TextStyle& s) const;
    // Whether the font has a glyph for the code point.
    bool HasGlyph(uint32_t codepoint) const;

    static std::vector<uint32_t> Decode(const std::string& utf8);

private:
    void DrawPlain(Canvas& c, const std::vector<uint32_t>& text, double x, double y, const TextStyle& s,
                   uint32_t color) const;
    std::vector<uint8_t> ttf_;
    std::vector<uint8_t> info_;  // stbtt_fontinfo, kept opaque here
    bool ok_ = false;
};

}  // namespace gen
