#pragma once
// An ARGB drawing surface for the painters: anti-aliased vector shapes under an
// affine transform, and the pixel passes sprites need (outline, hard alpha, copies).
//
// Pixels are straight (not premultiplied) 0xAARRGGBB. Shapes take local
// coordinates; the transform maps them to pixels (pixel (x, y) covers
// [x, x+1) x [y, y+1)). Rotation is clockwise on screen, 0 degrees = up.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace gen {

inline constexpr double kPi = 3.14159265358979323846;

constexpr uint32_t Rgb(int r, int g, int b, int a = 255) {
    return uint32_t(a) << 24 | uint32_t(r & 255) << 16 | uint32_t(g & 255) << 8 | uint32_t(b & 255);
}
// The colour with another alpha.
constexpr uint32_t WithAlpha(uint32_t c, int a) { return (c & 0xFFFFFF) | uint32_t(a & 255) << 24; }
// Blend of two colours, t = 0 gives a, t = 1 gives b (alpha included).
uint32_t Mix(uint32_t a, uint32_t b, double t);
// Brighter (amount > 0) or darker (< 0) by a fraction toward white or black.
uint32_t Shade(uint32_t c, double amount);
// Same hue at another saturation: 0 grey, 1 unchanged.
uint32_t Saturate(uint32_t c, double amount);

struct Pt {
    double x, y;
};

struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + b y + tx, y' = c x + d y + ty
    Pt Apply(Pt p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Transform Inverse() const;
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, uint32_t fill = 0);

    int Width() const { return w_; }
    int Height() const { return h_; }
    const std::vector<uint32_t>& Pixels() const { return px_; }
    uint32_t Get(int x, int y) const { return Inside(x, y) ? px_[size_t(y) * w_ + x] : 0; }
    void Set(int x, int y, uint32_t c) {
        if (Inside(x, y)) px_[size_t(y) * w_ + x] = c;
    }
    // Source-over of a colour at a pixel, its alpha scaled by coverage (0..1).
    void Blend(int x, int y, uint32_t c, double coverage = 1);
    void Clear(uint32_t c = 0);

    // The shape transform.
    void ResetTransform() { t_ = {}; }
    void Translate(double x, double y);
    void Rotate(double degrees);
    void Scale(double sx, double sy);
    const Transform& GetTransform() const { return t_; }
    void SetTransform(const Transform& t) { t_ = t; }

    // Anti-aliased shapes in local coordinates.
    void Rect(double x, double y, double w, double h, uint32_t c);
    void RoundRect(double x, double y, double w, double h, double r, uint32_t c);
    void Circle(double cx, double cy, double r, uint32_t c);
    void Ellipse(double cx, double cy, double rx, double ry, uint32_t c);
    void Ring(double cx, double cy, double r, double width, uint32_t c);
    void Polygon(const std::vector<Pt>& pts, uint32_t c);
    void Line(double x0, double y0, double x1, double y1, double width, uint32_t c);
    // A disc whose alpha falls from the centre (c's alpha) to 0 at radius r.
    void Glow(double cx, double cy, double r, uint32_t c, double power = 1);
    // A rectangle filled with a vertical gradient from top to bottom.
    void VerticalGradient(double x, double y, double w, double h, uint32_t top, uint32_t bottom);

    // Any shape: inside(lx, ly) tells the local point in, color(lx, ly) paints it;
    // (x0, y0)-(x1, y1) bounds the shape in local coordinates.
    template <class InsideFn, class ColorFn>
    void Fill(double x0, double y0, double x1, double y1, InsideFn inside, ColorFn color);

    // A 1-pixel border of colour c around every pixel with alpha >= 128 (4-neighbours).
    void Outline(uint32_t c);
    // Pixels below the alpha threshold become transparent, the others opaque.
    void Harden(int threshold = 128);
    // Copy src with its top-left at (dx, dy), source-over (or replacing).
    void Draw(const Canvas& src, int dx, int dy, bool replace = false);
    Canvas Crop(int x, int y, int w, int h) const;

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    int w_ = 0, h_ = 0;
    std::vector<uint32_t> px_;
    Transform t_;
};

template <class InsideFn, class ColorFn>
void Canvas::Fill(double x0, double y0, double x1, double y1, InsideFn inside, ColorFn color) {
    constexpr int kSub = 4;  // samples per pixel side
    Pt corners[4] = {t_.Apply({x0, y0}), t_.Apply({x1, y0}), t_.Apply({x0, y1}), t_.Apply({x1, y1})};
    double minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Pt& p : corners) {
        minX = std::fmin(minX, p.x), maxX = std::fmax(maxX, p.x);
        minY = std::fmin(minY, p.y), maxY = std::fmax(maxY, p.y);
    }
    int px0 = std::max(0, int(std::floor(minX))), px1 = std::min(w_ - 1, int(std::floor(maxX)));
    int py0 = std::max(0, int(std::floor(minY))), py1 = std::min(h_ - 1, int(std::floor(maxY)));
    Transform inv = t_.Inverse();
    for (int y = py0; y <= py1; ++y)
        for (int x = px0; x <= px1; ++x) {
            int hits = 0;
            for (int j = 0; j < kSub; ++j)
                for (int i = 0; i < kSub; ++i) {
                    Pt l = inv.Apply({x + (i + 0.5) / kSub, y + (j + 0.5) / kSub});
                    hits += inside(l.x, l.y) ? 1 : 0;
                }
            if (hits == 0) continue;
            Pt centre = inv.Apply({x + 0.5, y + 0.5});
            Blend(x, y, color(centre.x, centre.y), double(hits) / (kSub * kSub));
        }
}

}  // namespace gen
