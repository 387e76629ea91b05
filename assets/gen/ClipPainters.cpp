#include "ClipPainters.h"

#include <cmath>
#include <vector>

#include "PaintKit.h"

namespace gen {

namespace {

constexpr uint32_t kPanel = Rgb(40, 60, 120), kPanelEdge = Rgb(150, 180, 255);

enum class StateLook { Push, Radio };

// Derives the focus, down and disabled looks from the normal one, in place.
void ApplyState(Canvas& c, int frame, StateLook look) {
    if (frame == 0) return;
    Canvas normal = c;
    c.Clear();
    if (frame == 2 && look == StateLook::Push) {
        c.Draw(normal, 2, 2, true);  // pressed in
    } else {
        c.Draw(normal, 0, 0, true);
    }
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            uint32_t p = c.Get(x, y);
            if (!(p >> 24)) continue;
            switch (frame) {
                case 1: p = Shade(p, 0.22); break;
                case 2: p = look == StateLook::Push ? Shade(p, -0.28) : Shade(p, 0.1); break;
                default: p = Mix(Saturate(p, 0), WithAlpha(Rgb(110, 110, 110), int(p >> 24)), 0.45); break;
            }
            c.Set(x, y, p);
        }
    if (frame == 1 || (frame == 2 && look == StateLook::Radio)) {
        uint32_t ring = frame == 1 ? Rgb(255, 255, 200) : Rgb(120, 255, 140);
        int w = c.Width(), h = c.Height();
        c.ResetTransform();
        c.Fill(0, 0, w, h,
               [&](double x, double y) {
                   bool outer = x >= 1 && y >= 1 && x < w - 1 && y < h - 1;
                   bool inner = x >= 4 && y >= 4 && x < w - 4 && y < h - 4;
                   return outer && !inner && (normal.Get(int(x), int(y)) >> 24) > 0;
               },
               [&](double, double) { return ring; });
    }
}

// The normal look of a rounded panel button.
void Plate(Canvas& c, double x, double y, double w, double h, double r, uint32_t face) {
    c.ResetTransform();
    c.RoundRect(x, y + 2, w, h - 2, r, Rgb(10, 12, 30, 230));
    c.RoundRect(x, y, w, h - 2, r, Shade(face, -0.45));
    c.RoundRect(x + 2, y + 2, w - 4, h - 6, r - 1.5, face);
    c.RoundRect(x + 4, y + 3, w - 8, (h - 6) * 0.4, r - 2, WithAlpha(kWhite, 50));
}

void Gear(Canvas& c, double cx, double cy, double r, uint32_t col, uint32_t hole) {
    for (int i = 0; i < 8; ++i) {
        Transform saved = c.GetTransform();
        c.Translate(cx, cy);
        c.Rotate(i * 45);
        c.Rect(-r * 0.22, -r, r * 0.44, r * 0.5, col);
        c.SetTransform(saved);
    }
    c.Circle(cx, cy, r * 0.72, col);
    c.Circle(cx, cy, r * 0.3, hole);
}

void Pictogram(Canvas& c, int picture, const TextRaster& font, double cx, double cy) {
    const uint32_t ink = kWhite;
    c.ResetTransform();
    if (picture >= kPicStage1) {
        Label(c, font, std::to_string(picture - kPicStage1 + 1), cx, cy + 1, 38, ink, kInk, 2, true);
        return;
    }
    if (picture >= kPicMember0) {
        int member = picture - kPicMember0;
        c.Circle(cx, cy, 30, Shade(kMemberColor[member], -0.1));
        MemberFace(c, cx, cy + 3, 22, member);
        return;
    }
    switch (picture) {
        case kPicOk: c.Ring(cx, cy, 20, 8, ink); break;
        case kPicClose:
            c.Line(cx - 17, cy - 17, cx + 17, cy + 17, 8, ink);
            c.Line(cx + 17, cy - 17, cx - 17, cy + 17, 8, ink);
            break;
        case kPicLeft: c.Polygon({{cx - 20, cy}, {cx + 14, cy - 20}, {cx + 14, cy + 20}}, ink); break;
        case kPicRight: c.Polygon({{cx + 20, cy}, {cx - 14, cy - 20}, {cx - 14, cy + 20}}, ink); break;
        case kPicHelp: Label(c, font, "?", cx, cy + 1, 48, ink, 0, 0, true); break;
        case kPicConfig: Gear(c, cx, cy, 24, ink, kPanel); break;
        case kPicPlus: c.Rect(cx - 5, cy - 22, 10, 44, ink), c.Rect(cx - 22, cy - 5, 44, 10, ink); break;
        case kPicShop: Vehicle(c, cx + 2, cy, 1.15); break;
        case kPicAchieve:  // trophy
            c.Polygon({{cx - 16, cy - 20}, {cx + 16, cy - 20}, {cx + 12, cy - 2}, {cx, cy + 6}, {cx - 12, cy - 2}}, kGold);
            c.Ring(cx - 16, cy - 11, 6, 3, kGold), c.Ring(cx + 16, cy - 11, 6, 3, kGold);
            c.Rect(cx - 3, cy + 4, 6, 10, kGold), c.RoundRect(cx - 12, cy + 13, 24, 7, 2, kGold);
            Star(c, cx, cy - 10, 6, 2.6, 5, 0, kWhite);
            break;
        case kPicTweet:  // speech bubble
            c.Ellipse(cx, cy - 4, 24, 17, ink);
            c.Polygon({{cx - 12, cy + 8}, {cx - 18, cy + 22}, {cx, cy + 10}}, ink);
            for (int i = -1; i <= 1; ++i) c.Circle(cx + i * 11, cy - 4, 3.5, kPanel);
            break;
        case kPicHome:
            c.Polygon({{cx, cy - 24}, {cx + 24, cy - 2}, {cx - 24, cy - 2}}, ink);
            c.Rect(cx - 16, cy - 4, 32, 24, ink);
            c.Rect(cx - 5, cy + 6, 10, 14, kPanel);
            break;
        case kPicBook:
            c.RoundRect(cx - 22, cy - 20, 44, 40, 3, Rgb(170, 90, 50));
            c.Rect(cx - 18, cy - 17, 38, 33, Rgb(250, 245, 230));
            c.Rect(cx - 22, cy - 20, 7, 40, Rgb(120, 60, 30));
            for (int i = 0; i < 4; ++i) c.Rect(cx - 10, cy - 9 + i * 7, 26, 2, Rgb(160, 150, 140));
            break;
        default: break;
    }
}

struct Lines {
    const char* jp[3];
    const char* en[3];
};

// The words of the story slips: the speaker's name, then two lines.
const Lines kSlips[4] = {
    {{"あおい", "さあ、Tovari号で", "しゅっぱつしよう！"}, {"Aoi", "All aboard the", "Tovari Go!"}},
    {{"はづき", "まって！", "わたしも乗せて！"}, {"Hazuki", "Wait! Please let", "me come too!"}},
    {{"なこ", "なこも行く～！", "なかまに入れて！"}, {"Nako", "Nako wants to go!", "Can I join you?"}},
    {{"あすか", "わたしの力、", "貸してあげる。"}, {"Asuka", "I will lend you", "my power."}},
};

// The words of the title menu items, by style.
const char* const kTitleItems[8] = {"日本語", "データ消去", "スタート", "クレジット", "English", "Erase Data", "Credits", "Start"};

void Text(Canvas& c, const TextRaster& font, const std::string& s, double x, double y, double size, uint32_t col,
          uint32_t outline = kInk) {
    TextStyle st;
    st.size = size;
    st.color = col;
    st.outline = outline;
    st.outlineWidth = outline ? 1.5 : 0;
    font.Draw(c, s, x, y, st);
}

}  // namespace

