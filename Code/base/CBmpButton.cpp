/*
 * Builds a set of buttons from a table of rows and offers each click to them in index order. Frame
 * takes the click from MouseLib once, and its results stay in m_nSelect and m_nMousePos until the
 * next poll. The calls that take an index go through GetButton, whose null result makes a wrong
 * index harmless.
 */
#include "base/CBmpButton.h"

#include "MouseLib.h"

void CBmpButton::Create(std::span<const Row> rows) {
    m_nSelect = m_nMousePos = -1;
    // Replaces the whole set, so pointers obtained from GetButton earlier are no longer valid.
    m_aButton.assign(rows.size(), CBmpBtnObj());
    for (size_t i = 0; i < rows.size(); i++) {
        const Row& r = rows[i];
        m_aButton[i].Create(r[0], r[1], r[2], r[3], r[4]);
    }
    m_nMaxCount = static_cast<int>(m_aButton.size());
}

CBmpBtnObj* CBmpButton::GetButton(int index) {
    return index >= 0 && index < m_nMaxCount ? &m_aButton[size_t(index)] : nullptr;
}

const CBmpBtnObj* CBmpButton::GetButton(int index) const {
    return index >= 0 && index < m_nMaxCount ? &m_aButton[size_t(index)] : nullptr;
}

void CBmpButton::SetPos(int index, int x, int y) {
    if (CBmpBtnObj* b = GetButton(index)) b->SetPos(x, y);
}

void CBmpButton::SetSize(int index, int w, int h) {
    if (CBmpBtnObj* b = GetButton(index)) b->SetSize(w, h);
}

void CBmpButton::SetPadding(int index, int left, int top, int right, int bottom) {
    if (CBmpBtnObj* b = GetButton(index)) b->SetPadding(left, top, right, bottom);
}

void CBmpButton::SetGauge(int index, int gauge) {
    if (CBmpBtnObj* b = GetButton(index)) b->SetGauge(gauge);
}

bool CBmpButton::IsMaxGauge(int index) const {
    const CBmpBtnObj* b = GetButton(index);
    return b && b->IsMaxGauge();
}

// The button's own poll clears this mark, so it has to be set again afterwards to last.
void CBmpButton::SetDisabled(int index) {
    if (CBmpBtnObj* b = GetButton(index)) b->m_nMode = CBmpBtnObj::BUTTON_DISABLED;
}

void CBmpButton::SetEnabled(int index) {
    CBmpBtnObj* b = GetButton(index);
    if (b && b->m_nMode == CBmpBtnObj::BUTTON_DISABLED) b->m_nMode = CBmpBtnObj::BUTTON_NORMAL;
}

bool CBmpButton::IsDisabled(int index) const {
    const CBmpBtnObj* b = GetButton(index);
    return b && b->m_nMode == CBmpBtnObj::BUTTON_DISABLED;
}

// A tap on a fully charged button 2 first sets m_nMousePos to 2 and returns -1; the next poll
// returns 2, and the one after finds the button still busy.
int CBmpButton::Frame() {
    const double x = MouseLib::GetXPos();
    // A click in the bottom advert strip is not the game's.
    const double y = MouseLib::IsAdvertise() ? -1 : MouseLib::GetYPos();
    bool tap = false;
    if (MouseLib::IsClick()) {
        // Ended before the loop, so a click that hits no button does not linger until a later
        // poll.
        MouseLib::EndClick();
        tap = true;
    }
    m_nSelect = m_nMousePos = -1;
    for (int i = 0; i < m_nMaxCount; i++) {
        // Until the first pointer release of the run no button reacts.
        if (MouseLib::IsDragScroll()) continue;
        const int r = m_aButton[size_t(i)].Frame(tap, x, y);
        if (r == CBmpBtnObj::RES_MOUSE) {
            // A busy or hovered button keeps the tap from the buttons after it.
            tap = false;
            m_nMousePos = i;
        } else if (r == CBmpBtnObj::RES_CLICK) {
            m_nSelect = i;
            // Later buttons are not polled this time, so their press countdowns and disabled marks
            // stand still.
            break;
        }
    }
    return m_nSelect;
}

void CBmpButton::Draw(CDrawDisplay& canvas) const {
    for (const CBmpBtnObj& b : m_aButton) b.Draw(canvas);
}
