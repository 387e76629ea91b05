#pragma once
// Converts the stage frame (ARGB words) to what a canvas takes: R, G, B, A
// bytes in memory order, read by ImageData as they lie on a little-endian heap.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"

namespace pf {

// The stage is opaque: alpha is always 255, whatever the frame holds.
inline void ToCanvasPixels(const Bitmap& frame, std::vector<uint32_t>& out) {
    out.resize(static_cast<std::size_t>(frame.Width()) * frame.Height());
    const uint32_t* src = frame.Pixels();
    for (std::size_t i = 0; i < out.size(); ++i) {
        uint32_t c = src[i];
        out[i] = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    }
}

}  // namespace pf
