#pragma once
// The base of every window: the open and close state machine with its
// three-move animation, focus, use and control, the confirm, cancel and click
// tests over buttons and keys, the vector frame, the text colour rule, and the
// layout: sizes from characters and lines, the text grid, button placement and
// arrangement tables. Windows are polled by their owners, never called back.
#include <memory>
#include <span>
#include <string_view>

#include "MouseLib.h"
#include "base/CBmpWindow.h"
#include "platform/Display.h"
#include "window/CTextSprite.h"

class Main;
class CBmpButton;
class CButtonManage;
class CChrWork;
class CWinManageBase;

class CWin_Base : public CTextSprite, public CBmpWindow {
public:
    // States.
    static constexpr int MODE_NONE = 0;       // closed
    static constexpr int MODE_OPEN = 1;       // opening animation
    static constexpr int MODE_OPEN_NEXT = 2;  // settle move: full size, logic not yet running
    static constexpr int MODE_MESS = 3;       // fully open: logic runs
    static constexpr int MODE_CLOSE = 4;      // closing animation

    // Anchors of an opening point.
    static constexpr int MODE_LT = 0;
    static constexpr int MODE_CENTER = 1;

    // The window flag word. The unnamed bits and the ones marked "no effect" are kept for their names.
    static constexpr int F_NO_DECIDE = 1;  // no effect
    static constexpr int F_NO_USE = 2;
    static constexpr int F_NO_KEY = 4;     // no effect
    static constexpr int F_NO_CANCEL = 8;  // no effect
    static constexpr int F_NO_BG = 16;
    static constexpr int F_ALWAYS_CTRL = 32;
    static constexpr int F_NO_SELECT = 64;  // no effect
    static constexpr int F_NO_FRAME = 128;
    static constexpr int F_PAGE_BTN = 256;
    static constexpr int F_CLOSE_BTN = 512;
    static constexpr int F_OK_BTN = 1024;
    static constexpr int F_BTN_TEXT = 2048;
    static constexpr int F_SELECT = 4096;        // no effect
    static constexpr int F_PAUSE_SELECT = 8192;  // no effect
    static constexpr int F_ENDCLICK = 16384;
    static constexpr int F_NOCHG_COLOR = 65536;
    static constexpr int F_FIX_TEXT = 131072;
    static constexpr int F_SCR_NO_DECIDE = 262144;  // no effect
    static constexpr int F_TOP = 524288;
    static constexpr int F_STOP = 1048576;
    static constexpr int F_INPUT = 2097152;
    static constexpr int F_FOCUS = 4194304;
    static constexpr int F_UPDATE = 8388608;
    static constexpr int F_BMPFRAME = 16777216;
    static constexpr int F_FORCE_MOVE = 33554432;

    static constexpr int FRAME_OPEN_TIME = 3;
    static constexpr int FRAME_SIZE = 4;
    static constexpr double BG_ALPHA = 0.9;
    static constexpr int ERR_OUTSIDE = -9999;
    static constexpr int PUSHBUTTON_NONE = -1;
    static constexpr int SE_NONE = -1;
    // Slots of the system-button pool.
    static constexpr int SYSBTN_CLOSE = 0;
    static constexpr int SYSBTN_UP = 1;
    static constexpr int SYSBTN_DOWN = 2;
    static constexpr int SYSBTN_COUNT = 3;

    // Layout, pixels.
    static constexpr int PADDING_W = 8;
    static constexpr int PADDING_H = 8;
    static constexpr int BUTTON_PADDING_X = 6;
    static constexpr int SYS_BUTTON_HEIGHT = 84 + 12;
    // A width or height with this bit is a pixel size (less the bit), not a count.
    static constexpr int SIZE_DOT = 0x80000;
    static constexpr int TDL_BUTTON = 5;
    static constexpr int TDR_BUTTON = 106;
    static constexpr int TDC_BUTTON = -40;
    static constexpr int BTB_BUTTON = -10;
    static constexpr int BP_CLIENT = 0;
    static constexpr int BP_ABSOLUTE = 1;

    // Button alignment bits.
    static constexpr int BTN_ALIGN_LEFT = 1;
    static constexpr int BTN_ALIGN_CENTER = 2;
    static constexpr int BTN_ALIGN_RIGHT = 4;
    static constexpr int BTN_ALIGN_TOP = 8;
    static constexpr int BTN_ALIGN_BOTTOM = 16;
    static constexpr int BTN_ALIGN_MIDDLE = 32;
    static constexpr int BTN_ALIGN_SCREEN = 64;
    static constexpr int BTN_ALIGN_TEXT = 128;

