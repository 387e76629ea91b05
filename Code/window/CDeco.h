#pragma once
// Reads the colour and bold codes of a decorated line ("@rd", "@BD", ...):
// the text without its codes, the colour and the bold flag they ask for.
#include <cstdint>
#include <string>
#include <string_view>

class CDeco {
public:
    static constexpr int _COL = 0;  // a colour code
    static constexpr int _BLD = 1;  // the bold code

    struct Code {
        std::u16string_view code;
        int kind;
        uint32_t value;  // the colour of a colour code, 32-bit ARGB
    };
    // Walked in this order: of several colour codes the later row wins.
    static constexpr Code DECO_CODE_TABLE[] = {
        {u"@wt", _COL, 0xFFFFFFFF},
        {u"@gy", _COL, 0xFF888888},
        {u"@bk", _COL, 0xFF000000},
        {u"@bl", _COL, 0xFF0000FF},
        {u"@rd", _COL, 0xFFFF0000},
        {u"@cn", _COL, 0xFF00FFFF},
        {u"@yw", _COL, 0xFFFFFF00},
        {u"@gn", _COL, 0xFF00FF00},
        {u"@pl", _COL, 0xFFFF00FF},
        {u"@BD", _BLD, 0},
    };

    // White and not bold, then the first occurrence of each code in the table is taken out and applied.
    void Create(std::u16string_view text);

    const std::u16string& GetText() const { return m_strText; }
    uint32_t GetColor() const { return m_nColor; }
    bool IsBold() const { return m_bBold; }

private:
    std::u16string m_strInput;
    std::u16string m_strText;
    bool m_bBold = false;
    uint32_t m_nColor = 0xFFFFFFFF;
};
