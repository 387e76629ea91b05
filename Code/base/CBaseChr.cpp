/*
 * Runs one screen sprite by keeping its values in the slot and passing them on to a clip it owns.
 * Create comes first, since it resets the slot before making the clip. Position, pattern and
 * opacity are stored even without a clip, while scale and visibility live only in the clip.
 * Optional canvases hang inside the clip and take the bitmap drawing.
 */
#include "base/CBaseChr.h"

#include <algorithm>

#include "DefLib.h"
#include "LiquidLib.h"
#include "game/CDrawDisplay.h"
#include "platform/Display.h"

CBaseChr::CBaseChr() = default;

// The clip leaves its container with the slot.
CBaseChr::~CBaseChr() = default;

void CBaseChr::Create(pf::Container* parent, int symbol) {
    Init();
    m_Parent = parent;
    // Set after Init, because Init ends in Delete, which clears the flag word.
    SetFlag(Def::CHR_WORKUSE);
    m_Clip = pf::Clip::Create(DefLib::GetClipSymbolName(symbol));
    // Without a clip the slot still counts as used; IsExist tells the two cases apart.
    if (!m_Clip) return;
    m_Clip->colorTransform = pf::ColorTransform();
    if (m_Parent) m_Parent->AddChild(m_Clip.get());
}

// Position, speed, HP, score and the row's hit size are not touched, so a reused slot keeps them
// until they are set again.
void CBaseChr::Init() {
    m_nAlgo = m_nMode = 0;
    m_nChrH = m_nChrL = 0;
    m_nVect = 0;
    m_nCount = m_nMuteki = 0;
    m_nWork1 = m_nWork2 = m_nWork3 = m_nWork4 = 0;
    m_nHitSize = 0;
    m_nDamage = 0;
    m_nAlpha = 100;
    // Fingers are broader than a mouse pointer: the phones widen every hit box.
    const int margin = Def::IsWeb() ? 0 : 5;
    SetHitPadding(margin, margin, margin, margin);
    Delete();
}

void CBaseChr::Delete() {
    ClearFlag();
    // The canvases are children of the clip, so they are destroyed before it.
    ReleaseBitmap();
    m_Clip.reset();
}

bool CBaseChr::IsShow() const { return IsUse() && m_Clip && m_Clip->visible; }

void CBaseChr::SetWorkNo(int no, const std::string& label) {
    m_nWorkNo = no;
    m_strLabel = label;
}

void CBaseChr::SetPos(double x, double y) {
    m_nXPos = x;
    // The stored Y is the clip's own, with the advert height included. Hit tests go through
    // GetYPos, which takes the top padding off again.
    m_nYPos = y + LiquidLib::GetAdHeight();
    if (!m_Clip) return;
    m_Clip->x = m_nXPos;
    m_Clip->y = m_nYPos;
}

double CBaseChr::GetYPos() const { return m_nYPos - DefLib::GetTopPadding(); }

void CBaseChr::SetChrH(int base) {
    m_nChrH = base;
    ShowPattern();
}

void CBaseChr::SetChrL(int offset) {
    m_nChrL = offset;
    ShowPattern();
}

void CBaseChr::ShowPattern() {
    // Base 4 with offset 2 shows frame 7.
    if (m_Clip) m_Clip->GotoAndStop(m_nChrH + m_nChrL + 1);
}

void CBaseChr::SetScale(double xPercent, double yPercent) {
    if (!m_Clip) return;
    m_Clip->scaleX = xPercent / 100;
    m_Clip->scaleY = yPercent / 100;
}

void CBaseChr::SetScaleX(double xPercent) {
    if (m_Clip) m_Clip->scaleX = xPercent / 100;
}

void CBaseChr::SetAlpha(double percent) {
    // The clamped value is what GetAlpha returns, so 150 reads back as 100.
    m_nAlpha = std::clamp(percent, 0.0, 100.0);
    if (m_Clip) m_Clip->alpha = m_nAlpha / 100;
}

void CBaseChr::Show(bool visible) {
    if (m_Clip) m_Clip->visible = visible;
}

int CBaseChr::GetWidth() const {
    // Zero means the row gives no size. Width and height fall back independently, so one can come
    // from the row and the other from the clip.
    if (m_nHitSizeW != 0) return m_nHitSizeW;
    if (m_Clip) return static_cast<int>(m_Clip->Width());
    return static_cast<int>(m_nHitSize);
}

