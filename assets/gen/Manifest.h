#pragma once
// The one table of every asset the generator makes: images (id -> pattern
// size, pattern count, painter), clip symbols (frames, size, offset, painter)
// and sounds (id -> synthesis recipe). Sizes here are game behaviour: the
// pattern heights, pattern counts and actor widths the game reads.
#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"
#include "TextRaster.h"

namespace gen {

// How a painted pattern is finished before it is stored.
enum class Finish {
    Sprite,  // dark 1-pixel outline, then hard alpha
    Plain,   // hard alpha only
    Glow,    // additive effect: colour times alpha on black, dark pixels transparent
    Opaque,  // backgrounds: every pixel opaque
};

// One pattern of one image, as a painter is asked to draw it.
struct Cell {
    int id;
    int frame;     // animation frame or pose inside the image's group
    int style;     // painter-specific variant
    int pattern;   // 0-based, top to bottom in the strip
    int patterns;
    int width, height;
    const TextRaster& font;
    // The heading this pattern shows: pattern k of n faces k x 360 / n, clockwise from up.
    double Heading() const { return pattern * 360.0 / patterns; }
};

using ImagePainter = void (*)(Canvas&, const Cell&);

struct ImageRow {
    int id;
    int width, height;  // one pattern; the bitmap is width x (height x patterns)
    int patterns;
    ImagePainter paint;
    int frame, style;
    Finish finish;
};

// One frame of one clip symbol.
struct ClipCell {
    int frame;  // 0-based
    int frames;
    int style;
    const TextRaster& font;
};

using ClipPainter = void (*)(Canvas&, const ClipCell&);

struct ClipRow {
    std::string name;  // "chsym004_mc", "cr_mc"
    int width, height;
    int frames;
    int offsetX, offsetY;  // where every frame sits relative to the clip's origin
    ClipPainter paint;
    int style;
};

struct SoundRow {
    int id;
    bool music;
    int rate;
    std::vector<int16_t> (*render)(int rate);
};

const std::vector<ImageRow>& Images();
const std::vector<ClipRow>& Clips();
const std::vector<SoundRow>& Sounds();

std::string ImageName(int id);  // "char007.gif"
std::string SoundName(int id);  // "se_0007.wav"
std::string ClipName(int symbol);  // "chsym007_mc"

}  // namespace gen