    // Kinds of arrangement rows: text lines, then buttons (any other kind is a button, left and top).
    static constexpr int LT_TEXT = 0;      // grid units from the body origin
    static constexpr int LT_TEXTD = 1;     // pixels from the body origin
    static constexpr int LT_TEXTD_C = 2;   // from the body origin plus half the frame width
    static constexpr int LT_TEXTD_R = 4;   // back from the frame width
    static constexpr int LT_TEXTD_RB = 5;  // back from the frame width, from the bottom band
    static constexpr int LT_TEXTD_B = 6;   // from the bottom band
    static constexpr int LT_TEXTD_CB = 7;  // half the frame width, from the bottom band
    static constexpr int LT_BUTTON = 8;
    static constexpr int LT_BUTTON_C = 9;
    static constexpr int LT_BUTTON_R = 10;
    static constexpr int LT_BUTTON_RB = 11;
    static constexpr int LT_BUTTON_B = 12;
    static constexpr int LT_BUTTON_CB = 13;

    // The content of an arrangement row: a text for text kinds, an interface sprite row
    // (or -1, which only hides the slot) for button kinds.
    struct Content {
        constexpr Content(int prm) : prm(prm) {}
        constexpr Content(const char16_t* text) : text(text) {}
        int prm = -1;
        std::u16string_view text;
    };
    struct Arrange {
        int kind;
        int id;  // text line or button slot
        Content content;
        double x, y;
    };
    struct FontSize {
        int line;
        int size;
    };

    CWin_Base();
    ~CWin_Base() override;

    // Replaced by the windows.
    virtual void Opened() {}
    virtual void Frame() {}
    virtual void Draw() {}
    // The window's name in the trace's "window NAME open" and "window NAME close" lines.
    virtual const char* GetName() const { return "CWin_Base"; }

    // ---- States ----
    void _Open(int srcX, int srcY, int dstX, int dstY);
    void _Close();
    // Ends the window at once: closed, unregistered, its release queued with its manager.
    void Delete();
    void FinishOpen();
    // One move, called by the window manager; true while fully open.
    bool _Move();

    bool IsOpen() const { return m_nMode == MODE_OPEN || m_nMode == MODE_MESS; }
    bool IsOpening() const { return m_nMode == MODE_OPEN || m_nMode == MODE_OPEN_NEXT; }
    bool IsOpened() const { return m_nMode == MODE_MESS; }
    bool IsClose() const { return m_nMode == MODE_CLOSE || m_nMode == MODE_NONE; }
    bool IsClosing() const { return m_nMode == MODE_CLOSE; }
    bool IsClosed() const { return m_nMode == MODE_NONE; }
    bool IsMove() const { return m_nMode == MODE_OPEN || m_nMode == MODE_CLOSE; }
    // The gate of a window's logic.
    bool IsDrawBody() const { return m_bShow && m_nMode == MODE_MESS; }
    int GetMode() const { return m_nMode; }

    // ---- Show, use and focus ----
    void SetShow(bool show);
    bool IsShow() const override { return m_bShow; }
    void SetUse(bool use);
    bool IsNoUse() const { return GetFlag(F_NO_USE); }
    bool IsControl() const;
    void SetFocus();
    void ResetFocus();
    bool IsFocus() const { return GetFlag(F_FOCUS); }
    void SetAlwaysUse(bool on);
    void SetPause(bool on);
    void SetManage(CWinManageBase* win) { m_Win = win; }
    CWinManageBase* GetManage() const { return m_Win; }
    void SetSe(int se) { m_nSe = se; }

    // ---- Redraw and frame ----
    void Update();
    void UpdateDrawArea();
    bool IsUpdate() const { return GetFlag(F_UPDATE); }
    void ClearUpdate() { ResetFlag(F_UPDATE); }
    // Draws the vector frame of the current rectangle; true when it drew.
    bool DrawFrame(pf::Shape& g);
    pf::Shape& GetGraphics() { return m_Graphics; }
    // The frame is drawn into the screen canvas by the bitmap-window layer instead.
    void SetBmpWindow();
    void ResetBmpWindow();
    void DeleteBmpFrame();

