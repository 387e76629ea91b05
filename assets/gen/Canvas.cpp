/*
 * Each shape reduces to a bounding box, an inside test and a colour function, which Fill samples
 * through the inverse of t_ and hands to Blend pixel by pixel with the share of samples hit.
 * Translate, Rotate and Scale compose onto t_ so that the latest call acts first on local
 * coordinates; they affect only shapes drawn afterwards. Outline, Harden, Draw and Crop work in
 * whole pixels and ignore t_.
 */
#include "Canvas.h"

namespace gen {

namespace {

int Channel(uint32_t c, int shift) { return int(c >> shift & 255); }

int Clamp255(double v) { return v <= 0 ? 0 : v >= 255 ? 255 : int(v + 0.5); }

}  // namespace

uint32_t Mix(uint32_t a, uint32_t b, double t) {
    auto ch = [&](int s) { return Clamp255(Channel(a, s) + (Channel(b, s) - Channel(a, s)) * t); };
    return Rgb(ch(16), ch(8), ch(0), ch(24));
}

// The target takes c's alpha, so only colour moves: a channel of 100 gives 178 at 0.5 and 50 at
// -0.5.
uint32_t Shade(uint32_t c, double amount) {
    uint32_t towards = amount >= 0 ? 0xFFFFFF : 0x000000;
    return WithAlpha(Mix(c, WithAlpha(towards, Channel(c, 24)), std::fabs(amount)), Channel(c, 24));
}

uint32_t Saturate(uint32_t c, double amount) {
    // The weights add up to 1, so a grey colour stays as it is at any amount.
    double grey = 0.3 * Channel(c, 16) + 0.59 * Channel(c, 8) + 0.11 * Channel(c, 0);
    auto ch = [&](int s) { return Clamp255(grey + (Channel(c, s) - grey) * amount); };
    return Rgb(ch(16), ch(8), ch(0), Channel(c, 24));
}

// Needs a non-zero determinant, so neither axis may be scaled to 0.
Transform Transform::Inverse() const {
    double det = a * d - b * c;
    Transform r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Uses the inverted linear part, so it must come after it: with scale 2 and tx 10, r.a is 0.5
    // and r.tx is -5, which takes 16 back to 3.
    r.tx = -(r.a * tx + r.b * ty);
    r.ty = -(r.c * tx + r.d * ty);
    return r;
}

// px_ is sized from w_ and h_, so it must stay declared after them.
Canvas::Canvas(int width, int height, uint32_t fill)
    : w_(std::max(0, width)), h_(std::max(0, height)), px_(size_t(w_) * h_, fill) {}

void Canvas::Blend(int x, int y, uint32_t c, double coverage) {
    if (!Inside(x, y)) return;
    uint32_t& d = px_[size_t(y) * w_ + x];
    double sa = Channel(c, 24) / 255.0 * coverage;
    if (sa <= 0) return;
    double da = Channel(d, 24) / 255.0;
    double oa = sa + da * (1 - sa);
    // Dividing by oa keeps the colour straight: opaque red at coverage 0.5 over an empty pixel
    // stays red 255, with alpha 128. The early return on sa keeps oa above 0.
    auto ch = [&](int s) { return Clamp255((Channel(c, s) * sa + Channel(d, s) * da * (1 - sa)) / oa); };
    d = Rgb(ch(16), ch(8), ch(0), Clamp255(oa * 255));
}

void Canvas::Clear(uint32_t c) { std::fill(px_.begin(), px_.end(), c); }

// The offset runs along the current axes: after Scale(2, 2), Translate(5, 0) adds 10 to tx.
void Canvas::Translate(double x, double y) {
    t_.tx += t_.a * x + t_.b * y;
    t_.ty += t_.c * x + t_.d * y;
}

void Canvas::Rotate(double degrees) {
    double r = degrees * kPi / 180, cs = std::cos(r), sn = std::sin(r);
    // Each new term needs two old ones, hence the copy. tx and ty stay, so the turn is about the
    // local origin.
    Transform o = t_;
    t_.a = o.a * cs + o.b * sn;
    t_.b = -o.a * sn + o.b * cs;
    t_.c = o.c * cs + o.d * sn;
    t_.d = -o.c * sn + o.d * cs;
}

void Canvas::Scale(double sx, double sy) {
    t_.a *= sx, t_.c *= sx;
    t_.b *= sy, t_.d *= sy;
}

void Canvas::Rect(double x, double y, double w, double h, uint32_t c) {
    Fill(x, y, x + w, y + h, [&](double px, double py) { return px >= x && px < x + w && py >= y && py < y + h; },
         [&](double, double) { return c; });
}

void Canvas::RoundRect(double x, double y, double w, double h, double r, uint32_t c) {
    r = std::min(r, std::min(w, h) / 2);
    Fill(x, y, x + w, y + h,
         [&](double px, double py) {
             if (px < x || px >= x + w || py < y || py >= y + h) return false;
             // Distance past the inner box, 0 along the straight sides. In a 10 x 10 box with r =
             // 3, the point (0.5, 0.5) gives 2.5 both ways, and 12.5 > 9 leaves it out.
             double qx = std::max(std::fabs(px - (x + w / 2)) - (w / 2 - r), 0.0);
             double qy = std::max(std::fabs(py - (y + h / 2)) - (h / 2 - r), 0.0);
             return qx * qx + qy * qy <= r * r;
         },
         [&](double, double) { return c; });
}

void Canvas::Circle(double cx, double cy, double r, uint32_t c) { Ellipse(cx, cy, r, r, c); }

void Canvas::Ellipse(double cx, double cy, double rx, double ry, uint32_t c) {
    if (rx <= 0 || ry <= 0) return;
    Fill(cx - rx, cy - ry, cx + rx, cy + ry,
         [&](double px, double py) {
             double dx = (px - cx) / rx, dy = (py - cy) / ry;
             return dx * dx + dy * dy <= 1;
         },
         [&](double, double) { return c; });
}

void Canvas::Ring(double cx, double cy, double r, double width, uint32_t c) {
    // r is the middle of the band: r = 10 with width 4 covers 8 to 12. A width of 2r or more fills
    // the disc.
    double outer = r + width / 2, inner = std::max(0.0, r - width / 2);
    Fill(cx - outer, cy - outer, cx + outer, cy + outer,
         [&](double px, double py) {
             double d2 = (px - cx) * (px - cx) + (py - cy) * (py - cy);
             return d2 <= outer * outer && d2 >= inner * inner;
         },
         [&](double, double) { return c; });
}

void Canvas::Polygon(const std::vector<Pt>& pts, uint32_t c) {
    if (pts.size() < 3) return;
    double x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const Pt& p : pts) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    Fill(x0, y0, x1, y1,
         [&](double px, double py) {
             bool in = false;  // even-odd crossings
             for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                 const Pt &a = pts[i], &b = pts[j];
                 // The first test passes over horizontal edges, so b.y - a.y is never 0 here.
                 // Areas enclosed twice become holes.
                 if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) in = !in;
             }
             return in;
         },
         [&](double, double) { return c; });
}

