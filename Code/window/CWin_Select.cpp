#include "window/CWin_Select.h"

#include <algorithm>

#include "Def.h"
#include "DefLib.h"
#include "GAME.h"
#include "Main.h"
#include "MouseLib.h"

CWin_Select::CWin_Select() {
    m_nAlign = ALIGN_LEFT;
    AddChild(&m_dspSelect);
}

// ---- Opening and the rows ----

void CWin_Select::Open(Main* sys, const CSelObject& select, int x, int y, int menuCount, bool scroll,
                       bool closeButton, bool help, int width, int textSize, int addText) {
    m_pSelect = std::make_unique<CSelObject>(select);
    m_nListCount = m_pSelect->GetCount();
    m_nAddTextPos = m_nListCount;
    m_nMaxText = m_nListCount + std::max(addText, 0);
    m_nDecide = NO_SELECT;
    m_nDragMode = DRAGMODE_NONE;
    m_nFirstSelect = NO_SELECT;
    m_bUpdate = true;
    m_bSScrollBar = false;
    m_nOldSelMouseX = m_nOldSelMouseY = -1;
    m_bSetMouse = false;
    m_bMouseMove = false;
    m_bScroll = scroll;
    m_bHelp = help;
    // The web page starts on the first row under the keys; a phone waits for a touch.
    // A list without rows has nothing to highlight.
    m_bKeyCtrl = Def::IsWeb();
    m_nSelect = Def::IsWeb() && m_nListCount > 0 ? 0 : NO_SELECT;

    m_nTextSize = textSize;
    m_nMenuCount = std::max(menuCount, 0);
    m_nScrollPos = 0;
    SetScrollMax();

    if (closeButton)
        SetFlag(F_CLOSE_BTN);
    else
        ResetFlag(F_CLOSE_BTN);
    const int columns = width != 0 ? width : m_pSelect->GetLength();
    int pixelWidth = GetWidthText(columns) + PADDING_W;
    if (Def::IsWeb() && scroll) pixelWidth += GAME::SCROLL_WIN_WEB_WIDTH;
    const int pixelHeight = GetHeightText(m_nMenuCount);
    _DefaultOpenPixel(sys, x, y, pixelWidth, pixelHeight, MODE_LT, 0);
    m_nSScrollBarXPos = x + pixelWidth - DefLib::GetScrollBarWidth() - 4 + 1;
    m_nSScrollBarYPos = y + 4;

    InitButton(BTN_COUNT);
    _CreateText(m_nMaxText, ALIGN_LEFT, scroll);
    SetRowLines(help ? SELECT_FONT_SIZE_2 : SELECT_FONT_SIZE_1);
    MakeRects();
    if (scroll) SetScroll();
    if (closeButton) CreateSystemButton(F_CLOSE_BTN);
    ClearSelectShape();

    // The press that opened the list ends here.
    MouseLib::EndClick();
    if (m_Sys) m_Sys->ResetMouseButton();
    if (Def::IsPhone()) MouseLib::EndClick();
}

void CWin_Select::SetScroll() {
    m_bScroll = true;
    // The arrows only mark that there is more; they are not buttons.
    if (m_nScrollMax > 0) CreateScrollBar();
    SetTextScroll(GetBodyXPos(), static_cast<int>(GetBodyYPos()), GetClientWidth(), GetClientHeight());
    SetTextScrollPos(0, 0);
}

void CWin_Select::UpdateList(const CSelObject& select) {
    // Rows shown in a closed window would stay on screen with nothing to remove them.
    if (IsClose()) return;
    m_pSelect = std::make_unique<CSelObject>(select);
    m_nListCount = m_pSelect->GetCount();
    m_nAddTextPos = m_nListCount;
    m_nMaxText = m_nListCount;
    m_bUpdate = true;
    m_nSelect = m_nListCount > 0 ? 0 : NO_SELECT;
    // A row touched in the old list means nothing in the new one.
    m_nFirstSelect = NO_SELECT;
    m_nScrollPos = 0;
    SetScrollMax();

    _CreateText(m_nListCount, ALIGN_LEFT, m_bScroll);
    _ShowText(true);
    // The rows keep the window's text size.
    SetRowLines(0);
    if (m_bScroll) {
        SetTextScroll(GetBodyXPos(), static_cast<int>(GetBodyYPos()), GetClientWidth(), GetClientHeight());
        SetTextScrollPos(0, 0);
    }
    UpdateSub();
    MakeRects();
    UpdateDrawArea();
}

void CWin_Select::SetAddText(const std::u16string& text, int n, int x, int y, int size) {
    const int line = m_nAddTextPos + n;
    if (n < 0 || line >= m_nMaxText) return;
    SetText(line, text);
    SetTextPos(line, x, y);
    SetFontSize(line, size);
}

