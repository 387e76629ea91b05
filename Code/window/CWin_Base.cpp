/*
 * Runs a window through its modes: _Open starts it at zero size, _Move grows it by one step a call
 * until FinishOpen, and _Close counts the steps back down to Delete, which asks the manager for
 * the release. Update raises the flag that makes the manager redraw, and DrawFrame then draws only
 * if the rectangle differs from the remembered one. Texts and buttons are placed against the final
 * rectangle, not the growing one, so the size and target must be set before they are made.
 */
#include "window/CWin_Base.h"

#include <cmath>

#include "CChrPrm.h"
#include "Def.h"
#include "DefLib.h"
#include "GameLib.h"
#include "LiquidLib.h"
#include "Main.h"
#include "MouseLib.h"
#include "WinLib.h"
#include "base/CBmpButton.h"
#include "base/CButtonManage.h"
#include "platform/Platform.h"
#include "window/CWinManageBase.h"

namespace {
// A value part of the way from `from` to `to`, cut toward zero as a whole.
int Between(int from, int to, int count, int steps) {
    // From 100 to 50 at step 1 of 3 gives 83.33, so 83. A steps of zero would divide by zero;
    // _Move avoids it by finishing or deleting the window before it asks for a rectangle.
    return static_cast<int>(std::trunc(from + static_cast<double>(to - from) * count / steps));
}
}  // namespace

// The frame lies below everything the window adds later: texts and button sprites.
CWin_Base::CWin_Base() { AddChild(&m_Graphics); }

// A window that goes while registered leaves no stale record behind in the bitmap-window layer.
CWin_Base::~CWin_Base() {
    if (GetFlag(F_BMPFRAME)) DeleteBmpFrame();
}

// ---- States ----

void CWin_Base::_Open(int srcX, int srcY, int dstX, int dstY) {
    // Needs the final size that _Create stores, since the moves grow toward it. The pending click
    // and keys are dropped so that the input which opened the window does not also act on it.
    SetShow(true);
    ClearKey();
    m_nSrcX = srcX;
    m_nSrcY = srcY;
    m_nDstX = dstX;
    m_nDstY = dstY;
    m_nMode = MODE_OPEN;
    m_nPosX = srcX;
    m_nPosY = srcY;
    m_nWidth = 0;
    m_nHeight = 0;
    m_nCount = 0;
    pf::Get().trace.Line("window", std::string(GetName()) + " open");
    if (m_nSe != SE_NONE) DefLib::PlaySound(m_nSe);
}

// A window still opening closes from the size and opacity it reached: the close counts
// down from the moves made so far, so its frame never grows on the way out.
void CWin_Base::_Close() {
    // A second close, or one on a window that is not open, changes nothing, so the count is not
    // restarted and the sound is not repeated.
    if (m_nMode == MODE_CLOSE || m_nMode == MODE_NONE) return;
    // With three moves, a fully open window shrinks at counts 2 and 1 and is deleted at 0; one
    // closed after its first opening move is deleted on the next move.
    m_nCount = m_nMode == MODE_OPEN ? m_nCount : m_nMoveCount;
    m_nMode = MODE_CLOSE;
    pf::Get().trace.Line("window", std::string(GetName()) + " close");
    ReleaseText();
    if (m_nSe != SE_NONE) DefLib::PlaySound(m_nSe);
    // Frame may close the window and so free the button manager: _Move calls Frame only after the
    // manager's own Frame has returned.
    ReleaseButton();
}

// Ends the window's use without freeing the object, which can be opened again.
void CWin_Base::Delete() {
    m_nMode = MODE_NONE;
    m_Graphics.Clear();
    if (GetFlag(F_BMPFRAME)) DeleteBmpFrame();
    if (m_Win) {
        // Delete normally runs inside the manager's pass, from _Move, so the release is queued
        // rather than done while the windows are being walked. Clearing m_Win keeps a second
        // Delete from asking again.
        m_Win->ReservedRelease(this);
        m_Win = nullptr;
    }
    ReleaseText();
    ReleaseButton();
}

