#include "Assembly.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

// Vorbis quality 0.4: the effects' tones keep their timbre (18 to 32 dB signal to noise, the
// noise-heavy storm and cube 13 dB), at a fifth of the PCM's size. The music, a minute of it
// at 22050 Hz, takes 0.2 (20 to 25 dB), so that the page keeps within its weight.
constexpr float kEffectQuality = 0.4f;
constexpr float kMusicQuality = 0.2f;

// 1 dB of headroom: no decoded sample above -1 dBFS (32768 * 10^(-1/20) = 29205.0). The codec's
// error rides on the peaks (noise by up to 3 dB), so the level is fitted to the decoded sound.
constexpr int kPeakCeiling = 29204;
constexpr double kPeakAim = 28500;  // about -1.2 dBFS, so one refit lands below the ceiling
// The synthesis centres every voice; what the codec leaves must stay under this mean.
constexpr double kMaxOffset = 0.01 * 32768;

MadeSound MakeSound(const SoundRow& row) {
    MadeSound made{row.render(row.rate), {}};
    const float quality = row.music ? kMusicQuality : kEffectQuality;
    for (int pass = 0;; ++pass) {
        made.ogg = EncodeVorbis(made.samples, row.rate, quality);
        std::vector<int16_t> decoded = DecodeVorbis(made.ogg);
        // The mixer counts positions in samples: the sound must decode exactly as long as it was made.
        if (decoded.size() != made.samples.size())
            throw std::runtime_error(SoundName(row.id) + " decodes to " + std::to_string(decoded.size()) +
                                     " samples, not " + std::to_string(made.samples.size()));
        int peak = 0;
        double sum = 0;
        for (int16_t s : decoded) peak = std::max(peak, std::abs(int(s))), sum += s;
        if (std::fabs(sum / double(decoded.size())) > kMaxOffset)
            throw std::runtime_error(SoundName(row.id) + " decodes off centre");
        if (peak <= kPeakCeiling) return made;
        if (pass == 3) throw std::runtime_error(SoundName(row.id) + " keeps peaking over -1 dBFS");
        const double scale = kPeakAim / peak;
        for (int16_t& s : made.samples) s = int16_t(std::lround(s * scale));
    }
}

}  // namespace gen
