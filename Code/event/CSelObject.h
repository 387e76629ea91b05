#pragma once
// The rows of a selection list: per row a text, a label the caller chooses, a
// colour and a help text, kept in the order of adding.
#include <cstdint>
#include <string>
#include <vector>

class CSelObject {
public:
    // A row without its own colour shows white (the text uses the low 24 bits).
    static constexpr uint32_t DEFAULT_COLOR = 0x0FFFFFFF;
    // What a row number outside the rows reads as label.
    static constexpr int NO_LABEL = -1;

    CSelObject() { Clear(); }

    void Clear();
    void Add(const std::u16string& text, int label, uint32_t color = DEFAULT_COLOR, const std::u16string& help = u"");
    int GetCount() const { return static_cast<int>(m_aString.size()); }
    // The widest row in full-width characters, rounded up; 0 without rows.
    int GetLength() const;

    // A row number outside the rows reads "", NO_LABEL, DEFAULT_COLOR and "".
    const std::u16string& GetString(int row) const;
    int GetLabel(int row) const;
    uint32_t GetColor(int row) const;
    const std::u16string& GetHelp(int row) const;
    bool IsRow(int row) const { return row >= 0 && row < GetCount(); }

    // The display width of a text in half-width units: a 16-bit unit from 128 to 160
    // or from 224 up counts 2, any other 1.
    static int GetTextWidth(const std::u16string& text);

private:
    std::vector<std::u16string> m_aString;
    std::vector<int> m_aLabel;
    std::vector<uint32_t> m_anColor;
    std::vector<std::u16string> m_aHelp;
};