    // ---- Text colour ----
    void SetFontColor(int line, uint32_t color);
    void UpdateColor(int line);
    void UpdateAllColor();
    bool IsFocusColor() const { return GetFlag(F_FOCUS | F_ALWAYS_CTRL | F_NOCHG_COLOR); }
    bool IsFocusTextColor() const { return IsFocusColor() || GetFlag(F_FIX_TEXT); }
    void UpdateFont();
    void CheckUpdateFont();
    // Decorated texts (colour and bold codes) on lines 0, 1, ...; every line is cleared first.
    void SetTextArray(std::span<const std::u16string> texts);

    // ---- Input ----
    bool IsOK(int button = -1);
    bool IsCancel(int button = -1);
    // For a window that its close button or Esc shuts: on a cancel it closes (by its own
    // `Close`) and the click that did it is spent. True then; its frame goes no further.
    template <class Win>
    bool CloseOnCancel(Win& win, int button) {
        if (!IsCancel(button)) return false;
        win.Close();
        MouseLib::EndClick();
        return true;
    }
    bool IsKeyDecide();
    bool IsClick(bool keys = false);
    bool IsClickAll();
    bool IsKeyAll();
    bool IsKeyUp() { return false; }
    bool IsKeyDown() { return false; }
    // Ends the pending click; every held key reads as used until it is released.
    void ClearKey();
    int GetPushButton() const { return m_nPushButton; }
    // The bitmap buttons' selection of the last poll; -1 without them.
    int GetBmpPushButton() const;
    void ResetPushButton() { m_nPushButton = PUSHBUTTON_NONE; }
    void InitControl() { _InitControl(); }
    // The sprite button exists, is usable and shown; false without a button pool.
    bool IsCtrlButton(int id) const;
    int GetMouseButton() const;
    bool IsDownButton(int id) const;
    bool IsMoveMouse() const;
    int GetMouseX() const;
    int GetMouseY() const;

    // ---- Layout: sizes and opening ----
    int GetWidthText(int n) const;
    int GetHeightText(int n, bool withButtons = false) const;
    static int GetWidthPixel(int n) { return 16 + n; }
    static int GetHeightPixel(int n) { return 16 + n; }
    void _Create(Main* sys, int width, int height);
    void _DefaultOpenPixel(Main* sys, int x, int y, int width, int height, int anchor, int flags);
    void _DefaultOpen(Main* sys, int x, int y, int columns, int lines, int anchor, int flags);
    void _OpenFullScreen(Main* sys, int dw = 0, int dh = 0);
    void _OpenHalfScreen(Main* sys);
    void _OpenBottomScreen(Main* sys, int height);
    static int GetWindowSrcX(int anchor, int x, int size);
    static int GetWindowSrcY(int anchor, int y, int size) { return GetWindowSrcX(anchor, y, size); }
    static int GetWindowDstX(int anchor, int x, int size);
    static int GetWindowDstY(int anchor, int y, int size) { return GetWindowDstX(anchor, y, size); }

    // ---- Layout: the text grid ----
    int GetTextHeight() const { return m_nTextSize + TEXT_PADDING; }
    double GetTextXPos(double column, bool scroll = false) const;
    double GetTextYPos(double row, bool scroll = false) const;
    int GetBodyXPos() const { return m_nDstX + PADDING_W; }
    double GetBodyYPos(double row = 0) const;
    int GetBodyWidth() const { return m_nWinWidth - PADDING_W * 2; }
    int GetBodyHeight() const { return m_nWinHeight - PADDING_H * 2; }
    int GetClientWidth() const { return GetBodyWidth(); }
    int GetClientHeight() const;
    int GetFrameWidth() const { return m_nWinWidth; }
    int GetFrameHeight() const { return m_nWinHeight; }
    void _CreateText(int count, int align, bool scroll = false);
    int GetLineHeight() const { return m_nTextSize; }
    void SetLineHeight(int size) { m_nTextSize = size; }
    int GetTextLineHeight() const { return GetTextHeight() + TEXT_INTERVAL; }
    int GetDefButtonYPos() const { return m_nDstY + PADDING_H; }
    virtual double ConvXPos(double x) const { return x; }

