/*
 * Gives the rest of the game one static entry point to the windows that Main owns. Init must hand
 * over the Main object first; until then the calls do nothing or return a neutral answer. The
 * shared windows are made on first use, kept in Main and reused, so each opening has to set again
 * whatever the previous one may have left, such as the frame. An opener usually picks the frame,
 * registers the window and then opens it, after which callers poll for the state or the answer.
 */
#include "WinLib.h"

#include <memory>

#include "GameLib.h"
#include "LiquidLib.h"
#include "base/CBmpWinManage.h"
#include "Main.h"
#include "MouseLib.h"
#include "UTF8.h"
#include "window/CWinManage.h"
#include "window/CWin_Box.h"
#include "window/CWin_Help.h"
#include "window/CWin_Select.h"
#include "window/CWin_Slip.h"
#include "window/CWin_SysYesNo.h"
#include "window/CWin_Volume.h"

void WinLib::Top() {
    if (m_Sys && m_Sys->m_Parent && m_Sys->m_Window) m_Sys->m_Parent->AddChild(m_Sys->m_Window.get());
}

void WinLib::Entry(CWin_Base* win, bool modal) {
    if (!m_Sys || !m_Sys->m_Window || !win) return;
    CWinManage& manager = *m_Sys->m_Window;
    // Captured before the window is registered, so that the picture holds the stage without it;
    // the window becomes modal only once the manager knows it.
    if (modal) manager.ScreenCapture(win);
    m_Sys->EntryWindow(win);
    if (modal) manager.SetModal(win, true);
}

void WinLib::SetFocus(CWin_Base* win, bool focus) {
    if (!win) return;
    // Taking the focus away only marks the window as not in use; no other window is given the
    // focus in its place.
    if (!focus) {
        win->SetFlag(CWin_Base::F_NO_USE);
        return;
    }
    win->ResetFlag(CWin_Base::F_NO_USE);
    if (m_Sys && m_Sys->m_Window) m_Sys->m_Window->SetFocus(win);
}

void WinLib::SetModal(CWin_Base* win, bool mask) {
    if (!m_Sys || !win) return;
    // The frame flag chooses the registry, so the frame must be set before this call. The mask has
    // no effect on a bitmap-framed window.
    if (win->GetFlag(CWin_Base::F_BMPFRAME))
        m_Sys->m_BmpWin.SetModal(win);
    else if (m_Sys->m_Window)
        m_Sys->m_Window->SetModal(win, mask);
}

bool WinLib::IsClickNoActive() {
    // The click is ended only when the answer is true; otherwise it is left for whoever polls
    // next.
    if (!m_Sys || !m_Sys->m_Window || m_Sys->m_Window->IsMouseActiveWindow() || !MouseLib::IsClick()) return false;
    MouseLib::EndClick();
    return true;
}

void WinLib::BmpEntry(CBmpWindow* win) {
    if (m_Sys) m_Sys->m_BmpWin.Entry(win, false);
}

void WinLib::BmpDelete(const CBmpWindow* win) {
    if (m_Sys) m_Sys->m_BmpWin.DeleteWindow(win);
}

void WinLib::BmpUpdate(const CBmpWindow* win) {
    if (m_Sys) m_Sys->m_BmpWin.Update(win);
}

bool WinLib::BmpIsUpdate() {
    if (!m_Sys) return false;
    // The banner counts as a change because it moves one step per BmpDraw, so it needs a redraw
    // each tick until it ends.
    return m_Sys->m_ClearEfc.IsActive() || m_Sys->m_BmpWin.IsUpdate();
}

void WinLib::BmpDraw(CDrawDisplay& canvas) {
    if (!m_Sys) return;
    // The order matters: the windows go into the canvas first and the banner's step comes last,
    // over them. Each call advances the banner, so a second call in the same tick would run it
    // faster.
    m_Sys->m_BmpWin.Draw(canvas);
    canvas.KeepUnderBanner(m_Sys->m_ClearEfc.IsActive());
    m_Sys->m_ClearEfc.Frame(canvas);
}