// Sets the exact final rectangle instead of an interpolated one. Opened runs before the opacity
// and show calls, so texts it creates are made visible with the rest.
void CWin_Base::FinishOpen() {
    m_nMode = MODE_OPEN_NEXT;
    m_nPosX = m_nDstX;
    m_nPosY = m_nDstY;
    m_nWidth = m_nWinWidth;
    m_nHeight = m_nWinHeight;
    if (m_Button) m_Button->SetMode(CButtonManage::MODE_NORMAL);
    Opened();
    SetAllTextAlpha(100);
    SetBodyAlpha(100);
    _ShowText(true);
}

// Position and size move together, so the frame grows around its centre. For a final x of 100 and
// width of 300 the source x is 250; step 1 of 3 gives x 200 and width 100, still centred on 250.
// Closing passes falling counts through the same sums.
void CWin_Base::SetMoveRect(int count) {
    m_nPosX = Between(m_nSrcX, m_nDstX, count, m_nMoveCount);
    m_nPosY = Between(m_nSrcY, m_nDstY, count, m_nMoveCount);
    m_nWidth = Between(0, m_nWinWidth, count, m_nMoveCount);
    m_nHeight = Between(0, m_nWinHeight, count, m_nMoveCount);
}

// Returns true only if the move began in MODE_MESS. With three opening moves, the third finishes
// the opening, the fourth settles, and the fifth is the first to return true.
bool CWin_Base::_Move() {
    if (!m_Sys) return false;
    bool opened = false;
    switch (m_nMode) {
        case MODE_OPEN:
            m_nCount++;
            if (m_nCount >= m_nMoveCount) {
                FinishOpen();
                if (GetFlag(F_ENDCLICK)) MouseLib::EndClick();
            } else {
                SetMoveRect(m_nCount);
                // 16 % after the first move, 33 % after the second.
                SetBodyAlpha(m_nCount * 50 / m_nMoveCount);
            }
            Update();
            break;
        case MODE_OPEN_NEXT:
            m_nMode = MODE_MESS;
            break;
        case MODE_MESS:
            opened = true;
            break;
        case MODE_CLOSE:
            m_nCount--;
            if (m_nCount <= 0) {
                m_nCount = 0;
                Delete();
            } else {
                SetMoveRect(m_nCount);
            }
            // Needed after Delete too: the manager reads the flag right after this move, and the
            // redraw it starts is what shows the stage without the window.
            Update();
            break;
        default:
            break;
    }
    // A hidden window keeps its last pushed button.
    if (m_bShow) {
        if (m_Button) m_nPushButton = m_Button->Frame();
        if (m_BmpButton) m_nPushButton = m_BmpButton->Frame();
    }
    // Called in every mode, even on the move that has just deleted the window and its buttons, so
    // an override has to check the state before it uses them.
    Frame();
    // Stored after Frame, so that IsMoveMouse, when asked inside Frame, compares the pointer with
    // its place on the previous move.
    m_nOldMouseX = GetMouseX();
    m_nOldMouseY = GetMouseY();
    return opened;
}

// ---- Show, use and focus ----

void CWin_Base::SetShow(bool show) {
    m_bShow = show;
    visible = show;
    if (!show && m_Button) m_Button->CancelPress();
    WinLib::BmpUpdate(this);
}

// The focus flag is not touched here. The manager's FrameFocus takes the focus from an unused
// window on its next pass, unless the window is always in control.
void CWin_Base::SetUse(bool use) {
    if (use) {
        ResetFlag(F_NO_USE);
        if (m_Button) m_Button->SetMode(CButtonManage::MODE_NORMAL);
    } else {
        SetFlag(F_NO_USE);
        if (m_Button) m_Button->SetMode(CButtonManage::MODE_NOUSE);
    }
}

// F_ALWAYS_CTRL outranks F_NO_USE; without it a window needs both to be in use and to have the
// focus.
bool CWin_Base::IsControl() const {
    if (GetFlag(F_ALWAYS_CTRL)) return true;
    return !GetFlag(F_NO_USE) && GetFlag(F_FOCUS);
}

void CWin_Base::SetFocus() {
    // FrameFocus calls this every tick for the window that holds the focus; without the early
    // return each tick would recolour the texts and force a redraw.
    if (GetFlag(F_FOCUS)) return;
    SetFlag(F_FOCUS);
    UpdateAllColor();
    Update();
}

