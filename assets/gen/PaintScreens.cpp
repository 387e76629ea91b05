// Backgrounds, the rail, the button panel and the interface pictures of the
// canvas: buttons, icons, big digits, labels, meters and markers.
#include <cmath>

#include "PaintKit.h"
#include "Painters.h"

namespace gen {

namespace {

// A round canvas button: normal or pressed (darker, one pixel lower right).
void RoundButton(Canvas& c, double cx, double cy, double r, uint32_t face, bool pressed) {
    double d = pressed ? 1 : 0;
    c.Circle(cx + 1, cy + 2, r, Rgb(10, 10, 20));
    c.Circle(cx + d, cy + d, r, pressed ? Shade(face, -0.3) : face);
    c.Circle(cx + d, cy + d, r - 2.5, pressed ? Shade(face, -0.15) : Shade(face, 0.12));
    c.Ellipse(cx + d - r * 0.3, cy + d - r * 0.45, r * 0.45, r * 0.22, WithAlpha(kWhite, pressed ? 60 : 120));
    c.Ring(cx + d, cy + d, r - 0.5, 1.2, Shade(face, -0.5));
}

// The golden cube seen from above a corner, its near corner's top at (cx, cy): 26 wide and 29 high
// at scale 1.
void Cube(Canvas& c, double cx, double cy, double s) {
    c.Polygon({{cx, cy - 14 * s}, {cx + 13 * s, cy - 7 * s}, {cx, cy}, {cx - 13 * s, cy - 7 * s}}, Rgb(255, 240, 160));
    c.Polygon({{cx - 13 * s, cy - 7 * s}, {cx, cy}, {cx, cy + 15 * s}, {cx - 13 * s, cy + 8 * s}}, Rgb(255, 180, 50));
    c.Polygon({{cx + 13 * s, cy - 7 * s}, {cx, cy}, {cx, cy + 15 * s}, {cx + 13 * s, cy + 8 * s}}, Rgb(230, 130, 40));
}

void Icon(Canvas& c, const Cell& cell) {
    const TextRaster& font = cell.font;
    c.ResetTransform();
    const double cx = 20, cy = 17;  // rows 35-39 stay free for the achievement bar
    switch (cell.pattern) {
        case 0:  // member 0 skill: star storm
            Star(c, cx, cy, 16, 7, 8, 0, kMemberColor[0]);
            Star(c, cx, cy, 11, 5, 5, 0, Rgb(255, 240, 90));
            break;
        case 1:  // member 0 shot: stars
            Star(c, cx - 7, cy + 5, 8, 3.5, 5, 10, Rgb(255, 240, 90));
            Star(c, cx + 8, cy - 6, 7, 3, 5, -10, Rgb(255, 240, 90));
            Star(c, cx + 6, cy + 9, 4, 1.8, 5, 0, kMemberColor[0]);
            break;
        case 2:  // member 2 shot: critter paw
            c.Circle(cx, cy + 4, 8, kMemberColor[2]);
            for (int i = -1; i <= 1; ++i) c.Circle(cx + i * 7, cy - 7 + std::abs(i) * 2, 3.5, kMemberColor[2]);
            break;
        case 3:  // member 2 skill: poison cloud
            c.Circle(cx - 6, cy + 2, 8, kMemberColor[2]), c.Circle(cx + 6, cy, 9, kMemberColor[2]), c.Circle(cx, cy - 6, 8, kMemberColor[2]);
            c.Circle(cx - 4, cy, 2.5, Rgb(140, 230, 90)), c.Circle(cx + 5, cy - 3, 3, Rgb(140, 230, 90)), c.Circle(cx + 2, cy + 6, 2, Rgb(140, 230, 90));
            break;
        case 4:  // vehicle HP
        case 5:  // vehicle regeneration
        {
            uint32_t heart = cell.pattern == 4 ? Rgb(240, 60, 80) : Rgb(80, 210, 110);
            c.Circle(cx - 6, cy - 4, 7, heart), c.Circle(cx + 6, cy - 4, 7, heart);
            c.Polygon({{cx - 12.5, cy - 1}, {cx + 12.5, cy - 1}, {cx, cy + 13}}, heart);
            if (cell.pattern == 4) Label(c, font, "HP", cx, cy - 1, 13, kWhite, kInk, 1, true);
            else TurnArrow(c, cx, cy - 1, 6, 4.4, 1, kWhite);
            break;
        }
        case 6:  // gold
            c.Circle(cx, cy, 14, Rgb(200, 150, 30)), c.Circle(cx, cy, 11.5, kGold);
            Label(c, font, "G", cx, cy, 18, Rgb(150, 100, 20), 0, 0, true);
            break;
        case 7:  // encyclopedia: a book
            c.RoundRect(cx - 13, cy - 14, 26, 28, 2, Rgb(150, 80, 40));
            c.Rect(cx - 10, cy - 11, 21, 22, Rgb(250, 245, 230));
            c.Rect(cx - 13, cy - 14, 5, 28, Rgb(110, 55, 30));
            for (int i = 0; i < 4; ++i) c.Rect(cx - 5, cy - 6 + i * 5, 13, 1.5, Rgb(160, 150, 140));
            break;
        case 8: Cube(c, cx, cy, 1); break;
        case 9:  // upgrade: up arrow
            c.Polygon({{cx, cy - 15}, {cx + 13, cy}, {cx + 5, cy}, {cx + 5, cy + 14}, {cx - 5, cy + 14}, {cx - 5, cy}, {cx - 13, cy}}, Rgb(90, 220, 110));
            break;
        case 10:  // hard mode: skull on a red badge
            c.Circle(cx, cy, 15, Rgb(200, 40, 40));
            c.Circle(cx, cy - 2, 9, kWhite), c.Rect(cx - 5, cy + 4, 10, 6, kWhite);
            c.Circle(cx - 3.5, cy - 2, 2.6, kInk), c.Circle(cx + 3.5, cy - 2, 2.6, kInk);
            c.Rect(cx - 0.8, cy + 5, 1.6, 5, kInk);
            break;
        case 11:  // clear: goal flag
            c.Rect(cx - 11, cy - 15, 2.5, 30, Rgb(200, 200, 210));
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 5; ++x) c.Rect(cx - 8.5 + x * 4.5, cy - 14 + y * 4.5, 4.5, 4.5, (x + y) % 2 ? kInk : kWhite);
            break;
        case 12:  // skill achievement: lightning
            c.Polygon({{cx + 3, cy - 16}, {cx - 9, cy + 2}, {cx - 1, cy + 2}, {cx - 5, cy + 16}, {cx + 10, cy - 4}, {cx + 1, cy - 4}}, Rgb(255, 230, 60));
            break;
        case 13:  // member 1 skill: storm spiral
            for (int i = 0; i < 4; ++i) c.Ellipse(cx + (i - 1.5) * 1.5, cy - 10 + i * 7, 13 - i * 2.5, 3, kMemberColor[1]);
            break;
        case 14:  // member 1 shot: wind blades
            for (int i = 0; i < 3; ++i) c.Ring(cx - 6 + i * 6, cy - 4 + i * 5, 7, 2.5, kMemberColor[1]);
            break;
        case 15:  // member 3 skill: shield
            c.Polygon({{cx, cy - 15}, {cx + 13, cy - 10}, {cx + 11, cy + 4}, {cx, cy + 15}, {cx - 11, cy + 4}, {cx - 13, cy - 10}}, kMemberColor[3]);
            c.Polygon({{cx, cy - 10}, {cx + 8, cy - 7}, {cx + 6.5, cy + 3}, {cx, cy + 10}, {cx - 6.5, cy + 3}, {cx - 8, cy - 7}}, Rgb(255, 200, 190));
            break;
        case 16:  // member 3 shot: beam
            c.Line(cx - 13, cy + 12, cx + 13, cy - 12, 7, kMemberColor[3]);
            c.Line(cx - 13, cy + 12, cx + 13, cy - 12, 3, kWhite);
            break;
        case 17: case 18: case 19: case 20:  // the potions of kinds 0-3
            PotionBottle(c, cx, cy, 30, cell.pattern - 17);
            break;
        case 21:  // the party
            for (int m = 0; m < 4; ++m) MemberFace(c, cx - 9 + (m % 2) * 18, cy - 8 + (m / 2) * 16, 6.5, m);
            break;
        default: break;
    }
}

}  // namespace

