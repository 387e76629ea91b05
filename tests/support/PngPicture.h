#pragma once
// A PNG the binary wrote, read back as RGBA pixels for comparing frames.
#include <cstddef>
#include <filesystem>
#include <vector>

#include <stb_image.h>

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    bool operator==(const Picture&) const = default;
    // Whether the two pictures are the same within the rectangle [x0, x1) x [y0, y1).
    bool SameIn(const Picture& o, int x0, int y0, int x1, int y1) const {
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++)
                for (int c = 0; c < 4; c++) {
                    const std::size_t at = (std::size_t(y) * w + x) * 4 + c;
                    if (px[at] != o.px[at]) return false;
                }
        return true;
    }
};

// Empty pixels when the file is missing or no PNG.
inline Picture Load(const std::filesystem::path& file) {
    Picture p;
    int n = 0;
    unsigned char* data = stbi_load(file.c_str(), &p.w, &p.h, &n, 4);
    if (!data) return p;
    p.px.assign(data, data + std::size_t(p.w) * std::size_t(p.h) * 4);
    stbi_image_free(data);
    return p;
}
