#pragma once
// Converts the stage frame (ARGB words) in place to what a canvas takes: R, G,
// B, A bytes in memory order, read by ImageData as they lie on a little-endian heap.
#include <cstddef>
#include <cstdint>

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

#include "platform/Bitmap.h"

namespace pf {

// The stage is opaque: alpha is always 255, whatever the frame holds. The frame
// is no longer ARGB afterwards: the host draws it anew before each present.
inline void ToCanvasPixels(Bitmap& frame) {
    const std::size_t n = static_cast<std::size_t>(frame.Width()) * frame.Height();
    uint32_t* p = frame.Pixels();
    std::size_t i = 0;
#if defined(__wasm_simd128__)
    // Four pixels a step: the bytes B, G, R, A of each word to R, G, B, A in one shuffle.
    const v128_t alpha = wasm_i32x4_splat(static_cast<int32_t>(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        v128_t c = wasm_v128_load(p + i);
        c = wasm_i8x16_shuffle(c, c, 2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
        wasm_v128_store(p + i, wasm_v128_or(c, alpha));
    }
#endif
    for (; i < n; ++i) {
        uint32_t c = p[i];
        p[i] = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    }
}

}  // namespace pf
