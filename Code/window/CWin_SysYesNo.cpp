/*
 * Builds a question from text slots and two buttons, then holds whichever answer was given. Open
 * picks one of two layouts, Frame turns a press into m_nDecide, and the owner polls GetDecide. An
 * answer does not close the window, and Close, SetMessage or another Open wipes it, so it has to
 * be read first.
 */
#include "window/CWin_SysYesNo.h"

#include <algorithm>

#include "Def.h"
#include "MouseLib.h"

void CWin_SysYesNo::Open(Main* sys, const std::vector<std::u16string>& lines, int x, int y,
                         const std::vector<std::u16string>* captions) {
    // Fewer than two captions count as none, since both are read further down.
    const bool captioned = captions && captions->size() >= 2;
    m_nAlign = captioned ? ALIGN_LEFT : ALIGN_CENTER;
    m_nDecide = RES_NONE;
    SetFlag(F_NOCHG_COLOR | F_CLOSE_BTN);
    m_nLineCount = static_cast<int>(lines.size());
    size_t longest = 0;
    for (const std::u16string& line : lines) longest = std::max(longest, line.size());
    // A longer line runs past the body and is cut by its text field.
    const int columns = std::min(static_cast<int>(longest), Def::WINDOW_TEXT_LENGTH);
    const int rows = m_nLineCount + TEXT_MESS_START + (captioned ? 1 : 0);
    _DefaultOpen(sys, x, y, columns, rows, MODE_CENTER, F_OK_BTN | F_CLOSE_BTN);
    _CreateText(m_nLineCount + TEXT_MESS_START, m_nAlign);
    for (int i = 0; i < m_nLineCount; i++) {
        SetTextPos(TEXT_MESS_START + i, GetTextXPos(0), GetTextYPos(i));
        SetText(TEXT_MESS_START + i, lines[static_cast<size_t>(i)]);
    }
    SetFlag(F_INPUT);
    InitButton(MAX_BTN);
    if (!captioned) {
        CreateOKButton(BTN_OK, F_OK_BTN | F_CLOSE_BTN);
        CreateCloseButton(BTN_CLOSE, F_OK_BTN | F_CLOSE_BTN);
        return;
    }
    SetArrange(LIST_BASE);
    SetFontSizeList(FONT_SIZE_LIST);
    SetText(TEXT_BTN_OK, (*captions)[0]);
    SetText(TEXT_BTN_CLOSE, (*captions)[1]);
}

void CWin_SysYesNo::Close() {
    m_nDecide = RES_NONE;
    _Close();
}

void CWin_SysYesNo::AddButton(int prm, double x, double y) {
    CreateButton(BTN_IMAGE, BTN_ALIGN_LEFT | BTN_ALIGN_TOP, prm, x, y);
}

void CWin_SysYesNo::SetMessage(const std::vector<std::u16string>& lines) {
    m_nDecide = RES_NONE;
    // The line count stays as Open set it: with three lines opened, a two-line message blanks the
    // third, and a fourth line is dropped.
    for (int i = 0; i < m_nLineCount; i++)
        SetText(TEXT_MESS_START + i, i < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(i)] : u"");
}

// Yes is tested first: a yes press and Esc on one tick answer yes. A later answer
// while the dialog is still open replaces the earlier one.
void CWin_SysYesNo::Frame() {
    if (!IsDrawBody()) return;
    if (IsOK(BTN_OK)) {
        MouseLib::EndClick();
        m_nDecide = RES_OK;
    } else if (IsCancel(BTN_CLOSE)) {
        MouseLib::EndClick();
        m_nDecide = RES_NG;
    }
}
