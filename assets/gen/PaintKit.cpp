/*
 * Turns small sets of numbers into shapes, text and little pictures on a Canvas, and into
 * repeatable noise for the painters. Angles are in degrees clockwise from up, with y growing
 * downward, so x takes the sine and y the negated cosine throughout. The canvas transform is the
 * state shared with callers: AtCentre and AtCentreOnGrid replace it and leave the new one in
 * force, while PotionBottle, MemberFace and Vehicle build on the caller's transform and put it
 * back at the end.
 */
#include "PaintKit.h"

#include <array>
#include <cmath>
#include <map>

namespace gen {

namespace {

// 3 x 5 glyphs, one row of 3 bits per line (bit 2 = left column).
const std::map<char, std::array<uint8_t, 5>>& PixelGlyphs() {
    // Built once, on the first call. Lower-case letters have no entry.
    static const std::map<char, std::array<uint8_t, 5>> glyphs = {
        {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 3, 1, 7}},
        {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}},
        {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
        {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},
        {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}},
        {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},
        {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}}, {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}},
        {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}},
        {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},
        {'<', {1, 2, 4, 2, 1}}, {'>', {4, 2, 1, 2, 4}}, {'-', {0, 0, 7, 0, 0}}, {'+', {0, 2, 7, 2, 0}},
        {'?', {7, 1, 2, 0, 2}}, {'!', {2, 2, 2, 0, 2}}, {'.', {0, 0, 0, 0, 2}}, {' ', {0, 0, 0, 0, 0}},
    };
    return glyphs;
}

}  // namespace

void AtCentre(Canvas& c, const Cell& cell, double heading, double dx, double dy) {
    // Dropping the old transform makes the centre absolute. Translating before rotating keeps dx
    // and dy in unturned cell pixels.
    c.ResetTransform();
    c.Translate(cell.width / 2.0 + dx, cell.height / 2.0 + dy);
    c.Rotate(heading);
}

void AtCentreOnGrid(Canvas& c, const Cell& cell, double heading, double grid) {
    AtCentre(c, cell, heading);
    // A 40 x 30 cell with a grid of 20 gives 30 / 20 = 1.5 pixels per unit. The grid must not be
    // 0.
    double s = std::min(cell.width, cell.height) / grid;
    c.Scale(s, s);
}

Pt Toward(double heading, double r) {
    double a = heading * kPi / 180;
    return {std::sin(a) * r, -std::cos(a) * r};
}

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
    // Unsigned overflow wraps by definition, so results repeat on each run. The added offsets keep
    // zero keys from cancelling a whole term. Changing any constant here redraws every picture
    // that uses the noise.
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    // Multiplication carries only upward, so each shift folds high bits back into the low ones.
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// The top 24 bits over 2^24 stay below 1, so int(Random01(...) * 3) gives 0, 1 or 2 and can never
// reach 3.
double Random01(uint32_t a, uint32_t b, uint32_t c) { return (Hash(a, b, c) >> 8) / double(1 << 24); }

std::vector<Pt> RegularPolygon(double cx, double cy, double r, int sides, double rotationDeg) {
    std::vector<Pt> pts;
    for (int i = 0; i < sides; ++i) {
        double a = (rotationDeg + i * 360.0 / sides) * kPi / 180;
        pts.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
    }
    return pts;
}

std::vector<Pt> StarPoints(double cx, double cy, double outer, double inner, int points, double rotationDeg) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Even steps are tips and odd ones notches: 5 points make 10 corners, 36 degrees apart.
        double a = (rotationDeg + i * 180.0 / points) * kPi / 180, r = i % 2 ? inner : outer;
        pts.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
    }
    return pts;
}

void Star(Canvas& c, double cx, double cy, double outer, double inner, int points, double rotationDeg, uint32_t col) {
    c.Polygon(StarPoints(cx, cy, outer, inner, points, rotationDeg), col);
}

