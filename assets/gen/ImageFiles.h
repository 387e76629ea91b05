#pragma once
// The picture files of the pack: GIF (palette, one transparent index, LZW) for
// the game's images, PNG (full alpha) for clip frames, and decoding for checks.
#include <cstdint>
#include <vector>

#include "Canvas.h"

namespace gen {

// Pixels with alpha < 128 become the transparent index; the others are reduced
// to at most maxColors opaque colours (median cut) when they hold more.
std::vector<uint8_t> EncodeGif(const Canvas& c, int maxColors = 255);
std::vector<uint8_t> EncodePng(const Canvas& c);
// Decodes a GIF or PNG; an empty canvas when the bytes do not decode.
Canvas DecodeImageFile(const std::vector<uint8_t>& bytes);

}  // namespace gen
