#pragma once
// A busy battle frame drawn into a canvas: the pictures it needs, made in memory
// at the sizes the image table fixes, and the drawing of one frame. The canvas
// test writes it as a picture and the canvas benchmark times it.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

#include "CBmpTable.h"
#include "../TestImages.h"
#include "game/CDrawDisplay.h"
#include "platform/Bitmap.h"

namespace battle {

constexpr int BACKGROUND = 2, SHADOW = 10, RAIL = 15, PANEL = 25, STAGE_POINT = 140, POTION_ICON = 149;
// Actor pictures: (image, pattern size, patterns).
struct ActorKind {
    int id, size, patterns;
    uint32_t color;
};
constexpr ActorKind ACTORS[] = {
    // id  size patterns colour
    {27,   32,  4,       0xFFD04040},  // enemies
    {41,   36,  4,       0xFF40A0E0},
    {49,   37,  4,       0xFFF0E0A0},  // party, drawn 20 pixels higher
    {60,   31,  4,       0xFF60D060},
    {45,   17,  2,       0xFFFFFF80},  // shots
    {56,   18,  4,       0xFFFF8020},  // blasts, drawn additively
};

// Pattern `top / size` of a strip: a disc with a dark rim, a lighter core and a hole of radius `hole`.
inline void Disc(pf::Bitmap& bmp, int top, int size, uint32_t color, int hole) {
    const double r = size / 2.0;
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++) {
            double dx = x + 0.5 - r, dy = y + 0.5 - r, d2 = dx * dx + dy * dy;
            if (d2 > r * r || d2 < hole * hole) continue;
            uint32_t c = color;
            if (d2 > (r - 1) * (r - 1)) c = 0xFF000000u | ((color >> 1) & 0x7F7F7Fu);
            else if (d2 < r * r * 0.3) c = color | 0x00303030u;
            bmp.SetPixel(x, top + y, c);
        }
}

// Gold big digits as segments: 0 to 9, the comma and "G", each 10 x 28.
inline pf::Bitmap BigDigits() {
    enum { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64 };
    const int masks[10] = {A | B | C | D | E | F, B | C, A | B | D | E | G, A | B | C | D | G, B | C | F | G,
                           A | C | D | F | G, A | C | D | E | F | G, A | B | C, 127, A | B | C | D | F | G};
    const pf::Rect segments[7] = {{2, 1, 6, 2}, {7, 2, 2, 11}, {7, 14, 2, 11}, {2, 25, 6, 2},
                                  {1, 14, 2, 11}, {1, 2, 2, 11}, {2, 13, 6, 2}};
    const uint32_t gold = 0xFFFFC830;
    pf::Bitmap bmp(10, 28 * 12);
    auto draw = [&](int pattern, int mask) {
        for (int s = 0; s < 7; s++)
            if (mask & (1 << s)) {
                pf::Rect r = segments[s];
                r.y += 28 * pattern;
                bmp.FillRect(r, gold);
            }
    };
    for (int n = 0; n < 10; n++) draw(n, masks[n]);
    bmp.FillRect({3, 28 * Def::IMG_BIG_NUM_COMMMA + 23, 3, 5}, gold);
    draw(Def::IMG_BIG_NUM_G, A | C | D | E | F);
    return bmp;
}