void PaintVolumeBar(Canvas& c, const Cell&) {
    c.RoundRect(0, 0, 27, 6, 2, Rgb(60, 200, 110));
    c.Rect(2, 1, 23, 1.5, Rgb(170, 255, 200));
}

void PaintIcons(Canvas& c, const Cell& cell) { Icon(c, cell); }

void PaintField(Canvas& c, const Cell& cell) {
    // Dark ground with a faint grid and pebbles: plain enough to shift sideways unnoticed.
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x) {
            int level = int(Random01(2, x / 4, y / 4) * 3);  // three tones in 4-pixel tiles
            c.Set(x, y, Shade(Rgb(44, 60, 54), level * 0.03));
        }
    for (int x = 6; x < cell.width; x += 24) c.Rect(x, 0, 1, cell.height, Rgb(54, 72, 64));
    for (int y = 10; y < cell.height; y += 24) c.Rect(0, y, cell.width, 1, Rgb(54, 72, 64));
    for (int i = 0; i < 60; ++i) {
        double x = Random01(3, i) * cell.width, y = Random01(4, i) * cell.height, r = 1 + Random01(5, i) * 2;
        c.Ellipse(x, y, r * 1.3, r, Rgb(72, 86, 76));
        c.Ellipse(x - 0.4, y - 0.4, r * 0.6, r * 0.4, Rgb(92, 108, 96));
    }
}