void CWin_Base::ResetFocus() {
    if (GetFlag(F_ALWAYS_CTRL) || !GetFlag(F_FOCUS)) return;
    ResetFlag(F_FOCUS);
    UpdateAllColor();
    Update();
}

void CWin_Base::SetAlwaysUse(bool on) {
    if (on) {
        SetFlag(F_ALWAYS_CTRL);
        SetUse(true);
        SetFocus();
    } else {
        // The flag has to go first, because ResetFocus ignores a window that still has it. The
        // window is left unused as well as unfocused until SetUse(true).
        ResetFlag(F_ALWAYS_CTRL);
        SetUse(false);
        ResetFocus();
    }
}

// F_STOP makes the manager's IsCanMove refuse the window, so a paused window is neither moved nor
// drawn, whatever the modal state.
void CWin_Base::SetPause(bool on) {
    if (on)
        SetFlag(F_STOP);
    else
        ResetFlag(F_STOP);
}

// ---- Redraw and frame ----

void CWin_Base::Update() {
    SetFlag(F_UPDATE);
    UpdateDrawArea();
}

void CWin_Base::UpdateDrawArea() {
    m_nOldXPos = 0;
    m_nOldYPos = 0;
    m_nOldWidth = -1;
    m_nOldHeight = -1;
}

// Returns true only when the frame was worked out anew; an unchanged rectangle keeps the earlier
// drawing.
bool CWin_Base::DrawFrame(pf::Shape& g) {
    if (m_nMode == MODE_NONE || GetFlag(F_NO_FRAME | F_BMPFRAME)) return false;
    // The current rectangle inset by half the line, so the line's outer edge is the frame's.
    const int x = m_nPosX + FRAME_SIZE / 2, y = m_nPosY + FRAME_SIZE / 2;
    // Half the line comes off each side, so a whole line comes off the size: with a line of 4, a
    // frame 100 wide starts 2 in and is 96 wide, and the stroke reaches back to both edges.
    const int w = m_nWidth - FRAME_SIZE, h = m_nHeight - FRAME_SIZE;
    if (x == m_nOldXPos && y == m_nOldYPos && w == m_nOldWidth && h == m_nOldHeight) return false;
    m_nOldXPos = x;
    m_nOldYPos = y;
    m_nOldWidth = w;
    m_nOldHeight = h;
    m_Graphics.Clear();
    const bool control = IsControl();
    pf::Shape::RectCmd r;
    r.x = x;
    r.y = y + DefLib::GetTopPadding();
    r.w = w;
    r.h = h;
    r.fill = !GetFlag(F_NO_BG);
    r.fillRgb = control ? NORMAL_BACK_COLOR : NOUSE_BACK_COLOR;
    r.fillAlpha = BG_ALPHA;
    r.strokeWidth = FRAME_SIZE;
    r.strokeRgb = control ? NORMAL_FRAME_COLOR : NOUSE_FRAME_COLOR;
    r.strokeAlpha = 1;
    // A frame smaller than its own line (the first third of a tiny window) shows nothing.
    if (w > 0 && h > 0) g.AddRect(r);
    return true;
}

void CWin_Base::SetBmpWindow() {
    SetFlag(F_BMPFRAME);
    WinLib::BmpEntry(this);
}

void CWin_Base::ResetBmpWindow() {
    ResetFlag(F_BMPFRAME);
    WinLib::BmpDelete(this);
}

// Drops the layer's record but keeps F_BMPFRAME, so DrawFrame still draws no line frame;
// ResetBmpWindow drops both.
void CWin_Base::DeleteBmpFrame() { WinLib::BmpDelete(this); }

// ---- Text colour ----

void CWin_Base::SetFontColor(int line, uint32_t color) {
    if (line == ALL_LINE) {
        for (int i = 0; i < m_nTextLine; i++) {
            m_aColor[i] = color;
            UpdateColor(i);
        }
        return;
    }
    if (!IsLine(line)) return;
    m_aColor[line] = color;
    UpdateColor(line);
}