inline std::map<int, pf::Bitmap> Pictures() {
    std::map<int, pf::Bitmap> p;
    pf::Bitmap field(292, 266);
    for (int y = 0; y < 266; y++)
        for (int x = 0; x < 292; x++) {
            bool tile = ((x / 24) + (y / 24)) % 2 == 0;
            uint32_t g = 0x70 + (y * 0x30) / 266 + (tile ? 0x10 : 0);
            field.SetPixel(x, y, 0xFF000000u | 0x30u << 16 | g << 8 | 0x28u);
        }
    p[BACKGROUND] = field;
    p[SHADOW] = pf::Bitmap(24, 12);
    for (int y = 0; y < 12; y++)
        for (int x = 0; x < 24; x++) {
            double dx = (x + 0.5 - 12) / 12, dy = (y + 0.5 - 6) / 6;
            if (dx * dx + dy * dy <= 1) p[SHADOW].SetPixel(x, y, 0x60000000);
        }
    for (int k = 0; k < 10; k++) {
        pf::Bitmap rail(292, 233);
        for (int x : {120, 170}) rail.FillRect({x, 0, 3, 233}, 0xFFA0A0B0);
        for (int y = (k * 3) % 18; y < 233; y += 18) rail.FillRect({112, y, 68, 4}, 0xC0604020);
        p[RAIL + k] = rail;
    }
    pf::Bitmap panel(292, 84, 0xFF202848);
    panel.FillRect({0, 0, 292, 2}, 0xFF8090C0);
    p[PANEL] = panel;
    p[STAGE_POINT] = TestImages::Strip(8, 8, 1, {0xFFFF4040});
    p[POTION_ICON] = TestImages::Strip(16, 16, 2, {0xFFFFD000, 0xFFFF3030});
    p[Def::IMG_WINDOW_FRAME] = TestImages::Strip(16, 16, 1, {0xC0182848});
    p[Def::IMG_BIG_NUMBER] = BigDigits();
    for (const ActorKind& a : ACTORS) {
        pf::Bitmap strip(a.size, a.size * a.patterns);
        for (int n = 0; n < a.patterns; n++) Disc(strip, n * a.size, a.size, a.color, n);
        p[a.id] = strip;
    }
    return p;
}

// A table decoding the pictures above, loaded as the start-up would leave it.
inline void LoadPictures(CBmpTable& table, TestImages& images) {
    images.images = Pictures();
    table.SetImageSource(images.Source());
    for (const auto& [id, bmp] : images.images) table.Load(id);
    table.InitLoadEnd();
}

// One frame: background, rail, shadows, 300 actors (a third additive or half
// transparent, a few poisoned), the panel and 8 status pictures, 20 bars and the gold.
inline void DrawFrame(CDrawDisplay& canvas, const std::string& gold) {
    using F = CDrawDisplay;
    canvas.m_nDispCount = (canvas.m_nDispCount + 1) % CDrawDisplay::DISP_COUNT_MAX;
    const int pass = canvas.m_nDispCount;
    canvas.DrawChr(BACKGROUND, 0, 0, 0, 100, 100, F::F_TOPLEFT);
    canvas.DrawChr(RAIL + pass % 10, 0, 0, 33, 100, 100, F::F_TOPLEFT);
    uint32_t seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % uint32_t(n));
    };
    int bars = 0;
    for (int i = 0; i < 300; i++) {
        const ActorKind& a = ACTORS[i % 6];
        int x = 10 + next(272), y = 24 + next(236);
        int flags = a.id == 56 ? F::F_ADD : 0;  // blasts add light
        int alpha = i % 6 == 2 ? 50 : 100;      // and a sixth fade
        if (i % 50 == 7) flags = F::F_POISON;
        if (a.size > 20 && i % 4 == 1) canvas.DrawChr(SHADOW, 0, x, y + a.size / 2 - 4);
        canvas.DrawChr(a.id, (i + pass / 4) % a.patterns, x, y, 100, alpha, flags);
        if (a.size > 30 && bars < 19 && i % 5 == 2) {
            canvas.DrawBar(x - 16, y + 8, 32, 4, 1 + i % 10, 10, 0xFFFFFF00, 0xFFFF0000);
            bars++;
        }
    }
    canvas.DrawChr(PANEL, 0, 0, 266, 100, 100, F::F_TOPLEFT);
    for (int k = 0; k < 7; k++) canvas.DrawChr(POTION_ICON, k % 2, 20 + k * 24, 290, 100, 100, F::F_TOPLEFT);
    canvas.DrawBar(12, 255, 200, 8, 130, 200, 0xFFFFFF00, 0xFFFF0000);
    canvas.FillRect(62, 15, 100, 3, Def::COLOR_WHITE);
    canvas.DrawChr(STAGE_POINT, 0, 62 + 40, 10);
    canvas.DrawText(gold, 262, 225);
}

}  // namespace battle
