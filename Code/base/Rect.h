#pragma once
// A rectangle record with overlap and point hit tests.

class Rect {
public:
    double x, y, w, h;
    double data = 0;

    explicit Rect(double x = 0, double y = 0, double w = 0, double h = 0) : x(x), y(y), w(w), h(h) {}
    void Set(double nx, double ny, double nw, double nh) {
        x = nx;
        y = ny;
        w = nw;
        h = nh;
    }
    void Copy(const Rect& r) { *this = r; }
    void Move(double dx, double dy) {
        x += dx;
        y += dy;
    }
    // Touching edges do not overlap; an empty rectangle hits nothing.
    bool IsHit(const Rect& o) const {
        if (w == 0 || h == 0 || o.w == 0 || o.h == 0) return false;
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    // For whole-pixel points the left and top edges are inside, the right and bottom ones are not.
    bool IsHitPoint(double px, double py) const { return x < px + 1 && px < x + w && y < py + 1 && py < y + h; }
};
