#pragma once
// A window manager of the tests' own, on a layer of theirs, for tests of the
// window kit that move their windows apart from the system's manager:
// registration with focus as the system object's EntryWindow does it, and one
// manager pass per call.
#include <vector>

#include "platform/Display.h"
#include "window/CWinManage.h"
#include "window/CWin_Base.h"

class WinDriver {
public:
    explicit WinDriver(pf::Container& layer) { layer.AddChild(&manager); }

    void Entry(CWin_Base& w) {
        manager.Entry(&w);
        w.SetFocus();
    }
    void Release(CWin_Base& w) { manager.Release(&w); }
    bool IsEntry(const CWin_Base& w) const { return manager.IsEntry(&w); }
    void Frame() { manager.Frame(); }

    CWinManage manager;
    const std::vector<CWin_Base*>& list = manager.m_aArray;
};