void ClipEmpty(Canvas&, const ClipCell&) {}

void ClipSolid(Canvas& c, const ClipCell& cell) { c.Clear(cell.style == 0 ? Rgb(0, 0, 0) : Rgb(255, 255, 255)); }

void ClipPlaceholder(Canvas& c, const ClipCell& cell) {
    Checker(c);
    ApplyState(c, cell.frame, StateLook::Push);
}

void ClipLogo(Canvas& c, const ClipCell& cell) {
    bool english = cell.frame == 1;
    const std::string title = english ? "Lumora Tovari!" : "Tovari！Lumora";
    c.ResetTransform();
    c.Ellipse(245, 78, 238, 56, Rgb(20, 20, 60, 150));
    TextStyle s;
    s.size = english ? 60 : 56;
    s.bold = true;
    s.outline = Rgb(40, 20, 80);
    s.outlineWidth = 4;
    double w = cell.font.Width(title, s);
    if (w > 470) s.stretchX = 470 / w, w = 470;
    Canvas text(490, 140);
    s.color = kWhite;
    cell.font.Draw(text, title, std::round(245 - w / 2), 40, s);
    for (int y = 0; y < 140; ++y)  // a sunset gradient through the letters
        for (int x = 0; x < 490; ++x) {
            uint32_t p = text.Get(x, y);
            if ((p & 0xFFFFFF) == 0xFFFFFF && p >> 24) text.Set(x, y, WithAlpha(Mix(Rgb(255, 250, 160), Rgb(255, 110, 80), (y - 45) / 55.0), int(p >> 24)));
        }
    c.Draw(text, 0, 0);
    Star(c, 40, 34, 14, 5, 5, 0, kGold), Star(c, 452, 112, 11, 4, 5, 20, kGold);
    Vehicle(c, 420, 28, 0.9);
}

