#include "window/CWinManage.h"

#include <algorithm>

#include "Def.h"
#include "DefLib.h"
#include "GameLib.h"
#include "MouseLib.h"
#include "platform/Platform.h"
#include "window/CWin_Base.h"

namespace {
bool Listed(const std::vector<CWin_Base*>& list, const CWin_Base* win) {
    return std::find(list.begin(), list.end(), win) != list.end();
}
}  // namespace

void CWinManage::Create(Main* sys) {
    m_Sys = sys;
    m_aModalList.clear();
    m_bModal = false;
    m_bMask = false;
}

CWin_Base* CWinManage::Get(int index) const {
    return index >= 0 && index < GetCount() ? m_aArray[static_cast<size_t>(index)] : nullptr;
}

bool CWinManage::IsEntry(const CWin_Base* win) const { return Listed(m_aArray, win); }

void CWinManage::Entry(CWin_Base* win) {
    if (!win) return;
    Release(win);
    // A release of its earlier listing still queued in this pass must not unlist it again.
    std::erase(m_aReserved, win);
    m_aArray.push_back(win);
    win->SetManage(this);
    AddChild(win);
}

void CWinManage::Release(CWin_Base* win) {
    const auto it = std::find(m_aArray.begin(), m_aArray.end(), win);
    if (it != m_aArray.end()) _Delete(static_cast<size_t>(it - m_aArray.begin()));
}

// The container stays a child of the layer, with nothing drawn in it.
void CWinManage::_Delete(size_t index) {
    ResetModal(m_aArray[index]);
    m_aArray.erase(m_aArray.begin() + static_cast<std::ptrdiff_t>(index));
}

void CWinManage::ReservedRelease(CWin_Base* win) {
    if (!m_bInPass) {
        Release(win);
        return;
    }
    if (!Listed(m_aReserved, win)) m_aReserved.push_back(win);
}

// The moves walk the list as it stood when they began: a window registered during them
// first moves on the next pass, one re-registered or released is not moved twice or
// after it left, and the walk never depends on the list's length as it changes.
void CWinManage::Frame() {
    m_bInPass = true;
    DefLib::ResetFlag(Def::SYS_WIN_CLEARMOUSE);
    FrameFocus();
    m_aReserved.clear();
    bool redraw = false;
    const std::vector<CWin_Base*> moving = m_aArray;
    for (CWin_Base* win : moving) {
        if (!IsEntry(win) || !IsCanMove(win)) continue;
        win->_Move();
        if (win->IsUpdate()) {
            win->ClearUpdate();
            redraw = true;
        }
    }
    const std::vector<CWin_Base*> reserved = std::move(m_aReserved);
    m_aReserved.clear();
    for (CWin_Base* win : reserved) Release(win);
    m_bInPass = false;
    if (!redraw) return;
    for (CWin_Base* win : std::vector<CWin_Base*>(m_aArray)) {
        win->CheckUpdateFont();
        if (IsCanMove(win)) win->Draw();
    }
    SetPriority();
    if (DefLib::GetFlag(Def::SYS_WIN_CLEARMOUSE)) MouseLib::EndClick();
}

bool CWinManage::IsCanMove(const CWin_Base* win) const {
    if (win->GetFlag(CWin_Base::F_STOP)) return false;
    if (!m_bModal) return true;
    if (IsModalWindow(win) || win->GetFlag(CWin_Base::F_FORCE_MOVE)) return true;
    if (win->IsClose()) return true;
    return win->IsOpening();
}

// From the top down; a closing input dialog does not hold the focus, so the one below takes it.
void CWinManage::FrameFocus() {
    bool inputSeen = false;
    for (auto it = m_aArray.rbegin(); it != m_aArray.rend(); ++it) {
        CWin_Base& win = **it;
        if (win.GetFlag(CWin_Base::F_NO_USE) || win.IsClosing()) {
            win.ResetFocus();
        } else if (win.GetFlag(CWin_Base::F_ALWAYS_CTRL)) {
            win.SetFocus();
        } else if (win.GetFlag(CWin_Base::F_INPUT)) {
            if (inputSeen)
                win.ResetFocus();
            else
                win.SetFocus();
            inputSeen = true;
        }
    }
}

void CWinManage::AllShow(bool show) {
    for (CWin_Base* win : m_aArray) win->SetShow(show);
}

void CWinManage::SetPriority() {
    for (CWin_Base* win : m_aArray)
        if (win->GetFlag(CWin_Base::F_TOP)) AddChild(win);
}

void CWinManage::ScreenCapture(CWin_Base* opening) {
    const bool reopening = opening && IsModalWindow(opening);
    const bool shown = opening && opening->IsShow();
    if (reopening) {
        // Hidden, it stays out of both the redraw that drops the old capture and the new one.
        opening->SetShow(false);
        Release(opening);
    }
    pf::Get().trace.Line("capture", "on");
    GameLib::ScreenCapture();
    AllShow(false);
    if (reopening) opening->SetShow(shown);
}

void CWinManage::SetModal(CWin_Base* win, bool mask) {
    AddModalList(win);
    m_bModal = true;
    if (mask) m_bMask = true;
}

void CWinManage::ResetModal(CWin_Base* win) {
    DelModalList(win);
    if (!m_aModalList.empty()) return;
    m_bModal = false;
    if (!m_bMask) return;
    m_bMask = false;
    ReleaseCapture();
}

void CWinManage::ReleaseCapture() {
    pf::Get().trace.Line("capture", "off");
    GameLib::ResetCapture();
    AllShow(true);
    GameLib::UpdateWallPaper();
}

bool CWinManage::IsModalWindow(const CWin_Base* win) const { return Listed(m_aModalList, win); }

void CWinManage::AddModalList(CWin_Base* win) {
    if (win && !IsModalWindow(win)) m_aModalList.push_back(win);
}

void CWinManage::DelModalList(CWin_Base* win) { std::erase(m_aModalList, win); }

void CWinManage::SetFocus(CWin_Base* win) {
    for (CWin_Base* w : m_aArray) {
        if (w == win || w->GetFlag(CWin_Base::F_ALWAYS_CTRL))
            w->SetFocus();
        else
            w->ResetFocus();
    }
}

CWin_Base* CWinManage::GetMouseWindow() const {
    for (auto it = m_aArray.rbegin(); it != m_aArray.rend(); ++it) {
        CWin_Base* win = *it;
        if (win->IsOpened() && win->GetWindowMouseX() != CWin_Base::ERR_OUTSIDE &&
            win->GetWindowMouseY() != CWin_Base::ERR_OUTSIDE)
            return win;
    }
    return nullptr;
}

bool CWinManage::IsMouseActiveWindow() const {
    const CWin_Base* win = GetMouseWindow();
    return win && win->IsControl();
}

void CWinManage::UpdateAll() {
    for (CWin_Base* win : m_aArray) win->Update();
}

void CWinManage::DispTopModal() {
    for (CWin_Base* win : m_aModalList) AddChild(win);
}
