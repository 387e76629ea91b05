#include "game/CDrawDisplay.h"

#include <algorithm>
#include <cmath>

#include "CBmpTable.h"
#include "GameLib.h"
#include "Main.h"
#include "PlayerLib.h"
#include "base/CBChrManage.h"
#include "base/CBmpButton.h"
#include "table/CEnemyTable.h"
#include "LiquidLib.h"
#include "WinLib.h"
#include "window/CWin_GameMenu.h"
#include "platform/Renderer.h"

namespace {

// A colour transform as one table per channel, so a pattern is tinted with
// lookups: the same rounding and clamping as the bitmap's own transform.
struct ChannelTables {
    uint8_t a[256], r[256], g[256], b[256];
    void Build(const pf::ColorTransform& ct) {
        for (uint32_t i = 0; i < 256; i++) {
            uint32_t p = ct.Apply(i * 0x01010101u);
            a[i] = uint8_t(p >> 24), r[i] = uint8_t(p >> 16), g[i] = uint8_t(p >> 8), b[i] = uint8_t(p);
        }
    }
    uint32_t operator()(uint32_t p) const {
        return uint32_t(a[p >> 24]) << 24 | uint32_t(r[(p >> 16) & 255]) << 16 | uint32_t(g[(p >> 8) & 255]) << 8 |
               b[p & 255];
    }
};

// Opacity alone is the common transform (fading actors): its tables are kept per value.
const ChannelTables& TablesFor(const pf::ColorTransform& ct, int alpha, ChannelTables& scratch) {
    static ChannelTables byAlpha[101];
    static bool built[101] = {};
    pf::ColorTransform opacityOnly;
    opacityOnly.aMul = ct.aMul;
    bool plain = alpha >= 0 && alpha <= 100 && ct.rMul == 1 && ct.gMul == 1 && ct.bMul == 1 && ct.rOff == 0 &&
                 ct.gOff == 0 && ct.bOff == 0 && ct.aOff == 0;
    if (!plain) {
        scratch.Build(ct);
        return scratch;
    }
    if (!built[alpha]) byAlpha[alpha].Build(opacityOnly), built[alpha] = true;
    return byAlpha[alpha];
}

// Whole pixels whose centres lie in [from, from + length): what a draw at a
// fractional position covers.
void CoveredSpan(double from, double length, int& start, int& count) {
    auto whole = [](double v) { return static_cast<int>(std::clamp(std::ceil(v - 0.5), -1e9, 1e9)); };
    start = whole(from);
    count = whole(from + length) - start;
}

// A drawn position in whole pixels, the fraction dropped toward zero. Positions
// a million pixels off any canvas are held there, which keeps the depth keys in
// 32 bits (and a broken position from being undefined).
int Whole(double v) {
    constexpr double FAR = 1000000;
    if (!(v > -FAR)) return v != v ? 0 : -static_cast<int>(FAR);
    return static_cast<int>(std::min(v, FAR));
}

}  // namespace

CDrawDisplay::CDrawDisplay() : pf::BitmapNode(&m_Screen) {}

void CDrawDisplay::Create(CBmpTable* bmp, int width, int height) {
    m_pBmp = bmp;
    m_nWidth = std::max(0, width);
    m_nHeight = std::max(0, height);
    m_Screen = pf::Bitmap(m_nWidth, m_nHeight);
    bitmap = &m_Screen;
    ResetGamePass();
}

// The 292-pixel background starts at the game screen x, or further right so that it reaches
// the canvas's right edge.
void CDrawDisplay::ResetGamePass() {
    m_nDrawBackX = GameLib::GetScreenX();
    if (m_nWidth - m_nDrawBackX > GAME::BACK_SCREEN_WIDTH) m_nDrawBackX = m_nWidth - GAME::BACK_SCREEN_WIDTH;
    m_nStagePos = 0;
    m_aSort.clear();
    m_bUnderBanner = false;
    m_bFrozen = false;
}

void CDrawDisplay::SetPos(double px, double py) {
    x = px;
    y = py;
}

