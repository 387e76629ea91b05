#pragma once
// The window kit's list picker: one text row per row of a row model, of which
// the player highlights one with the pointer, a touch or the Up and Down keys,
// and decides it with a click, a tap, Enter or Space. Long lists scroll through
// the text scroll buffer, by dragging with momentum or by the keys.
#include <memory>
#include <string>
#include <vector>

#include "base/Rect.h"
#include "event/CSelObject.h"
#include "platform/Display.h"
#include "window/CWin_Base.h"

class CWin_Select : public CWin_Base {
public:
    static constexpr int NO_SELECT = -1;
    // The highlight while the window has control, and otherwise (0xAARRGGBB).
    static constexpr uint32_t SELECT_FOCUS_BG_COLOR = 0xFF0080FF;
    static constexpr uint32_t SELECT_NOUSE_BG_COLOR = 0xFF004088;
    static constexpr int BTN_SCROLL_UP = 1;
    static constexpr int BTN_SCROLL_DOWN = 2;
    static constexpr int BTN_COUNT = 3;
    static constexpr int TEXTSCROLL_NONE = -999999;
    static constexpr int DRAGMODE_NONE = 0;
    static constexpr int DRAGMODE_DRAG = 1;
    // The highlight stands this much narrower than its row.
    static constexpr int SELECT_INSET_W = 5;

    CWin_Select();

    // Opens the list at its top-left corner (x, y) with `menuCount` rows visible. A width of 0
    // characters is taken from the rows; `addText` extra lines follow the rows, empty until
    // SetAddText. The rows are copied: the caller's model may change or go afterwards.
    void Open(Main* sys, const CSelObject& select, int x, int y, int menuCount, bool scroll, bool closeButton,
              bool help, int width, int textSize, int addText);
    void SetScroll();
    // Shows another row model in the open window; row 0 is highlighted again.
    void UpdateList(const CSelObject& select);
    // Extra line n (after the rows): its text, its place in window coordinates and its size.
    void SetAddText(const std::u16string& text, int n, int x, int y, int size);
    // The decided row once, then NO_SELECT.
    int GetDecide();
    // The label of the decided row once, then -1; -1 when nothing is decided.
    int GetLabel();
    int GetSelect() const { return m_nSelect; }
    // Records a row of the list as decided; a number outside the rows is ignored.
    void Decide(int row);
    void UpdateSelect() { m_bUpdate = true; }
    bool IsScroll() const { return m_bScroll; }
    void PageUp();
    void PageDown();
    void Close();
    // Ends the window at once; the highlight goes with it.
    void Delete();

    void Opened() override;
    void Frame() override;
    void Draw() override;

    // The highlight as drawn: one rectangle in display coordinates, or none.
    const pf::Shape& GetSelectShape() const { return m_dspSelect; }
    // The pitch of the rows: the text size plus the text padding.
    int GetPitch() const { return GetTextHeight(); }

    std::unique_ptr<CSelObject> m_pSelect;
    int m_nListCount = 0;
    int m_nMenuCount = 0;
    int m_nAddTextPos = 0;
    int m_nMaxText = 0;
    std::vector<Rect> m_aRectTable;
    Rect m_rcDrawSelect;
    int m_nSelect = NO_SELECT;
    int m_nDecide = NO_SELECT;
    int m_nFirstSelect = NO_SELECT;
    bool m_bKeyCtrl = false;
    bool m_bMouseMove = false;
    int m_nOldSelMouseX = -1, m_nOldSelMouseY = -1;
    bool m_bSetMouse = false;
    bool m_bScroll = false;
    bool m_bHelp = false;
    bool m_bUpdate = false;
    int m_nDragMode = DRAGMODE_NONE;
    int m_nDragStartY = 0, m_nDragStartScrY = 0;
    bool m_bBmpMode = false;

protected:
    // Hooks for lists that draw more; they do nothing here.
    virtual void UpdateSub() {}
    virtual void FrameSub() {}
    virtual void DrawScrollText() {}

    void Select();
    void SelectKeyboard(int step);
    void DrawSelect();

private:
    // The first row whose rectangle holds the client point (list coordinates add the scroll
    // offset); NO_SELECT outside the list area or below the last row.
    int GetHitRow(double x, double y) const;
    void MakeRects();
    void SetScrollMax();
    void ClampScroll();
    // Gives each row line its colour and text, and with `size` its font size.
    void SetRowLines(int size);
    void ClearSelectShape();

    // The highlight lies above the frame and below the rows.
    pf::Shape m_dspSelect;
    bool m_bDrawnControl = false;
};