void PaintUnused(Canvas& c, const Cell&) { Checker(c); }

void PaintWallpaper(Canvas& c, const Cell& cell) {
    bool title = cell.style == 1;
    int w = cell.width, h = cell.height;
    c.VerticalGradient(0, 0, w, h, title ? Rgb(12, 14, 48) : Rgb(110, 170, 240), title ? Rgb(90, 50, 120) : Rgb(225, 240, 255));
    if (title) {
        for (int i = 0; i < 120; ++i) {
            int x = int(Random01(139, i) * w), y = int(Random01(140, i) * h * 0.7);
            c.Set(x, y, Random01(141, i) > 0.8 ? Rgb(255, 250, 200) : Rgb(200, 210, 255));
        }
        c.Circle(226, 64, 22, Rgb(255, 245, 200));
        c.Circle(236, 58, 20, Mix(Rgb(12, 14, 48), Rgb(60, 40, 100), 0.2));  // crescent
    } else {
        for (int i = 0; i < 5; ++i) {
            double x = Random01(11, i) * w, y = 30 + Random01(12, i) * 120;
            for (int k = 0; k < 4; ++k) c.Circle(x + k * 12, y - (k % 2) * 6, 11, Rgb(255, 255, 255, 230));
        }
    }
    uint32_t far = title ? Rgb(40, 30, 70) : Rgb(140, 200, 150), near = title ? Rgb(25, 20, 45) : Rgb(90, 170, 100);
    c.Fill(0, 0, w, h, [&](double x, double y) { return y > 230 + 18 * std::sin(x / 40.0); }, [&](double, double) { return far; });
    c.Fill(0, 0, w, h, [&](double x, double y) { return y > 265 + 12 * std::sin(x / 27.0 + 1); }, [&](double, double) { return near; });
    // The rail crosses the hills with the vehicle on it.
    c.Rect(0, 300, w, 4, title ? Rgb(70, 60, 90) : Rgb(120, 100, 80));
    for (int x = 0; x < w; x += 10) c.Rect(x, 304, 4, 3, title ? Rgb(60, 50, 80) : Rgb(100, 80, 60));
    Vehicle(c, 146, 288, 1.0);
}