// The stored colour stays the full one and the dark shade is worked out from it each time, so
// repeated losses of focus do not darken a line further.
void CWin_Base::UpdateColor(int line) {
    if (!IsLine(line)) return;
    const uint32_t color = m_aColor[line];
    _SetFontColor(line, IsFocusTextColor() ? color : DefLib::GetDarkColor(color));
}

void CWin_Base::UpdateAllColor() {
    for (int i = 0; i < m_nTextLine; i++) UpdateColor(i);
}

void CWin_Base::UpdateFont() {
    if (!m_bCreateText) return;
    for (int i = 0; i < m_nTextLine; i++) {
        m_aFormat[i].font = DefLib::GetFont();
        if (pf::TextField* field = GetTextField(i)) field->defaultFormat.font = m_aFormat[i].font;
        SetEmbed(i);
    }
    // CheckUpdateFont compares against this on each redraw, so the lines are reworked only after
    // the font choice has changed.
    m_bDefaultFont = GameLib::IsDefaultFont();
}

void CWin_Base::CheckUpdateFont() {
    if (m_bDefaultFont != GameLib::IsDefaultFont()) UpdateFont();
}

void CWin_Base::SetTextArray(std::span<const std::u16string> texts) {
    for (int i = 0; i < m_nTextLine; i++) ClearLine(i);
    for (size_t i = 0; i < texts.size(); i++) SetTextDeco(static_cast<int>(i), texts[i]);
}

// ---- Input ----

bool CWin_Base::IsOK(int button) {
    if (!IsControl()) return false;
    if (button != PUSHBUTTON_NONE) {
        if (button == m_nPushButton) {
            m_nPushButton = PUSHBUTTON_NONE;
            return true;
        }
        // Keys stand for the button only while it can be pushed.
        if (!IsCtrlButton(button)) return false;
    }
    return IsKeyDecide();
}

// Unlike IsOK, the key works whether or not the button can be pushed; without control neither is
// looked at.
bool CWin_Base::IsCancel(int button) {
    if (!IsControl()) return false;
    if (button != PUSHBUTTON_NONE && button == m_nPushButton) {
        m_nPushButton = PUSHBUTTON_NONE;
        return true;
    }
    // Esc goes back to released, so a window tested later in the tick does not see it.
    if (DefLib::IsKeyDown(CBaseSystem::KEYCODE_ESC)) {
        if (m_Sys && m_Sys->m_Key) m_Sys->m_Key->ClearKey(CBaseSystem::KEYCODE_ESC);
        return true;
    }
    return false;
}

bool CWin_Base::IsKeyDecide() { return DefLib::IsEnter() || DefLib::IsSpace(); }

bool CWin_Base::IsClick(bool keys) {
    if (!IsControl()) return false;
    if (MouseLib::IsClick()) {
        // The click is not ended here, so windows tested later in the same pass can still see it.
        // The flag has the manager end it after a pass that redraws.
        DefLib::SetFlag(Def::SYS_WIN_CLEARMOUSE);
        return true;
    }
    return keys && IsKeyDecide();
}

bool CWin_Base::IsClickAll() { return IsClick(false) || IsKeyAll(); }

bool CWin_Base::IsKeyAll() { return IsControl() && DefLib::IsKeyDownAll() != -1; }

void CWin_Base::ClearKey() {
    MouseLib::EndClick();
    DefLib::KeyAllUsed();
}

bool CWin_Base::IsCtrlButton(int id) const { return m_Button && m_Button->IsUseButton(id); }

int CWin_Base::GetBmpPushButton() const { return m_BmpButton ? m_BmpButton->GetSelect() : -1; }

// Bitmap buttons take precedence when both kinds exist; -1 when there are none at all.
int CWin_Base::GetMouseButton() const {
    if (m_BmpButton) return m_BmpButton->GetMousePos();
    return m_Button ? m_Button->GetMousePos() : -1;
}

bool CWin_Base::IsDownButton(int id) const { return m_Button && m_Button->IsDown(id); }

bool CWin_Base::IsMoveMouse() const { return m_nOldMouseX != GetMouseX() || m_nOldMouseY != GetMouseY(); }

int CWin_Base::GetMouseX() const { return m_Sys ? static_cast<int>(m_Sys->m_nMouseX) : -1; }
int CWin_Base::GetMouseY() const { return m_Sys ? static_cast<int>(m_Sys->m_nMouseY) : -1; }

