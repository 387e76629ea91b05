#pragma once
// A window's set of bitmap buttons: polled once per tick, drawn into the main
// screen canvas with the window. Every pending click is consumed by the poll.
#include <array>
#include <span>
#include <vector>

#include "base/CBmpBtnObj.h"

class CDrawDisplay;

class CBmpButton {
public:
    // Row kinds; only the first two are used.
    static constexpr int ALGO_NONE = 0;  // an empty row: polled, never hit
    static constexpr int ALGO_BUTTON = 1;
    static constexpr int ALGO_RADIO = 2;
    static constexpr int ALGO_CHECK = 3;
    static constexpr int ALGO_SCROLL = 4;

    // A row: kind, image id or -1, first pattern, x, y (full-resolution pixels).
    using Row = std::array<int, 5>;

    // One button per row, in row order; a button's index is its row's.
    void Create(std::span<const Row> rows);
    // Null for an index outside the set.
    CBmpBtnObj* GetButton(int index);
    const CBmpBtnObj* GetButton(int index) const;
    int GetCount() const { return m_nMaxCount; }

    // Setters ignore an index outside the set; queries answer false for it.
    void SetPos(int index, int x, int y);
    void SetSize(int index, int w, int h);
    void SetPadding(int index, int left, int top, int right, int bottom);
    void SetGauge(int index, int gauge);
    bool IsMaxGauge(int index) const;
    void SetDisabled(int index);
    // Only a disabled button changes: it becomes normal.
    void SetEnabled(int index);
    bool IsDisabled(int index) const;

    // The poll: the index of the button that reports a tap now, or -1.
    int Frame();
    int GetSelect() const { return m_nSelect; }
    // The last button of the last poll that was under the pointer or busy, or -1.
    int GetMousePos() const { return m_nMousePos; }
    void Draw(CDrawDisplay& canvas) const;

    int m_nMaxCount = 0;
    std::vector<CBmpBtnObj> m_aButton;
    int m_nSelect = -1;
    int m_nMousePos = -1;
};