void ClipLoadTitle(Canvas& c, const ClipCell& cell) {
    bool english = cell.frame == 1;
    c.ResetTransform();
    Label(c, cell.font, english ? "Lumora Tovari!" : "Tovari！Lumora", 225, 175, 40, Rgb(255, 230, 140), Rgb(40, 20, 80), 3, true);
    Label(c, cell.font, english ? "Now Loading" : "ロード中", 225, 228, 24, kWhite, kInk, 2);
}

void ClipLine(Canvas& c, const ClipCell&) { c.Clear(Rgb(200, 200, 210)); }

void ClipVolumeRadio(Canvas& c, const ClipCell& cell) {
    // A frame around the 54 x 54 level picture that the game draws in the middle.
    c.ResetTransform();
    c.RoundRect(0, 0, 66, 60, 8, Rgb(150, 180, 255));
    c.RoundRect(3, 3, 60, 54, 6, Rgb(30, 40, 80));
    for (int y = 3; y < 57; ++y)
        for (int x = 6; x < 60; ++x) c.Set(x, y, 0);
    ApplyState(c, cell.frame, StateLook::Radio);
}

void ClipButton(Canvas& c, const ClipCell& cell) {
    bool member = cell.style >= kPicMember0 && cell.style < kPicStage1;
    Plate(c, 0, 0, 84, 84, 12, member ? Shade(kMemberColor[cell.style - kPicMember0], -0.35) : kPanel);
    Pictogram(c, cell.style, cell.font, 42, 40);
    ApplyState(c, cell.frame, StateLook::Push);
}

void ClipSoundCaption(Canvas& c, const ClipCell& cell) {
    c.ResetTransform();
    c.Rect(3, 8, 6, 8, kWhite);
    c.Polygon({{8, 8}, {16, 2}, {16, 22}, {8, 16}}, kWhite);
    for (int i = 0; i < 2; ++i)
        c.Fill(16, 0, 30, 24,
               [&](double x, double y) {
                   double d = std::hypot(x - 16, y - 12), r = 6 + i * 5;
                   return std::fabs(d - r) < 1.2 && x > 17;
               },
               [](double, double) { return kWhite; });
    Text(c, cell.font, "SOUND", 34, 1, 22, kWhite);
}

void ClipTitleItem(Canvas& c, const ClipCell& cell) {
    // Frames: 1 normal, 2 selected, 3 pressed (unused), 4 invalid.
    int w = c.Width(), h = c.Height();
    Plate(c, 0, 0, w, h, h / 3.0, Rgb(50, 40, 110));
    double size = h >= 64 ? 32 : 28;
    Label(c, cell.font, kTitleItems[cell.style], w / 2.0, h / 2.0 - 1, size, kWhite, kInk, 2, true);
    ApplyState(c, cell.frame, StateLook::Push);
}