// ---- Layout: sizes and opening ----

int CWin_Base::GetWidthText(int n) const {
    if (n & SIZE_DOT) return n - SIZE_DOT;
    return PADDING_W * 2 + (m_nTextSize + 2) * n;
}

int CWin_Base::GetHeightText(int n, bool withButtons) const {
    if (n & SIZE_DOT) return n - SIZE_DOT;
    int h = PADDING_H * 2;
    if (withButtons || GetFlag(F_CLOSE_BTN)) h += SYS_BUTTON_HEIGHT;
    // Gaps lie only between lines, so three lines have two gaps; with no lines only the padding
    // and a button strip, if wanted, remain.
    if (n > 0) h += GetTextHeight() * n + (n - 1) * TEXT_INTERVAL;
    return h;
}

// Leaves the window in MODE_NONE, in which nothing moves or is drawn, until _Open. Forgetting the
// old rectangle makes the first frame draw even if it matches the last one.
void CWin_Base::_Create(Main* sys, int width, int height) {
    m_nMode = MODE_NONE;
    m_Sys = sys;
    m_nWinWidth = width;
    m_nWinHeight = height;
    m_bShow = true;
    UpdateDrawArea();
}

// The flags are added to those already set, not put in their place, so flags from an earlier
// opening stay.
void CWin_Base::_DefaultOpenPixel(Main* sys, int x, int y, int width, int height, int anchor, int flags) {
    SetFlag(flags);
    SetUse(true);
    _Create(sys, width, height);
    _Open(GetWindowSrcX(anchor, x, width), GetWindowSrcY(anchor, y, height), GetWindowDstX(anchor, x, width),
          GetWindowDstY(anchor, y, height));
}

void CWin_Base::_DefaultOpen(Main* sys, int x, int y, int columns, int lines, int anchor, int flags) {
    const int width = GetWidthText(columns);
    // The flags are not on the window yet, so the need for a button strip is passed on from the
    // argument.
    const int height = GetHeightText(lines, (flags & (F_OK_BTN | F_CLOSE_BTN)) != 0);
    _DefaultOpenPixel(sys, x, y, width, height, anchor, flags);
}

// The cuts come off the right and the bottom: with dw 40 the centre moves 20 left and the width
// shrinks by 40, so the left edge stays and the right edge moves in by 40.
void CWin_Base::_OpenFullScreen(Main* sys, int dw, int dh) {
    const int width = Def::WINDOW_MAX_WIDTH - dw;
    const int height = LiquidLib::GetGameHeight() - 2 * Def::WINDOW_PADDING - dh;
    const int x = (LiquidLib::GetGameWidth() >> 1) - (dw >> 1);
    const int y = (LiquidLib::GetGameHeight() >> 1) - (dh >> 1);
    _DefaultOpenPixel(sys, x, y, width, height, MODE_CENTER, 0);
}

void CWin_Base::_OpenHalfScreen(Main* sys) {
    _DefaultOpenPixel(sys, LiquidLib::GetGameWidth() >> 1, LiquidLib::GetHalfCenter(), LiquidLib::GetHalfWindowWidth(),
                      LiquidLib::GetHalfWindowHeight(), MODE_CENTER, 0);
}

void CWin_Base::_OpenBottomScreen(Main* sys, int height) {
    // This is the centre, so for an even height the lower edge rests two paddings above the bottom
    // of the game area, however tall the window is.
    const int y = LiquidLib::GetGameHeight() - 2 * Def::WINDOW_PADDING - height / 2;
    _DefaultOpenPixel(sys, LiquidLib::GetGameWidth() >> 1, y, LiquidLib::GetHalfWindowWidth(), height, MODE_CENTER,
                      0);
}

// Either anchor opens from the centre of the final rectangle.
int CWin_Base::GetWindowSrcX(int anchor, int x, int size) { return anchor == MODE_CENTER ? x : x + (size >> 1); }
// A centred window at x 240 with size 100 ends at 190; with the other anchor x is already the left
// or top edge.
int CWin_Base::GetWindowDstX(int anchor, int x, int size) { return anchor == MODE_CENTER ? x - (size >> 1) : x; }

// ---- Layout: the text grid ----

