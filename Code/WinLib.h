#pragma once
// The window facade: enters windows into the window manager, plain or modal,
// raises the window layer, passes bitmap-framed windows to the bitmap-window
// registry and draws them with one banner step into a canvas, and opens, polls
// and closes the shared windows the system object keeps (the message box, the
// yes/no dialog, the place slip). Calls for a shared window that was never made
// are safe: the polls answer "closed" or -1 and the closers do nothing.
#include <string>
#include <vector>

#include "Def.h"

class Main;
class CBmpWindow;
class CDrawDisplay;
class CWin_Base;
class CSelObject;

class WinLib {
public:
    using Lines = std::vector<std::u16string>;

    // Centre and life time of the place slip.
    static constexpr int PLACE_XPOS = Def::HALF_WIDTH;
    static constexpr int PLACE_YPOS = 38;
    static constexpr int PLACE_TIME = 24 * 5;
    static constexpr int PLACE_COLUMNS = 20;
    // No screen of this game uses them.
    static constexpr int MESSWIN_XPOS = 6;
    static constexpr int MESSWIN_YPOS = 314;
    static constexpr int MESSWIN_WIDTH = 788;
    static constexpr int MESSWIN_HCOUNT = 3;

    static void Init(Main* sys) { m_Sys = sys; }
    static Main* GetSystem() { return m_Sys; }

    // Puts the window layer, and the fades in it, above everything on the stage.
    static void Top();
    // Registers the window with focus; modal, the stage is captured first and the
    // window joins the modal list. The caller opens the window on the same tick.
    static void Entry(CWin_Base* win, bool modal);
    static void SetFocus(CWin_Base* win, bool focus);
    // A bitmap-framed window becomes the bitmap registry's modal one; any other joins the
    // window manager's modal list with that mask.
    static void SetModal(CWin_Base* win, bool mask = true);
    // With a click pending and no window in control under the pointer: ends the click, true.
    static bool IsClickNoActive();

    // Registers the window, not as the modal one; nothing when already registered.
    static void BmpEntry(CBmpWindow* win);
    // Unregisters it; the registry is marked changed either way.
    static void BmpDelete(const CBmpWindow* win);
    // Marks the registry changed when the window is registered (shown or hidden).
    static void BmpUpdate(const CBmpWindow* win);
    // True while a banner runs, or when a registered window changed since it was last drawn.
    static bool BmpIsUpdate();
    // The registered bitmap windows, then one step of the banner, into the canvas.
    static void BmpDraw(CDrawDisplay& canvas);

    // The shared message box, centred on the game area.
    static void CreateModalSlip(const Lines& lines);
    static void CreateSlip(const Lines& lines, bool bmpFrame);
    // True while the box is closing or closed, and when it was never made.
    static bool IsCloseSlip();
    static bool IsCloseModalSlip() { return IsCloseSlip(); }
    // The save-error message of the current language in the modal message box.
    static void CreateSaveErrorSlip();

    // The shared place slip.
    static void OpenPlace(const std::u16string& text);
    static void OpenSlip(const std::u16string& text, int y, int timer = -1, bool bmpFrame = false);
    static void CloseSlip();
    // Removes the place slip at once when it is open.
    static void DeletePlace();

    // The shared yes/no dialog, modal by default, framed in the canvas or as an outline.
    static void OpenYesNoWindowBmp(const Lines& lines, bool modal = true, int button = -1, int x = 0, int y = 0,
                                   const Lines* captions = nullptr);
    static void OpenYesNoWindow(const Lines& lines, bool modal = true, int button = -1, int x = 0, int y = 0,
                                const Lines* captions = nullptr);
    // -1 while never made or unanswered; 0 yes, 1 no, kept until CloseYesNoWindow.
    static int GetYesNoWindowButton();
    static void CloseYesNoWindow();

    // The shared help window (page, modal, bitmap frame, page arrows); nothing while it is open.
    static void OpenHelp(int page, bool modal, bool bmpFrame, bool arrows);
    // True while it is closing or closed, and when it was never made.
    static bool IsCloseHelp();
    static void CloseHelp();

    // The shared volume window, centred near the foot of the game area, lower by `offset`;
    // nothing while it is open.
    static void OpenVolume(bool bmpFrame, int offset = 0);
    static void CloseVolume();
    static bool IsOpenVolume();

    // The shared selection list (no screen of this game opens it). Calls other
    // than OpenSelect are safe before it was ever made: they answer "closed",
    // -1 or do nothing.
    static void OpenSelect(const CSelObject& rows, int x, int y, int menuCount, bool scroll, bool closeButton,
                           bool bmpFrame, bool modal, int textSize, int addText = 0);
    static bool IsOpenSelect();
    static bool IsCloseSelect();
    static void SetSelectScroll();
    static int GetDecide();
    static int GetSelect();
    static void CloseSelect();
    static void SetSelectFocus(bool focus);
    static void SetSelectUse(bool use);
    static void SetSelectAddText(const std::u16string& text, int n, int x, int y, int size);

private:
    static void OpenBox(const Lines& lines, bool bmpFrame, bool modal);
    static inline Main* m_Sys = nullptr;
};