void CWin_Select::SetRowLines(int size) {
    for (int i = 0; i < m_nListCount; i++) {
        SetFontColor(i, m_pSelect->GetColor(i));
        if (size > 0) SetFontSize(i, size);
        SetText(i, m_pSelect->GetString(i));
    }
}

void CWin_Select::MakeRects() {
    const int w = GetClientWidth(), p = GetPitch();
    m_rcDrawSelect.Set(0, 0, w, p * m_nMenuCount);
    const int bar = m_bScroll ? DefLib::GetScrollBarWidth() : 0;
    m_aRectTable.clear();
    for (int r = 0; r < m_nListCount; r++) m_aRectTable.emplace_back(0, r * p, w - bar, p);
}

void CWin_Select::SetScrollMax() { m_nScrollMax = std::max(0, (m_nListCount - m_nMenuCount) * GetPitch()); }

void CWin_Select::ClampScroll() { m_nScrollPos = std::clamp(m_nScrollPos, 0.0, m_nScrollMax); }

// ---- The decision ----

int CWin_Select::GetDecide() {
    const int row = m_nDecide;
    m_nDecide = NO_SELECT;
    return row;
}

int CWin_Select::GetLabel() {
    if (m_nDecide == NO_SELECT) return CSelObject::NO_LABEL;
    const int label = m_pSelect ? m_pSelect->GetLabel(m_nDecide) : CSelObject::NO_LABEL;
    m_nDecide = NO_SELECT;
    return label;
}

void CWin_Select::Decide(int row) {
    if (!m_pSelect || row < 0 || row >= m_nListCount) return;
    m_nDecide = row;
    m_bUpdate = true;
}

void CWin_Select::PageUp() {
    m_nScrollPos -= GetClientHeight();
    ClampScroll();
    m_bUpdate = true;
}

void CWin_Select::PageDown() {
    m_nScrollPos += GetClientHeight();
    ClampScroll();
    m_bUpdate = true;
}

// ---- Closing ----

void CWin_Select::Close() {
    m_bSScrollBar = false;
    ClearSelectShape();
    _Close();
}

void CWin_Select::Delete() {
    m_bSScrollBar = false;
    ClearSelectShape();
    CWin_Base::Delete();
}

// ---- Each tick ----

void CWin_Select::Opened() {
    // A pointer resting where it was before the list opened counts as a move on the first tick,
    // unless the keys were in use.
    if (DefLib::IsLastCtrl_Key()) return;
    m_nOldSelMouseX = m_nOldSelMouseY = -1;
    if (m_Sys) {
        m_Sys->m_nMouseX = -1;
        m_Sys->m_nMouseY = -1;
    }
}

void CWin_Select::Frame() {
    if (!IsDrawBody()) {
        // Closing or hidden: no highlight until the body is drawn again.
        ClearSelectShape();
        m_bUpdate = true;
        return;
    }
    const int oldSelect = m_nSelect;
    const double oldScroll = m_nScrollPos;
    m_bMouseMove = false;
    const int mx = GetClientMouseX(), my = GetClientMouseY();
    if (!m_bSetMouse) {
        m_bSetMouse = true;
        if (DefLib::IsLastCtrl_Key()) {
            m_nOldSelMouseX = mx;
            m_nOldSelMouseY = my;
        }
    }
    if (mx != m_nOldSelMouseX || my != m_nOldSelMouseY) {
        m_bMouseMove = true;
        m_nOldSelMouseX = mx;
        m_nOldSelMouseY = my;
        UpdateDrawArea();
    }

    if (Def::IsWeb() && IsControl()) {
        // One step per press: a held key moves once.
        if (DefLib::IsKeyDown(CBaseSystem::KEYCODE_UP)) {
            MouseLib::ClearMoveVect();
            DefLib::SetKeyUsed(CBaseSystem::KEYCODE_UP);
            SelectKeyboard(-1);
        } else if (DefLib::IsKeyDown(CBaseSystem::KEYCODE_DOWN)) {
            MouseLib::ClearMoveVect();
            DefLib::SetKeyUsed(CBaseSystem::KEYCODE_DOWN);
            SelectKeyboard(1);
        }
    }

    if (m_bScroll) {
        if (!m_bSScrollBar) {
            m_bSScrollBar = true;
            m_nSScrollBarHeight = GetPitch() * m_nMenuCount + 6;
        }
        if (!IsNoUse()) {
            // A drag scrolls by the pointer's upward movement and runs on after the release.
            const double before = m_nScrollPos;
            m_nScrollPos += MouseLib::GetMoveVect().y;
            ClampScroll();
            if (m_nScrollPos != before) m_bUpdate = true;
            if (m_bUpdate) SetTextScrollPos(0, -m_nScrollPos);
        }
    }

    SetFlag(F_UPDATE);

    if (IsExistCloseButton() && IsCancel(SYSBTN_CLOSE)) {
        Close();
        return;
    }

    if (IsControl()) Select();

    // A touch that ended leaves no touched row behind.
    if (Def::IsPhone() && m_nFirstSelect != NO_SELECT && MouseLib::IsMouseUp()) m_nFirstSelect = NO_SELECT;

    if (m_nSelect != oldSelect || m_nScrollPos != oldScroll) m_bUpdate = true;
    // Gaining or losing control recolours the highlight.
    if (IsControl() != m_bDrawnControl) m_bUpdate = true;
    if (m_bUpdate) {
        DrawSelect();
        FrameSub();
        DrawScrollText();
        m_bUpdate = false;
    }
}

