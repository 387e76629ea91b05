#pragma once
// Text helpers: numbers as half- or full-width digit texts, space removal, UTF-8 <-> UTF-16.
#include <string>
#include <string_view>

class StrLib {
public:
    // Character codes of the digits 0 and 9, half- and full-width.
    static constexpr int CODE_0 = 48;
    static constexpr int CODE_9 = 57;
    static constexpr int ZCODE_0 = 65296;
    static constexpr int ZCODE_9 = 65305;

    using DigitTable = std::u16string[10];

    // n in exactly `width` positions (only its lowest `width` digits), each leading zero
    // replaced by `filler`; the units are always a digit. A filler of "" left-aligns.
    static std::u16string _NumberSpace_(int n, int width, const DigitTable& digits, std::u16string_view filler);

    static std::u16string NumberH(int n, int width);       // half-width, zero-filled
    static std::u16string NumberZ(int n, int width);       // full-width, zero-filled
    static std::u16string NumberSpaceH(int n, int width);  // half-width, leading zeros as spaces
    static std::u16string NumberSpaceZ(int n, int width);  // full-width, leading zeros as U+3000
    static std::u16string NumberLeftH(int n, int width);   // half-width, no leading zeros
    static std::u16string NumberLeftZ(int n, int width);   // full-width, no leading zeros

    // The text without spaces, tabs and full-width spaces.
    static std::u16string TakenSpace(std::u16string_view text);

    // Conversions; a malformed sequence or a lone surrogate becomes U+FFFD.
    static std::u16string Utf8ToUtf16(std::string_view text);
    static std::string Utf16ToUtf8(std::u16string_view text);

private:
    static std::u16string ZeroFilled(int n, int width, const DigitTable& digits);
};
