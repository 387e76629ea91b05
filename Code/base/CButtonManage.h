#pragma once
// A window's sprite buttons: a sprite pool of its own and the per-tick logic
// that turns the pointer into button looks, one reported press and radio
// selections. A button's id is its slot in the pool; the pool also holds the
// window's pictures, captions and lines, whose behaviours it runs.
#include <memory>
#include <vector>

#include "base/CChrManage.h"

class CBaseSystem;
class CChrWork;

namespace pf {
class Container;
}

class CButtonManage {
public:
    // Button states, which are also the pattern shown (frames 1 to 4 of the clip).
    static constexpr int BUTTON_NORMAL = 0;
    static constexpr int BUTTON_FOCUS = 1;
    static constexpr int BUTTON_DOWN = 2;
    static constexpr int BUTTON_DISABLED = 3;

    // Button kinds: the row's behaviour number.
    static constexpr int ALGO_NONE = 0;
    static constexpr int ALGO_BUTTON = 1;  // push
    static constexpr int ALGO_RADIO = 2;
    static constexpr int ALGO_CHECK = 3;
    static constexpr int ALGO_SCROLL = 4;
    static constexpr int ALGO_DOWN = 5;  // auto-repeat

    // Modes of the manager.
    static constexpr int MODE_NONE = 0;
    static constexpr int MODE_CLOSE = 1;
    static constexpr int MODE_NORMAL = 2;
    static constexpr int MODE_NOUSE = 3;

    // Ticks from a push or scroll press to its report.
    static constexpr int PUSH_COUNT = 3;

    // Count slots under the container (the window), in the closed mode.
    void Create(CBaseSystem* sys, pf::Container* parent, int count);
    // Deletes every slot.
    void Release();

    // Fills slot id from the row, shows pattern 0 and lets the manager show and hide it;
    // null (nothing changed) for an id or row outside their tables.
    CChrWork* Add(int id, int prm, double x, double y);
    // The slot added under the id; null for one never added, deleted, or out of range.
    CChrWork* GetWork(int id) const;
    void Delete(int id);
    void SetShow(int id, bool visible);
    void SetAllShow(bool visible);
    void SetDisp(int id, bool visible);
    void SetMode(int mode);
    int GetMode() const { return m_nMode; }

    // One tick: looks and presses; the id whose press is reported now (the higher of two), or -1.
    int Frame();
    // The slot exists, is not disabled, is shown, is a button or has a behaviour, and is not paused.
    bool IsUseButton(int id) const;
    // Every press still counting down is dropped: a window that is hidden or made unusable
    // never reports a press it saw before.
    void CancelPress();

    void SetDisabled(int id);
    void SetEnabled(int id);
    void SetNormal(int id);
    bool IsDisabled(int id) const;
    bool IsDown(int id) const;
    bool IsCheck(int id) const { return IsDown(id); }
    void SetCheck(int id);
    void ResetCheck(int id);
    void AllStop();
    void AllRestart();
    bool IsAllStop() const { return m_bStop; }
    void RestoreAllButton();

    // Radio buttons; every radio button is in group 0 unless set otherwise.
    void SetRadioGroup(int id, int group, bool sound);
    void SelectRadio(int id);
    void RestoreRadio(int group);
    int GetSelectRadio() const { return m_nRadio; }

    int GetFocusButton() const { return m_nFocusButton; }
    int GetFocusRadio() const { return m_nFocusRadio; }
    int GetMousePos() const { return m_nMousePos; }
    int GetDblClickButton() const;
    void SetAllPause(bool on);

    // Pass-throughs to the slot.
    void SetAlpha(int id, double percent);
    void SetChrL(int id, int offset);
    void SetPos(int id, double x, double y);
    void SetScale(int id, double xPercent, double yPercent);
    void SetHitSize(int id, int width, int height);

    CChrManage& GetPool() { return m_Char; }

private:
    // One slot's button step.
    void FrameButton(CChrWork& chr, double x, double y, double cx, double cy);
    void Press(CChrWork& chr);
    void Hover(CChrWork& chr);
    void SetState(CChrWork& chr, int state) const;
    // A press still counting down is dropped, never reported later.
    void DropPress(CChrWork& chr) const;
    int HoverLook() const;

    CChrManage m_Char;
    CBaseSystem* m_Sys = nullptr;
    int m_nSelect = -1;
    int m_nMousePos = -1;
    int m_nFocusButton = -1;
    int m_nFocusRadio = -1;
    int m_nRadio = -1;
    std::vector<CChrWork*> m_aBtnChr;
    int m_nMode = MODE_NONE;
    bool m_bStop = false;
    std::vector<int> m_anStopList;
};