    // ---- Layout: buttons ----
    void InitButton(int count);
    // The slot's sprite; null without a pool or for a slot outside it.
    CChrWork* CreateButton(int slot, int align, int prm, double x, double y);
    void ShowButton(int slot, bool show);
    void DeleteButton(int slot);
    void ReleaseButton();
    void CreateSystemButton(int flags);
    CChrWork* CreateOKButton(int slot, int flags);
    CChrWork* CreateCloseButton(int slot, int flags);
    int GetSysBtnXPos(int align) const;
    int GetSysBtnYPos(int align) const;
    bool IsExistCloseButton() const { return GetFlag(F_CLOSE_BTN); }
    bool IsExistPage() const { return GetFlag(F_PAGE_BTN); }
    void CreateScrollBar();
    void DeleteScrollBar();
    void CreateScrollBarV() {}
    // Stretches a one-pixel separator line to `length` pixels.
    void SetLineLength(int slot, double length);
    void SetDefaultLineLength(int slot) { SetLineLength(slot, GetBodyWidth()); }
    void SetButtonPos(int slot, double x, double y, int mode);
    CButtonManage* GetButton() const { return m_Button.get(); }

    // ---- What the bitmap-window layer reads ----
    BmpRect GetBmpRect() const override { return {m_nPosX, m_nPosY, m_nWidth, m_nHeight}; }
    CBmpButton* GetBmpButton() const override { return m_BmpButton.get(); }

    // ---- Layout: arrangement ----
    void SetArrange(std::span<const Arrange> rows);
    // Decodes the clip symbols of the table's buttons ahead of the window's first opening.
    static void PrepareArrange(std::span<const Arrange> rows);
    void SetArrange_TextOffset(double x, double y);
    void SetFontSizeList(std::span<const FontSize> pairs);

    // ---- Pointer inside the window ----
    // Relative to the body origin; ERR_OUTSIDE unless fully open and inside.
    int GetClientMouseX() const;
    int GetClientMouseY() const;
    int GetClientMouseY2() const;
    // Relative to the final corner; ERR_OUTSIDE unless fully open and inside.
    int GetWindowMouseX() const;
    int GetWindowMouseY() const;
    bool IsWindowIn(double x, double y) const;
    void MovePos(double dx, double dy);
    void SetPos(double x, double y);

    // The rectangle the bitmap-window layer draws: the current, animated one.
    bool m_bShow = true;
    int m_nMode = MODE_NONE;
    int m_nPosX = 0, m_nPosY = 0;
    int m_nWidth = 0, m_nHeight = 0;
    int m_nSrcX = 0, m_nSrcY = 0;
    int m_nDstX = 0, m_nDstY = 0;
    int m_nWinWidth = 0, m_nWinHeight = 0;
    int m_nMoveCount = FRAME_OPEN_TIME;
    int m_nCount = 0;
    int m_nSe = SE_NONE;
    Main* m_Sys = nullptr;
    int m_nOldMouseX = -1, m_nOldMouseY = -1;
    CWinManageBase* m_Win = nullptr;
    std::unique_ptr<CButtonManage> m_Button;
    int m_nPushButton = PUSHBUTTON_NONE;
    int m_nTextSize = FONT_SIZE;
    bool m_bDefaultFont = false;
    // Canvas-drawn buttons; only a window that makes them in its constructor has them.
    std::unique_ptr<CBmpButton> m_BmpButton;
    int m_nOldXPos = 0, m_nOldYPos = 0, m_nOldWidth = -1, m_nOldHeight = -1;
    double m_nSA_OffsX = 0, m_nSA_OffsY = 0;
    // The side scroll bar of a list window; no window of this game has one.
    bool m_bSScrollBar = false;
    int m_nSScrollBarXPos = 0, m_nSScrollBarYPos = 0, m_nSScrollBarHeight = 0;
    double m_nScrollPos = 0, m_nScrollMax = 0;

protected:
    void _InitControl() { ResetPushButton(); }
    // The current rectangle at `count` thirds of the way from the start point to the final one.
    void SetMoveRect(int count);
    // Where a text row puts its line; false for a button row.
    bool GetArrangeTextPos(const Arrange& row, double& x, double& y) const;
    // The alignment bits of a button row; kinds not listed are left and top.
    static int GetArrangeButtonAlign(int kind);

    // The window's own vector surface, below its texts and buttons.
    pf::Shape m_Graphics;
};
