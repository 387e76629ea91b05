#include "ImageFiles.h"

#include <map>

#include <stb_image.h>
#include <stb_image_write.h>

#include "ByteOut.h"

namespace gen {

namespace {

struct ColorCount {
    uint32_t rgb;
    uint32_t count;
};

int Ch(uint32_t rgb, int c) { return int(rgb >> (16 - 8 * c) & 255); }

// Median cut over the colour histogram: split the box with the widest channel
// at its pixel-weighted median until there are enough boxes.
std::vector<uint32_t> MedianCut(std::vector<ColorCount> colors, size_t maxColors) {
    struct Box {
        size_t begin, end;
    };
    std::vector<Box> boxes{{0, colors.size()}};
    auto range = [&](const Box& b, int ch) {
        int lo = 255, hi = 0;
        for (size_t i = b.begin; i < b.end; ++i) lo = std::min(lo, Ch(colors[i].rgb, ch)), hi = std::max(hi, Ch(colors[i].rgb, ch));
        return hi - lo;
    };
    while (boxes.size() < maxColors) {
        int best = -1, bestRange = 0, bestChannel = 0;
        for (size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].end - boxes[b].begin < 2) continue;
            for (int ch = 0; ch < 3; ++ch)
                if (int r = range(boxes[b], ch); r > bestRange) best = int(b), bestRange = r, bestChannel = ch;
        }
        if (best < 0) break;
        Box box = boxes[best];
        std::stable_sort(colors.begin() + long(box.begin), colors.begin() + long(box.end),
                         [&](const ColorCount& a, const ColorCount& b) {
                             int ca = Ch(a.rgb, bestChannel), cb = Ch(b.rgb, bestChannel);
                             return ca != cb ? ca < cb : a.rgb < b.rgb;
                         });
        uint64_t total = 0, run = 0;
        for (size_t i = box.begin; i < box.end; ++i) total += colors[i].count;
        size_t split = box.begin + 1;
        for (size_t i = box.begin; i < box.end - 1; ++i) {
            run += colors[i].count;
            split = i + 1;
            if (run * 2 >= total) break;
        }
        boxes[best] = {box.begin, split};
        boxes.insert(boxes.begin() + best + 1, Box{split, box.end});
    }
    std::vector<uint32_t> palette;
    for (const Box& b : boxes) {
        uint64_t sum[3] = {0, 0, 0}, n = 0;
        for (size_t i = b.begin; i < b.end; ++i) {
            for (int ch = 0; ch < 3; ++ch) sum[ch] += uint64_t(Ch(colors[i].rgb, ch)) * colors[i].count;
            n += colors[i].count;
        }
        auto avg = [&](int ch) { return uint32_t((sum[ch] + n / 2) / n); };
        palette.push_back(avg(0) << 16 | avg(1) << 8 | avg(2));
    }
    return palette;
}

// LSB-first bit packing into GIF data sub-blocks.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    void Put(uint32_t code, int bits) {
        acc_ |= code << used_;
        used_ += bits;
        while (used_ >= 8) {
            Byte(uint8_t(acc_ & 255));
            acc_ >>= 8;
            used_ -= 8;
        }
    }
    void Finish() {
        if (used_ > 0) Byte(uint8_t(acc_ & 255));
        Flush();
        out_.push_back(0);  // block terminator
    }

private:
    void Byte(uint8_t b) {
        block_.push_back(b);
        if (block_.size() == 255) Flush();
    }
    void Flush() {
        if (block_.empty()) return;
        out_.push_back(uint8_t(block_.size()));
        out_.insert(out_.end(), block_.begin(), block_.end());
        block_.clear();
    }
    std::vector<uint8_t>& out_;
    std::vector<uint8_t> block_;
    uint32_t acc_ = 0;
    int used_ = 0;
};

void LzwEncode(const std::vector<uint8_t>& indices, int minCodeSize, std::vector<uint8_t>& out) {
    const uint32_t clear = 1u << minCodeSize, end = clear + 1;
    // Dictionary of (prefix code, next index) -> code; generations make a reset O(1).
    std::vector<uint32_t> stamp(4096 * 256, 0);
    std::vector<uint16_t> code(4096 * 256, 0);
    uint32_t generation = 1;
    BitWriter bits(out);
    int codeSize = minCodeSize + 1;
    uint32_t maxCode = end;
    bits.Put(clear, codeSize);
    if (indices.empty()) {
        bits.Put(end, codeSize);
        bits.Finish();
        return;
    }
    uint32_t current = indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        uint32_t key = current * 256 + indices[i];
        if (stamp[key] == generation) {
            current = code[key];
            continue;
        }
        bits.Put(current, codeSize);
        ++maxCode;
        stamp[key] = generation;
        code[key] = uint16_t(maxCode);
        if (maxCode >= (1u << codeSize)) ++codeSize;
        if (maxCode == 4095) {
            bits.Put(clear, codeSize);
            ++generation;
            codeSize = minCodeSize + 1;
            maxCode = end;
        }
        current = indices[i];
    }
    bits.Put(current, codeSize);
    bits.Put(clear, codeSize);
    bits.Put(end, minCodeSize + 1);
    bits.Finish();
}

}  // namespace