void ClipAchieveCell(Canvas& c, const ClipCell& cell) {
    // A cell behind the 40 x 40 icon canvas that the game puts at (8, 0).
    c.ResetTransform();
    c.RoundRect(0, 0, 48, 42, 5, Rgb(150, 180, 255));
    c.RoundRect(1.5, 1.5, 45, 39, 4, Rgb(30, 40, 90));
    c.RoundRect(7, 0, 41, 41, 4, Rgb(50, 64, 130));
    ApplyState(c, cell.frame, StateLook::Push);
}

void ClipHelpPage(Canvas& c, const ClipCell& cell) {
    // Pictures beside the help lines the game writes (left column, and the gaps).
    c.ResetTransform();
    auto turn = [&](double cx, double cy, int dir) {
        c.Circle(cx, cy, 20, Rgb(70, 130, 200));
        c.Ring(cx, cy, 19, 2, Rgb(170, 210, 255));
        TurnArrow(c, cx, cy, 10, 4.4, dir, kWhite);
    };
    if (cell.frame == 0) {
        turn(30, 82, -1);
        turn(30, 142, 1);
        // A phone: tapping its left or right half turns the party.
        double px = 150, py = 244;
        c.RoundRect(px, py, 110, 74, 10, Rgb(60, 60, 70));
        c.Rect(px + 8, py + 6, 94, 62, Rgb(40, 60, 54));
        c.Rect(px + 8, py + 6, 47, 62, Rgb(80, 140, 220, 120));
        c.Rect(px + 55, py + 6, 47, 62, Rgb(220, 140, 80, 120));
        c.Circle(px + 31, py + 37, 7, Rgb(255, 255, 255, 200)), c.Circle(px + 79, py + 37, 7, Rgb(255, 255, 255, 200));
        for (int m = 0; m < 4; ++m) {
            double x = 22 + m * 48, y = 392;
            c.Circle(x, y, 19, kMemberColor[m]);
            c.Ring(x, y, 18, 2, Shade(kMemberColor[m], 0.5));
            Label(c, cell.font, std::to_string(m + 1), x, y + 1, 24, kWhite, kInk, 1.5, true);
        }
        c.Circle(30, 432, 20, Rgb(70, 80, 110));
        c.Rect(22, 422, 5, 20, kWhite), c.Rect(33, 422, 5, 20, kWhite);
    } else {
        for (int kind = 0; kind < 4; ++kind) PotionBottle(c, 30, 92 + kind * 70, 40, kind);
    }
}

void ClipStaffRoll(Canvas& c, const ClipCell& cell) {
    // Seven cards; card m is centred at column 185 + 600 m, where it rests mid-screen. One picture
    // serves both languages, so each card says its heading in Japanese, then in English, and the
    // names in both where they differ.
    enum Kind { kTitle, kHeading, kName, kCast };
    struct Line {
        Kind kind;
        const char* text;
    };
    const std::vector<Line> cards[7] = {
        {{kTitle, "Tovari！Lumora"}, {kTitle, "Lumora Tovari!"}},
        {{kHeading, "ゲームデザイン・プログラム"}, {kHeading, "キャラクターデザイン"},
         {kHeading, "Game Design, Program"}, {kHeading, "and Character Design"}, {kName, "Zelkov(Pivanu)"}},
        {{kHeading, "フォント"}, {kHeading, "Font"}, {kName, "VL ゴシック (VL Gothic)"}},
        {{kHeading, "音楽"}, {kHeading, "Music"}, {kName, "Drumvale"}},
        {{kHeading, "制作"}, {kHeading, "Produced by"}, {kName, "Pivanu"}},
        {{kHeading, "出演"}, {kHeading, "Starring"}, {kCast, ""}},
        {{kTitle, "遊んでくれてありがとう！"}, {kTitle, "Thank you for playing!"}},
    };
    // The party under the last heading: each face over its name in both languages.
    const char* const castJa[4] = {"あおい", "はづき", "なこ", "あすか"};
    const char* const castEn[4] = {"Aoi", "Hazuki", "Nako", "Asuka"};
    auto size = [](Kind k) { return k == kTitle ? 30.0 : k == kName ? 24.0 : k == kCast ? 64.0 : 19.0; };
    // A line centred on (cx, y), squeezed to the card's width when longer.
    auto line = [&](const char* text, double cx, double y, double px, uint32_t color, bool bold) {
        TextStyle st;
        st.size = px, st.color = color, st.outline = kInk, st.outlineWidth = 1.5, st.bold = bold;
        if (double w = cell.font.Width(text, st); w > 336) st.stretchX = 336 / w;
        cell.font.DrawCentred(c, text, cx, y, st);
    };
    c.ResetTransform();
    const double top = 5, height = c.Height() - 10;
    for (int m = 0; m < 7; ++m) {
        double cx = 185 + 600 * m;
        c.RoundRect(cx - 180, top, 360, height, 14, Rgb(20, 24, 60, 210));
        c.RoundRect(cx - 180, top, 360, 3, 1.5, kGold), c.RoundRect(cx - 180, top + height - 3, 360, 3, 1.5, kGold);
        double total = 0;
        for (const Line& l : cards[m]) total += size(l.kind) * 1.25;
        double y = top + (height - total) / 2;
        for (const Line& l : cards[m]) {
            double h = size(l.kind) * 1.25;
            switch (l.kind) {
                case kTitle: line(l.text, cx, y + h / 2, size(l.kind), Rgb(255, 225, 110), true); break;
                case kHeading: line(l.text, cx, y + h / 2, size(l.kind), Rgb(180, 210, 255), true); break;
                case kName: line(l.text, cx, y + h / 2, size(l.kind), Rgb(255, 225, 110), true); break;
                case kCast:
                    for (int f = 0; f < 4; ++f) {
                        double x = cx - 105 + f * 70;
                        MemberFace(c, x, y + 18, 13, f);
                        line(castJa[f], x, y + 46, 17, kWhite, false);
                        line(castEn[f], x, y + 68, 17, Rgb(255, 225, 110), true);
                    }
                    break;
            }
            y += h;
        }
    }
}

