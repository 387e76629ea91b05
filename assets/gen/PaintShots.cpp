// Bullets and party shots: small bright shapes, warm for enemies, the member's
// own colour family for the party; directional ones lie along their heading.
#include <cmath>

#include "PaintKit.h"
#include "Painters.h"

namespace gen {

void PaintStar(Canvas& c, const Cell& cell) {
    // Member 0's stars spin a fifth of their symmetry per pattern.
    AtCentreOnGrid(c, cell, cell.pattern * 72.0 / 5, 20);
    Star(c, 0, 0, 9.5, 4.2, 5, 0, Rgb(150, 200, 255));
    Star(c, 0, 0, 7.5, 3.2, 5, 0, Rgb(255, 240, 90));
    c.Circle(0, 0, 2, kWhite);
}

void PaintMirrorBullet(Canvas& c, const Cell& cell) {
    // A heading and its opposite share a pattern: 18 patterns over half a turn.
    AtCentreOnGrid(c, cell, cell.pattern * 10, 16);
    double bright = 0.6 + 0.4 * std::cos(cell.frame * kPi / 2);
    c.Glow(0, 0, 8, WithAlpha(Rgb(255, 80, 220), int(200 * bright)), 1.2);
    c.Polygon({{0, -7.5}, {2.6, 0}, {0, 7.5}, {-2.6, 0}}, WithAlpha(Rgb(255, 160, 240), 255));
    c.Ellipse(0, 0, 1.2, 4.5, kWhite);
}

void PaintHomingShot(Canvas& c, const Cell& cell) {
    AtCentreOnGrid(c, cell, cell.Heading(), 17);
    c.Polygon({{0, -7.5}, {4.5, 3}, {0, 7}, {-4.5, 3}}, Rgb(255, 140, 40));
    c.Circle(0, 0, 2.5, Rgb(255, 240, 150));
}

void PaintWind(Canvas& c, const Cell& cell) {
    // Member 1's wind blades: three crescents turning 20 degrees a pattern; style 1 is the skill tornado.
    bool skill = cell.style == 1;
    AtCentreOnGrid(c, cell, cell.pattern * 20, 20);
    uint32_t blade = Rgb(90, 235, 140), edge = Rgb(210, 255, 220);
    if (skill) c.Circle(0, 0, 9.5, Rgb(40, 140, 90));
    for (int i = 0; i < 3; ++i) {
        Transform saved = c.GetTransform();
        c.Rotate(i * 120);
        // A curved blade sweeping from the hub toward its tip.
        c.Fill(-10, -10, 10, 10,
               [](double x, double y) {
                   double d1 = std::hypot(x, y), d2 = std::hypot(x - 4.5, y + 2);
                   return d1 < 9.5 && d1 > 2 && d2 > 6.5 && y < 1 && std::fabs(x) < -y * 1.8 + 1;
               },
               [&](double, double) { return blade; });
        c.SetTransform(saved);
    }
    c.Circle(0, 0, skill ? 4 : 2.5, edge);
}

void PaintCritter(Canvas& c, const Cell& cell) {
    // Member 2's homing critters: a little purple creature running toward its heading.
    bool big = cell.style == 1;
    AtCentreOnGrid(c, cell, cell.Heading(), 31);
    uint32_t fur = Rgb(185, 110, 240), light = Rgb(235, 200, 255);
    double wag = (cell.frame - 1) * 3;
    if (big) {  // the skill level's critters run inside a golden ring
        c.Ring(0, 0, 13.5, 1.6, kGold);
        for (int i = 0; i < 4; ++i) Star(c, i % 2 ? 10.5 : -10.5, i < 2 ? -10.5 : 10.5, 2.6, 1, 4, 0, Rgb(255, 245, 170));
    }
    c.Line(0, 6, wag, 13, 2.5, fur);             // tail
    for (double s : {-1.0, 1.0}) c.Ellipse(s * 4, 2 - s * wag * 0.3, 1.8, 3, fur);
    c.Ellipse(0, 1, 4.5, 7, fur);
    c.Circle(0, -6, 4.5, fur);
    c.Polygon({{-4, -8}, {-5, -13}, {-1.5, -10}}, fur), c.Polygon({{4, -8}, {5, -13}, {1.5, -10}}, fur);
    c.Ellipse(0, -4, 2.5, 2, light);
    c.Circle(-1.7, -7, 0.9, kInk), c.Circle(1.7, -7, 0.9, kInk);
}

void PaintPlasmaBall(Canvas& c, const Cell& cell) {
    // 0-23 growing, 24-35 floating at full size with a turning swirl.
    int p = cell.pattern;
    double r = p < 24 ? 2 + p * 0.38 : 10.5;
    AtCentre(c, cell, p < 24 ? 0 : (p - 24) * 30);
    c.Circle(0, 0, r, Rgb(255, 90, 200));
    c.Circle(0, 0, r * 0.65, Rgb(255, 190, 240));
    if (p >= 24) c.Polygon({{-1, -r}, {2, -r * 0.3}, {-1, r * 0.2}}, kWhite);
    c.Circle(0, 0, r * 0.3, kWhite);
}

void PaintCurlShot(Canvas& c, const Cell& cell) {
    AtCentreOnGrid(c, cell, cell.Heading(), 22);
    c.Ring(0, 3, 5, 2, Rgb(200, 110, 255));
    c.Circle(0, -4, 4.5, Rgb(230, 150, 255));
    c.Circle(0, -4, 2, kWhite);
}

void PaintPoisonShot(Canvas& c, const Cell& cell) {
    AtCentreOnGrid(c, cell, 0, 28);
    double wob = std::sin(cell.pattern * 2 * kPi / 9);
    c.Ellipse(0, 0, 10 + wob, 10 - wob, Rgb(150, 60, 200));
    c.Circle(-4 + wob, -3, 3, Rgb(140, 230, 90));
    c.Circle(4, 3 - wob, 2.2, Rgb(140, 230, 90));
    c.Circle(1, -5, 1.5, Rgb(220, 255, 180));
}

void PaintBeam(Canvas& c, const Cell& cell) {
    // A blue laser segment along its heading, additive, brightest at its front.
    AtCentreOnGrid(c, cell, cell.Heading(), 40);
    c.Fill(-8, -20, 8, 20, [](double x, double y) { return std::fabs(x) < 7 - (y < -12 ? (-12 - y) * 0.6 : 0) && std::fabs(y) < 19; },
           [](double x, double y) {
               double across = std::fabs(x) / 7, along = (y + 19) / 38;  // 0 at the front
               double t = std::clamp(std::max(across, along * 0.8), 0.0, 1.0);
               return Mix(Rgb(235, 250, 255), WithAlpha(Rgb(40, 120, 255), 40), std::pow(t, 1.3));
           });
}

void PaintRingBullet(Canvas& c, const Cell& cell) {
    AtCentre(c, cell);
    c.Ring(0, 0, 8, 3, Rgb(255, 150, 40));
    c.Circle(0, 0, 4, Rgb(255, 230, 120));
}

void PaintSmallBullet(Canvas& c, const Cell& cell) {
    AtCentre(c, cell);
    c.Circle(0, 0, 4, kEnemyShot);
    c.Circle(0, 0, 2, Rgb(255, 230, 200));
}

void PaintPlasma(Canvas& c, const Cell& cell) {
    // 0-17 forming, 18-26 hovering with crackling sparks.
    int p = cell.pattern;
    double r = p < 18 ? 3 + p * 0.85 : 17.5;
    AtCentre(c, cell);
    c.Circle(0, 0, r, Rgb(60, 200, 120));
    c.Circle(0, 0, r * 0.7, Rgb(160, 255, 190));
    c.Circle(0, 0, r * 0.35, kWhite);
    int sparks = p < 18 ? p / 4 : 5;
    for (int i = 0; i < sparks; ++i) {
        double a = (Random01(98, p, i) * 360) * kPi / 180;
        c.Line(std::sin(a) * r * 0.5, -std::cos(a) * r * 0.5, std::sin(a) * (r + 2), -std::cos(a) * (r + 2), 1.2, Rgb(230, 255, 200));
    }
}

void PaintLaserPiece(Canvas& c, const Cell& cell) {
    // Member 3's beams: a white core in a cyan glow; heads (style 1) burn brighter.
    AtCentre(c, cell);
    double r = cell.width / 2.0;
    c.Glow(0, 0, r, WithAlpha(Rgb(80, 220, 255), 255), 0.8);
    c.Glow(0, 0, r * (cell.style == 1 ? 0.75 : 0.55), WithAlpha(kWhite, 255), 0.6);
}

void PaintKhonsBullet(Canvas& c, const Cell& cell) {
    AtCentreOnGrid(c, cell, cell.pattern * 10, 20);
    Star(c, 0, 0, 8.5, 3.5, 4, 0, Rgb(230, 60, 120));
    c.Circle(0, 0, 2.5, Rgb(255, 220, 230));
}

void PaintMissile(Canvas& c, const Cell& cell) {
    AtCentreOnGrid(c, cell, cell.Heading(), 20);
    c.Polygon({{-2, 4}, {-5, 8}, {-2, 7}}, Rgb(200, 60, 50)), c.Polygon({{2, 4}, {5, 8}, {2, 7}}, Rgb(200, 60, 50));
    c.RoundRect(-2, -6, 4, 13, 2, Rgb(240, 240, 245));
    c.Polygon({{-2, -5}, {0, -9}, {2, -5}}, Rgb(240, 60, 50));
    c.Ellipse(0, 9, 1.6, 2.2, Rgb(255, 200, 60));
}

void PaintCrystalShot(Canvas& c, const Cell& cell) {
    // Style 0 crystal shot, 1 seed fragment, 2 crystal seed.
    AtCentre(c, cell);
    double r = cell.width / 2.0 - 1;
    if (cell.style == 2) {
        c.Ellipse(0, 0, r * 0.8, r, Rgb(110, 220, 150));
        c.Ellipse(-1, -2, r * 0.3, r * 0.4, Rgb(220, 255, 230));
    } else {
        c.Polygon({{0, -r}, {r * 0.55, 0}, {0, r}, {-r * 0.55, 0}}, cell.style == 1 ? Rgb(150, 240, 190) : Rgb(130, 220, 255));
        c.Line(0, -r + 1.5, 0, r - 1.5, 1, kWhite);
    }
}

}  // namespace gen