void Canvas::Line(double x0, double y0, double x1, double y1, double width, uint32_t c) {
    double r = width / 2, dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    Fill(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
         [&](double px, double py) {
             // Clamping to the segment gives round ends; a zero-length line draws a dot.
             double t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0, 1.0) : 0;
             double ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
             return ex * ex + ey * ey <= r * r;
         },
         [&](double, double) { return c; });
}

void Canvas::Glow(double cx, double cy, double r, uint32_t c, double power) {
    if (r <= 0) return;
    int alpha = Channel(c, 24);
    Fill(cx - r, cy - r, cx + r, cy + r,
         [&](double px, double py) { return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r; },
         [&](double px, double py) {
             double d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) / r;
             // A rim pixel's centre can lie beyond r though some samples hit, so the base is held
             // at 0. At half the radius, power 2 turns alpha 200 into 50.
             return WithAlpha(c, Clamp255(alpha * std::pow(std::max(0.0, 1 - d), power)));
         });
}

void Canvas::VerticalGradient(double x, double y, double w, double h, uint32_t top, uint32_t bottom) {
    Fill(x, y, x + w, y + h, [&](double px, double py) { return px >= x && px < x + w && py >= y && py < y + h; },
         [&](double, double py) { return Mix(top, bottom, std::clamp((py - y) / h, 0.0, 1.0)); });
}

void Canvas::Outline(uint32_t c) {
    // Tests read this copy; otherwise fresh border pixels could count as solid and the border
    // would spread.
    std::vector<uint32_t> src = px_;
    auto solid = [&](int x, int y) { return Inside(x, y) && Channel(src[size_t(y) * w_ + x], 24) >= 128; };
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (!solid(x, y) && (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
                px_[size_t(y) * w_ + x] = c;
}

void Canvas::Harden(int threshold) {
    for (uint32_t& p : px_) p = Channel(p, 24) >= threshold ? p | 0xFF000000u : 0;
}

// With replace, transparent source pixels erase what was there. Parts off the canvas are dropped.
void Canvas::Draw(const Canvas& src, int dx, int dy, bool replace) {
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x) {
            uint32_t c = src.px_[size_t(y) * src.w_ + x];
            if (replace)
                Set(dx + x, dy + y, c);
            else
                Blend(dx + x, dy + y, c);
        }
}

// The result keeps the size asked for; areas beyond this canvas come out as 0.
Canvas Canvas::Crop(int x, int y, int w, int h) const {
    Canvas out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.Set(i, j, Get(x + i, y + j));
    return out;
}

}  // namespace gen
