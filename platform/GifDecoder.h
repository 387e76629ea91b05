#pragma once
// The pack's GIF pictures (one image over the whole picture, one colour table),
// decoded straight into a bitmap, several times quicker than the general decoder.
#include <cstddef>
#include <cstdint>

#include "platform/Bitmap.h"

namespace pf {

// Decodes a GIF whose first image covers the whole picture, not interlaced, in the
// global colour table, with background index 0, into straight ARGB: the transparent
// index (and whatever the data leaves out) 0x00000000, every other pixel opaque, as
// the general decoder gives them. False, with `out` untouched, for any other GIF and
// for damaged data: the general decoder takes those.
bool DecodePlainGif(const uint8_t* data, size_t size, Bitmap& out);

}  // namespace pf