void CDrawDisplay::SetScale(double scale) { scaleX = scaleY = scale; }

void CDrawDisplay::Clear(uint32_t color) { m_Screen.Fill(color); }

void CDrawDisplay::FillRect(int px, int py, int w, int h, uint32_t color) { m_Screen.FillRect({px, py, w, h}, color); }

void CDrawDisplay::DrawRect(int px, int py, int w, int h, uint32_t color) {
    FillRect(px, py, 1, h, color);
    FillRect(px, py, w, 1, color);
    FillRect(px + w - 1, py, 1, h, color);
    FillRect(px, py + h - 1, w, 1, color);
}

// The filled part is kept inside the outline whatever the value, and a bar
// without a positive maximum shows empty instead of dividing by zero.
void CDrawDisplay::DrawBar(int px, int py, int w, int h, int value, int max, uint32_t fill, uint32_t back) {
    int inner = w - 2;
    long long n = 0;
    if (max > 0 && inner > 0) {
        long long scaled = static_cast<long long>(value) * inner;
        n = scaled / max - (scaled % max < 0 ? 1 : 0);  // floor, also for negative values
        n = std::clamp<long long>(n, 0, inner);
    }
    int filled = static_cast<int>(n);
    FillRect(px + 1, py + 1, filled, h - 2, fill);
    if (filled < inner) FillRect(px + 1 + filled, py + 1, inner - filled, h - 2, back);
    DrawRect(px, py, w, h, Def::COLOR_WHITE);
}

void CDrawDisplay::DrawChr(int img, int pattern, int px, int py, double scale, int alpha, int flags) {
    if (!m_pBmp || !std::isfinite(scale)) return;
    const int w = m_pBmp->GetImgWidth(img);
    const int h = m_pBmp->GetImgHeight(img);
    const CBmpImage* image = m_pBmp->GetImage(img);
    if (!image) return;
    const pf::Bitmap* bmp = &image->GetBitmap();
    // A pattern past either end of the strip has no pixels to draw.
    if (w <= 0 || h <= 0 || pattern < 0 || static_cast<long long>(h) * pattern >= bmp->Height()) return;
    const double s = scale / 100;
    py += CBmpTable::GetAddY(img);
    double dx = px, dy = py;
    if (!(flags & F_TOPLEFT)) {
        dx = px - (w >> 1) * s;
        dy = py - (h >> 1) * s;
    }
    const int top = h * pattern;

    if (!(flags & EFFECT_FLAGS) && scale == 100 && alpha == 100) {
        image->CopyTo(m_Screen, {0, top, w, h}, static_cast<int>(dx), static_cast<int>(dy));
        return;
    }

    pf::ColorTransform ct;
    pf::Blend blend = pf::Blend::Normal;
    EffectValues(flags, alpha, ct, blend);
    if (scale == 100 && !(flags & (F_FLIPH | F_FLIPV))) {
        DrawTinted(*bmp, top, w, std::min(h, bmp->Height() - top), dx, dy, ct, alpha, blend);
        return;
    }

    // Scale, then mirror, then move the chosen pattern's top-left corner onto the
    // destination point; a mirror flips the pattern inside its own rectangle.
    pf::Matrix m{s, s, dx, dy - top * s};
    if (flags & F_FLIPH) {
        m.sx = -s;
        m.tx = dx + w * s;
    }
    if (flags & F_FLIPV) {
        m.sy = -s;
        m.ty = dy + (top + h) * s;
    }
    pf::Rect clip;
    CoveredSpan(dx, w * s, clip.x, clip.w);
    CoveredSpan(dy, h * s, clip.y, clip.h);
    m_Screen.Draw(*bmp, m, ct, blend, &clip, false);
}

