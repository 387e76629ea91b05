#pragma once
// The window layer: holds every window's container and the ordered list of
// registered windows (bottom first), gives focus, moves the windows that may
// move once per tick, carries out releases, redraws on request, and keeps the
// modal list with its capture of the stage under the modal windows.
#include <vector>

#include "platform/Display.h"
#include "window/CWinManageBase.h"

class Main;
class CWin_Base;

class CWinManage : public pf::Container, public CWinManageBase {
public:
    void Create(Main* sys);

    int GetCount() const { return static_cast<int>(m_aArray.size()); }
    // Null outside the list.
    CWin_Base* Get(int index) const;
    bool IsEntry(const CWin_Base* win) const;

    // Registers the window on top (a listed window is released first).
    void Entry(CWin_Base* win);
    // Unlists the window, dropping its modal entry first; nothing when not listed.
    void Release(CWin_Base* win);
    // Inside the pass the release waits for the pass's end; outside it happens at once.
    void ReservedRelease(CWin_Base* win) override;

    // The pass, once per tick.
    void Frame();
    bool IsCanMove(const CWin_Base* win) const;
    void FrameFocus();
    void AllShow(bool show);
    // Raises the windows that stay on top.
    void SetPriority();

    // The stage becomes the screen layer's background and the listed windows hide, for a
    // window about to be registered as modal. A modal window reopened while still closing
    // leaves the modal state first, so the state it enters has a capture of its own.
    void ScreenCapture(CWin_Base* opening);
    void SetModal(CWin_Base* win, bool mask = true);
    void ResetModal(CWin_Base* win);
    bool IsModalWindow(const CWin_Base* win) const;
    void AddModalList(CWin_Base* win);
    void DelModalList(CWin_Base* win);
    bool IsModal() const { return m_bModal; }
    bool IsMask() const { return m_bMask; }

    // Focus to this window and the always-in-control ones, from every other.
    void SetFocus(CWin_Base* win);
    // The topmost fully open window under the pointer, or null.
    CWin_Base* GetMouseWindow() const;
    bool IsMouseActiveWindow() const;
    void UpdateAll();
    void DispTopModal();

    Main* m_Sys = nullptr;
    std::vector<CWin_Base*> m_aArray;
    std::vector<CWin_Base*> m_aReserved;
    bool m_bMask = false;
    bool m_bModal = false;
    std::vector<CWin_Base*> m_aModalList;

private:
    void _Delete(size_t index);
    // The capture goes and the windows come back.
    void ReleaseCapture();

    bool m_bInPass = false;
};