double CWin_Base::GetTextXPos(double column, bool scroll) const {
    const double x = column * GetTextHeight();
    return ConvXPos(scroll ? x : GetBodyXPos() + x);
}

double CWin_Base::GetTextYPos(double row, bool scroll) const {
    return scroll ? row * GetTextLineHeight() : GetBodyYPos(row);
}

// Counted from the final position, so lines laid out while the window is still growing are already
// in place.
double CWin_Base::GetBodyYPos(double row) const { return m_nDstY + PADDING_H + row * GetTextLineHeight(); }

int CWin_Base::GetClientHeight() const {
    return GetBodyHeight() - (GetFlag(F_CLOSE_BTN) ? SYS_BUTTON_HEIGHT : 0);
}

// Call it after the window has its size and target, since the line width and positions come from
// them. The lines start hidden, and FinishOpen shows them.
void CWin_Base::_CreateText(int count, int align, bool scroll) {
    CreateFormat(m_nTextSize, count, align);
    CreateLines(count, GetBodyWidth(), GetTextHeight() + 16);
    for (int i = 0; i < m_nTextLine; i++) {
        if (scroll)
            SetTextPos(i, SCROLLBUF_XPOS + GetTextXPos(0, true), SCROLLBUF_YPOS + GetTextYPos(i, true));
        else
            SetTextPos(i, GetTextXPos(0), GetTextYPos(i));
        SetFontColor(i, Def::COLOR_WHITE);
    }
    UpdateFont();
    _ShowText(false);
}

// ---- Layout: buttons ----

void CWin_Base::InitButton(int count) {
    // The first call fixes the number of slots; a later one keeps the manager and ignores its
    // count until ReleaseButton has run.
    if (m_Button) return;
    m_Button = std::make_unique<CButtonManage>();
    m_Button->Create(m_Sys, this, count);
}

// With BTN_ALIGN_SCREEN x and y are used as given; otherwise they are offsets from a spot in the
// final frame, left unless right or centre is asked for and top unless bottom is. Null without a
// manager or when Add gives none; a button that is made shows at once.
CChrWork* CWin_Base::CreateButton(int slot, int align, int prm, double x, double y) {
    if (!m_Button) return nullptr;
    if (!(align & BTN_ALIGN_SCREEN)) {
        int dx = BUTTON_PADDING_X;
        if (align & BTN_ALIGN_RIGHT)
            dx = m_nWinWidth - Def::BUTTON_IMAGE_SIZE - 11 - 12;
        else if (align & BTN_ALIGN_CENTER)
            dx = (m_nWinWidth >> 1) - (Def::BUTTON_IMAGE_SIZE >> 1);
        x += GetBodyXPos() + dx;
        y += GetBodyYPos() + ((align & BTN_ALIGN_BOTTOM) ? m_nWinHeight - Def::BUTTON_IMAGE_SIZE + 9 - 32 : 6);
    }
    if (align & BTN_ALIGN_TEXT) y += BTB_BUTTON;
    CChrWork* chr = m_Button->Add(slot, prm, ConvXPos(x), y);
    if (chr) m_Button->SetShow(slot, true);
    return chr;
}

void CWin_Base::ShowButton(int slot, bool show) {
    if (m_Button) m_Button->SetShow(slot, show);
}

void CWin_Base::DeleteButton(int slot) {
    if (m_Button) m_Button->Delete(slot);
}

void CWin_Base::ReleaseButton() {
    if (!m_Button) return;
    m_Button->Release();
    m_Button.reset();
}

void CWin_Base::CreateSystemButton(int flags) {
    SetFlag(flags);
    InitButton(SYSBTN_COUNT);
    if (flags & F_CLOSE_BTN) CreateCloseButton(SYSBTN_CLOSE, flags);
}

CChrWork* CWin_Base::CreateOKButton(int slot, int flags) {
    const int align = BTN_ALIGN_BOTTOM | BTN_ALIGN_LEFT | ((flags & F_BTN_TEXT) ? BTN_ALIGN_TEXT : 0);
    return CreateButton(slot, align, CChrPrm::PRM_BTN_OK, 0, 0);
}