// The colour transform and blend of the flags, each flag overwriting only what it names, in this order.
void CDrawDisplay::EffectValues(int flags, int alpha, pf::ColorTransform& ct, pf::Blend& blend) const {
    if (flags & F_ADD) blend = pf::Blend::Add;
    if (flags & F_SUB) blend = pf::Blend::Subtract;
    if (flags & F_FREEZE) {
        blend = pf::Blend::Normal;
        ct.rMul = 0, ct.gMul = 1.4, ct.bMul = 1.8;
        ct.gOff = 50, ct.bOff = 100;
    }
    if (flags & F_POISON) {
        blend = pf::Blend::Normal;
        ct.rMul = 0.75, ct.gMul = 0, ct.bMul = 1;
        ct.rOff = 50 + m_nDispCount % 50, ct.bOff = 100;
    }
    if (flags & F_FLASH) {
        blend = pf::Blend::Normal;
        ct.rMul = ct.gMul = ct.bMul = 3;
    }
    ct.aMul = alpha / 100.0;
}

// A full-size, unmirrored pattern through a colour transform: tinted into a
// scratch bitmap and blended from there, which gives the pixels of the
// transformed draw without its per-draw set-up.
void CDrawDisplay::DrawTinted(const pf::Bitmap& bmp, int top, int w, int rows, double dx, double dy,
                              const pf::ColorTransform& ct, int alpha, pf::Blend blend) {
    const pf::Rect area{static_cast<int>(dx), static_cast<int>(dy), w, rows};
    if (ct.IsIdentity()) {
        m_Screen.Draw(bmp, {1, 1, dx, dy - top}, {}, blend, &area, false);
        return;
    }
    static pf::Bitmap tinted;
    if (tinted.Width() < w || tinted.Height() < rows)
        tinted = pf::Bitmap(std::max(w, tinted.Width()), std::max(rows, tinted.Height()));
    ChannelTables own;
    const ChannelTables& lut = TablesFor(ct, alpha, own);
    for (int row = 0; row < rows; row++) {
        const uint32_t* from = bmp.Pixels() + size_t(top + row) * bmp.Width();
        uint32_t* to = tinted.Pixels() + size_t(row) * tinted.Width();
        for (int i = 0; i < w; i++) to[i] = lut(from[i]);
    }
    m_Screen.Draw(tinted, {1, 1, dx, dy}, {}, blend, &area, false);
}

// Rows by their index modulo 6: 0 slide in from the left, 3 from the right, 2
// and 4 bring their halves from both sides (4 crossing), 5 close in over half the
// width, and 1 opens from the centre. A half of an odd width leaves the middle
// column to the right half.
void CDrawDisplay::DrawChr_Line(int img, int pattern, int cx, int cy, int p) {
    const int W = m_nWidth;
    if (p == W) {
        DrawChr(img, pattern, cx, cy);
        return;
    }
    if (!m_pBmp || W <= 0) return;
    const CBmpImage* image = m_pBmp->GetImage(img);
    const int w = m_pBmp->GetImgWidth(img);
    const int h = m_pBmp->GetImgHeight(img);
    if (!image || w <= 0 || h <= 0 || pattern < 0 ||
        static_cast<long long>(h) * pattern >= image->GetBitmap().Height())
        return;
    const int hw = w >> 1;
    const int lw = w / 2;  // the left half; the right one starts at lw
    const int r = (p < W ? p : 2 * W - p) * 100 / W;
    const int q = w * r / 200;
    const int top = cy - (h >> 1);
    auto part = [&](int row, int sx, int width, int dx) {
        if (width > 0) image->CopyTo(m_Screen, {sx, h * pattern + row, width, 1}, dx, top + row);
    };
    for (int i = 0; i < h; i++) {
        switch (i % 6) {
            case 0: part(i, 0, w, cx - hw - W + p); break;
            case 1:
                part(i, 0, q, cx - q);
                part(i, w - q, q, cx);
                break;
            case 2:
                part(i, 0, lw, cx - hw - W + p);
                part(i, lw, w - lw, cx + W - p);
                break;
            case 3: part(i, 0, w, cx - hw + W - p); break;
            case 4:
                part(i, 0, lw, cx - hw + W - p);
                part(i, lw, w - lw, cx - W + p);
                break;
            default:
                part(i, 0, lw, cx - hw + ((p - W) >> 1));
                part(i, lw, w - lw, cx + ((W - p) >> 1));
                break;
        }
    }
}

