/*
 * Turns the codes inside a decorated line into a colour and a bold flag.
 */
#include "window/CDeco.h"

#include "Def.h"

void CDeco::Create(std::u16string_view text) {
    m_strInput = text;
    m_strText = m_strInput;
    m_bBold = false;
    m_nColor = Def::COLOR_WHITE;
    for (const Code& row : DECO_CODE_TABLE) {
        // "@rd@rdHi" turns red and keeps "@rdHi", since a row runs once.
        const size_t at = m_strText.find(row.code);
        if (at == std::u16string::npos) continue;
        m_strText.erase(at, row.code.size());
        if (row.kind == _COL)
            m_nColor = row.value;
        else
            m_bBold = true;
    }
}
