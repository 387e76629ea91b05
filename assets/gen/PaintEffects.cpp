// Additive effects: bright light on black, stepping through the pattern counts
// the behaviours play (expanding, rising and fading over the patterns).
#include <cmath>

#include "PaintKit.h"
#include "Painters.h"

namespace gen {

namespace {

// Progress through the image's patterns, 0 at the first and 1 at the last.
double Progress(const Cell& cell) { return cell.patterns > 1 ? double(cell.pattern) / (cell.patterns - 1) : 0; }

// Alpha that falls from the given start to 0 as t reaches 1; larger t stays at 0. Fade(0.25, 240)
// is 180.
int Fade(double t, int from = 255) { return int(from * std::max(0.0, 1 - t)); }

}  // namespace

void PaintHealFragment(Canvas& c, const Cell& cell) {
    // The twinkle repeats every six patterns, from 1 at pattern 0 down to 0.5 at pattern 3. It
    // scales both the star's size and the alpha.
    double t = Progress(cell), twinkle = 0.75 + 0.25 * std::cos(cell.pattern * kPi / 3);
    AtCentre(c, cell, cell.pattern * 12);
    // The slow fade only halves the brightness by the last pattern, so the fragment is still
    // visible there.
    int a = int(255 * twinkle * (1 - 0.5 * t));
    c.Glow(0, 0, 7, WithAlpha(Rgb(120, 255, 170), a));
    Star(c, 0, 0, 7 * twinkle, 1.4, 4, 0, WithAlpha(Rgb(220, 255, 230), a));
}

void PaintWhiteExplosion(Canvas& c, const Cell& cell) {
    double t = Progress(cell);
    AtCentre(c, cell);
    // Squaring t keeps the flash bright for longer: halfway through, alpha is 191 instead of 127.
    c.Glow(0, 0, 4 + 12 * t, WithAlpha(kWhite, Fade(t * t)), 0.4);
    // The ring waits until a fifth of the way in, then widens and thins while fading in a straight
    // line.
    if (t > 0.2) c.Ring(0, 0, 5 + 10 * t, 2.5 * (1 - t) + 0.8, WithAlpha(Rgb(220, 235, 255), Fade(t, 230)));
}

void PaintFireExplosion(Canvas& c, const Cell& cell) {
    double t = Progress(cell);
    AtCentre(c, cell);
    uint32_t hot = Mix(Rgb(255, 240, 150), Rgb(255, 90, 30), t);
    // The 0.8 leaves about a fifth of the heart's brightness in the last pattern, when the five
    // embers below have already gone out.
    c.Glow(0, 0, 5 + 6.5 * t, WithAlpha(hot, Fade(t * t * 0.8)), 0.5);
    for (int i = 0; i < 5; ++i) {
        double a = (i * 72 + 20) * kPi / 180, d = 3 + 6 * t;
        c.Glow(std::sin(a) * d, -std::cos(a) * d, 3.5 * (1 - t) + 1.5, WithAlpha(Rgb(255, 170, 60), Fade(t * t, 240)), 0.6);
    }
}

void PaintCastGlow(Canvas& c, const Cell& cell) {
    double t = Progress(cell);
    AtCentre(c, cell);
    uint32_t gold = Rgb(255, 230, 140);
    // The ring opens from 4 to 22 units while the central glow shrinks from 12 to 2.
    c.Ring(0, 0, 4 + 18 * t, 3 * (1 - t) + 1, WithAlpha(gold, Fade(t, 240)));
    c.Glow(0, 0, 10 * (1 - t) + 2, WithAlpha(kWhite, Fade(t, 200)));
    for (int i = 0; i < 6; ++i) {
        double a = (i * 60 + cell.pattern * 8) * kPi / 180, d = 6 + 15 * t;
        // The stars circle outward, and the extra -6 t makes them drift upward as well.
        Star(c, std::sin(a) * d, -std::cos(a) * d - 6 * t, 3, 0.9, 4, 0, WithAlpha(kWhite, Fade(t, 230)));
    }
}

void PaintPoisonPuff(Canvas& c, const Cell& cell) {
    double t = Progress(cell);
    AtCentre(c, cell);
    c.Glow(0, 0, 3 + 5 * t, WithAlpha(Rgb(160, 250, 100), Fade(t * t, 250)), 0.4);
    c.Glow(1.5, -1.5, 1.5 + 3 * t, WithAlpha(Rgb(220, 160, 255), Fade(t * t, 230)), 0.4);
}

void PaintShield(Canvas& c, const Cell& cell) {
    // Member 3's shield: a wide arc of red light in front of her, shimmering over five frames.
    AtCentre(c, cell, cell.Heading());
    double shimmer = 0.85 + 0.15 * std::cos(cell.frame * 2 * kPi / 5);
    c.Fill(-28, -28, 28, 28,
           [](double x, double y) {
               double r = std::hypot(x, y);
               // Keeps a band between radii 15 and 27 on the forward side. The slope of 0.2 cuts
               // the ends about 11 degrees short of level, leaving an arc of roughly 157 degrees.
               return r > 15 && r < 27 && y < -std::fabs(x) * 0.2;
           },
           [&](double x, double y) {
               // Brightest at radius 21.5. Between 15 and 15.5 the falloff would be negative, so
               // the clamp keeps the square root below from yielding NaN.
               double r = std::hypot(x, y), edge = std::max(0.0, 1 - std::fabs(r - 21.5) / 6);
               double wave = 0.8 + 0.2 * std::sin(std::atan2(x, -y) * 8 + cell.frame * 1.3);
               return WithAlpha(Mix(Rgb(255, 110, 80), Rgb(255, 240, 210), edge * edge), int(255 * std::sqrt(edge) * wave * shimmer));
           });
}

void PaintSparkle(Canvas& c, const Cell& cell) {
    // A column of rising sparkles around a member with her skill ready.
    AtCentre(c, cell);
    double half = cell.height / 2.0;
    c.Glow(0, 0, 11, WithAlpha(Rgb(255, 230, 120), 150));
    for (int i = 0; i < 4; ++i) {
        // Stars start 11 units apart, rise 4 per pattern and wrap round inside a 4-unit margin.
        // With height 40, star 3 at pattern 0 gives fmod(33, 32) = 1, so y = 15. The height must
        // exceed 8 for the remainder to work.
        double y = half - 4 - std::fmod(i * 11.0 + cell.pattern * 4.0, 2 * half - 8);
        double x = (i % 2 ? 5 : -5) * std::cos(cell.pattern + i);
        double fade = 1 - std::fabs(y) / half;
        Star(c, x, y, 6 * fade + 2, 1.3, 4, 0, WithAlpha(Rgb(255, 250, 210), int(255 * std::sqrt(fade))));
    }
}

void PaintChargeSpark(Canvas& c, const Cell& cell) {
    AtCentre(c, cell, cell.pattern * 22);
    // Growth follows the pattern number itself, not the progress, so adding patterns makes the
    // last spark larger.
    double r = 2 + cell.pattern * 1.0;
    c.Glow(0, 0, r + 1, WithAlpha(Rgb(140, 230, 255), 255));
    Star(c, 0, 0, r + 1, 0.8, 4, 0, kWhite);
}

void PaintCircleGlow(Canvas& c, const Cell& cell) {
    // A soft ring whose outer edge is the image's size.
    AtCentre(c, cell);
    double r = cell.width / 2.0;
    c.Fill(-r, -r, r, r, [&](double x, double y) { return std::hypot(x, y) < r; },
           [&](double x, double y) {
               // Light peaks at 0.85 of the radius and reaches zero at 0.7 and at 1.0, so the glow
               // ends exactly at the image's edge.
               double d = std::hypot(x, y) / r, k = std::max(0.0, 1 - std::fabs(d - 0.85) / 0.15);
               return WithAlpha(Rgb(170, 230, 255), int(255 * std::pow(k, 1.4)));
           });
}

}  // namespace gen
