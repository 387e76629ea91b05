#pragma once
// The embedded font, rasterised with stb_truetype; glyphs cached per size.
//
// Sizes are em sizes in pixels. Each glyph is drawn with its origin snapped to
// the nearest whole pixel of the pen position, so a line drawn at whole
// coordinates puts every glyph on the same pixels every time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace pf {

class Font {
public:
    // Takes a copy of a TrueType file's bytes; null when they do not parse.
    static std::unique_ptr<Font> FromTtf(const std::vector<uint8_t>& ttf);
    // The same over bytes that outlive the font (an entry of the pack): nothing copied.
    static std::unique_ptr<Font> InPlace(const uint8_t* data, size_t size);
    ~Font();

    // Horizontal advance of one UTF-16 unit at a pixel size; in a text a surrogate
    // pair counts as one glyph (TextWidth), and a lone surrogate draws the missing glyph.
    double Advance(char16_t c, int size) const;
    double TextWidth(const std::u16string& text, int size) const;
    double Ascent(int size) const;
    double LineHeight(int size) const;  // ascent + descent + line gap
    // Draw the text with its top-left at (x, y), the baseline at y + Ascent (rounded),
    // through `m` into `target`; `bold` thickens strokes by one pixel to the right
    // and leaves the advances alone (columns of fixed-pitch text stay aligned).
    void DrawText(Bitmap& target, const std::u16string& text, double x, double y, int size,
                  uint32_t argb, bool bold, const Matrix& m, const Rect* clip) const;
    // The pixels DrawText with an identity matrix would touch (empty for no ink).
    Rect InkBounds(const std::u16string& text, double x, double y, int size, bool bold) const;

private:
    Font() = default;
    struct Impl;
    static std::unique_ptr<Font> Make(std::unique_ptr<Impl> impl, const uint8_t* data);
    struct Glyph;
    const Glyph& GetGlyph(char32_t cp, int size, bool bold) const;
    template <class Fn>
    void Layout(const std::u16string& text, double x, double y, int size, bool bold, Fn&& fn) const;
    std::unique_ptr<Impl> impl_;
};

// Fonts by name: a registered font first (null unregisters), else the asset pack's
// (the platform's pack when one is installed, else the embedded one). Null when none.
void RegisterFont(const std::string& name, const Font* font);
const Font* FindFont(const std::string& name);

}  // namespace pf