void ClipTapHint(Canvas& c, const ClipCell& cell) {
    // A translucent highlight of the tap area with a turning arrow (right: clockwise).
    bool left = cell.style == 1;
    c.ResetTransform();
    c.Rect(0, 0, 195, 532, Rgb(255, 255, 255, 56));
    c.Rect(left ? 193 : 0, 0, 2, 532, Rgb(255, 255, 255, 160));
    TurnArrow(c, 97, 266, 46, 14, left ? -1 : 1, Rgb(255, 240, 120, 235));
}

void ClipPointer(Canvas& c, const ClipCell& cell) {
    // An arrow whose tip touches the bottom (style 0, pointing down) or the top (style 1) edge.
    bool up = cell.style == 1;
    int w = c.Width(), h = c.Height();
    c.ResetTransform();
    if (up) {
        c.Translate(w / 2.0, 0);
    } else {
        c.Translate(w / 2.0, h);
        c.Rotate(180);
    }
    std::vector<Pt> arrow = {{0, 1}, {17, 19}, {7, 19}, {7, 38}, {-7, 38}, {-7, 19}, {-17, 19}};
    for (Pt& p : arrow) p.y = std::min(p.y, double(h - 1));
    std::vector<Pt> inner = {{0, 5}, {12, 17}, {4.5, 17}, {4.5, 35}, {-4.5, 35}, {-4.5, 17}, {-12, 17}};
    for (Pt& p : inner) p.y = std::min(p.y, double(h - 3));
    c.Polygon(arrow, kInk);
    c.Polygon(inner, Rgb(255, 220, 60));
}

void ClipDifficulty(Canvas& c, const ClipCell& cell) {
    bool hard = cell.style == 1;
    Plate(c, 0, 0, 100, 32, 10, hard ? Rgb(140, 30, 40) : Rgb(30, 100, 60));
    Label(c, cell.font, hard ? "HARD" : "NORMAL", 50, 15, 20, kWhite, kInk, 1.5, true);
    ApplyState(c, cell.frame, StateLook::Radio);
}