void PaintWindowFrame(Canvas& c, const Cell&) { c.Clear(Rgb(0, 64, 128)); }

void PaintGameButtons(Canvas& c, const Cell& cell) {
    // 0/1 menu, 2-5 spare arrows, then member 0-3 skill buttons (6/7 ... 12/13); odd = pressed.
    int kind = cell.pattern / 2;
    bool pressed = cell.pattern % 2 == 1;
    double d = pressed ? 1 : 0, cx = 20.5, cy = 20.5;
    c.ResetTransform();
    if (kind == 0) {
        RoundButton(c, cx, cy, 18, Rgb(70, 80, 110), pressed);
        c.Rect(cx - 6 + d, cy - 8 + d, 4, 16, kWhite), c.Rect(cx + 2 + d, cy - 8 + d, 4, 16, kWhite);
        return;
    }
    if (kind <= 2) {
        RoundButton(c, cx, cy, 18, Rgb(90, 100, 120), pressed);
        double s = kind == 1 ? -1 : 1;
        c.Polygon({{cx + d + s * 8, cy + d}, {cx + d - s * 5, cy + d - 8}, {cx + d - s * 5, cy + d + 8}}, kWhite);
        return;
    }
    int member = kind - 3;
    RoundButton(c, cx, cy, 18, kMemberColor[member], pressed);
    c.Translate(d, d);
    switch (member) {
        case 0: Star(c, cx, cy, 11, 4.5, 5, 0, Rgb(255, 240, 90)); break;
        case 1: for (int i = 0; i < 3; ++i) c.Ellipse(cx, cy - 7 + i * 7, 10 - i * 2.5, 2.5, kWhite); break;
        case 2: c.Circle(cx - 4, cy + 1, 6, Rgb(140, 230, 90)), c.Circle(cx + 5, cy - 3, 5, Rgb(140, 230, 90)); break;
        default: c.Polygon({{cx, cy - 11}, {cx + 9, cy - 7}, {cx + 7, cy + 4}, {cx, cy + 11}, {cx - 7, cy + 4}, {cx - 9, cy - 7}}, kWhite); break;
    }
    c.ResetTransform();
    PixelText(c, std::string(1, char('1' + member)), 31 + int(d), 30 + int(d), kWhite, 2);
}

void PaintRail(Canvas& c, const Cell& cell) {
    // The track runs along the 135-315 degree axis through the party's centre; each of
    // the ten frames moves the sleepers a tenth of their spacing toward 135 degrees.
    const double spacing = 12, shift = cell.frame * spacing / 10;
    c.ResetTransform();
    c.Translate(135, 122);
    c.Rotate(135);  // local -y points down-right along the track
    c.Rect(-15, -260, 30, 520, Rgb(104, 96, 88));  // ballast
    for (int k = -60; k <= 60; ++k) {                 // its stones move with the sleepers
        double y = k * 4.3 - shift, x = (Random01(15, k + 100) - 0.5) * 26;
        c.Circle(x, y, 1.1, Rgb(132, 124, 114));
    }
    for (int k = -24; k <= 24; ++k) {
        double y = k * spacing - shift;
        c.Rect(-12, y - 1.5, 24, 3, Rgb(120, 80, 50));
    }
    for (double s : {-1.0, 1.0}) {
        c.Rect(s * 7 - 1.2, -260, 2.4, 520, Rgb(200, 205, 215));
        c.Rect(s * 7 - 0.4, -260, 0.8, 520, Rgb(240, 245, 255));
    }
    // The vehicle's platform under the party, seen from above.
    c.RoundRect(-17, -24, 34, 48, 6, Rgb(90, 70, 60));
    c.RoundRect(-15, -22, 30, 44, 5, Rgb(190, 140, 90));
    for (int i = -3; i <= 3; ++i) c.Rect(-15, i * 6 - 0.5, 30, 1, Rgb(160, 115, 70));
    c.RoundRect(-6, -30, 12, 8, 2, Rgb(250, 170, 50));  // the front, pointing down the track
}

