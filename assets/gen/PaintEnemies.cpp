// Ordinary enemies: one silhouette and colour per kind. Sprites are drawn facing
// up in a design grid and turned to the pattern's heading; animation frames
// change one feature (wings, glint, legs) rather than the whole picture.
#include <cmath>

#include "PaintKit.h"
#include "Painters.h"

namespace gen {

namespace {

// Two eyes looking toward a heading, for creatures that stay upright.
void Eyes(Canvas& c, double cx, double cy, double spread, double size, double heading, uint32_t white, uint32_t pupil) {
    // The shift of 0.45 and the pupil's 0.5 add up to 0.95 of the eye's size, which keeps the
    // pupil within the white.
    Pt look = Toward(heading, size * 0.45);
    for (double s : {-1.0, 1.0}) {
        c.Circle(cx + s * spread, cy, size, white);
        c.Circle(cx + s * spread + look.x, cy + look.y, size * 0.5, pupil);
    }
}

}  // namespace

void PaintBat(Canvas& c, const Cell& cell) {
    // Wings spread (frame 0), beating up (1) and down (2); the head leads.
    bool white = cell.style == 1;
    uint32_t body = white ? Rgb(240, 240, 252) : Rgb(150, 80, 190), wing = white ? Rgb(200, 205, 235) : Rgb(100, 50, 140);
    AtCentreOnGrid(c, cell, cell.Heading(), 32);
    // Indexed by frame: the wing tips come closer to the body on both beats, and the lift moves
    // them up (-5) or down (4). The remainder by 3 keeps the index inside the tables.
    const double span[3] = {15, 11, 13.5}, lift[3] = {0, -5, 4};
    double w = span[cell.frame % 3], t = lift[cell.frame % 3];
    for (double s : {-1.0, 1.0}) {
        // The outline is built from the tip position, w and t, except for the two points at the
        // body, which are fixed so that the wing stays attached. Multiplying x by s mirrors it.
        c.Polygon({{s * 3, -3}, {s * (w - 3), t - 6}, {s * w, t - 2}, {s * (w - 1), t + 5}, {s * (w - 4), t + 2.5},
                   {s * (w - 7), t + 6}, {s * (w - 9), t + 3}, {s * 4, 6}},
                  wing);
        c.Line(s * 3, -3, s * (w - 3), t - 6, 1.4, body);  // the arm along the leading edge
        c.Line(s * (w - 3), t - 6, s * (w - 1), t + 5, 0.9, body);
    }
    // Body and head cover the wing roots, so they are painted after the wings.
    c.Ellipse(0, 2, 4.5, 7, body);
    c.Circle(0, -6, 4.2, body);
    c.Polygon({{-3.8, -8}, {-4, -13.5}, {-0.8, -9.5}}, body);
    c.Polygon({{3.8, -8}, {4, -13.5}, {0.8, -9.5}}, body);
    c.Circle(-1.7, -6.8, 1.1, Rgb(255, 50, 50)), c.Circle(1.7, -6.8, 1.1, Rgb(255, 50, 50));
    c.Polygon({{-1.2, -3.8}, {-0.6, -2.2}, {0, -3.8}}, kWhite), c.Polygon({{1.2, -3.8}, {0.6, -2.2}, {0, -3.8}}, kWhite);
}

void PaintMirror(Canvas& c, const Cell& cell) {
    // The mirror's face turns over the half circle it watches; the glint runs across it.
    bool firing = cell.style == 1;
    // Watching patterns step by 15 degrees, so pattern 12 reaches 270; the firing images need only
    // 90, 180 and 270, at patterns 0 to 2.
    double face = 90 + cell.pattern * (firing ? 90.0 : 15.0);
    AtCentreOnGrid(c, cell, 0, 32);
    uint32_t rim = Rgb(200, 205, 220), glass = firing ? Rgb(255, 150, 220) : Rgb(120, 220, 255);
    c.Polygon({{-8, 0}, {-15, -6}, {-13, 2}}, Rgb(160, 170, 190));  // little wings
    c.Polygon({{8, 0}, {15, -6}, {13, 2}}, Rgb(160, 170, 190));
    c.Circle(0, 0, 11, rim);
    c.Rect(-2, 10, 4, 5, rim);  // handle stub
    // Glass, eye and pupil are shifted by 1, 1.6 and 2.1 times this vector, which makes the face
    // seem to turn while the rim stays still. The glass, 2.5 off centre with radius 8.5, just
    // reaches the rim's edge at 11.
    Pt toward = Toward(face, 2.5);
    c.Ellipse(toward.x, toward.y, 8.5, 8.5, glass);
    c.Circle(toward.x * 1.6, toward.y * 1.6, 3.2, Shade(glass, -0.35));  // its eye looks where it faces
    c.Circle(toward.x * 2.1, toward.y * 2.1, 1.4, kInk);
    Transform saved = c.GetTransform();
    // Frames 0, 1 and 2 tilt the glint by -35, 0 and 35 degrees. The frame is restored before the
    // firing glow, whose position is given in unturned coordinates.
    c.Rotate(-35 + cell.frame * 35);
    c.Rect(-6, -5.5, 12, 1.6, WithAlpha(kWhite, 220));
    c.SetTransform(saved);
    if (firing) c.Glow(toward.x * 2, toward.y * 2, 6, WithAlpha(kWhite, 240));
}

void PaintPatara(Canvas& c, const Cell& cell) {
    bool firing = cell.style == 1;
    // Each pattern looks along the middle of its 10-degree slice: pattern 0, for 110 to 120, looks
    // toward 115.
    double look = 115 + cell.pattern * 10;  // the facings cover 110..270 degrees
    AtCentreOnGrid(c, cell, 0, 36);
    uint32_t body = Rgb(255, 150, 50), ring = Rgb(255, 230, 110);
    // Moves the side fins to -3, 0 or 3; the body does not change with the frame.
    double flap = (cell.frame % 3) * 3 - 3;
    c.Ellipse(-12, flap, 5, 3, Rgb(255, 210, 150)), c.Ellipse(12, flap, 5, 3, Rgb(255, 210, 150));
    c.Ring(0, 0, 13, 2.4, ring);
    c.Circle(0, 0, 9, body);
    Eyes(c, 0, -1, 3.5, 2.6, look, kWhite, kInk);
    Pt m = Toward(look, 4);
    // The comma joins the open mouth and its glow into one statement, which the else needs. The
    // mouth slides with the look direction, as the eyes do.
    if (firing) c.Circle(m.x, m.y + 3, 3, Rgb(120, 20, 20)), c.Glow(m.x, m.y + 3, 6, WithAlpha(Rgb(255, 255, 180), 220));
    else c.Ellipse(m.x, m.y + 3.5, 2, 1, Rgb(140, 50, 20));
}

void PaintAsteroid(Canvas& c, const Cell& cell) {
    AtCentreOnGrid(c, cell, cell.pattern * 10, 28);
    std::vector<Pt> rock;
    for (int i = 0; i < 11; ++i) {
        // The radius of each corner is keyed by 57 and the corner number, not by the pattern,
        // because all the patterns must show the same rock, only turned.
        double a = i * 2 * kPi / 11, r = 10.5 + 2.5 * Random01(57, i);
        rock.push_back({std::sin(a) * r, -std::cos(a) * r});
    }
    c.Polygon(rock, Rgb(150, 125, 100));
    c.Circle(-3, -3, 3, Rgb(115, 95, 80)), c.Circle(4, 3, 2.2, Rgb(115, 95, 80)), c.Circle(-2, 5, 1.6, Rgb(115, 95, 80));
    c.Ellipse(-4, -6, 3, 1.5, Rgb(200, 180, 150));
}

void PaintBlock(Canvas& c, const Cell& cell) {
    bool crystal = cell.style == 1;
    // Each kind has its own grid size, so the crystal's half size of 10 and the block's 18 both
    // nearly fill their image.
    AtCentreOnGrid(c, cell, 0, crystal ? 22 : 40);
    double h = crystal ? 10 : 18;
    uint32_t face = crystal ? Rgb(120, 230, 255) : Rgb(130, 135, 150), edge = crystal ? Rgb(210, 250, 255) : Rgb(190, 195, 210);
    if (crystal) c.Polygon(RegularPolygon(0, 0, h, 6, 0), face);
    else c.RoundRect(-h, -h, 2 * h, 2 * h, 3, face);
    if (crystal) c.Polygon(RegularPolygon(0, 0, h * 0.55, 6, 0), Shade(face, 0.3));
    else {
        c.RoundRect(-h + 3, -h + 3, 2 * h - 6, 2 * h - 6, 2, Shade(face, -0.15));
        for (double sx : {-1.0, 1.0})
            for (double sy : {-1.0, 1.0}) c.Circle(sx * (h - 3.5), sy * (h - 3.5), 1.6, edge);
    }
    // A shine sweeps across over the nine frames.
    double x = -h + (2 * h) * cell.pattern / 8.0;
    // The half-weighted py slants the stripe, and 1.5 is half its thickness. The h - 1 limits keep
    // the shine off the square block's outermost unit.
    c.Fill(-h, -h, h, h, [&](double px, double py) { return std::fabs(px + py * 0.5 - x) < 1.5 && std::fabs(px) < h - 1 && std::fabs(py) < h - 1; },
           [&](double, double) { return WithAlpha(edge, 220); });
}

void PaintFighter(Canvas& c, const Cell& cell) {
    // Styles: 0 Fighter-A and 2 Blue Core (facings 90..180 in 10 degrees), 1 Fighter-B and 3 Fighter-C (24 headings).
    int style = cell.style;
    // Styles 0 and 2 aim at the middle of a 10-degree slice, so pattern 0 faces 95. The others
    // divide the full circle: pattern 6 of 24 faces 90.
    double heading = style == 0 || style == 2 ? 95 + cell.pattern * 10 : cell.Heading();
    AtCentreOnGrid(c, cell, heading, 34);
    const uint32_t hulls[4] = {Rgb(120, 170, 110), Rgb(110, 140, 200), Rgb(50, 90, 220), Rgb(60, 50, 60)};
    const uint32_t trims[4] = {Rgb(230, 220, 120), Rgb(230, 70, 70), Rgb(120, 240, 255), Rgb(255, 200, 60)};
    // The style indexes both tables directly, with no masking, so it must be 0 to 3.
    uint32_t hull = hulls[style], trim = trims[style];
    // Styles 1 and 3 share the broad swept hull and differ in colour; 0 and 2 share the arrowhead.
    if (style == 1 || style == 3) {
        c.Polygon({{0, -15}, {5, -2}, {15, 6}, {14, 10}, {4, 8}, {0, 12}, {-4, 8}, {-14, 10}, {-15, 6}, {-5, -2}}, hull);
        c.Polygon({{0, -15}, {2, -6}, {-2, -6}}, trim);
        c.Rect(-15, 4, 3, 6, trim), c.Rect(12, 4, 3, 6, trim);
    } else {
        c.Polygon({{0, -15}, {13, 9}, {5, 6}, {0, 11}, {-5, 6}, {-13, 9}}, hull);
        c.Line(-9, 4, 9, 4, 1.5, trim);
    }
    // Style 2 shows a round core where the other styles have a cockpit.
    if (style == 2) c.Circle(0, 0, 5, trim), c.Circle(0, 0, 2.5, kWhite);
    else c.Ellipse(0, -3, 2.5, 4.5, Rgb(170, 230, 255));
    c.Ellipse(-3, 11, 1.8, 2.5, Rgb(255, 180, 60)), c.Ellipse(3, 11, 1.8, 2.5, Rgb(255, 180, 60));
}

void PaintPork(Canvas& c, const Cell& cell) {
    // Patterns: direction (up, right, down, left) + 4 x walk step; a pig seen from above.
    int dir = cell.pattern % 4, step = cell.pattern / 4;
    bool saute = cell.style == 1;
    AtCentreOnGrid(c, cell, dir * 90, 26);
    uint32_t skin = saute ? Rgb(210, 130, 70) : Rgb(255, 175, 195), dark = saute ? Rgb(140, 70, 30) : Rgb(225, 115, 145);
    double swing = step == 1 ? 2 : step == 2 ? -2 : 0;
    for (double s : {-1.0, 1.0}) {  // trotters
        // The front foot adds swing times side and the rear foot subtracts it, so diagonal pairs
        // move together. At swing 2 the left front goes to -5 and the right rear to 4, both
        // forward.
        c.Ellipse(s * 6.5, -3 + swing * s, 2.2, 2.6, dark);
        c.Ellipse(s * 6.5, 6 - swing * s, 2.2, 2.6, dark);
    }
    c.Ring(0, 11, 1.8, 1.2, dark);  // curly tail
    c.Ellipse(0, 2, 7.5, 9, skin);
    // The head is painted over the body, then ears, snout and eyes over the head; this order keeps
    // the face visible.
    c.Ellipse(0, -7, 6, 5, skin);
    c.Polygon({{-6, -9}, {-8, -13}, {-3, -11}}, dark), c.Polygon({{6, -9}, {8, -13}, {3, -11}}, dark);  // ears
    c.Ellipse(0, -11, 3.2, 2.2, dark);                                                                // snout
    c.Circle(-1.1, -11, 0.7, kInk), c.Circle(1.1, -11, 0.7, kInk);
    c.Circle(-2.8, -7.5, 0.9, kInk), c.Circle(2.8, -7.5, 0.9, kInk);
    if (saute) {  // grill marks
        c.Line(-5, -1, 5, -3, 1.3, Rgb(100, 45, 20));
        c.Line(-5, 4, 5, 2, 1.3, Rgb(100, 45, 20));
        c.Glow(0, -12, 3, WithAlpha(Rgb(255, 255, 255), 120));
    }
}

void PaintBee(Canvas& c, const Cell& cell) {
    bool killer = cell.style == 1;
    AtCentreOnGrid(c, cell, cell.Heading(), 29);
    uint32_t stripe = killer ? Rgb(230, 40, 40) : Rgb(255, 210, 40), band = Rgb(40, 30, 30);
    // Wing angles from straight ahead for frames 0, 1 and 2: half open, nearly closed and wide.
    const double spread[3] = {40, 10, 70};
    double a = spread[cell.frame % 3];
    for (double s : {-1.0, 1.0}) {
        Transform saved = c.GetTransform();
        // Moving to the wing's root before turning makes it swing about that root. Restoring
        // afterwards lets the second wing start from the bee's own frame.
        c.Translate(s * 2, -2);
        c.Rotate(s * a);
        c.Ellipse(0, -6, 3.2, 6.5, Rgb(220, 240, 255, 235));
        c.SetTransform(saved);
    }
    c.Ellipse(0, 4, 5, 7, stripe);
    c.Rect(-5, 2, 10, 2, band), c.Rect(-4.5, 6, 9, 2, band);
    // The killer style has a sting 5 units long instead of 3.
    c.Polygon({{-1.5, 10}, {1.5, 10}, {0, killer ? 15.0 : 13.0}}, band);
    c.Circle(0, -5, 3.8, band);
    c.Circle(-1.6, -6.5, 1, killer ? Rgb(255, 60, 60) : kWhite), c.Circle(1.6, -6.5, 1, killer ? Rgb(255, 60, 60) : kWhite);
}

void PaintFireworks(Canvas& c, const Cell& cell) {
    // 0-11 flight (the fins spin), 12-23 braking before the burst (swelling, glowing).
    bool bonfire = cell.style == 1;
    int p = cell.pattern;
    bool braking = p >= 12;
    // Both halves make the same full turn, so braking pattern 15 has the angle of flight pattern
    // 3, which is 90 degrees.
    AtCentreOnGrid(c, cell, (p % 12) * 30, 32);
    uint32_t shell = bonfire ? Rgb(230, 90, 30) : Rgb(70, 90, 200), fin = bonfire ? Rgb(255, 210, 60) : Rgb(240, 80, 80);
    // Braking swells the shell from 8 to 11.3 at pattern 23. Fins, star and glow are placed or
    // sized from r, so they grow with it.
    double r = 8 + (braking ? (p - 12) * 0.3 : 0);
    for (int i = 0; i < 4; ++i) {
        Transform saved = c.GetTransform();
        c.Rotate(i * 90);
        c.Polygon({{-2.5, -r + 1}, {2.5, -r + 1}, {0, -r - 5}}, fin);
        c.SetTransform(saved);
    }
    // Dividing by 14 stops the blend at 11/14 in pattern 23, so the shell pales without losing its
    // colour altogether.
    c.Circle(0, 0, r, braking ? Mix(shell, Rgb(255, 240, 200), (p - 12) / 14.0) : shell);
    Star(c, 0, 0, r * 0.6, r * 0.25, 5, 0, braking ? kWhite : fin);
    if (bonfire) c.Glow(0, -2, r * 0.8, WithAlpha(Rgb(255, 240, 120), 160));
}

void PaintSunfish(Canvas& c, const Cell& cell) {
    bool side = cell.style == 1;
    AtCentreOnGrid(c, cell, 0, 36);
    uint32_t body = Rgb(90, 170, 190), belly = Rgb(200, 235, 240), finC = Rgb(60, 130, 160);
    // Gives -3, 0 and 3. The upper fin adds it and the lower one subtracts it, so their tips sweep
    // in opposite directions.
    double fin = (cell.pattern - 1) * 3;  // fins sweep over the three frames
    if (side) {
        c.Polygon({{0, -8}, {-3 + fin, -17}, {4 + fin, -16}, {6, -8}}, finC);
        c.Polygon({{0, 8}, {-3 - fin, 17}, {4 - fin, 16}, {6, 8}}, finC);
        // The body comes after the fins and covers their roots, which lie inside its outline.
        c.Ellipse(0, 0, 12, 11, body);
        c.Rect(-13, -6, 3, 12, finC);  // clipped tail
        c.Ellipse(2, 3, 8, 5, belly);
        c.Circle(7, -3, 2.2, kWhite), c.Circle(7.6, -3, 1.1, kInk);
        c.Ellipse(11, 2, 1.5, 1, Rgb(40, 70, 80));
    } else {
        c.Polygon({{-3, -8}, {-2 + fin * 0.5, -17}, {2 + fin * 0.5, -17}, {3, -8}}, finC);
        c.Polygon({{-3, 8}, {-2 - fin * 0.5, 17}, {2 - fin * 0.5, 17}, {3, 8}}, finC);
        c.Ellipse(0, 0, 9, 11, body);
        c.Ellipse(0, 2, 6, 7, belly);
        // The front view has a fixed look of 180, straight down the screen; the fish does not turn
        // with a heading.
        Eyes(c, 0, -3, 5, 2.4, 180, kWhite, kInk);
        c.Circle(0, 5, 1.6, Rgb(40, 70, 80));
    }
}

void PaintWisp(Canvas& c, const Cell& cell) {
    AtCentreOnGrid(c, cell, cell.Heading(), 32);
    double flick = (cell.frame - 1) * 1.5;
    uint32_t outer = Rgb(120, 180, 255), inner = Rgb(220, 240, 255);
    // The tail trails behind a head that points up. Its tip sways with the frame and is 1.5 units
    // longer in frames 0 and 2 than in the middle one.
    c.Polygon({{-8, 0}, {-4 + flick, 11}, {0, 15 + std::fabs(flick)}, {4 + flick, 11}, {8, 0}}, outer);
    c.Circle(0, -2, 8.5, outer);
    c.Circle(0, -3, 5, inner);
    c.Circle(-2.5, -4, 1.3, Rgb(40, 60, 120)), c.Circle(2.5, -4, 1.3, Rgb(40, 60, 120));
}

void PaintTwinSword(Canvas& c, const Cell& cell) {
    // 0-11 walking (direction + 4 x step), 12-15 wind-up, 16-19 charge.
    int p = cell.pattern, dir = p % 4, mode = p < 12 ? 0 : p < 16 ? 1 : 2, step = p < 12 ? p / 4 : 0;
    AtCentreOnGrid(c, cell, dir * 90, 36);
    uint32_t armour = Rgb(170, 180, 200), cloak = Rgb(90, 60, 130), blade = mode == 2 ? Rgb(255, 250, 200) : Rgb(220, 230, 245);
    double sway = step == 1 ? 2 : step == 2 ? -2 : 0;
    c.Ellipse(-5, 6 + sway, 3, 4, Rgb(60, 60, 80)), c.Ellipse(5, 6 - sway, 3, 4, Rgb(60, 60, 80));
    c.Ellipse(0, 2, 10, 7, cloak);
    for (double s : {-1.0, 1.0}) {
        // Blade angles from straight ahead, mirrored by side: 25 while walking, 150 swung back for
        // the wind-up and 8, almost forward, in the charge.
        double angle = mode == 0 ? s * 25 : mode == 1 ? s * 150 : s * 8;
        Transform saved = c.GetTransform();
        // The blades pivot at the shoulders, 8 units to each side, because the move comes before
        // the turn.
        c.Translate(s * 8, -1);
        c.Rotate(angle);
        c.Rect(-1.3, -15, 2.6, 13, blade);
        c.Rect(-3, -3, 6, 1.8, kGold);
        c.SetTransform(saved);
    }
    // Helmet and visor are painted last of the body parts, so they stay on top of cloak and sword
    // hilts.
    c.Circle(0, -2, 6, armour);
    c.Rect(-4, -5, 8, 1.6, kInk);  // visor
    if (mode == 2) c.Glow(0, -14, 7, WithAlpha(Rgb(255, 255, 200), 200));
}

void PaintIronBall(Canvas& c, const Cell& cell) {
    bool confeito = cell.style == 1;
    // Each pattern turns 40 degrees, which is also the spacing of the nine candy lobes. Their
    // outline therefore looks the same in each pattern, and the turn is seen in the colours and
    // the highlight.
    AtCentreOnGrid(c, cell, cell.pattern * 40, confeito ? 40 : 28);
    if (confeito) {
        const uint32_t candy[3] = {Rgb(255, 170, 210), Rgb(170, 230, 255), Rgb(255, 240, 150)};
        uint32_t col = candy[0];
        for (int i = 0; i < 9; ++i) {
            Pt b = Toward(i * 40, 12);
            c.Circle(b.x, b.y, 5.5, candy[i % 3]);
        }
        // The middle disc of radius 11 covers the inner parts of the lobes, leaving bumps around
        // it.
        c.Circle(0, 0, 11, col);
        c.Circle(-3, -4, 3, Rgb(255, 230, 240));
    } else {
        for (int i = 0; i < 6; ++i) {
            Transform saved = c.GetTransform();
            c.Rotate(i * 60);
            // The spikes start at y = -8, inside the ball's radius of 9, so the ball painted
            // afterwards hides their bases.
            c.Polygon({{-2.5, -8}, {2.5, -8}, {0, -13.5}}, Rgb(200, 200, 215));
            c.SetTransform(saved);
        }
        c.Circle(0, 0, 9, Rgb(90, 95, 110));
        c.Circle(-3, -3, 2.5, Rgb(160, 165, 180));
    }
}

void PaintTomahawk(Canvas& c, const Cell& cell) {
    // One quarter turn per pattern, so four patterns cover the four directions.
    AtCentreOnGrid(c, cell, cell.pattern * 90, 40);
    c.Polygon({{-3, 8}, {-9, 15}, {-3, 13}}, Rgb(200, 60, 50)), c.Polygon({{3, 8}, {9, 15}, {3, 13}}, Rgb(200, 60, 50));
    // The body is painted over the inner edges of the tail fins; the nose and the band then go on
    // top of it.
    c.RoundRect(-3.5, -12, 7, 26, 3, Rgb(225, 225, 235));
    c.Polygon({{-3.5, -11}, {0, -18}, {3.5, -11}}, Rgb(230, 60, 50));
    c.Rect(-3.5, -4, 7, 2, Rgb(230, 60, 50));
    c.Ellipse(0, 17, 2.5, 4, Rgb(255, 200, 60));
}

void PaintPotionCarrier(Canvas& c, const Cell& cell) {
    // Pattern = potion kind: the carried bottle has the colour of its member.
    AtCentre(c, cell);
    c.Line(-11, -9, 11, -9, 2, Rgb(200, 200, 210));
    c.Ellipse(-10, -9, 4, 1.6, Rgb(230, 230, 240)), c.Ellipse(10, -9, 4, 1.6, Rgb(230, 230, 240));
    c.Rect(-1, -9, 2, 4, Rgb(200, 200, 210));
    // The bottle is placed in image pixels, not from the centre, so the centred frame must be
    // dropped first or the offset would be applied twice.
    c.ResetTransform();
    PotionBottle(c, cell.width / 2.0, cell.height / 2.0 + 4, 18, cell.pattern);
}

void PaintKhonsclard(Canvas& c, const Cell& cell) {
    // With three blades 120 degrees apart, 12 patterns of 10 degrees bring the shape back onto
    // itself.
    AtCentreOnGrid(c, cell, cell.pattern * 10, 44);
    for (int i = 0; i < 3; ++i) {
        Transform saved = c.GetTransform();
        c.Rotate(i * 120);
        // The blade leans to one side, which gives the rotor a visible direction of spin.
        c.Polygon({{-4, -4}, {4, -6}, {12, -19}, {2, -15}}, Rgb(190, 40, 60));
        c.SetTransform(saved);
    }
    c.Circle(0, 0, 8, Rgb(90, 30, 50));
    c.Circle(0, 0, 4.5, Rgb(255, 120, 80));
    c.Circle(0, 0, 2, Rgb(255, 240, 200));
}

void PaintLaserBattery(Canvas& c, const Cell& cell) {
    // Pattern 0 aims at 85 degrees, and each further pattern adds 10.
    double heading = 85 + cell.pattern * 10;
    AtCentreOnGrid(c, cell, 0, 28);
    c.Polygon(RegularPolygon(0, 0, 11, 8, 22.5), Rgb(110, 115, 130));
    Transform saved = c.GetTransform();
    // Only the barrel turns; base and hub stay upright. The hub is painted after the restore and
    // covers the barrel's inner end, which reaches to 3 units from the centre.
    c.Rotate(heading);
    c.Rect(-2.5, -13, 5, 10, Rgb(170, 175, 190));
    c.Rect(-3, -13.5, 6, 2, Rgb(255, 80, 80));
    c.SetTransform(saved);
    c.Circle(0, 0, 6, Rgb(150, 155, 170));
    c.Circle(0, 0, 3, Rgb(255, 60, 60));
}

void PaintStageCube(Canvas& c, const Cell& cell) {
    // A cube turning about its upright axis, seen from a little above; eight frames make a quarter turn.
    AtCentre(c, cell);
    // Starting at 45 degrees puts an upright edge toward the viewer, and each pattern adds 11.25.
    // The tilt is in radians, and s is the scale of a cube that spans -1 to 1.
    double yaw = (45 + cell.pattern * 90.0 / 8) * kPi / 180, tilt = 0.5, s = 5.3;
    // Turns the point about the upright axis, then tilts it and drops the depth. A larger rz is
    // nearer the viewer and lands lower on the screen; y = -1 is the top of the cube.
    auto project = [&](double x, double y, double z) {
        double rx = x * std::cos(yaw) - z * std::sin(yaw), rz = x * std::sin(yaw) + z * std::cos(yaw);
        return Pt{rx * s, (y * std::cos(tilt) + rz * std::sin(tilt)) * s};
    };
    const uint32_t sides[4] = {Rgb(255, 190, 50), Rgb(235, 120, 40), Rgb(255, 160, 60), Rgb(215, 100, 30)};
    for (int f = 0; f < 4; ++f) {
        // (nx, nz) is the direction the side faces and (tx, tz) runs along it, so the normal plus
        // or minus the tangent gives the side's corners.
        double phi = f * kPi / 2, nx = std::cos(phi), nz = std::sin(phi), tx = -nz, tz = nx;
        // The sine is the depth of the side's normal after the turn. At pattern 0, sides 0 and 1
        // (45 and 135 degrees) are drawn, while 2 and 3 (225 and 315) are skipped.
        if (std::sin(phi + yaw) <= 0) continue;  // turned away
        c.Polygon({project(nx - tx, -1, nz - tz), project(nx + tx, -1, nz + tz), project(nx + tx, 1, nz + tz),
                   project(nx - tx, 1, nz - tz)},
                  sides[f]);
    }
    // Seen from above the top is always visible, so it needs no test.
    c.Polygon({project(-1, -1, -1), project(1, -1, -1), project(1, -1, 1), project(-1, -1, 1)}, Rgb(255, 245, 170));
    Pt top = project(0, -1, 0);
    Star(c, top.x, top.y, 2.6, 1.1, 4, 0, kWhite);
}

void PaintSmallGel(Canvas& c, const Cell& cell) {
    bool hard = cell.style == 1;
    AtCentreOnGrid(c, cell, 0, 20);
    uint32_t body = hard ? Rgb(255, 110, 60) : Rgb(90, 220, 110);
    // Frames 0, 1 and 2 give -0.8, 0 and 0.8; the body widens by as much as it flattens.
    double squash = (cell.frame - 1) * 0.8;
    c.Ellipse(0, 1 - squash * 0.5, 8 + squash, 7 - squash, body);
    c.Ellipse(-3, -2, 2, 1.3, Shade(body, 0.6));
    // The grid is not turned, so the eyes alone show the heading.
    Eyes(c, 0, 0, 2.8, 1.8, cell.Heading(), kWhite, kInk);
}

void PaintGuardian(Canvas& c, const Cell& cell) {
    AtCentreOnGrid(c, cell, 0, 36);
    c.Circle(0, 0, 7, Rgb(230, 210, 120));
    c.Circle(0, 0, 3.5, Rgb(255, 255, 220));
    for (int i = 0; i < 3; ++i) {
        Transform saved = c.GetTransform();
        // The three plates circle a still core at 10 degrees per pattern. The restore in each pass
        // keeps the 120-degree spacing from adding up.
        c.Rotate(cell.pattern * 10 + i * 120);
        c.RoundRect(-6, -16.5, 12, 6, 2, Rgb(150, 160, 190));
        c.Rect(-4, -15, 8, 1.5, Rgb(220, 225, 240));
        c.SetTransform(saved);
    }
}

void PaintCrystalLink(Canvas& c, const Cell& cell) {
    // The link looks the same after half a turn, so 16 patterns need to cover only 180 degrees,
    // 11.25 each.
    AtCentreOnGrid(c, cell, cell.pattern * 180.0 / 16, 28);
    c.Polygon({{-2.5, -13}, {2.5, -13}, {4, 0}, {2.5, 13}, {-2.5, 13}, {-4, 0}}, Rgb(120, 220, 255));
    c.Line(0, -11, 0, 11, 1.2, Rgb(230, 250, 255));
    c.Circle(0, 0, 3, Rgb(200, 120, 255));
}

}  // namespace gen
