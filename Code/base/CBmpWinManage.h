#pragma once
// The registry of bitmap windows: kept in drawing order (first registered at the
// bottom), drawn into a canvas, and asked whether anything on it changed.
#include <vector>

#include "base/CBmpWinObj.h"

class CDrawDisplay;

class CBmpWinManage {
public:
    void Init();
    // Nothing when the window is already registered; a new record goes on top.
    void Entry(CBmpWindow* win, bool modal = false);
    bool IsExist(const CBmpWindow* win) const;
    // Marks the registry dirty whether or not the window was registered.
    void DeleteWindow(const CBmpWindow* win);
    // Marks the registry dirty when the window is registered.
    void Update(const CBmpWindow* win);
    bool IsUpdate() const;
    // Every record in list order, the modal one last over the window mask; then Updated.
    void Draw(CDrawDisplay& canvas);
    void Updated();
    // A window drawn last, over the mask. No screen of this game sets one.
    void SetModal(CBmpWindow* win);
    int GetCount() const { return static_cast<int>(m_apWin.size()); }

    std::vector<CBmpWinObj> m_apWin;
    bool m_bUpdate = false;
    CBmpWinObj m_Modal;
};
