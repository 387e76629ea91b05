// Bosses: large, distinct pictures whose patterns carry the poses the game
// steps through (mouths opening, shells turning, casting, attack poses).
#include <cmath>

#include "PaintKit.h"
#include "Painters.h"

namespace gen {

namespace {

// The iris sits 0.4 r off centre with radius 0.6 r, so it just touches the rim of the white and
// never leaves it. The pupil shares its centre.
void Eye(Canvas& c, double x, double y, double r, double look, uint32_t iris) {
    Pt p = Toward(look, r * 0.4);
    c.Circle(x, y, r, kWhite);
    c.Circle(x + p.x, y + p.y, r * 0.6, iris);
    c.Circle(x + p.x, y + p.y, r * 0.28, kInk);
}

}  // namespace

// The body stays upright because the grid is set up with heading 0; only the eyes receive the look
// angle. Pattern 0 looks toward 145 and pattern 9 toward 235.
void PaintVagulion(Canvas& c, const Cell& cell) {
    // A horned beetle lord; the ten facings look from 140 to 230 degrees.
    double look = 145 + cell.pattern * 10;
    AtCentreOnGrid(c, cell, 0, 62);
    // Frames 0, 1 and 2 give -1.5, 0 and 1.5, which moves just the leg tips and the middle horn.
    double bob = (cell.frame - 1) * 1.5;
    uint32_t shell = Rgb(70, 50, 130), plate = Rgb(120, 90, 200), horn = Rgb(230, 200, 120);
    for (double s : {-1.0, 1.0})
        for (int i = 0; i < 3; ++i) c.Line(s * 14, -6 + i * 10, s * (27 + bob), -10 + i * 12 + bob, 3, Rgb(50, 40, 80));
    c.Ellipse(0, 6, 22, 24, shell);
    c.Line(0, -16, 0, 28, 2, Rgb(40, 30, 80));
    c.Ellipse(-9, 8, 8, 14, plate), c.Ellipse(9, 8, 8, 14, plate);
    c.Ellipse(0, -18, 15, 11, Rgb(90, 70, 160));
    c.Polygon({{-6, -24}, {-14, -36}, {-2, -27}}, horn), c.Polygon({{6, -24}, {14, -36}, {2, -27}}, horn);
    c.Polygon({{-3, -27}, {0, -37 - bob}, {3, -27}}, horn);
    Eye(c, -6, -17, 4, look, Rgb(255, 60, 60)), Eye(c, 6, -17, 4, look, Rgb(255, 60, 60));
}

// Drawn with the port pointing up; the heading passed to the grid setup turns the whole picture.
void PaintLargeCore(Canvas& c, const Cell& cell) {
    // An armoured sphere; its gun port and lit core face the heading.
    AtCentreOnGrid(c, cell, cell.Heading(), 58);
    c.Circle(0, 0, 26, Rgb(110, 120, 140));
    for (int i = 0; i < 8; ++i) {
        // Each rib is turned from the same saved frame. Without the restore the turns would add
        // up, and the second rib would land at 90 degrees instead of 67.5.
        Transform saved = c.GetTransform();
        // The 22.5 offset leaves the straight-up position free for the port, with a rib on either
        // side.
        c.Rotate(22.5 + i * 45);
        c.Rect(-1, -26, 2, 8, Rgb(80, 88, 104));
        c.SetTransform(saved);
    }
    c.Circle(0, 0, 17, Rgb(150, 160, 180));
    c.Polygon({{-8, -24}, {8, -24}, {5, -12}, {-5, -12}}, Rgb(60, 65, 80));  // port
    // The core is painted after the port and reaches up to y = -13, so it covers the port's lower
    // edge at -12.
    c.Circle(0, -4, 9, Rgb(40, 120, 255));
    c.Circle(0, -4, 5.5, Rgb(150, 220, 255));
    c.Circle(0, -4, 2.5, kWhite);
}

void PaintCrysis(Canvas& c, const Cell& cell) {
    // A crystal head; pattern 0 has the mouth closed, 1-4 open it wider.
    bool side = cell.style == 1;
    AtCentreOnGrid(c, cell, 0, 82);
    // Runs from 0 to 12.8 over patterns 0 to 4. It pushes the jaw down, and the dark mouth
    // stretches to fill the gap, so jaw and mouth must use the same value.
    double open = cell.pattern * 3.2;
    uint32_t gem = Rgb(200, 80, 220), light = Rgb(250, 170, 255);
    if (side) {
        c.Polygon({{-26, -20}, {4, -32}, {30, -10}, {30, -2}, {-10, 2}, {-24, 12}}, gem);          // upper head
        // The back corner at (-18, 26) has no opening added, so in the side view the jaw swings
        // about its rear instead of dropping whole.
        c.Polygon({{-10, 6 + open}, {30, 4 + open}, {22, 20 + open}, {-18, 26}}, Shade(gem, -0.2)); // jaw
        c.Polygon({{-10, 0}, {30, -2}, {30, 4 + open}, {-10, 6 + open}}, Rgb(60, 10, 60));           // mouth
        // The teeth hang from the upper head and ignore the opening; they come after the mouth so
        // that its dark fill does not hide them.
        for (int i = 0; i < 4; ++i) c.Polygon({{2 + i * 7.0, -2}, {6 + i * 7.0, -2}, {4 + i * 7.0, 3}}, kWhite);
        c.Polygon({{-26, -20}, {-36, -36}, {-12, -26}}, light);
        c.Circle(12, -16, 5, Rgb(255, 240, 120)), c.Circle(13.5, -16, 2.4, kInk);
    } else {
        c.Polygon({{0, -36}, {30, -12}, {26, 6}, {-26, 6}, {-30, -12}}, gem);
        c.Polygon({{-22, 8 + open}, {22, 8 + open}, {14, 30 + open}, {-14, 30 + open}}, Shade(gem, -0.2));
        c.Polygon({{-24, 4}, {24, 4}, {22, 8 + open}, {-22, 8 + open}}, Rgb(60, 10, 60));
        for (int i = -3; i <= 3; ++i) c.Polygon({{i * 6.0 - 2, 4}, {i * 6.0 + 2, 4}, {i * 6.0, 9}}, kWhite);
        c.Polygon({{0, -36}, {10, -20}, {0, -8}, {-10, -20}}, light);
        c.Polygon({{-30, -12}, {-38, -32}, {-18, -22}}, light), c.Polygon({{30, -12}, {38, -32}, {18, -22}}, light);
        for (double s : {-1.0, 1.0}) c.Circle(s * 14, -8, 5, Rgb(255, 240, 120)), c.Circle(s * 14, -7, 2.4, kInk);
    }
    // Patterns 3 and 4 light up inside the mouth. In the front view pattern 3 has open = 9.6,
    // which puts the glow at y = 14.8 with radius 15.6.
    if (cell.pattern >= 3) c.Glow(side ? 22 : 0, side ? 2 + open / 2 : 10 + open / 2, 6 + open, WithAlpha(Rgb(255, 200, 255), 200));
}

// The hull and dome are the same in all patterns; the rim lights carry the whole animation.
void PaintFlyingDisk(Canvas& c, const Cell& cell) {
    AtCentre(c, cell);
    c.Ellipse(0, 4, 46, 16, Rgb(150, 160, 180));
    c.Ellipse(0, 1, 46, 13, Rgb(190, 200, 215));
    c.Ellipse(0, -6, 20, 16, Rgb(130, 220, 255));
    c.Ellipse(-6, -12, 6, 4, Rgb(230, 250, 255));
    c.Rect(-46, 3, 92, 2, Rgb(110, 115, 135));
    // Running lights step around the rim over the twelve frames.
    for (int i = 0; i < 12; ++i) {
        // Twelve lights stand 30 degrees apart and advance 7.5 per pattern. Twelve patterns make
        // 90 degrees, exactly three lights, and the lit ones also repeat every three, so the cycle
        // joins without a jump.
        double a = (i * 30 + cell.pattern * 7.5) * kPi / 180;
        double x = std::cos(a) * 40, y = 5 + std::sin(a) * 11;
        if (std::sin(a) < -0.2) continue;  // the far side is hidden by the dome
        bool lit = (i + cell.pattern) % 3 == 0;
        c.Circle(x, y, 2.8, lit ? Rgb(255, 250, 150) : Rgb(255, 110, 80));
    }
}

void PaintHoneycomb(Canvas& c, const Cell& cell) {
    // 0 closed, 1-4 shaking while its cells open.
    AtCentreOnGrid(c, cell, 0, 64);
    int p = cell.pattern;
    // Pattern 0 stays still; odd patterns shift right by 1.5 and the other even ones left by 1.5.
    double shake = p == 0 ? 0 : (p % 2 ? 1.5 : -1.5);
    c.Translate(shake, 0);
    c.Ellipse(0, 2, 27, 29, Rgb(230, 170, 40));
    for (int row = -2; row <= 2; ++row)
        for (int col = -2; col <= 2; ++col) {
            // Alternate rows move over by half the 9.5 column step to interlock. For row -1 the
            // remainder is -1, which still counts as true, so negative odd rows shift too.
            double x = col * 9.5 + (row % 2 ? 4.75 : 0), y = row * 8.5 + 2;
            // Drops cells whose centre lies outside the hive. Row 2, column 2 gives x = 19, y = 19
            // and a sum of about 1.16, so it is skipped.
            if (x * x / 600 + y * y / 650 > 1) continue;
            c.Polygon(RegularPolygon(x, y, 4.8, 6, 0), Rgb(255, 205, 70));
            int k = (row + 2) * 5 + col + 2;
            // The remainder, 0 to 3, is the cell's opening threshold: pattern 0 opens none,
            // pattern 4 opens all, and a cell that has opened stays open in later patterns.
            if (Hash(80, k) % 4 < unsigned(p)) c.Polygon(RegularPolygon(x, y, 3.2, 6, 0), Rgb(90, 50, 10));
        }
    c.Rect(-4, -30, 8, 5, Rgb(140, 90, 30));
}

void PaintWitch(Canvas& c, const Cell& cell) {
    // 0-2 floating on her broom, 3 casting with raised arms.
    AtCentreOnGrid(c, cell, 0, 50);
    bool cast = cell.pattern == 3;
    // Floating patterns give -1.5, 0 and 1.5; the casting pose is held level.
    double bob = cast ? 0 : (cell.pattern - 1) * 1.5;
    c.Translate(0, bob);
    uint32_t robe = Rgb(40, 110, 80), hat = Rgb(30, 40, 50), skin = Rgb(240, 220, 200);
    if (cast) c.Ring(0, -2, 26, 2, Rgb(120, 255, 170, 220));
    c.Line(-22, 14, 22, 8, 3, Rgb(150, 100, 50));
    c.Polygon({{22, 8}, {30, 3}, {31, 13}}, Rgb(220, 190, 110));
    c.Polygon({{-10, 12}, {-4, -8}, {6, -8}, {12, 12}}, robe);
    // Arms, hands and casting glows all take their height from this value, so they stay together
    // when the pose changes.
    double armY = cast ? -20 : -2;
    c.Line(-5, -5, -13, armY, 3, robe), c.Line(7, -5, 15, armY, 3, robe);
    c.Circle(-13, armY, 2, skin), c.Circle(15, armY, 2, skin);
    c.Circle(1, -13, 6.5, skin);
    c.Ellipse(1, -17, 12, 3, hat);
    c.Polygon({{-6, -18}, {8, -18}, {6, -34}, {12, -30}}, hat);
    c.Circle(-1.5, -12, 1.1, kInk), c.Circle(3.5, -12, 1.1, kInk);
    // The comma keeps both glows under the one condition; as separate statements the right hand
    // would glow in each pose.
    if (cast) c.Glow(-13, armY - 2, 7, WithAlpha(Rgb(160, 255, 200), 230)), c.Glow(15, armY - 2, 7, WithAlpha(Rgb(160, 255, 200), 230));
}

void PaintGel(Canvas& c, const Cell& cell) {
    // The gel boss, or the monkey ball of hard mode; three squash frames.
    bool monkey = cell.style == 1;
    AtCentre(c, cell);
    // The monkey is designed 100 units wide and the gel 80, so the picture scales with the image
    // width alone; the height is not consulted.
    double s = monkey ? cell.width / 100.0 : cell.width / 80.0;
    c.Scale(s, s);
    // Gives -2.5, 0 and 2.5. It is added to the width and taken from the height, so the gel's
    // lower body goes from 36 by 26 to 38.5 by 23.5 in the last pattern.
    double squash = (cell.pattern - 1) * 2.5;
    if (monkey) {
        c.Circle(-36, -20, 12, Rgb(150, 90, 50)), c.Circle(36, -20, 12, Rgb(150, 90, 50));
        c.Circle(-36, -20, 7, Rgb(240, 190, 150)), c.Circle(36, -20, 7, Rgb(240, 190, 150));
        c.Ellipse(0, 2, 42 + squash, 42 - squash, Rgb(150, 90, 50));
        c.Ellipse(0, 10, 28, 24, Rgb(240, 190, 150));
        c.Circle(-12, -6, 6, kWhite), c.Circle(12, -6, 6, kWhite);
        c.Circle(-11, -5, 3, kInk), c.Circle(11, -5, 3, kInk);
        c.Ellipse(0, 18, 9, 4 + squash * 0.5, Rgb(120, 40, 40));
    } else {
        c.Ellipse(0, 6, 36 + squash, 26 - squash, Rgb(60, 190, 90));
        c.Ellipse(0, -4, 24 + squash * 0.5, 22 - squash, Rgb(90, 220, 120));
        c.Ellipse(-12, -14, 7, 4, Rgb(200, 255, 210));
        c.Circle(-10, 0, 5, kWhite), c.Circle(10, 0, 5, kWhite);
        c.Circle(-9, 1, 2.5, kInk), c.Circle(9, 1, 2.5, kInk);
        c.Ellipse(0, 12, 8, 3 + squash * 0.4, Rgb(30, 90, 50));
    }
}

void PaintTurtle(Canvas& c, const Cell& cell) {
    // 0-35 the shell turned in 10-degree steps; 36-38 laser poses toward 135, 39-41 toward 225.
    int p = cell.pattern;
    // The two laser groups share the charge steps: pattern 37 faces 135 with charge 1, and pattern
    // 40 faces 225 with charge 1. Walking patterns get -1, which turns the glow off.
    double heading = p < 36 ? p * 10 : p < 39 ? 135 : 225;
    int charge = p < 36 ? -1 : (p - 36) % 3;
    AtCentreOnGrid(c, cell, heading, 55);
    uint32_t skin = Rgb(110, 170, 90), shell = Rgb(150, 110, 60), plate = Rgb(190, 150, 80);
    // Feet and head go down before the shell, which then covers where they join.
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) c.Ellipse(sx * 17, sy * 12, 6, 4, skin);
    c.Circle(0, -21, 6.5, skin);
    c.Circle(-2.5, -24, 1.2, kInk), c.Circle(2.5, -24, 1.2, kInk);
    c.Ellipse(0, 2, 19, 21, shell);
    c.Polygon(RegularPolygon(0, 2, 8, 6, 0), plate);
    for (int i = 0; i < 6; ++i) {
        // Six plates surround the middle one; the added 2 matches the shell's centre, which lies
        // at y = 2.
        Pt q = Toward(i * 60, 13);
        c.Polygon(RegularPolygon(q.x, q.y + 2, 5, 6, 0), plate);
    }
    // The charge grows the glow through radii 5, 8 and 11 in front of the head.
    if (charge >= 0) c.Glow(0, -27, 5 + charge * 3, WithAlpha(Rgb(140, 230, 255), 240));
}