void TurnArrow(Canvas& c, double cx, double cy, double r, double width, int dir, uint32_t col) {
    // With dir 1 the arc runs from -150 to 85, with dir -1 from -30 back to -265, which is 95: the
    // same arrow mirrored top to bottom. dir multiplies angles, so it must be 1 or -1.
    double start = dir > 0 ? -150 : -30, sweep = 235;  // degrees clockwise from up, then along dir
    c.Fill(cx - r - width, cy - r - width, cx + r + width, cy + r + width,
           [&](double x, double y) {
               if (std::fabs(std::hypot(x - cx, y - cy) - r) > width / 2) return false;
               double a = std::atan2(x - cx, -(y - cy)) * 180 / kPi;
               // Measures how far the pixel lies along the arc. fmod keeps the sign of its input,
               // so without the 720 negative angles would pass the test. With dir -1, 100 degrees
               // gives 590, then 230, and is inside; 90 degrees gives 240 and is outside.
               return std::fmod((a - start) * dir + 720, 360) <= sweep;
           },
           [&](double, double) { return col; });
    double end = (start + sweep * dir) * kPi / 180, head = width * 1.4;
    Pt tip{cx + std::sin(end) * r, cy - std::cos(end) * r};
    // along is the direction of travel at the arc's end, out points away from the centre. The
    // head's base is centred on tip, one head length to each side, and its point lies 1.2 head
    // lengths further on.
    Pt along{std::cos(end) * dir, std::sin(end) * dir}, out{std::sin(end), -std::cos(end)};
    c.Polygon({{tip.x + along.x * head * 1.2, tip.y + along.y * head * 1.2}, {tip.x + out.x * head, tip.y + out.y * head},
               {tip.x - out.x * head, tip.y - out.y * head}},
              col);
}

void Label(Canvas& c, const TextRaster& font, const std::string& text, double cx, double cy, double size,
           uint32_t color, uint32_t outline, double outlineWidth, bool bold) {
    TextStyle s;
    s.size = size;
    s.color = color;
    s.outline = outline;
    // An outline colour of 0 means no outline, whatever width is passed.
    s.outlineWidth = outline ? outlineWidth : 0;
    s.bold = bold;
    double w = font.Width(text, s);
    // The width is measured unstretched first. On an 80-pixel canvas, text 104 wide gets 78 / 104
    // = 0.75. The limit is the whole canvas, not the room around cx.
    if (w > c.Width() - 2) s.stretchX = (c.Width() - 2) / w;  // squeeze rather than clip
    font.DrawCentred(c, text, cx, cy, s);
}

void PixelText(Canvas& c, const std::string& text, int x, int y, uint32_t color, int scale) {
    const auto& glyphs = PixelGlyphs();
    for (char ch : text) {
        auto it = glyphs.find(ch);
        if (it != glyphs.end())
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (it->second[row] >> (2 - col) & 1)
                        for (int sy = 0; sy < scale; ++sy)
                            for (int sx = 0; sx < scale; ++sx) c.Set(x + col * scale + sx, y + row * scale + sy, color);
        // Three columns plus a blank one, 8 pixels at scale 2. Unknown characters advance too,
        // leaving a gap.
        x += 4 * scale;
    }
}

void PotionBottle(Canvas& c, double cx, double cy, double size, int kind) {
    Transform saved = c.GetTransform();
    c.Translate(cx, cy);
    // The bottle is designed about 20 units high, so size is roughly its height in pixels.
    c.Scale(size / 20, size / 20);
    // The mask keeps the index within the four colours: kind 5 becomes 1.
    uint32_t liquid = kMemberColor[kind & 3];
    c.RoundRect(-3, -10, 6, 5, 1, Rgb(200, 170, 120));          // cork
    c.Rect(-2.5, -6, 5, 3, Rgb(210, 230, 255));                  // neck
    c.Circle(0, 3, 7.5, Rgb(210, 230, 255));                     // glass
    // Smaller than the glass and drawn after it, so a pale rim stays visible.
    c.Ellipse(0, 4.2, 6.3, 5.8, liquid);                         // content
    c.Ellipse(-2.6, 0.5, 1.6, 2.6, Rgb(255, 255, 255, 200));     // shine
    uint32_t mark = kWhite;
    switch (kind & 3) {
        case 0: c.Rect(-1, 1, 2, 7, mark), c.Rect(-3.5, 3.5, 7, 2, mark); break;     // heal: cross
        case 1: Star(c, 0, 4.5, 4, 1.8, 5, 0, mark); break;                          // skill: star
        case 2: c.Ring(0, 4.5, 2.8, 1.6, mark), c.Rect(0, 4, 2.8, 1.4, mark); break;  // gold: G
        case 3: c.Polygon({{0, 0}, {3, 4}, {1, 4}, {1, 8}, {-1, 8}, {-1, 4}, {-3, 4}}, mark); break;  // attack: arrow up
    }
    c.SetTransform(saved);
}

