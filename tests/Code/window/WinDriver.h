#pragma once
// Moves windows the way the window manager does, for tests of the window kit:
// registration with focus, the focus pass over input dialogs and unusable or
// closing windows, one move per window bottom to top, releases queued during
// the pass carried out at its end, and a redraw pass when a window asked.
#include <algorithm>
#include <vector>

#include "platform/Display.h"
#include "window/CWinManageBase.h"
#include "window/CWin_Base.h"

class WinDriver : public CWinManageBase {
public:
    explicit WinDriver(pf::Container& layer) : layer_(layer) {}

    // Register on top and give focus, as the system object's EntryWindow does.
    void Entry(CWin_Base& w) {
        Release(w);
        list.push_back(&w);
        w.SetManage(this);
        layer_.AddChild(&w);
        w.SetFocus();
    }
    void Release(CWin_Base& w) { std::erase(list, &w); }
    void ReservedRelease(CWin_Base* w) override { reserved_.push_back(w); }
    bool IsEntry(const CWin_Base& w) const { return std::find(list.begin(), list.end(), &w) != list.end(); }

    // One pass; true when it drew.
    bool Frame() {
        FrameFocus();
        reserved_.clear();
        bool redraw = false;
        const size_t n = list.size();
        for (size_t i = 0; i < n; i++) {
            CWin_Base* w = list[i];
            w->_Move();
            if (w->IsUpdate()) {
                w->ClearUpdate();
                redraw = true;
            }
        }
        for (CWin_Base* w : reserved_) Release(*w);
        if (!redraw) return false;
        for (CWin_Base* w : list) w->Draw();
        return true;
    }

    std::vector<CWin_Base*> list;

private:
    void FrameFocus() {
        bool inputSeen = false;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            CWin_Base& w = **it;
            if (w.GetFlag(CWin_Base::F_NO_USE) || w.IsClosing()) {
                w.ResetFocus();
            } else if (w.GetFlag(CWin_Base::F_ALWAYS_CTRL)) {
                w.SetFocus();
            } else if (w.GetFlag(CWin_Base::F_INPUT)) {
                if (inputSeen)
                    w.ResetFocus();
                else
                    w.SetFocus();
                inputSeen = true;
            }
        }
    }

    pf::Container& layer_;
    std::vector<CWin_Base*> reserved_;
};
