#include "window/CWin_Box.h"

#include <algorithm>

#include "LiquidLib.h"

namespace {
int LongestLine(const std::vector<std::u16string>& lines) {
    size_t c = 0;
    for (const std::u16string& line : lines) c = std::max(c, line.size());
    return static_cast<int>(c);
}
}  // namespace

CWin_Box::CWin_Box() { m_nAlign = ALIGN_CENTER; }

// A box wider than the screen would run past both edges and lose its close button's reach;
// a line longer than the box is cut by its text field instead.
int CWin_Box::GetMaxColumns() const {
    int width = LiquidLib::GetModelScreenWidth();
    if (width <= 0) width = LiquidLib::GetGameWidth();
    return std::max(1, (width - PADDING_W * 2) / (m_nTextSize + 2));
}

void CWin_Box::Open(Main* sys, const std::vector<std::u16string>& lines, int x, int y) {
    m_nAlign = ALIGN_CENTER;
    m_nLineCount = static_cast<int>(lines.size());
    const int columns = std::min(LongestLine(lines), GetMaxColumns());
    SetFlag(F_CLOSE_BTN);
    _DefaultOpen(sys, x, y, columns, m_nLineCount, MODE_CENTER, F_CLOSE_BTN);
    _CreateText(m_nLineCount, ALIGN_CENTER);
    for (int i = 0; i < m_nLineCount; i++) SetText(i, lines[static_cast<size_t>(i)]);
    SetFlag(F_INPUT);
    CreateSystemButton(F_CLOSE_BTN);
}

// The close button's press has already ended the click; the key tests consume their keys.
void CWin_Box::Frame() {
    if (!IsDrawBody()) return;
    if (IsOK() || IsCancel(SYSBTN_CLOSE)) _Close();
}