void PaintPanel(Canvas& c, const Cell& cell) {
    int w = cell.width, h = cell.height;
    c.VerticalGradient(0, 0, w, h, Rgb(70, 76, 96), Rgb(30, 32, 44));
    c.Rect(0, 0, w, 2, Rgb(150, 160, 190));
    c.Rect(0, 2, w, 1, Rgb(20, 20, 30));
    for (int x = 8; x < w; x += 16)
        for (int y = 14; y < h - 6; y += 14) c.Circle(x + (y / 14 % 2) * 8, y, 1.2, Rgb(50, 54, 70));
    for (double x : {30.0, w - 30.0}) {  // recesses under the turn buttons
        c.Circle(x, 30, 24, Rgb(24, 26, 36));
        c.Ring(x, 30, 24, 1.5, Rgb(100, 108, 130));
    }
    c.RoundRect(w / 2.0 - 50, 8, 100, 6, 3, Rgb(24, 26, 36));
}

void PaintCubeMark(Canvas& c, const Cell&) {
    // The encyclopedia's cube at half size with a tick over it. On the stage grid the stage button's
    // corner covers the box's four left columns, and on the phones the last column of the right-hand
    // marks lies on the window's frame: the ink keeps to x 4-17.
    c.ResetTransform();
    Cube(c, 10.75, 9.5, 0.5);
    c.Line(8.5, 12, 11.5, 15, 2.4, Rgb(80, 230, 110));
    c.Line(11.5, 15, 16, 7.5, 2.4, Rgb(80, 230, 110));
}

// The big digits are pixel art: squeezed font glyphs made 5, 6 and G look alike
// at this size. Each glyph is 9 x 11 cells, every row drawn two pixels high.
namespace {
constexpr int kDigitRows = 11;
const char* const kDigitArt[12][kDigitRows] = {
    {"..#####..", ".##...##.", "##.....##", "##....###", "##...#.##", "##..#..##", "##.#...##", "###....##", "##.....##", ".##...##.", "..#####.."},
    {"....##...", "...###...", "..####...", "....##...", "....##...", "....##...", "....##...", "....##...", "....##...", "....##...", "..######."},
    {"..#####..", ".##...##.", "##.....##", ".......##", "......##.", ".....##..", "....##...", "...##....", "..##.....", ".##......", "#########"},
    {"..#####..", ".##...##.", ".......##", ".......##", "......##.", "...####..", "......##.", ".......##", ".......##", ".##...##.", "..#####.."},
    {".....###.", "....####.", "...##.##.", "..##..##.", ".##...##.", "##....##.", "#########", "......##.", "......##.", "......##.", "......##."},
    {"#########", "##.......", "##.......", "##.#####.", "###...##.", ".......##", ".......##", ".......##", "##.....##", ".##...##.", "..#####.."},
    {"...####..", "..##.....", ".##......", "##.......", "##.#####.", "###...##.", "##.....##", "##.....##", "##.....##", ".##...##.", "..#####.."},
    {"#########", ".......##", "......##.", "......##.", ".....##..", ".....##..", "....##...", "....##...", "...##....", "...##....", "...##...."},
    {"..#####..", ".##...##.", "##.....##", ".##...##.", "..#####..", ".##...##.", "##.....##", "##.....##", "##.....##", ".##...##.", "..#####.."},
    {"..#####..", ".##...##.", "##.....##", "##.....##", "##.....##", ".##...###", ".#####.##", ".......##", "......##.", ".....##..", "..####..."},
    {},  // the comma is drawn on its own
    {"..#####..", ".##...##.", "##.......", "##.......", "##.......", "##..#####", "##.....##", "##.....##", "##.....##", ".##...###", "..####.##"},
};
}  // namespace