void PaintCoveredCore(Canvas& c, const Cell& cell) {
    AtCentreOnGrid(c, cell, 0, 61);
    // One full sine wave over nine patterns, so the pulse returns to its start when the cycle
    // repeats.
    double pulse = std::sin(cell.pattern * 2 * kPi / 9);
    c.Circle(0, 0, 13 + pulse, Rgb(255, 80, 60));
    c.Circle(0, 0, 7 + pulse, Rgb(255, 220, 120));
    for (int i = 0; i < 4; ++i) {
        Transform saved = c.GetTransform();
        // The covers advance 10 degrees per pattern. Nine patterns make 90 degrees, the spacing of
        // the four covers, so this loop closes together with the pulse; another pattern count
        // would break both.
        c.Rotate(i * 90 + cell.pattern * 10);
        c.Polygon({{-12, -28}, {12, -28}, {8, -14}, {-8, -14}}, Rgb(120, 130, 150));
        c.Rect(-9, -26, 18, 2, Rgb(190, 195, 210));
        c.SetTransform(saved);
    }
    c.Ring(0, 0, 22, 3, Rgb(90, 95, 110));
}

void PaintDemon(Canvas& c, const Cell& cell) {
    // 0-11 flying (direction + 4 x wing beat), 12-15 attack pose.
    int p = cell.pattern, dir = p % 4, beat = p < 12 ? p / 4 : 1;
    bool attack = p >= 12;
    AtCentreOnGrid(c, cell, dir * 90, 59);
    uint32_t skin = Rgb(170, 40, 70), wing = Rgb(90, 20, 50);
    // Negative y is up: beat 1 lifts the outer wing points by 6 and beat 2 lowers them, while the
    // points at the body stay put.
    double wingUp = beat == 0 ? 0 : beat == 1 ? -6 : 6;
    for (double s : {-1.0, 1.0})
        c.Polygon({{s * 6, -4}, {s * 26, -12 + wingUp}, {s * 24, 2 + wingUp}, {s * 18, -2 + wingUp}, {s * 14, 8}, {s * 6, 6}}, wing);
    c.Ellipse(0, 4, 9, 12, skin);
    c.Circle(0, -10, 7, skin);
    c.Polygon({{-5, -14}, {-9, -24}, {-2, -16}}, Rgb(240, 220, 180)), c.Polygon({{5, -14}, {9, -24}, {2, -16}}, Rgb(240, 220, 180));
    c.Circle(-2.5, -11, 1.4, Rgb(255, 240, 80)), c.Circle(2.5, -11, 1.4, Rgb(255, 240, 80));
    // In the attack the claws rise to -18, next to the glow at -20.
    double clawY = attack ? -18 : -2;
    for (double s : {-1.0, 1.0}) c.Line(s * 7, -2, s * 10, clawY, 3, skin);
    if (attack) c.Glow(0, -20, 9, WithAlpha(Rgb(255, 120, 160), 230));
    c.Line(0, 15, 4, 24, 2, skin);
}