void CDrawDisplay::DrawText(const std::string& text, int px, int py) {
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        char c = *it;
        int pattern = -1;
        if (c >= '0' && c <= '9') pattern = c - '0';
        if (c == ',') pattern = Def::IMG_BIG_NUM_COMMMA;
        if (c == 'G') pattern = Def::IMG_BIG_NUM_G;
        if (pattern >= 0) DrawChr(Def::IMG_BIG_NUMBER, pattern, px, py, 100, 100, F_TOPLEFT);
        px -= c == ',' ? 3 : 11;
    }
}

void CDrawDisplay::DrawWindow(int px, int py, int w, int h, bool usable) {
    if (w <= 1 || h <= 1) return;
    // Arithmetic shifts: the halves round toward minus infinity.
    const int cx = (px - LiquidLib::GetOffsetX()) >> 1;
    const int cy = py >> 1;
    const int cw = w >> 1;
    const int ch = h >> 1;
    const uint32_t color = usable ? Def::WIN_NORMAL_FRAME_COLOR : Def::WIN_NOUSE_FRAME_COLOR;
    if (const pf::Bitmap* frame = m_pBmp ? m_pBmp->GetBmpData(Def::IMG_WINDOW_FRAME) : nullptr) {
        if (!frame->IsEmpty())
            m_Screen.Draw(*frame, {double(cw) / frame->Width(), double(ch) / frame->Height(), double(cx), double(cy)});
    }
    DrawRect(cx, cy, cw, ch, color);
    DrawRect(cx - 1, cy - 1, cw + 2, ch + 2, color);
}

void CDrawDisplay::DrawWindowMask() {
    const pf::Bitmap* mask = m_pBmp ? m_pBmp->GetBmpData(Def::IMG_WINDOW_MASK) : nullptr;
    if (!mask || mask->IsEmpty()) return;
    m_Screen.Draw(*mask, {double(m_nWidth) / mask->Width(), double(m_nHeight) / mask->Height(), 0, 0});
}

void CDrawDisplay::CreateBack() {
    m_pBack = std::make_unique<CDrawDisplay>();
    m_pBack->Create(m_pBmp, m_nWidth, m_nHeight);
}

void CDrawDisplay::BackCapture(const pf::DisplayObject& stage) {
    if (!m_pBack) return;
    const int offset = LiquidLib::GetOffsetX();
    const int band = LiquidLib::GetAdHeight();
    // The two halvings round as written: the negated offset, then the band before negating.
    const pf::Matrix m{0.5, 0.5, double((-offset) >> 1), double(-(band >> 1))};
    pf::ColorTransform tint;
    tint.rMul = 0.2, tint.gMul = 0.4, tint.bMul = 0.7;
    const pf::Rect clip{0, 0, m_nWidth, m_nHeight - (band >> 1)};
    const pf::Bitmap* shown = bitmap;
    if (m_bUnderBanner) bitmap = &m_UnderBanner;
    pf::RenderTree(stage, m_pBack->m_Screen, m, tint, &clip, true);
    bitmap = shown;
    WriteBack();
    // The canvas now holds the capture: no banner on it, and the frozen picture to keep.
    m_bUnderBanner = false;
    m_bFrozen = false;
}

void CDrawDisplay::KeepUnderBanner(bool banner) {
    m_bUnderBanner = banner;
    if (banner) m_UnderBanner = m_Screen;
}

void CDrawDisplay::DisplayFrozen() {
    if (!m_bFrozen) {
        m_Frozen = m_bUnderBanner ? m_UnderBanner : m_Screen;
        m_bFrozen = true;
    }
    m_Screen = m_Frozen;
    WinLib::BmpDraw(*this);
}

