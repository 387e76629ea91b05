/*
 * Stores selection rows as four parallel vectors that Add and Clear change together, so one row
 * number indexes them all. The getters check the row first and fall back to defaults, so callers
 * may ask for a row that does not exist.
 */
#include "event/CSelObject.h"

#include <algorithm>

namespace {
// The getters return references, so their fallback needs a string that outlives the call.
const std::u16string kNoText;
}

void CSelObject::Clear() {
    m_aString.clear();
    m_aLabel.clear();
    m_anColor.clear();
    m_aHelp.clear();
}

void CSelObject::Add(const std::u16string& text, int label, uint32_t color, const std::u16string& help) {
    m_aString.push_back(text);
    m_aLabel.push_back(label);
    m_anColor.push_back(color);
    m_aHelp.push_back(help);
}

int CSelObject::GetLength() const {
    int widest = 0;
    for (const std::u16string& text : m_aString) widest = std::max(widest, GetTextWidth(text));
    // Half-width units to full-width characters: 5 gives 3.
    return (widest + 1) / 2;
}

const std::u16string& CSelObject::GetString(int row) const { return IsRow(row) ? m_aString[row] : kNoText; }
int CSelObject::GetLabel(int row) const { return IsRow(row) ? m_aLabel[row] : NO_LABEL; }
uint32_t CSelObject::GetColor(int row) const { return IsRow(row) ? m_anColor[row] : DEFAULT_COLOR; }
const std::u16string& CSelObject::GetHelp(int row) const { return IsRow(row) ? m_aHelp[row] : kNoText; }

int CSelObject::GetTextWidth(const std::u16string& text) {
    int width = 0;
    for (char16_t c : text) width += (c >= 128 && c <= 160) || c >= 224 ? 2 : 1;
    return width;
}
