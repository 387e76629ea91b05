#pragma once
// The embedded asset pack: images, sounds, clip symbols and the font, found by name.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace pf {

class Font;

// The pack linked into this binary (made by assets/ at build time).
struct PackBytes {
    const uint8_t* data;
    size_t size;
};
PackBytes EmbeddedPack();

// Decoded PCM sound: 16-bit signed, interleaved when stereo.
struct SoundData {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;
    size_t Frames() const { return channels ? samples.size() / channels : 0; }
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

class Assets {
public:
    // The pack embedded in this binary, parsed on first use.
    static Assets& Embedded();

    // Raw bytes of a named entry ("char000.gif", "se_0000.wav"), null when absent.
    const std::vector<uint8_t>* Find(const std::string& name) const;
    // Decodes an image entry (GIF); false and an empty bitmap when absent or unreadable.
    bool DecodeImage(const std::string& name, Bitmap& out) const;
    // Decoded sound (WAV), cached; null when absent or unreadable.
    const SoundData* Sound(const std::string& name) const;
    const ClipSymbol* Clip(const std::string& name) const;
    const Font* GetFont(const std::string& name) const;  // "UZURA"
    std::vector<std::string> Names() const;

    // Parse a pack from bytes (the embedded one, or a test's own).
    static std::unique_ptr<Assets> FromPack(const uint8_t* data, size_t size);
    Assets();
    ~Assets();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pf
