#pragma once
// The picture files of the pack: PNG, paletted wherever a picture has at most
// 256 colours (all images and nearly every clip frame), and decoding for checks.
#include <cstdint>
#include <vector>

#include "Canvas.h"

namespace gen {

// The picture with pixels of alpha < 128 made transparent (0) and the others
// opaque, reduced to at most maxColors colours (median cut) when they hold more.
Canvas Quantize(const Canvas& c, int maxColors = 255);
// Paletted (at the fewest bits an index) when the picture has at most 256
// colours, else RGBA; see-through pixels are stored as 0.
std::vector<uint8_t> EncodePng(const Canvas& c);
// Decodes a PNG; an empty canvas when the bytes do not decode.
Canvas DecodeImageFile(const std::vector<uint8_t>& bytes);

}  // namespace gen
