#include "Assembly.h"

#include <stdexcept>
#include <string>

#include "ByteOut.h"
#include "ImageFiles.h"
#include "PaintKit.h"
#include "SoundFiles.h"
#include "platform/Assets.h"

namespace gen {

namespace {

void FinishPattern(Canvas& c, Finish finish) {
    switch (finish) {
        case Finish::Sprite:
            c.Outline(kInk);
            c.Harden();
            break;
        case Finish::Plain: c.Harden(); break;
        case Finish::Glow:
            // Additive pictures: what lies under a dark pixel would not change, so it is left out.
            for (int y = 0; y < c.Height(); ++y)
                for (int x = 0; x < c.Width(); ++x) {
                    uint32_t p = c.Get(x, y), a = p >> 24;
                    uint32_t r = (p >> 16 & 255) * a / 255, g = (p >> 8 & 255) * a / 255, b = (p & 255) * a / 255;
                    c.Set(x, y, std::max({r, g, b}) >= 20 ? Rgb(int(r), int(g), int(b)) : 0);
                }
            break;
        case Finish::Opaque:
            for (int y = 0; y < c.Height(); ++y)
                for (int x = 0; x < c.Width(); ++x) {
                    uint32_t p = c.Get(x, y), a = p >> 24;
                    c.Set(x, y, Rgb(int((p >> 16 & 255) * a / 255), int((p >> 8 & 255) * a / 255), int((p & 255) * a / 255)));
                }
            break;
    }
}

// The PNG of a picture, checked by decoding it again: every pixel as shown.
std::vector<uint8_t> CheckedPng(const Canvas& shown) {
    std::vector<uint8_t> png = EncodePng(shown);
    Canvas back = DecodeImageFile(png);
    bool same = back.Width() == shown.Width() && back.Height() == shown.Height();
    for (size_t i = 0; same && i < shown.Pixels().size(); ++i) {
        uint32_t p = shown.Pixels()[i];
        same = back.Pixels()[i] == ((p >> 24) == 0 ? 0 : p);
    }
    if (!same) throw std::runtime_error("a PNG does not decode to its picture");
    return png;
}

}  // namespace

// Clip frames keep 5 bits per channel (spread back over 0-255, so 0 and 255 stay):
// flat interface art looks the same, and nearly every frame fits a palette.
Canvas ShownFrame(const Canvas& c) {
    Canvas out(c.Width(), c.Height());
    auto q = [](uint32_t v) { return (((v * 31 + 127) / 255) * 255 + 15) / 31; };
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            uint32_t p = c.Get(x, y);
            out.Set(x, y, Rgb(int(q(p >> 16 & 255)), int(q(p >> 8 & 255)), int(q(p & 255)), int(q(p >> 24))));
        }
    return out;
}

Canvas RenderImage(const ImageRow& row, const TextRaster& font, bool stamp) {
    Canvas strip(row.width, row.height * row.patterns);
    for (int p = 0; p < row.patterns; ++p) {
        Canvas cell(row.width, row.height);
        row.paint(cell, Cell{row.id, row.frame, row.style, p, row.patterns, row.width, row.height, font});
        FinishPattern(cell, row.finish);
        if (stamp) PixelText(cell, std::to_string(p), 0, 0, Rgb(255, 255, 0));
        strip.Draw(cell, 0, p * row.height, true);
    }
    return strip;
}

Canvas ShownImage(const Canvas& strip, Finish finish) {
    return Quantize(strip, finish == Finish::Opaque ? 255 : finish == Finish::Glow ? 48 : 96);
}

std::vector<uint8_t> ImageEntry(const Canvas& strip, Finish finish) { return CheckedPng(ShownImage(strip, finish)); }

std::vector<Canvas> RenderClip(const ClipRow& row, const TextRaster& font) {
    std::vector<Canvas> frames;
    for (int f = 0; f < row.frames; ++f) {
        Canvas c(row.width, row.height);
        row.paint(c, ClipCell{f, row.frames, row.style, font});
        frames.push_back(std::move(c));
    }
    return frames;
}

std::vector<uint8_t> ClipEntry(const ClipRow& row, const std::vector<Canvas>& frames) {
    std::vector<uint8_t> out(pf::kClipMagic, pf::kClipMagic + 4);
    Put32(out, uint32_t(row.width));
    Put32(out, uint32_t(row.height));
    Put32(out, uint32_t(frames.size()));
    for (const Canvas& f : frames) {
        std::vector<uint8_t> png = f.Width() > 0 && f.Height() > 0 ? CheckedPng(ShownFrame(f)) : std::vector<uint8_t>();
        Put32(out, uint32_t(row.offsetX));
        Put32(out, uint32_t(row.offsetY));
        Put32(out, uint32_t(png.size()));
        out.insert(out.end(), png.begin(), png.end());
    }
    return out;
}

// Vorbis quality 0.4: the effects' tones and the music keep their timbre (20 to 35 dB
// signal to noise, the noise-like explosions lower), at a fifth of the PCM's size.
constexpr float kVorbisQuality = 0.4f;

std::vector<uint8_t> SoundEntry(const SoundRow& row) {
    std::vector<int16_t> samples = row.render(row.rate);
    std::vector<uint8_t> ogg = EncodeVorbis(samples, row.rate, kVorbisQuality);
    // The mixer counts positions in samples: the sound must decode exactly as long as it was made.
    size_t decoded = DecodeVorbis(ogg).size();
    if (decoded != samples.size())
        throw std::runtime_error(SoundName(row.id) + " decodes to " + std::to_string(decoded) + " samples, not " +
                                 std::to_string(samples.size()));
    return ogg;
}

}  // namespace gen
