#pragma once
// Turns the manifest into pack entries: painted image strips and clip frames as
// PNG (a clip's inside a clip record), synthesised sounds as Ogg Vorbis.
#include <cstdint>
#include <vector>

#include "Canvas.h"
#include "Manifest.h"
#include "TextRaster.h"

namespace gen {

// The whole strip of an image: its patterns top to bottom, each finished.
// With stamp, each pattern carries its number (a debugging aid for screenshots).
Canvas RenderImage(const ImageRow& row, const TextRaster& font, bool stamp = false);
// A strip as the game shows it: transparency cut at half alpha and a palette of its own.
// Sprites and effects take fewer colours than backgrounds: they compress better and look the same.
Canvas ShownImage(const Canvas& strip, Finish finish);
// Its PNG, checked by decoding it again to every pixel.
std::vector<uint8_t> ImageEntry(const Canvas& strip, Finish finish);
// Every frame of a clip symbol.
std::vector<Canvas> RenderClip(const ClipRow& row, const TextRaster& font);
// A clip frame as the game shows it (5 bits a channel).
Canvas ShownFrame(const Canvas& frame);
// The clip record: "CLIP", size, frame count, then each frame's offset and PNG.
std::vector<uint8_t> ClipEntry(const ClipRow& row, const std::vector<Canvas>& frames);
// A sound as the pack holds it: the recipe's samples, turned down where the decoded sound
// would peak over -1 dBFS, and their Ogg Vorbis.
struct MadeSound {
    std::vector<int16_t> samples;
    std::vector<uint8_t> ogg;
};
MadeSound MakeSound(const SoundRow& row);

}  // namespace gen