void MemberFace(Canvas& c, double cx, double cy, double r, int member) {
    uint32_t hair = Shade(kMemberColor[member & 3], -0.2);
    Transform saved = c.GetTransform();
    c.Translate(cx, cy);
    c.Scale(r / 10, r / 10);
    // This hair goes down before the head, which then covers its inner parts and leaves it looking
    // attached behind.
    switch (member & 3) {
        case 0:  // twin tails
            c.Ellipse(-11, 4, 4, 7, hair), c.Ellipse(11, 4, 4, 7, hair);
            break;
        case 2:  // cat-ear hood
            c.Polygon({{-10, -4}, {-8, -15}, {-2, -8}}, hair), c.Polygon({{10, -4}, {8, -15}, {2, -8}}, hair);
            break;
        case 3:  // long hair down the back
            c.RoundRect(-11, -4, 22, 16, 5, hair);
            break;
        default: break;
    }
    c.Circle(0, 0, 10, kSkin);
    c.Ellipse(0, -5, 10.5, 6.5, hair);  // fringe
    if (member == 1) c.Polygon({{-10, -6}, {-4, -6}, {-9, 3}}, hair);  // side bang of the short cut
    if (member == 3) c.Circle(7, -8, 3, Rgb(255, 240, 120));            // ribbon
    // The eyes start at y -0.7, above the fringe's lower edge, so they must be drawn after it.
    c.Ellipse(-3.5, 1.5, 1.5, 2.2, kInk), c.Ellipse(3.5, 1.5, 1.5, 2.2, kInk);
    c.Ellipse(-6, 4.5, 2, 1.1, Rgb(255, 150, 160)), c.Ellipse(6, 4.5, 2, 1.1, Rgb(255, 150, 160));
    c.SetTransform(saved);
}

void Vehicle(Canvas& c, double cx, double cy, double scale) {
    Transform saved = c.GetTransform();
    c.Translate(cx, cy);
    c.Scale(scale, scale);
    const uint32_t body = Rgb(250, 170, 50), trim = Rgb(200, 70, 40), dark = Rgb(60, 50, 70);
    c.Rect(-26, -4, 52, 14, body);                       // boiler and cab
    c.RoundRect(4, -16, 22, 14, 3, body);                // cab
    c.Rect(2, -18, 26, 3, trim);                         // roof
    c.RoundRect(8, -13, 6, 6, 1, Rgb(150, 220, 255));    // windows
    c.RoundRect(17, -13, 6, 6, 1, Rgb(150, 220, 255));
    c.Rect(-20, -14, 6, 10, dark);                       // chimney
    c.Rect(-22, -16, 10, 3, trim);
    c.Rect(-26, 3, 52, 3, trim);                         // stripe
    for (int i = 0; i < 3; ++i) {                        // wheels
        // The wheels overlap the body's lower edge at y 10 and reach down to 17, so they follow
        // the body.
        c.Circle(-16 + i * 16, 12, 5, dark);
        c.Circle(-16 + i * 16, 12, 2, Rgb(200, 200, 210));
    }
    c.Polygon({{-26, 4}, {-32, 12}, {-26, 12}}, trim);   // cow catcher
    c.SetTransform(saved);
}

void Checker(Canvas& c) {
    // Integer division groups pixels into tiles and the parity of the sum picks the colour: (3, 0)
    // is dark, (4, 0) magenta, (4, 4) dark again.
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) c.Set(x, y, ((x / 4 + y / 4) & 1) ? Rgb(255, 0, 255) : Rgb(40, 0, 40));
}

}  // namespace gen