// Centred on the game area on every build, like the yes/no dialog.
void WinLib::OpenBox(const Lines& lines, bool bmpFrame, bool modal) {
    if (!m_Sys) return;
    // One box serves the modal and the plain messages, so a new message takes over the box of the
    // one before. Both frame branches are needed, as the box still has the frame of its last use.
    if (!m_Sys->m_winModalBox) m_Sys->m_winModalBox = std::make_unique<CWin_Box>();
    CWin_Box& box = *m_Sys->m_winModalBox;
    if (bmpFrame)
        box.SetBmpWindow();
    else
        box.ResetBmpWindow();
    Entry(&box, modal);
    box.Open(m_Sys, lines, LiquidLib::GetCenterWidth(), LiquidLib::GetCenterHeight());
}

void WinLib::CreateModalSlip(const Lines& lines) { OpenBox(lines, true, true); }
void WinLib::CreateSlip(const Lines& lines, bool bmpFrame) { OpenBox(lines, bmpFrame, false); }

void WinLib::CreateSaveErrorSlip() {
    // Any language other than Japanese falls back to English, which keeps the index inside the
    // two-entry table.
    CreateModalSlip(UTF8::SAVE_ERROR[GameLib::GetLanguage() == Def::LANG_JP ? Def::LANG_JP : Def::LANG_EN]);
}

bool WinLib::IsCloseSlip() { return !m_Sys || !m_Sys->m_winModalBox || m_Sys->m_winModalBox->IsClose(); }

void WinLib::OpenPlace(const std::u16string& text) {
    if (!m_Sys) return;
    if (!m_Sys->m_winPlace) m_Sys->m_winPlace = std::make_unique<CWin_Slip>();
    CWin_Slip& slip = *m_Sys->m_winPlace;
    // A slip still on show is removed at once rather than closed, so the new text replaces it and
    // the timer starts afresh.
    if (slip.IsOpen()) slip.Delete();
    slip.Open(m_Sys, CWin_Base::MODE_CENTER, PLACE_XPOS, PLACE_YPOS, PLACE_COLUMNS, 1, CWin_Base::ALIGN_CENTER);
    m_Sys->EntryWindow(&slip);
    slip.SetText(0, text);
    slip.SetTimer(PLACE_TIME);
}

void WinLib::OpenSlip(const std::u16string& text, int y, int timer, bool bmpFrame) {
    if (!m_Sys) return;
    if (!m_Sys->m_winPlace) m_Sys->m_winPlace = std::make_unique<CWin_Slip>();
    CWin_Slip& slip = *m_Sys->m_winPlace;
    if (slip.IsOpen()) slip.Delete();
    if (bmpFrame)
        slip.SetBmpWindow();
    else
        slip.ResetBmpWindow();
    // The width is the text's length in UTF-16 units: a text of 6 units gets 6 columns, and a
    // character stored as a surrogate pair counts as two.
    slip.Open(m_Sys, CWin_Base::MODE_CENTER, PLACE_XPOS, y, static_cast<int>(text.size()), 1,
              CWin_Base::ALIGN_CENTER);
    m_Sys->EntryWindow(&slip);
    slip.SetText(0, text);
    slip.SetTimer(timer);
}

void WinLib::CloseSlip() {
    if (m_Sys && m_Sys->m_winPlace && m_Sys->m_winPlace->IsOpen()) m_Sys->m_winPlace->Close();
}

void WinLib::DeletePlace() {
    if (m_Sys && m_Sys->m_winPlace && m_Sys->m_winPlace->IsOpen()) m_Sys->m_winPlace->Delete();
}

void WinLib::OpenYesNoWindowBmp(const Lines& lines, bool modal, int button, int x, int y, const Lines* captions) {
    if (m_Sys) m_Sys->OpenYesNoWindow(true, lines, modal, button, x, y, captions);
}

void WinLib::OpenYesNoWindow(const Lines& lines, bool modal, int button, int x, int y, const Lines* captions) {
    if (m_Sys) m_Sys->OpenYesNoWindow(false, lines, modal, button, x, y, captions);
}

// Without a system the answer is the same as for a dialog still waiting, unlike the IsClose polls,
// which then report closed.
int WinLib::GetYesNoWindowButton() { return m_Sys ? m_Sys->GetYesNoWindowButton() : CWin_SysYesNo::RES_NONE; }

void WinLib::CloseYesNoWindow() {
    if (m_Sys) m_Sys->CloseYesNoWindow();
}