void PaintBigDigits(Canvas& c, const Cell& cell) {
    // "0"-"9", "," and "G", gold with a dark outline.
    auto fill = [](int y) { return Mix(Rgb(255, 250, 210), Rgb(255, 180, 40), std::clamp((y - 4) / 20.0, 0.0, 1.0)); };
    if (cell.pattern == 10) {
        // The comma is drawn by hand: its ink must stay in the cell's three rightmost columns,
        // since the character left of it is drawn only 3 pixels further left.
        static const char* const kComma[] = {".#.", "###", "###", "###", "#+#", "#+#", "##."};
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 3; ++col) {
                char k = kComma[row][col];
                if (k != '.') c.Set(8 + col, 19 + row, k == '+' ? fill(19 + row) : kInk);
            }
        for (int row = 1; row < 4; ++row) c.Set(9, 19 + row, fill(19 + row));
        return;
    }
    constexpr int kW = 11, kH = 28, kLeft = 1, kTop = 3;
    bool ink[kH][kW] = {};
    for (int row = 0; row < kDigitRows; ++row)
        for (int col = 0; col < 9; ++col)
            if (kDigitArt[cell.pattern][row][col] == '#') ink[kTop + 2 * row][kLeft + col] = ink[kTop + 2 * row + 1][kLeft + col] = true;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (ink[y][x]) {
                c.Set(x, y, fill(y));
                continue;
            }
            bool edge = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int ny = y + dy, nx = x + dx;
                    edge = edge || (ny >= 0 && ny < kH && nx >= 0 && nx < kW && ink[ny][nx]);
                }
            if (edge) c.Set(x, y, kInk);
        }
}

void PaintLevelCell(Canvas& c, const Cell& cell) {
    c.RoundRect(1, 1, 28, 28, 4, Rgb(20, 24, 40));
    if (cell.pattern == 1) {
        c.Fill(3, 3, 27, 27, [](double x, double y) { return x >= 3 && x < 27 && y >= 3 && y < 27; },
               [](double, double y) { return Mix(Rgb(255, 250, 150), Rgb(90, 220, 90), (y - 3) / 24); });
        c.Rect(5, 5, 20, 3, Rgb(255, 255, 230));
    } else {
        c.RoundRect(3, 3, 24, 24, 3, Rgb(50, 56, 80));
    }
}

void PaintAchieveFrame(Canvas& c, const Cell&) {
    c.Polygon({{4, 48}, {-2, 60}, {14, 56}, {18, 62}, {22, 48}}, Rgb(200, 60, 70));
    c.Polygon({{116, 48}, {122, 60}, {106, 56}, {102, 62}, {98, 48}}, Rgb(200, 60, 70));
    c.RoundRect(2, 4, 116, 50, 10, Rgb(150, 110, 30));
    c.RoundRect(5, 7, 110, 44, 8, Rgb(30, 40, 90));
    c.Circle(60, 27.5, 22, Rgb(60, 80, 150));
    c.Ring(60, 27.5, 22, 2, kGold);
    Star(c, 20, 29, 7, 3, 5, 0, kGold), Star(c, 100, 29, 7, 3, 5, 0, kGold);
}

void PaintStageClear(Canvas& c, const Cell& cell) {
    bool english = cell.pattern == 1;
    Label(c, cell.font, english ? "STAGE CLEAR!" : "ステージクリア！", cell.width / 2.0, cell.height / 2.0, english ? 25 : 20,
          Rgb(255, 225, 90), kInk, 2, true);
}