void CDrawDisplay::WriteBack() {
    if (!m_pBack) return;
    m_Screen.CopyPixels(m_pBack->m_Screen, {0, 0, m_pBack->m_nWidth, m_pBack->m_nHeight}, 0, 0, true);
}

// ---- The game screen pass ----

void CDrawDisplay::Display(CBChrManage& pool) {
    m_nDispCount = (m_nDispCount + 1) % DISP_COUNT_MAX;
    m_bFrozen = false;
    const int sy = GameLib::GetScreenY();
    DrawChr(Def::IMG_BATTLE_BACK, 0, m_nDrawBackX, sy, 100, 100, F_TOPLEFT);
    DrawChr(Def::IMG_RAIL_START + m_nDispCount % Def::IMG_RAIL_COUNT, 0, LiquidLib::GetGameOffsetX(), RAIL_YPOS,
            100, 100, F_TOPLEFT);
    CreateSortTable(pool);
    DrawSort(pool);
    DrawChr(Def::IMG_BTN_BACK, 0, m_nDrawBackX, sy + GAME::BACK_SCREEN_HEIGHT, 100, 100, F_TOPLEFT);
    if (Def::IsWeb()) DrawButtonInfo(pool);
    DrawStatus(pool);
    WinLib::BmpDraw(*this);
}

int CDrawDisplay::GetSortKey(const CBChrWork& actor) {
    int d = Whole(actor.m_nDispY);
    if (actor.GetFlag(Def::BCHR_UEKASANE)) d += 500;
    if (actor.GetFlag(Def::BCHR_UEUEKASANE)) d += 50000;
    if (actor.GetFlag(Def::BCHR_SITAKASANE)) d -= 50000;
    return d * 1024 + actor.m_nWorkNo;
}

void CDrawDisplay::CreateSortTable(CBChrManage& pool, bool gameOffset) {
    m_aSort.clear();
    EntrySort(pool, 0, Def::MAX_BCHAR - 1, gameOffset);
    std::sort(m_aSort.begin(), m_aSort.end());
}

// Every shadow is drawn here, before any actor.
void CDrawDisplay::EntrySort(CBChrManage& pool, int first, int last, bool gameOffset) {
    const int gx = gameOffset ? LiquidLib::GetGameOffsetX() : 0;
    for (int no = first; no <= last; no++) {
        CBChrWork* actor = pool.Get(no);
        if (!actor || !actor->IsUse() || actor->GetFlag(Def::BCHR_NODISP)) continue;
        actor->SetDispPos();
        m_aSort.push_back(GetSortKey(*actor));
        if (actor->GetFlag(Def::BCHR_SHADOW))
            DrawChr(Def::IMG_SHADOW_S, 0, Whole(gx + actor->m_nDispX), Whole(actor->m_nDispY - 4));
    }
}

// The pass lowers a shown HP bar's counter as the actor's own tick does, so a bar
// set to 72 shows on 36 passes.
void CDrawDisplay::DrawSort(CBChrManage& pool, bool gameOffset) {
    const int gx = gameOffset ? LiquidLib::GetGameOffsetX() : 0;
    for (int key : m_aSort) {
        CBChrWork* actor = pool.Get(key & 1023);
        if (!actor) continue;
        int flags = 0;
        if (actor->IsFlash()) flags |= F_FLASH;
        if (actor->IsPoison()) flags |= F_POISON;
        if (actor->GetFlag(Def::BCHR_ADD)) flags |= F_ADD;
        const int y = Whole(actor->m_nDispY + actor->m_nOffsY);
        const int x = Whole(gx + actor->m_nDispX);
        DrawChr(actor->GetDisplayChrH(), actor->GetDisplayChrL(), x, y, 100, actor->m_nAlpha, flags);
        if (actor->m_nHPCount > 0 && actor->m_nMaxHP > 0) {
            actor->m_nHPCount--;
            DrawBar(x - 16, y + 8, 32, 4, actor->m_nHP, actor->m_nMaxHP, Def::COLOR_YELLOW, Def::COLOR_RED);
        }
    }
}

