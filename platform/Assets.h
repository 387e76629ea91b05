#pragma once
// The embedded asset pack: images, sounds, clip symbols and the font, found by name.
//
// Pack layout (all integers little-endian; made by assets/ at build time):
//   "LTPK"  u32 version (kPackVersion)  u32 entry count
//   per entry, sorted by name, names unique:
//           u16 name length  name bytes (ASCII)  u32 offset  u32 size
//   the entries' bytes; each offset counts from the start of the pack (the
//   generator starts each entry on a multiple of 4, zero bytes between).
// Entry kinds, told apart by their first bytes:
//   "char000.gif" ... pictures, PNG (paletted, the names are the game's own);
//   "se_0000.wav" ... Ogg Vorbis (the names are the game's own);
//   "chsym000_mc" ... and "cr_mc": clip symbols,
//           "CLIP"  i32 width  i32 height  u32 frame count
//           per frame: i32 offset x  i32 offset y  u32 PNG size  PNG bytes
//           a frame with PNG size 0 is an empty (0 x 0) picture;
//   "UZURA": the TrueType font file.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace pf {

class Font;

inline constexpr char kPackMagic[4] = {'L', 'T', 'P', 'K'};
inline constexpr uint32_t kPackVersion = 1;
inline constexpr char kClipMagic[4] = {'C', 'L', 'I', 'P'};

// The pack linked into this binary (made by assets/ at build time).
struct PackBytes {
    const uint8_t* data;
    size_t size;
};
PackBytes EmbeddedPack();

// A sound: 16-bit signed PCM, interleaved when stereo. Short Vorbis sounds are
// decoded whole when first asked for, long ones (the music) stay Vorbis and are
// decoded as they play (SoundStream).
struct SoundData {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;
    // A sound decoded as it plays: its Vorbis bytes in the pack and its length.
    std::span<const uint8_t> vorbis;
    size_t vorbisFrames = 0;
    bool Streamed() const { return vorbis.data() != nullptr; }
    size_t Frames() const { return Streamed() ? vorbisFrames : channels ? samples.size() / channels : 0; }
    double LengthMs() const { return sampleRate ? Frames() * 1000.0 / sampleRate : 0; }
};

struct ClipFrame {
    Bitmap image;
    int offsetX = 0, offsetY = 0;  // where the frame image sits relative to the clip's origin
};

struct ClipSymbol {
    std::string name;
    int width = 0, height = 0;  // the clip's nominal box (for hit tests)
    std::vector<ClipFrame> frames;
};

// An entry's bytes, inside the pack (which the Assets outlives nothing of).
using EntryBytes = std::span<const uint8_t>;

class Assets {
public:
    // The pack embedded in this binary, parsed on first use (empty when it is unreadable).
    static Assets& Embedded();

    // Raw bytes of a named entry ("char000.gif", "se_0000.wav"), null when absent.
    const EntryBytes* Find(const std::string& name) const;
    // Decodes an image entry (PNG) into straight ARGB, transparent pixels 0x00000000;
    // false and an empty bitmap when absent or unreadable.
    bool DecodeImage(const std::string& name, Bitmap& out) const;
    // Decoded sound (Ogg Vorbis), cached; null when absent or unreadable.
    const SoundData* Sound(const std::string& name) const;
    // Clip symbol with its frames decoded, cached; null when absent or unreadable.
    const ClipSymbol* Clip(const std::string& name) const;
    // The font of a TrueType entry ("UZURA"), made on first use; null when absent or unreadable.
    const Font* GetFont(const std::string& name) const;
    std::vector<std::string> Names() const;  // sorted

    // Parse a pack from bytes (a test's own); the bytes are copied.
    // Null when the pack is malformed: a bad header, a name or range outside the pack.
    static std::unique_ptr<Assets> FromPack(const uint8_t* data, size_t size);
    // The same over bytes that outlive the result (the embedded pack): read in
    // place, nothing copied.
    static std::unique_ptr<Assets> InPlace(const uint8_t* data, size_t size);
    Assets();
    ~Assets();

private:
    bool Index(const uint8_t* data, size_t size);  // the directory, entries pointing into `data`
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pf