std::vector<uint8_t> EncodeGif(const Canvas& c, int maxColors) {
    const std::vector<uint32_t>& px = c.Pixels();
    bool transparent = false;
    std::map<uint32_t, uint32_t> histogram;
    for (uint32_t p : px) {
        if ((p >> 24) < 128)
            transparent = true;
        else
            ++histogram[p & 0xFFFFFF];
    }
    size_t budget = size_t(std::clamp(maxColors, 1, transparent ? 255 : 256));
    std::vector<ColorCount> colors;
    for (const auto& [rgb, n] : histogram) colors.push_back({rgb, n});
    std::vector<uint32_t> palette;
    if (colors.size() <= budget) {
        for (const ColorCount& cc : colors) palette.push_back(cc.rgb);
    } else {
        palette = MedianCut(colors, budget);
    }
    int first = transparent ? 1 : 0;  // index 0 is the transparent one
    std::map<uint32_t, uint8_t> lookup;
    for (const ColorCount& cc : colors) {
        int best = 0;
        long bestDistance = -1;
        for (size_t i = 0; i < palette.size(); ++i) {
            long d = 0;
            for (int ch = 0; ch < 3; ++ch) d += long(Ch(cc.rgb, ch) - Ch(palette[i], ch)) * (Ch(cc.rgb, ch) - Ch(palette[i], ch));
            if (bestDistance < 0 || d < bestDistance) best = int(i), bestDistance = d;
        }
        lookup[cc.rgb] = uint8_t(best + first);
    }
    int entries = int(palette.size()) + first, bitsPerIndex = 1;
    while ((1 << bitsPerIndex) < entries) ++bitsPerIndex;
    std::vector<uint8_t> indices(px.size());
    for (size_t i = 0; i < px.size(); ++i) indices[i] = (px[i] >> 24) < 128 ? 0 : lookup[px[i] & 0xFFFFFF];

    std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    Put16(out, c.Width());
    Put16(out, c.Height());
    out.push_back(uint8_t(0x80 | (bitsPerIndex - 1) << 4 | (bitsPerIndex - 1)));  // global table
    out.push_back(0);  // background index
    out.push_back(0);  // aspect
    for (int i = 0; i < (1 << bitsPerIndex); ++i) {
        uint32_t rgb = i >= first && i - first < int(palette.size()) ? palette[i - first] : 0;
        out.push_back(uint8_t(rgb >> 16 & 255));
        out.push_back(uint8_t(rgb >> 8 & 255));
        out.push_back(uint8_t(rgb & 255));
    }
    // Graphic control extension: the transparent index.
    out.insert(out.end(), {0x21, 0xF9, 4, uint8_t(transparent ? 1 : 0), 0, 0, 0, 0});
    out.push_back(0x2C);  // image descriptor
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, c.Width());
    Put16(out, c.Height());
    out.push_back(0);
    int minCodeSize = std::max(2, bitsPerIndex);
    out.push_back(uint8_t(minCodeSize));
    LzwEncode(indices, minCodeSize, out);
    out.push_back(0x3B);  // trailer
    return out;
}

std::vector<uint8_t> EncodePng(const Canvas& c) {
    std::vector<uint8_t> rgba(size_t(c.Width()) * c.Height() * 4);
    const std::vector<uint32_t>& px = c.Pixels();
    for (size_t i = 0; i < px.size(); ++i) {
        uint32_t p = (px[i] >> 24) == 0 ? 0 : px[i];
        rgba[4 * i] = uint8_t(p >> 16), rgba[4 * i + 1] = uint8_t(p >> 8), rgba[4 * i + 2] = uint8_t(p);
        rgba[4 * i + 3] = uint8_t(p >> 24);
    }
    std::vector<uint8_t> out;
    auto sink = [](void* context, void* data, int size) {
        auto* o = static_cast<std::vector<uint8_t>*>(context);
        o->insert(o->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    stbi_write_png_to_func(sink, &out, c.Width(), c.Height(), 4, rgba.data(), c.Width() * 4);
    return out;
}

Canvas DecodeImageFile(const std::vector<uint8_t>& bytes) {
    int w = 0, h = 0, comp = 0;
    stbi_uc* rgba = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &comp, 4);
    if (!rgba) return {};
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const stbi_uc* p = rgba + 4 * (size_t(y) * w + x);
            c.Set(x, y, p[3] ? Rgb(p[0], p[1], p[2], p[3]) : 0);
        }
    stbi_image_free(rgba);
    return c;
}

}  // namespace gen