// Each member's key hint sits left of, right of or below its skill button, by the ring
// slot that the button occupies.
// Beside the skill buttons of the play scene's control window, while it is open or opening.
void CDrawDisplay::DrawButtonInfo(CBChrManage&) {
    const CWin_GameMenu* menu = GameLib::GetGameMenu();
    if (!menu || menu->IsClose()) return;
    const CBmpButton* buttons = menu->GetBmpButton();
    if (!buttons) return;
    const int members = std::clamp(PlayerLib::GetJKCount(), 0, GAME::MAX_JK);
    for (int i = 0; i < members; i++) {
        const CBmpBtnObj* b = buttons->GetButton(BTN_PL1_SKILL + i);
        if (!b) continue;
        const int k = (PLAYER_LIST[i] + menu->m_nRotPos) & 3;
        DrawChr(Def::IMG_KEY_ICON, 2 + i, b->GetDrawXPos() + SKILL_X[k], b->GetDrawYPos() + SKILL_Y[k], 100, 100,
                F_TOPLEFT);
    }
}

void CDrawDisplay::DrawStatus(CBChrManage&) {
    const Main* sys = GameLib::GetSystem();
    if (!sys) return;
    const int sy = GameLib::GetScreenY();
    // The status block stands on the phone layout's 450 pixels, centred on the web build.
    const int ox = Def::IsWeb() ? (Def::SCR_WEB_WIDTH - Def::SCR_PHONE_WIDTH) >> 2 : -(LiquidLib::GetOffsetX() >> 1);
    const int half = Def::SCR_PHONE_WIDTH / 2;
    DrawBar(ox + ((half - GAME::PLAYER_HP_WIDTH) >> 1), sy + GAME::PLAYER_HP_YPOS, GAME::PLAYER_HP_WIDTH, 8,
            sys->m_nPlayerHP, sys->m_nPlayerMaxHP, Def::COLOR_YELLOW, Def::COLOR_RED);

    // The marker follows the stream's read position by at most one element a pass and
    // jumps back at once when a stage starts again from 0.
    if (CEnemyTable::GetStage() != GAME::TUTORIAL_STAGE) {
        const int p = CEnemyTable::GetStagePos();
        const int n = CEnemyTable::GetStageLength();
        if (m_nStagePos < p) m_nStagePos++;
        else if (m_nStagePos > p) m_nStagePos = p;
        const int left = ox + ((half - GAME::STAGE_BAR_WIDTH) >> 1);
        FillRect(left, 15, GAME::STAGE_BAR_WIDTH, 3, Def::COLOR_WHITE);
        if (n > 0)
            DrawChr(Def::IMG_STAGE_POINT, 0,
                    left + static_cast<int>(static_cast<long long>(m_nStagePos) * GAME::STAGE_BAR_WIDTH / n), 10);
    }

    DrawGold();

    // Potion timers from the bottom up: a lone attack potion stands where the gold one would.
    int y = sy + GAME::PLAYER_HP_YPOS - 20;
    const int x = ox + 10;
    for (const auto& [frames, pattern] : {std::pair{sys->m_nItemGoldFrame, 0}, std::pair{sys->m_nItemPowerFrame, 1}}) {
        if (frames <= 0) continue;
        DrawChr(Def::IMG_POTION_ICON, pattern, x, y, 100, 100, F_TOPLEFT);
        const int width = frames < 5 ? 20 * frames : GAME::ITEM_BAR_WIDTH;
        DrawBar(x + 20, y + 5, width, 8, frames, GAME::ITEM_FRAME, Def::COLOR_CYAN, Def::COLOR_BLUE);
        y -= 20;
    }
}

// The gold in 3-digit groups with commas, then "G": characters the big digits all have.
void CDrawDisplay::DrawGold() {
    std::string text;
    for (char16_t c : PlayerLib::GetGold().GetString()) text += c < 128 ? static_cast<char>(c) : ' ';
    DrawText(text + "G", (LiquidLib::GetModelScreenWidth() >> 1) - 30, 225);
}