CChrWork* CWin_Base::CreateCloseButton(int slot, int flags) {
    // An OK button takes the left side, so the close button moves from the centre to the right
    // when both are wanted.
    int align = BTN_ALIGN_BOTTOM | ((flags & F_OK_BTN) ? BTN_ALIGN_RIGHT : BTN_ALIGN_CENTER);
    if (flags & F_BTN_TEXT) align |= BTN_ALIGN_TEXT;
    return CreateButton(slot, align, CChrPrm::PRM_BTN_CLOSE, 0, 0);
}

// Gives the same offsets as CreateButton for a single alignment, but without the body's position;
// a change to one needs the same change in the other.
int CWin_Base::GetSysBtnXPos(int align) const {
    if (align & BTN_ALIGN_LEFT) return BUTTON_PADDING_X;
    if (align & BTN_ALIGN_CENTER) return (m_nWinWidth >> 1) - (Def::BUTTON_IMAGE_SIZE >> 1);
    if (align & BTN_ALIGN_RIGHT) return m_nWinWidth - Def::BUTTON_IMAGE_SIZE - 11 - 12;
    return 0;
}

int CWin_Base::GetSysBtnYPos(int align) const {
    if (align & BTN_ALIGN_TOP) return 6;
    if (align & BTN_ALIGN_MIDDLE) return m_nWinHeight >> 1;
    if (align & BTN_ALIGN_BOTTOM)
        return m_nWinHeight - Def::BUTTON_IMAGE_SIZE + 9 - 32 + ((align & BTN_ALIGN_TEXT) ? BTB_BUTTON : 0);
    return 0;
}

// The phone builds pull both arrows 16 pixels into the window.
void CWin_Base::CreateScrollBar() {
    const int inset = Def::IsPhone() ? 16 : 0;
    // CreateButton adds 6 for the top alignment, so the up arrow sits 8 above the body's top, or 8
    // below it on a phone.
    CreateButton(SYSBTN_UP, BTN_ALIGN_CENTER | BTN_ALIGN_TOP, CChrPrm::PRM_SCROLL_UP, 0, -14 + inset);
    CreateButton(SYSBTN_DOWN, BTN_ALIGN_CENTER | BTN_ALIGN_TOP, CChrPrm::PRM_SCROLL_DOWN, 0, m_nWinHeight - inset);
}

void CWin_Base::DeleteScrollBar() {
    DeleteButton(SYSBTN_UP);
    DeleteButton(SYSBTN_DOWN);
}

void CWin_Base::SetLineLength(int slot, double length) {
    if (CChrWork* chr = m_Button ? m_Button->GetWork(slot) : nullptr) chr->SetScaleX(length * 100);
}

// Outside BP_CLIENT the position is taken as given. No alignment offset is added in either case,
// unlike in CreateButton.
void CWin_Base::SetButtonPos(int slot, double x, double y, int mode) {
    if (!m_Button) return;
    if (mode == BP_CLIENT) {
        x += GetBodyXPos();
        y += GetBodyYPos();
    }
    m_Button->SetPos(slot, x, y);
}

// ---- Layout: arrangement ----

bool CWin_Base::GetArrangeTextPos(const Arrange& row, double& x, double& y) const {
    const double bodyX = GetBodyXPos(), bodyY = GetBodyYPos();
    const int w = m_nWinWidth, th = GetTextHeight();
    // The caption band at the bottom, counted from the body's top.
    const double band = m_nWinHeight - 35;
    switch (row.kind) {
        case LT_TEXT:     x = bodyX + row.x * th;     y = bodyY + row.y * th;  break;
        case LT_TEXTD:    x = bodyX + row.x;          y = bodyY + row.y;       break;
        case LT_TEXTD_C:  x = bodyX + (w >> 1) + row.x; y = bodyY + row.y;     break;
        case LT_TEXTD_R:  x = bodyX + w - row.x;      y = bodyY + row.y;       break;
        case LT_TEXTD_RB: x = bodyX + w - row.x;      y = bodyY + band + row.y; break;
        case LT_TEXTD_B:  x = bodyX + row.x;          y = bodyY + band + row.y; break;
        case LT_TEXTD_CB: x = bodyX + (w >> 1) + row.x; y = bodyY + band + row.y; break;
        default: return false;
    }
    // Buttons return before this point, so the offset shifts texts only.
    x += m_nSA_OffsX;
    y += m_nSA_OffsY;
    return true;
}