int CBaseChr::GetHeight() const {
    if (m_nHitSizeH != 0) return m_nHitSizeH;
    if (m_Clip) return static_cast<int>(m_Clip->Height());
    return static_cast<int>(m_nHitSize);
}

bool CBaseChr::IsHitPos(double x, double y) const {
    const double left = GetXPos(), top = GetYPos();
    // The left and top edges belong to the box, the right and bottom ones do not. With left 10,
    // width 20 and margins of 5, x hits from 5 up to but not including 35.
    return left - m_nHitPaddingL <= x && x < left + GetWidth() + m_nHitPaddingR && top - m_nHitPaddingT <= y &&
           y < top + GetHeight() + m_nHitPaddingB;
}

// A tap on the iPhone may be seen where it landed or where the pointer was sampled.
bool CBaseChr::IsHitButton(bool byClick, double px, double py, double cx, double cy) const {
    if (byClick) return IsHitPos(cx, cy);
    if (Def::EXECMODE == Def::EXECMODE_IPHONE) return IsHitPos(cx, cy) || IsHitPos(px, py);
    return IsHitPos(px, py);
}

void CBaseChr::SetHitPadding(int left, int top, int right, int bottom) {
    m_nHitPaddingL = left;
    m_nHitPaddingT = top;
    m_nHitPaddingR = right;
    m_nHitPaddingB = bottom;
}

void CBaseChr::DispTop() {
    if (m_Clip && m_Parent) m_Parent->AddChild(m_Clip.get());
}

void CBaseChr::SetDisp() {
    // The tint is reset once, on the call that brings the counter to 0; a counter already at 0
    // leaves the colour alone.
    if (m_nDamage > 0 && --m_nDamage == 0 && m_Clip) m_Clip->colorTransform = pf::ColorTransform();
    // Repeated on each call, so the clip returns above siblings added in the meantime.
    if (GetFlag(Def::CHR_UEKASANE)) DispTop();
}

bool CBaseChr::IsPause() const { return GetFlag(Def::CHR_PAUSE); }

void CBaseChr::SetPause(bool on) {
    if (on)
        SetFlag(Def::CHR_PAUSE);
    else
        ResetFlag(Def::CHR_PAUSE);
}

void CBaseChr::Frame() {
    // A counter of 3 gives opacity 20, then 80, then 100. While it runs, this overwrites opacity
    // set elsewhere; at 0 the opacity is left alone.
    if (m_nMuteki <= 0) return;
    --m_nMuteki;
    if (m_nMuteki == 0)
        SetAlpha(100);
    else
        SetAlpha(m_nMuteki % 2 == 0 ? 20 : 80);
}

void CBaseChr::EnableBitmap(int width, int height, int x, int y, bool additive) {
    ReleaseBitmap();
    auto make = [&](pf::Blend blend) {
        auto canvas = std::make_unique<CDrawDisplay>();
        canvas->Create(DefLib::GetBmpTable(), width, height);
        canvas->SetPos(x, y);
        canvas->blend = blend;
        // Without a clip the canvas is still made and can be drawn on, but it is attached to
        // nothing.
        if (m_Clip) m_Clip->AddChild(canvas.get());
        return canvas;
    };
    m_Display = make(pf::Blend::Normal);
    if (additive) m_DispAdd = make(pf::Blend::Add);
}

void CBaseChr::ClearBitmap(uint32_t color) {
    if (m_Display) m_Display->Clear(color);
    if (m_DispAdd) m_DispAdd->Clear(color);
}

// Like the other drawing calls below, this reaches the main canvas only; just clearing and
// releasing cover the additive one too.
void CBaseChr::FillRectBitmap(int x, int y, int width, int height, uint32_t color) {
    if (m_Display) m_Display->FillRect(x, y, width, height, color);
}

void CBaseChr::WriteBitmap(int img, int pattern, int x, int y, int flags) {
    if (m_Display) m_Display->DrawChr(img, pattern, x, y, 100, 100, flags);
}

void CBaseChr::WriteBar(int x, int y, int width, int height, int value) {
    if (m_Display) m_Display->DrawBar(x, y, width, height, value, 100, Def::COLOR_YELLOW);
}

void CBaseChr::SetBitmapScale(double percent) {
    if (m_Display) m_Display->SetScale(percent / 100);
}

void CBaseChr::ReleaseBitmap() {
    m_DispAdd.reset();
    m_Display.reset();
}