void WinLib::OpenHelp(int page, bool modal, bool bmpFrame, bool arrows) {
    if (!m_Sys) return;
    if (!m_Sys->m_winHelp) m_Sys->m_winHelp = std::make_unique<CWin_Help>();
    CWin_Help& help = *m_Sys->m_winHelp;
    // A second call while the window is open or opening is dropped together with its page, so the
    // page on show stays. To change it this way, close the window first.
    if (help.IsOpen() || help.IsOpening()) return;
    Entry(&help, modal);
    help.Open(m_Sys, page, bmpFrame, arrows);
}

bool WinLib::IsCloseHelp() { return !m_Sys || !m_Sys->m_winHelp || m_Sys->m_winHelp->IsClose(); }

void WinLib::CloseHelp() {
    if (m_Sys && m_Sys->m_winHelp) m_Sys->m_winHelp->Close();
}

void WinLib::OpenVolume(bool bmpFrame, int offset) {
    if (!m_Sys) return;
    if (!m_Sys->m_winVol) m_Sys->m_winVol = std::make_unique<CWin_Volume>();
    CWin_Volume& volume = *m_Sys->m_winVol;
    if (volume.IsOpen() || volume.IsOpening()) return;
    m_Sys->EntryWindow(&volume);
    // The y passed is the window's centre, hence the half height. With a game height of 480, a
    // window height of 100 and no offset it is 480 - 50 - 8 = 422, which leaves 8 below the
    // window.
    volume.OpenWindow(m_Sys, bmpFrame, LiquidLib::GetCenterWidth(),
                      LiquidLib::GetGameHeight() - (CWin_Volume::WIN_HEIGHT >> 1) - 8 + offset);
}

void WinLib::CloseVolume() {
    if (m_Sys && m_Sys->m_winVol) m_Sys->m_winVol->Close();
}

bool WinLib::IsOpenVolume() { return m_Sys && m_Sys->m_winVol && m_Sys->m_winVol->IsOpen(); }

void WinLib::OpenSelect(const CSelObject& rows, int x, int y, int menuCount, bool scroll, bool closeButton,
                        bool bmpFrame, bool modal, int textSize, int addText) {
    if (!m_Sys) return;
    // Ends the pending click, so that the click that led here is not also taken as a choice in the
    // new list.
    MouseLib::EndClick();
    // Made on first use; a later opening starts over at once, without a close animation.
    if (!m_Sys->m_winSelect)
        m_Sys->m_winSelect = std::make_unique<CWin_Select>();
    else
        m_Sys->m_winSelect->Delete();
    CWin_Select& list = *m_Sys->m_winSelect;
    if (bmpFrame)
        list.SetBmpWindow();
    else
        list.ResetBmpWindow();
    Entry(&list, modal);
    list.Open(m_Sys, rows, x, y, menuCount, scroll, closeButton, false, 0, textSize, addText);
}

namespace {
// Null without a system or before the first OpenSelect, which the functions below test for. Main
// keeps the ownership, so the pointer is not to be deleted or stored.
CWin_Select* SelectWindow() {
    Main* sys = WinLib::GetSystem();
    return sys ? sys->m_winSelect.get() : nullptr;
}
}  // namespace

bool WinLib::IsOpenSelect() { return SelectWindow() && SelectWindow()->IsOpen(); }

bool WinLib::IsCloseSelect() { return !SelectWindow() || SelectWindow()->IsClose(); }

void WinLib::SetSelectScroll() {
    if (CWin_Select* list = SelectWindow()) list->SetScroll();
}

int WinLib::GetDecide() { return SelectWindow() ? SelectWindow()->GetDecide() : CWin_Select::NO_SELECT; }

int WinLib::GetSelect() { return SelectWindow() ? SelectWindow()->GetSelect() : CWin_Select::NO_SELECT; }

void WinLib::CloseSelect() {
    if (CWin_Select* list = SelectWindow()) list->Close();
}

void WinLib::SetSelectFocus(bool focus) {
    if (CWin_Select* list = SelectWindow()) SetFocus(list, focus);
}

void WinLib::SetSelectUse(bool use) {
    CWin_Select* list = SelectWindow();
    if (!list) return;
    // Switching use on also takes the focus for the list through SetFocus; switching it off sets
    // the no-use flag there.
    list->SetUse(use);
    SetSelectFocus(use);
}

void WinLib::SetSelectAddText(const std::u16string& text, int n, int x, int y, int size) {
    // The text is dropped when the list was never made, so the first OpenSelect has to come before
    // it.
    if (CWin_Select* list = SelectWindow()) list->SetAddText(text, n, x, y, size);
}

