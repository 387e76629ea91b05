#pragma once
// The canvas: a half-resolution ARGB pixel buffer shown in the display tree,
// with the pattern blitter and the rectangles, bars, big digits, window frames
// and stage capture that every screen draws with.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Def.h"
#include "GAME.h"
#include "platform/Bitmap.h"
#include "platform/Display.h"

class CBmpTable;
class CBChrManage;
class CBChrWork;
class CBmpButton;

class CDrawDisplay : public pf::BitmapNode {
public:
    // Draw flags, the last argument of DrawChr. F_HP, F_GRAY, F_ALPHA, F_PARA,
    // F_IRON, F_PAL_G and F_SHIELD share the flag space and change nothing here.
    static constexpr int F_FLASH = 1;
    static constexpr int F_TOPLEFT = 2;
    static constexpr int F_HP = 4;
    static constexpr int F_GRAY = 8;
    static constexpr int F_ALPHA = 16;
    static constexpr int F_ADD = 32;
    static constexpr int F_SUB = 64;
    static constexpr int F_POISON = 128;
    static constexpr int F_FREEZE = 256;
    static constexpr int F_FLIPH = 1024;
    static constexpr int F_FLIPV = 2048;
    static constexpr int F_PARA = 4096;
    static constexpr int F_IRON = 8192;
    static constexpr int F_PAL_G = 16384;
    static constexpr int F_SHIELD = 32768;

    // Blend kinds chosen inside the blit.
    static constexpr int BLEND_NORMAL = 0;
    static constexpr int BLEND_ADD = 1;
    static constexpr int BLEND_SUB = 2;

    // The pass counter wraps here.
    static constexpr int DISP_COUNT_MAX = 10000000;

    // The key hints of the game screen pass, by ring slot 0 to 3: their offsets from a
    // skill button's canvas position, and the ring slot offset of party members 0 to 3.
    static constexpr int SKILL_X[4] = {-10, 42, 42, -10};
    static constexpr int SKILL_Y[4] = {0, 16, 32, 16};
    static constexpr int PLAYER_LIST[4] = {0, 1, 3, 2};
    // The control window's bitmap button of member 0's skill; members 1 to 3 follow.
    static constexpr int BTN_PL1_SKILL = 5;
    // The rail's top: the game area's half height less the rail's height.
    static constexpr int RAIL_YPOS = (GAME::GAMEAREA_HEIGHT >> 1) - GAME::RAIL_HEIGHT;

    CDrawDisplay();

    // Binds the image table and makes a fully transparent buffer of the size.
    void Create(CBmpTable* bmp, int width, int height);
    void SetPos(double px, double py);
    void SetScale(double scale);
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

    // Clear and FillRect replace pixels; nothing is blended.
    void Clear(uint32_t color = 0);
    void FillRect(int px, int py, int w, int h, uint32_t color);
    void DrawRect(int px, int py, int w, int h, uint32_t color);
    void DrawBar(int px, int py, int w, int h, int value, int max, uint32_t fill, uint32_t back = Def::COLOR_BLACK);

    // The pattern blit: pattern `pattern` of image `img`, centred on (px, py)
    // unless F_TOPLEFT, at `scale` and `alpha` per cent, with the draw flags.
    void DrawChr(int img, int pattern, int px, int py, double scale = 100, int alpha = 100, int flags = 0);
    // The banner's row-by-row blit of a pattern centred on (cx, cy): at progress p
    // equal to the canvas width the assembled picture, below it rows sliding in.
    void DrawChr_Line(int img, int pattern, int cx, int cy, int p);
    // Big digits, right-aligned: the last character's top-left corner is (px, py).
    void DrawText(const std::string& text, int px, int py);
    // A bitmap window's frame; the rectangle is in full-resolution game-area pixels.
    void DrawWindow(int px, int py, int w, int h, bool usable);
    // The mask image stretched over the whole canvas, under a modal window.
    void DrawWindowMask();

    // The game screen pass, once per tick of the play scene's main, game-over and staff-roll
    // modes: background, rail, shadows, actors by depth with their HP bars, button panel, key
    // hints (web build), status, then the bitmap windows and one banner step. Never cleared.
    void Display(CBChrManage& pool);
    // Refreshes the drawn positions of the shown actors, draws their shadows and sorts their
    // depth keys; with the game offset every x moves by the game x offset.
    void CreateSortTable(CBChrManage& pool, bool gameOffset = true);
    void EntrySort(CBChrManage& pool, int first, int last, bool gameOffset = true);
    // The actors of the key list, back to front, each with its small HP bar while shown.
    void DrawSort(CBChrManage& pool, bool gameOffset = true);
    void DrawButtonInfo(CBChrManage& pool);
    void DrawStatus(CBChrManage& pool);
    void DrawGold();
    // (y + 500 on top + 50000 on the very top - 50000 underneath) x 1024 + slot, with y
    // truncated toward zero; the low 10 bits give the slot back.
    static int GetSortKey(const CBChrWork& actor);

    void CreateBack();
    // The whole stage, tinted and halved, into the back canvas, then onto this canvas.
    // A banner on this canvas is left out: the stage shows the canvas as it was under it.
    void BackCapture(const pf::DisplayObject& stage);
    void WriteBack();

    // Called between the bitmap windows and the banner step: with a banner running the
    // canvas is kept as it is now, so a capture or a frozen picture shows no banner.
    void KeepUnderBanner(bool banner);
    // The play scene's pause and ending modes: the frozen picture, then the bitmap windows
    // and one banner step over it. Redrawing the frozen picture every tick keeps a shrinking
    // banner or a closing window from leaving trails. The picture is the canvas as the
    // last game pass (or the modal dialog's capture) left it, without its banner.
    void DisplayFrozen();

    CBmpTable* m_pBmp = nullptr;
    pf::Bitmap m_Screen;
    int m_nWidth = 0, m_nHeight = 0;
    int m_nDispCount = 0;
    std::unique_ptr<CDrawDisplay> m_pBack;
    // State of the game screen pass.
    int m_nDrawBackX = 0;
    int m_nStagePos = 0;
    std::vector<int> m_aSort;
    // The canvas under the banner step that it shows, while m_bUnderBanner.
    pf::Bitmap m_UnderBanner;
    bool m_bUnderBanner = false;
    // The picture of the frozen modes, kept from their first tick.
    pf::Bitmap m_Frozen;
    bool m_bFrozen = false;

private:
    // The flags that leave the plain copy for the transformed draw.
    static constexpr int EFFECT_FLAGS = F_ADD | F_SUB | F_FREEZE | F_POISON | F_FLASH | F_FLIPH | F_FLIPV;

    void ResetGamePass();
    void EffectValues(int flags, int alpha, pf::ColorTransform& ct, pf::Blend& blend) const;
    void DrawTinted(const pf::Bitmap& bmp, int top, int w, int rows, double dx, double dy,
                    const pf::ColorTransform& ct, int alpha, pf::Blend blend);
};
