// The party members, the newcomers before they join, the vehicle and the shadow.
#include <cmath>

#include "PaintKit.h"
#include "Painters.h"

namespace gen {

namespace {

struct Look {
    uint32_t dress, hair, skin, legs, weapon;
};

Look LookOf(int member, bool grey) {
    uint32_t main = kMemberColor[member & 3];
    if (grey) return {Rgb(120, 120, 130), Rgb(80, 80, 90), Rgb(170, 170, 175), Rgb(60, 60, 70), Rgb(140, 140, 150)};
    const uint32_t weapons[4] = {kGold, Rgb(120, 255, 160), Rgb(255, 170, 230), Rgb(230, 235, 255)};
    return {main, Shade(main, -0.35), kSkin, Rgb(70, 50, 80), weapons[member & 3]};
}

// The weapon each member holds, drawn at its tip (local coordinates, pointing up).
void WeaponTip(Canvas& c, int member, const Look& look) {
    switch (member & 3) {
        case 0: Star(c, 0, 0, 4.2, 1.9, 5, 0, look.weapon); break;                                         // star wand
        case 1: c.Polygon({{0, 2}, {-5, -4}, {-2, -5}, {0, -3}, {2, -5}, {5, -4}}, look.weapon); break;  // fan
        case 2: c.Circle(0, -1, 3, look.weapon), c.Circle(-2.5, -4, 1.3, look.weapon),
                c.Circle(0, -4.8, 1.3, look.weapon), c.Circle(2.5, -4, 1.3, look.weapon); break;  // paw staff
        default: c.Polygon({{0, -7}, {2, -1}, {0, 1}, {-2, -1}}, look.weapon); break;                     // lance
    }
}

// A standing figure seen from above the front: the body stays upright, the face
// and the weapon turn to the heading (0 = up the screen, away from the viewer).
void DrawFigure(Canvas& c, double cx, double ground, double scale, int member, double heading, int pose, bool grey) {
    Look look = LookOf(member, grey);
    double a = heading * kPi / 180, fx = std::sin(a), fy = -std::cos(a);  // fy > 0: toward the viewer
    c.ResetTransform();
    c.Translate(cx, ground);
    c.Scale(scale, scale);
    // Local frame: x across, y up from the ground is negative.
    const double hy = -24, hr = 7;
    // The weapon's direction on screen, raised toward up by the pose.
    double raise = pose == 0 ? 0 : pose == 1 ? 0.45 : 0.75;
    double wx = fx * (1 - raise), wy = -std::cos(a) * (1 - raise) - raise;
    double len = std::sqrt(wx * wx + wy * wy);
    wx /= len, wy /= len;
    double sx = fx * 3, sy = -15;  // shoulder
    double tx = sx + wx * 12, ty = sy + wy * 12;
    auto weapon = [&] {
        c.Line(sx, sy, tx, ty, 1.6, Rgb(150, 110, 70));
        Transform saved = c.GetTransform();
        c.Translate(tx, ty);
        c.Rotate(std::atan2(wx, -wy) * 180 / kPi);
        WeaponTip(c, member, look);
        c.SetTransform(saved);
        if (pose == 2 && !grey) c.Glow(tx, ty, 7, WithAlpha(Shade(look.dress, 0.5), 230));
        if (pose == 1 && !grey) c.Glow(tx, ty, 4, WithAlpha(Shade(look.dress, 0.6), 200));
    };
    bool weaponBehind = wy < -0.3 && fy < 0.2;
    if (weaponBehind) weapon();
    // Back hair.
    if (member == 0) {
        double side = 7.5 - std::fabs(fx) * 3;
        c.Ellipse(-side - fx * 2, hy + 4, 3, 6, look.hair), c.Ellipse(side - fx * 2, hy + 4, 3, 6, look.hair);
    }
    if (member == 3) c.Ellipse(-fx * 6, hy + 5 + fy * 2, 4, 7.5, look.hair);
    // Legs and body.
    c.Rect(-4.5, -7, 3.5, 7, look.legs), c.Rect(1, -7, 3.5, 7, look.legs);
    c.Polygon({{-5, -17}, {5, -17}, {8.5, -6}, {-8.5, -6}}, look.dress);
    c.Rect(-8.5, -8, 17, 2, Shade(look.dress, 0.45));  // hem
    c.Ellipse(-fx * 6.5, -13, 2.2, 3, look.skin);       // the free hand
    // Head: skin, then the hair cap shifted away from the face.
    c.Circle(0, hy, hr, look.skin);
    double capX = -fx * 2.8, capY = hy - 3.2 - fy * 1.8;
    c.Fill(-hr - 1, hy - hr - 1, hr + 1, hy + hr + 1,
           [&](double x, double y) {
               bool head = x * x + (y - hy) * (y - hy) <= (hr + 0.8) * (hr + 0.8);
               double dx = (x - capX) / (hr + 0.5), dy = (y - capY) / (hr - 0.5);
               return head && dx * dx + dy * dy <= 1;
           },
           [&](double, double) { return look.hair; });
    if (fy > -0.45) {  // the face shows unless she looks away
        double ex = fx * 3.2, spread = 2.6 * (1 - std::fabs(fx) * 0.55), ey = hy + 1.5;
        if (fx > -0.8) c.Ellipse(ex + spread, ey, 1.1, 1.6, kInk);
        if (fx < 0.8) c.Ellipse(ex - spread, ey, 1.1, 1.6, kInk);
    }
    if (member == 2) {  // cat-ear hood
        c.Polygon({{-6.5, hy - 3}, {-5, hy - 10}, {-1.5, hy - 5.5}}, look.hair);
        c.Polygon({{6.5, hy - 3}, {5, hy - 10}, {1.5, hy - 5.5}}, look.hair);
    }
    if (member == 1) c.Polygon({{-6.5, hy - 3}, {-1, hy - 5}, {-6, hy + 2}}, look.hair);  // side bang
    if (member == 3) c.Circle(-fx * 5, hy - 5.5, 2.2, Rgb(255, 240, 120));                 // ribbon
    if (!weaponBehind) weapon();
}

}  // namespace

void PaintMember(Canvas& c, const Cell& cell) {
    DrawFigure(c, cell.width / 2.0, cell.height - 3, 1.0, cell.style, cell.Heading(), cell.frame, false);
}

void PaintNewcomer(Canvas& c, const Cell& cell) {
    int member = cell.pattern + 1;
    DrawFigure(c, cell.width / 2.0, cell.height - 2, 0.9, member, 180, 0, true);
    c.ResetTransform();
    Label(c, cell.font, "?", cell.width / 2.0 + 12, 9, 14, kWhite, kInk, 1.5, true);
}

void PaintVehicle(Canvas& c, const Cell& cell) {
    c.ResetTransform();
    Vehicle(c, cell.width / 2.0 + 2, cell.height / 2.0 + 1, 0.95);
}

void PaintShadow(Canvas& c, const Cell& cell) {
    // One-bit transparency: a chequered dark ellipse reads as a soft shadow.
    double rx = cell.width / 2.0 - 1, ry = cell.height / 2.0 - 1;
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x) {
            double dx = (x + 0.5 - cell.width / 2.0) / rx, dy = (y + 0.5 - cell.height / 2.0) / ry;
            double d = dx * dx + dy * dy;
            if (d <= 1 && (d < 0.45 || (x + y) % 2 == 0)) c.Set(x, y, Rgb(10, 8, 20));
        }
}

}  // namespace gen
