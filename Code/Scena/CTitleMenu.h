#pragma once
// The title's picture menu: items of a sprite pool of its own, hovered by the
// pointer and decided by a click on the hovered item.
#include <memory>

namespace pf {
class Container;
}
class Main;
class CChrManage;
class CChrWork;

class CTitleMenu {
public:
    // Patterns of an item's clip.
    static constexpr int _NORMAL = 0;
    static constexpr int _SELECT = 1;
    static constexpr int _INVALID = 3;
    // Where an item's position lies on it.
    static constexpr int ALIGN_CENTER = 0;
    static constexpr int ALIGN_LEFTTOP = 1;
    // Per-item flag, in the item sprite's second work word.
    static constexpr int CHFLAG_FADE = 1;
    static constexpr char CHR_ID[] = "_title_menu_";

    CTitleMenu();
    ~CTitleMenu();
    CTitleMenu(const CTitleMenu&) = delete;
    CTitleMenu& operator=(const CTitleMenu&) = delete;

    // A pool of `count` items on the parent; `se` sounds on a decision (-1 none).
    void Create(pf::Container* parent, Main* sys, int count, int se, int align);
    // The row's picture in the item's slot at (x, y), normal, replacing what was there.
    void SetItem(int id, int prm, double x, double y);
    // The item decided this tick, or -1.
    int Frame();
    void SetShow(bool show);
    void Release();
    CChrWork* GetItem(int id) const;

    std::unique_ptr<CChrManage> m_Char;
    Main* m_Sys = nullptr;
    int m_nCount = 0;
    int m_nSelect = -1;
    int m_nDecide = -1;
    bool m_bClick = false;
    int m_nSE = -1;
    int m_nAlign = ALIGN_LEFTTOP;
    int m_nFadeCount = 0;

private:
    // The first item, in id order, whose box holds the pointer; -1 for none.
    int SearchItem() const;
};