void PaintEventBackground(Canvas& c, const Cell& cell) {
    int w = cell.width, h = cell.height;
    c.VerticalGradient(0, 0, w, 110, Rgb(120, 190, 255), Rgb(210, 240, 255));
    c.Circle(160, 30, 14, Rgb(255, 245, 170));
    for (int k = 0; k < 3; ++k) c.Circle(30 + k * 11, 40 - (k % 2) * 5, 10, kWhite);
    c.Fill(0, 0, w, h, [&](double x, double y) { return y > 100 + 8 * std::sin(x / 30.0); }, [](double, double) { return Rgb(110, 200, 100); });
    for (int y = 112; y < h; y += 6)
        for (int x = int(Random01(122, y) * 10); x < w; x += 13) c.Rect(x, y, 1, 3, Rgb(80, 170, 80));
    for (int i = 0; i < 25; ++i) {
        double x = Random01(123, i) * w, y = 120 + Random01(124, i) * 70;
        const uint32_t petals[3] = {Rgb(255, 240, 120), Rgb(255, 170, 200), kWhite};
        c.Circle(x, y, 1.8, petals[i % 3]);
    }
}

void PaintStagePoint(Canvas& c, const Cell&) {
    c.Polygon({{6, 0}, {12, 6}, {6, 12}, {0, 6}}, kGold);
    c.Polygon({{6, 3}, {9, 6}, {6, 9}, {3, 6}}, Rgb(255, 250, 210));
}

void PaintPotionIcons(Canvas& c, const Cell& cell) {
    PotionBottle(c, 9, 9.5, 15, cell.pattern == 0 ? 2 : 3);  // 0 gold potion, 1 attack potion
}

void PaintKeyIcons(Canvas& c, const Cell& cell) {
    // Key caps: 0 "<", 1 ">", 2-5 the keys "1"-"4".
    static const char* const kKeys[6] = {"<", ">", "1", "2", "3", "4"};
    c.RoundRect(0, 0, 10, 10, 2, Rgb(90, 90, 110));
    c.RoundRect(0, 0, 10, 8.5, 2, Rgb(235, 235, 245));
    PixelText(c, kKeys[cell.pattern], 4, 2, kInk);
}

void PaintWarning(Canvas& c, const Cell& cell) {
    // kind x 2 + language: kind 0 points left (it stands right of the attacker), kind 1 right.
    int kind = cell.pattern / 2;
    bool english = cell.pattern % 2 == 1;
    c.RoundRect(0, 0, 80, 30, 4, Rgb(30, 20, 20));
    c.Fill(2, 2, 78, 28, [](double x, double y) { return x >= 2 && x < 78 && y >= 2 && y < 28; },
           [](double x, double y) { return std::fmod(x + y + 100, 10) < 5 ? Rgb(255, 210, 0) : Rgb(30, 20, 20); });
    c.RoundRect(5, 5, 70, 20, 2, Rgb(255, 230, 60));
    c.Polygon(kind == 0 ? std::vector<Pt>{{7, 15}, {17, 8}, {17, 22}} : std::vector<Pt>{{73, 15}, {63, 8}, {63, 22}}, Rgb(220, 30, 30));
    Canvas text(54, 30);
    Label(text, cell.font, english ? "WARNING" : "注意", 27, 15, english ? 14 : 17, Rgb(220, 30, 30), 0, 0, true);
    c.Draw(text, kind == 0 ? 19 : 7, 0);
}

void PaintTurnButtons(Canvas& c, const Cell& cell) {
    // 0/1 turn left, 2/3 turn right; the button sits in the top 42 rows, the rest is reach.
    bool right = cell.pattern >= 2, pressed = cell.pattern % 2 == 1;
    double d = pressed ? 1 : 0;
    c.ResetTransform();
    RoundButton(c, 20.5, 20.5, 18, Rgb(70, 130, 200), pressed);
    TurnArrow(c, 20.5 + d, 21.5 + d, 9, 4.4, right ? 1 : -1, kWhite);
}

}  // namespace gen