int CWin_Base::GetArrangeButtonAlign(int kind) {
    switch (kind) {
        case LT_BUTTON_C: return BTN_ALIGN_CENTER | BTN_ALIGN_TOP;
        case LT_BUTTON_R: return BTN_ALIGN_RIGHT | BTN_ALIGN_TOP;
        case LT_BUTTON_RB: return BTN_ALIGN_RIGHT | BTN_ALIGN_BOTTOM;
        // No horizontal bit is given, and CreateButton then falls back to the left.
        case LT_BUTTON_B: return BTN_ALIGN_BOTTOM;
        case LT_BUTTON_CB: return BTN_ALIGN_CENTER | BTN_ALIGN_BOTTOM;
        default: return BTN_ALIGN_LEFT | BTN_ALIGN_TOP;
    }
}

// The lines and the button manager must exist first: without a manager the button rows do nothing.
void CWin_Base::SetArrange(std::span<const Arrange> rows) {
    for (const Arrange& row : rows) {
        double x = 0, y = 0;
        if (GetArrangeTextPos(row, x, y)) {
            SetText(row.id, std::u16string(row.content.text));
            SetTextPos(row.id, x, y);
        } else if (row.content.prm == -1) {
            // The slot keeps what an earlier table put there, hidden.
            ShowButton(row.id, false);
        } else {
            CreateButton(row.id, GetArrangeButtonAlign(row.kind), row.content.prm, row.x, row.y);
            // Made on the settle move or while closing, a button waits hidden.
            ShowButton(row.id, IsOpen());
        }
    }
}

void CWin_Base::PrepareArrange(std::span<const Arrange> rows) {
    for (const Arrange& row : rows)
        if (row.content.prm != -1) CChrPrm::Prepare(row.content.prm);
}

// Stays in force for later SetArrange calls until it is set again; texts already placed do not
// move.
void CWin_Base::SetArrange_TextOffset(double x, double y) {
    m_nSA_OffsX = x;
    m_nSA_OffsY = y;
}

void CWin_Base::SetFontSizeList(std::span<const FontSize> pairs) {
    for (const FontSize& p : pairs) SetFontSize(p.line, p.size);
}

// ---- Pointer inside the window ----

int CWin_Base::GetClientMouseX() const {
    const int x = GetMouseX() - GetBodyXPos();
    return IsOpened() && x >= 0 && x < GetBodyWidth() ? x : ERR_OUTSIDE;
}

int CWin_Base::GetClientMouseY() const {
    const int y = GetClientMouseY2();
    return IsOpened() && y >= 0 && y < GetBodyHeight() ? y : ERR_OUTSIDE;
}

// Has no bounds check, so it can be negative or beyond the body's height; GetClientMouseY adds the
// limits.
int CWin_Base::GetClientMouseY2() const { return GetMouseY() - static_cast<int>(GetBodyYPos()); }

int CWin_Base::GetWindowMouseX() const {
    // Measured from the outer frame's final corner rather than the body's, so the border and
    // padding count as inside, as GetMouseWindow needs.
    const int x = GetMouseX() - m_nDstX;
    return IsOpened() && x >= 0 && x < m_nWinWidth ? x : ERR_OUTSIDE;
}

int CWin_Base::GetWindowMouseY() const {
    const int y = GetMouseY() - m_nDstY;
    return IsOpened() && y >= 0 && y < m_nWinHeight ? y : ERR_OUTSIDE;
}

bool CWin_Base::IsWindowIn(double x, double y) const {
    return x >= m_nDstX && x < m_nDstX + m_nWidth && y >= m_nDstY && y < m_nDstY + m_nHeight;
}

// Shifts the whole container with its children; the stored frame rectangle keeps its values.
void CWin_Base::MovePos(double dx, double dy) {
    this->x += dx;
    this->y += dy;
    Update();
}

void CWin_Base::SetPos(double x, double y) {
    // The parameters hide the container's members, hence this->. Unlike MovePos, no redraw is
    // asked for.
    this->x = x;
    this->y = y;
}
