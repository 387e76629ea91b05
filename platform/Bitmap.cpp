// Placeholder: the full bitmap operations replace this.
#include "platform/Bitmap.h"

#include <algorithm>

namespace pf {

Rect Rect::Intersect(const Rect& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

Bitmap::Bitmap(int width, int height, uint32_t fill)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(size_t(width_) * height_, fill) {}

uint32_t Bitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[size_t(y) * width_ + x];
}

void Bitmap::SetPixel(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y) * width_ + x] = argb;
}

void Bitmap::Fill(uint32_t argb) { std::fill(pixels_.begin(), pixels_.end(), argb); }

void Bitmap::FillRect(const Rect& r, uint32_t argb) {
    Rect c = r.Intersect({0, 0, width_, height_});
    for (int y = c.y; y < c.y + c.h; ++y)
        std::fill_n(pixels_.begin() + long(y) * width_ + c.x, c.w, argb);
}

}  // namespace pf
