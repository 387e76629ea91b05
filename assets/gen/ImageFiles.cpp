#include "ImageFiles.h"

#include <map>
#include <stdexcept>

#include <zlib.h>

#include <stb_image.h>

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

// A PNG chunk: big-endian length, type, data, then the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
    for (int i = 3; i >= 0; --i) out.push_back(uint8_t(data.size() >> (8 * i) & 255));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uint32_t crc = uint32_t(crc32(0, out.data() + start, uInt(out.size() - start)));
    for (int i = 3; i >= 0; --i) out.push_back(uint8_t(crc >> (8 * i) & 255));
}

// zlib at its best level, with its largest window and memory.
std::vector<uint8_t> Deflate(const std::vector<uint8_t>& data) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib refused its settings");
    std::vector<uint8_t> out(deflateBound(&z, uLong(data.size())));
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = uInt(data.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (rc != Z_STREAM_END) throw std::runtime_error("zlib could not deflate a picture");
    return out;
}

// The image data, every row under the same PNG filter, none or Sub (each byte less the one
// `bpp` before it), whichever deflates smaller. Over the pack's pictures these two come
// within 0.05 % of the best of all five filters and of a choice for each row by the usual
// heuristic: flat paletted art mostly wants none, the few soft ones Sub.
std::vector<uint8_t> FilteredAndDeflated(const std::vector<uint8_t>& raw, size_t stride, size_t bpp) {
    std::vector<uint8_t> best;
    for (uint8_t filter : {0, 1}) {
        std::vector<uint8_t> filtered;
        filtered.reserve(raw.size() + raw.size() / stride);
        for (size_t y = 0; y < raw.size() / stride; ++y) {
            const uint8_t* row = raw.data() + y * stride;
            filtered.push_back(filter);
            for (size_t i = 0; i < stride; ++i) filtered.push_back(uint8_t(row[i] - (filter && i >= bpp ? row[i - bpp] : 0)));
        }
        std::vector<uint8_t> z = Deflate(filtered);
        if (best.empty() || z.size() < best.size()) best = std::move(z);
    }
    return best;
}

}  // namespace

Canvas Quantize(const Canvas& c, int maxColors) {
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
    std::map<uint32_t, uint32_t> lookup;
    for (const ColorCount& cc : colors) {
        int best = 0;
        long bestDistance = -1;
        for (size_t i = 0; i < palette.size(); ++i) {
            long d = 0;
            for (int ch = 0; ch < 3; ++ch) d += long(Ch(cc.rgb, ch) - Ch(palette[i], ch)) * (Ch(cc.rgb, ch) - Ch(palette[i], ch));
            if (bestDistance < 0 || d < bestDistance) best = int(i), bestDistance = d;
        }
        lookup[cc.rgb] = 0xFF000000u | palette[size_t(best)];
    }
    Canvas out(c.Width(), c.Height());
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            uint32_t p = c.Get(x, y);
            out.Set(x, y, (p >> 24) < 128 ? 0 : lookup[p & 0xFFFFFF]);
        }
    return out;
}

std::vector<uint8_t> EncodePng(const Canvas& c) {
    // Every see-through pixel is the same colour, 0: as the pack's reader gives them.
    auto pixel = [&](int x, int y) { uint32_t p = c.Get(x, y); return (p >> 24) == 0 ? 0 : p; };
    std::map<uint32_t, uint8_t> palette;  // sorted by ARGB: the see-through entries first, so tRNS stays short
    for (int y = 0; y < c.Height() && palette.size() <= 256; ++y)
        for (int x = 0; x < c.Width() && palette.size() <= 256; ++x) palette.emplace(pixel(x, y), 0);
    bool indexed = palette.size() <= 256;
    int depth = 8;
    if (indexed) {
        depth = palette.size() <= 2 ? 1 : palette.size() <= 4 ? 2 : palette.size() <= 16 ? 4 : 8;
        uint8_t n = 0;
        for (auto& [argb, index] : palette) index = n++;
    }
    size_t w = size_t(c.Width()), stride = indexed ? (w * size_t(depth) + 7) / 8 : w * 4;
    std::vector<uint8_t> raw(stride * size_t(c.Height()), 0);
    for (int y = 0; y < c.Height(); ++y) {
        uint8_t* row = raw.data() + size_t(y) * stride;
        for (int x = 0; x < c.Width(); ++x) {
            uint32_t p = pixel(x, y);
            if (indexed) {
                size_t bit = size_t(x) * size_t(depth);  // packed from the high bits down
                row[bit / 8] |= uint8_t(palette[p] << (8 - depth - int(bit % 8)));
            } else {
                uint8_t* q = row + 4 * size_t(x);
                q[0] = uint8_t(p >> 16), q[1] = uint8_t(p >> 8), q[2] = uint8_t(p), q[3] = uint8_t(p >> 24);
            }
        }
    }
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, header;
    for (uint32_t v : {uint32_t(c.Width()), uint32_t(c.Height())})
        for (int i = 3; i >= 0; --i) header.push_back(uint8_t(v >> (8 * i) & 255));
    header.insert(header.end(), {uint8_t(depth), uint8_t(indexed ? 3 : 6), 0, 0, 0});
    PutChunk(out, "IHDR", header);
    if (indexed) {
        std::vector<uint8_t> plte, trns;
        for (const auto& [argb, index] : palette) {
            plte.insert(plte.end(), {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb)});
            if ((argb >> 24) != 255) trns.push_back(uint8_t(argb >> 24));
        }
        PutChunk(out, "PLTE", plte);
        if (!trns.empty()) PutChunk(out, "tRNS", trns);
    }
    PutChunk(out, "IDAT", FilteredAndDeflated(raw, stride, indexed ? 1 : 4));
    PutChunk(out, "IEND", {});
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
