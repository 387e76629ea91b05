#include "ImageFiles.h"

#include <csetjmp>
#include <map>
#include <stdexcept>

#include <png.h>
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

// A picture as libpng takes it: one palette index (or one RGBA pixel) a byte per row;
// libpng packs the indices to the header's bit depth.
struct PngPicture {
    int width = 0, height = 0, depth = 8, colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    std::vector<png_color> palette;
    std::vector<png_byte> alpha;  // tRNS: the alpha of the first palette entries, the see-through ones
    std::vector<uint8_t> pixels;
    size_t stride = 0;
};

void Append(png_structp png, png_bytep data, size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void Flush(png_structp) {}

// One picture under one row filter, zlib at its best level with its largest window and memory, the
// image data in one IDAT chunk. libpng reports a failure by a longjmp back into this frame, which
// therefore holds nothing that needs destroying.
bool WritePng(const PngPicture& pic, const png_bytep* rows, int filter, std::vector<uint8_t>* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, Append, Flush);
    png_set_IHDR(png, info, png_uint_32(pic.width), png_uint_32(pic.height), pic.depth, pic.colorType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (pic.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, pic.palette.data(), int(pic.palette.size()));
        if (!pic.alpha.empty()) png_set_tRNS(png, info, pic.alpha.data(), int(pic.alpha.size()), nullptr);
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filter);
    png_set_compression_level(png, Z_BEST_COMPRESSION);
    png_set_compression_mem_level(png, 9);
    png_set_compression_window_bits(png, 15);
    png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
    // Room for the whole image data, so that it goes out as one chunk: at worst deflate adds 5
    // bytes a 16 KB block to the filtered rows, and a few of its own.
    const size_t filtered = size_t(pic.height) * (pic.stride + 1);
    png_set_compression_buffer_size(png, filtered + filtered / 1024 + 64);
    png_write_info(png, info);
    if (pic.depth < 8) png_set_packing(png);
    png_write_image(png, const_cast<png_bytepp>(rows));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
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
    PngPicture pic;
    pic.width = c.Width(), pic.height = c.Height();
    bool indexed = palette.size() <= 256;
    if (indexed) {
        pic.colorType = PNG_COLOR_TYPE_PALETTE;
        pic.depth = palette.size() <= 2 ? 1 : palette.size() <= 4 ? 2 : palette.size() <= 16 ? 4 : 8;
        uint8_t n = 0;
        for (auto& [argb, index] : palette) {
            index = n++;
            pic.palette.push_back({png_byte(argb >> 16), png_byte(argb >> 8), png_byte(argb)});
            if ((argb >> 24) != 255) pic.alpha.push_back(png_byte(argb >> 24));
        }
    }
    pic.stride = size_t(c.Width()) * (indexed ? 1 : 4);
    pic.pixels.resize(pic.stride * size_t(c.Height()));
    for (int y = 0; y < c.Height(); ++y) {
        uint8_t* row = pic.pixels.data() + size_t(y) * pic.stride;
        for (int x = 0; x < c.Width(); ++x) {
            uint32_t p = pixel(x, y);
            if (indexed) {
                row[x] = palette[p];
            } else {
                uint8_t* q = row + 4 * size_t(x);
                q[0] = uint8_t(p >> 16), q[1] = uint8_t(p >> 8), q[2] = uint8_t(p), q[3] = uint8_t(p >> 24);
            }
        }
    }
    std::vector<png_bytep> rows;
    for (int y = 0; y < c.Height(); ++y) rows.push_back(pic.pixels.data() + size_t(y) * pic.stride);
    // Every row under the same filter, none or Sub (each byte less the one a pixel before it),
    // whichever comes out smaller: flat paletted art mostly wants none, the few soft ones Sub.
    // Trying libpng's own choice for each row as well would save under 0.1 % of the pack's
    // pictures, for half as much time again.
    std::vector<uint8_t> best;
    for (int filter : {PNG_FILTER_NONE, PNG_FILTER_SUB}) {
        std::vector<uint8_t> png;
        if (!WritePng(pic, rows.data(), filter, &png)) throw std::runtime_error("libpng could not write a picture");
        if (best.empty() || png.size() < best.size()) best = std::move(png);
    }
    return best;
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