void ClipSlip(Canvas& c, const ClipCell& cell) {
    const Lines& lines = kSlips[cell.style & 3];
    bool english = cell.frame == 1;
    int w = c.Width(), h = c.Height();
    uint32_t tone = kMemberColor[cell.style & 3];  // the speaker's colour
    c.ResetTransform();
    c.RoundRect(0, 0, w, h, 12, Shade(tone, -0.3));
    c.RoundRect(3, 3, w - 6, h - 6, 10, Rgb(255, 252, 240));
    c.RoundRect(8, 6, w - 16, 26, 6, WithAlpha(tone, 255));
    const char* const* text = english ? lines.en : lines.jp;
    Text(c, cell.font, text[0], 14, 9, 20, kWhite);
    Text(c, cell.font, text[1], 12, 42, 18, Rgb(40, 30, 50), 0);
    Text(c, cell.font, text[2], 12, 72, 18, Rgb(40, 30, 50), 0);
}

void ClipKeyHint(Canvas& c, const ClipCell& cell) {
    // The web build's turn hints: the two keys that turn the party that way. The plate stands
    // above the gold counter (right) and the potion timers (left), clear of both, and is opaque:
    // nothing of the battle shows through it.
    bool left = cell.style == 1;
    c.ResetTransform();
    c.RoundRect(0, 0, 180, c.Height(), 14, Rgb(20, 24, 60));
    const char* keys[2] = {left ? "←" : "→", left ? "A" : "D"};
    const double top = (c.Height() - 60) / 2.0;
    for (int k = 0; k < 2; ++k) {
        double x = 20 + k * 80;
        c.RoundRect(x, top, 60, 60, 8, Rgb(90, 90, 110));
        c.RoundRect(x, top, 60, 54, 8, Rgb(240, 240, 250));
        Label(c, cell.font, keys[k], x + 30, top + 26, 36, kInk, 0, 0, true);
    }
}

void ClipMoreGames(Canvas& c, const ClipCell& cell) {
    bool poster = cell.style == 1;
    int w = c.Width(), h = c.Height();
    c.ResetTransform();
    c.RoundRect(0, 0, w, h, 12, Rgb(255, 160, 40));
    c.Fill(3, 3, w - 3, h - 3, [&](double x, double y) { return x >= 3 && y >= 3 && x < w - 3 && y < h - 3; },
           [&](double, double y) { return Mix(Rgb(255, 120, 160), Rgb(120, 90, 255), y / h); });
    if (poster) {
        Label(c, cell.font, "More", w / 2.0, 36, 34, kWhite, kInk, 2, true);
        Label(c, cell.font, "Games", w / 2.0, 72, 34, kWhite, kInk, 2, true);
        Star(c, w / 2.0 - 32, 122, 16, 7, 5, 0, kGold);
        PotionBottle(c, w / 2.0 + 2, 126, 34, 0);
        MemberFace(c, w / 2.0 + 36, 124, 14, 3);
        Label(c, cell.font, "Play!", w / 2.0, 160, 24, kGold, kInk, 2, true);
    } else {
        Label(c, cell.font, "More Games", w / 2.0 + 24, h / 2.0, 40, kWhite, kInk, 2, true);
        Star(c, 44, h / 2.0, 22, 9, 5, 0, kGold);
    }
    ApplyState(c, cell.frame, StateLook::Push);
}

void ClipCongratulations(Canvas& c, const ClipCell& cell) {
    c.ResetTransform();
    Label(c, cell.font, "Congratulations!", 140, 38, 34, Rgb(255, 225, 100), Rgb(120, 40, 20), 3, true);
    Star(c, 12, 14, 9, 3.5, 5, 0, kGold), Star(c, 268, 62, 9, 3.5, 5, 15, kGold);
}

void ClipOfflineAdvert(Canvas& c, const ClipCell& cell) {
    c.ResetTransform();
    c.VerticalGradient(0, 0, 450, 100, Rgb(40, 60, 160), Rgb(120, 40, 140));
    Vehicle(c, 70, 52, 1.3);
    Label(c, cell.font, "Lumora Tovari!", 270, 36, 34, Rgb(255, 230, 140), kInk, 2, true);
    Label(c, cell.font, "More Games", 270, 74, 24, kWhite, kInk, 1.5);
}

void ClipCreditBanner(Canvas& c, const ClipCell& cell) {
    c.ResetTransform();
    c.RoundRect(0, 0, 200, 28, 8, Rgb(10, 10, 30, 170));
    Label(c, cell.font, "© Pivanu", 100, 14, 18, kWhite, 0, 0);
}

}  // namespace gen