void PaintHevensDoor(Canvas& c, const Cell& cell) {
    AtCentreOnGrid(c, cell, 0, 45);
    // Swings between 0 and 1, starting at 0.5 for pattern 0, and serves as the blend from warm
    // yellow to white.
    double glow = 0.5 + 0.5 * std::sin(cell.pattern * 2 * kPi / 9);
    // The wings start at x = 9, inside the door's half width of 10, so the door painted next hides
    // the seam.
    for (double s : {-1.0, 1.0}) c.Polygon({{s * 9, -8}, {s * 21, -14}, {s * 20, -4}, {s * 22, 4}, {s * 9, 6}}, Rgb(240, 240, 255));
    c.RoundRect(-10, -16, 20, 32, 9, Rgb(210, 190, 120));
    c.RoundRect(-7, -13, 14, 27, 6, Mix(Rgb(255, 230, 160), kWhite, glow));
    c.Line(0, -12, 0, 13, 1, Rgb(200, 170, 100));
    c.Circle(3, 2, 1.3, Rgb(150, 110, 50));
}

void PaintCrystalCore(Canvas& c, const Cell& cell) {
    // An octahedron turning about its upright axis; eight frames make a quarter turn.
    AtCentre(c, cell);
    // Each pattern adds 11.25 degrees of turn; the shape is designed for a 48-unit width and
    // scaled from there.
    double yaw = (cell.pattern * 90.0 / 8) * kPi / 180, s = cell.width / 48.0;
    c.Scale(s, s);
    // Corner i of the waist, on a circle flattened to 15 by 5 for the view from above. Corner 4
    // lands on corner 0 again, so the last face closes the ring.
    auto side = [&](int i) { double a = yaw + i * kPi / 2; return Pt{std::cos(a) * 15, std::sin(a) * 5}; };
    const uint32_t faces[4] = {Rgb(120, 220, 255), Rgb(80, 170, 240), Rgb(160, 240, 255), Rgb(100, 190, 250)};
    for (int i = 0; i < 4; ++i) {
        Pt a = side(i), b = side(i + 1);
        // A larger y is nearer the viewer, so a negative sum means the edge's middle is on the far
        // side. At pattern 0 faces 0 and 1 have sum 5 and are drawn; 2 and 3 have -5 and are
        // skipped.
        if (a.y + b.y < 0) continue;  // back faces
        c.Polygon({{0, -21}, a, b}, faces[i]);
        // The lower half shares the waist edge with the upper one and is darkened to separate
        // them.
        c.Polygon({{0, 21}, a, b}, Shade(faces[i], -0.25));
    }
    c.Circle(0, 0, 5, Rgb(230, 120, 255));
    c.Circle(0, 0, 2.5, kWhite);
}

}  // namespace gen