int CWin_Select::GetHitRow(double x, double y) const {
    if (!m_rcDrawSelect.IsHitPoint(x, y)) return NO_SELECT;
    for (size_t r = 0; r < m_aRectTable.size(); r++)
        if (m_aRectTable[r].IsHitPoint(x, y + m_nScrollPos)) return static_cast<int>(r);
    return NO_SELECT;
}

void CWin_Select::Select() {
    if (!m_bKeyCtrl) m_nSelect = Def::IsWeb() ? NO_SELECT : m_nFirstSelect;

    // The pointer takes the row under it, except a pointer resting while the keys drive.
    const int under = GetHitRow(GetClientMouseX(), GetClientMouseY());
    if (under != NO_SELECT && (!m_bKeyCtrl || m_bMouseMove)) {
        if (Def::IsWeb()) {
            m_nSelect = under;
            m_bKeyCtrl = false;
        } else if (m_nSelect == NO_SELECT && m_nFirstSelect == NO_SELECT) {
            // A touch keeps the row it began on.
            m_nSelect = m_nFirstSelect = under;
            m_bKeyCtrl = false;
        }
    }

    if (IsClick()) {
        const int clicked =
            GetHitRow(MouseLib::GetClickXPos() - GetBodyXPos(), MouseLib::GetClickYPos() - GetBodyYPos());
        if (Def::IsWeb()) {
            if (clicked != NO_SELECT && m_nSelect != NO_SELECT) {
                Decide(m_nSelect);
                MouseLib::EndClick();
                return;
            }
        } else {
            // Android wants the tap to end on a row; an iPhone takes the touched row wherever it ends.
            const bool onRow = clicked != NO_SELECT || Def::EXECMODE == Def::EXECMODE_IPHONE;
            if (onRow && m_nFirstSelect != NO_SELECT) {
                Decide(m_nFirstSelect);
                m_nFirstSelect = NO_SELECT;
                m_nSelect = NO_SELECT;
                MouseLib::EndClick();
                return;
            }
        }
    }
    // The decide keys are used up whenever pressed, with or without a highlight.
    if (IsKeyDecide() && m_nSelect != NO_SELECT) Decide(m_nSelect);
}

void CWin_Select::SelectKeyboard(int step) {
    m_bKeyCtrl = true;
    m_bMouseMove = false;
    m_bUpdate = true;
    if (m_nListCount <= 0) {
        m_nSelect = NO_SELECT;
        return;
    }
    m_nSelect = m_nSelect == NO_SELECT ? 0 : std::clamp(m_nSelect + step, 0, m_nListCount - 1);
    if (!m_bSScrollBar) return;
    // Pull the list just far enough that the row is in view.
    const int p = GetPitch();
    m_nScrollPos = std::max(m_nScrollPos, std::max(0.0, static_cast<double>((m_nSelect - m_nMenuCount + 1) * p)));
    m_nScrollPos = std::min(m_nScrollPos, std::min(m_nScrollMax, static_cast<double>(m_nSelect * p)));
}

// ---- Drawing ----

void CWin_Select::ClearSelectShape() { m_dspSelect.Clear(); }

void CWin_Select::DrawSelect() {
    ClearSelectShape();
    m_bDrawnControl = IsControl();
    if (m_nSelect < 0 || m_nSelect >= static_cast<int>(m_aRectTable.size())) return;
    const Rect& row = m_aRectTable[m_nSelect];
    // The row as it stands after scrolling, cut to the list area.
    const double top = std::max(row.y - m_nScrollPos, 0.0);
    const double bottom = std::min(row.y - m_nScrollPos + row.h, m_rcDrawSelect.h);
    const double width = row.w - SELECT_INSET_W;
    if (bottom <= top || width <= 0) return;
    const uint32_t color = m_bDrawnControl ? SELECT_FOCUS_BG_COLOR : SELECT_NOUSE_BG_COLOR;
    pf::Shape::RectCmd r{};
    r.x = GetBodyXPos() + row.x;
    r.y = GetBodyYPos() + top + DefLib::GetTopPadding();
    r.w = width;
    r.h = bottom - top;
    r.fill = true;
    r.fillRgb = color & 0xFFFFFF;
    r.fillAlpha = (color >> 24) / 255.0;
    r.strokeWidth = 0;
    m_dspSelect.AddRect(r);
}

void CWin_Select::Draw() { DrawFrame(m_Graphics); }
