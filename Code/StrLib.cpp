/*
 * Builds number texts digit by digit and converts between UTF-8 and UTF-16. The public number
 * functions only choose a digit table and a filler; the two builders walk the positions from the
 * left and take each digit from DigitAt. Both converters go through the whole input and put U+FFFD
 * where it is malformed, so they neither stop early nor report an error.
 */
#include "StrLib.h"

#include "UTF8.h"

namespace {

// The digit of n at position k counted from the right (1 = units). Callers pass n >= 0;
// a negative n gives the digits of its magnitude, so a table index is always 0 to 9.
int DigitAt(int n, int k) {
    // Widened before the sign is turned, because the lowest int has no positive counterpart in an
    // int. For n = 305 and k = 2, one division leaves 30, whose last digit is 0.
    long long v = n < 0 ? -static_cast<long long>(n) : n;
    for (int i = 1; i < k && v != 0; ++i) v /= 10;
    return static_cast<int>(v % 10);
}

constexpr char16_t kReplacement = 0xFFFD;

void AppendCodePoint(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give 0xD83D and the lower ten, 0x200,
        // give 0xDE00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

// The lead byte tells the length and each later byte carries six bits: U+00E9 becomes C3 A9. Range
// checks are left to the caller.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::u16string StrLib::_NumberSpace_(int n, int width, const DigitTable& digits, std::u16string_view filler) {
    std::u16string out;
    bool started = false;
    for (int k = width; k >= 1; --k) {
        int d = DigitAt(n, k);
        // Once a digit is written, later zeros are real: 305 in width 5 is two fillers, then 3, 0,
        // 5. The k > 1 test makes 0 show as one digit.
        if (d == 0 && !started && k > 1) {
            out += filler;
        } else {
            out += digits[d];
            started = true;
        }
    }
    return out;
}

std::u16string StrLib::ZeroFilled(int n, int width, const DigitTable& digits) {
    std::u16string out;
    for (int k = width; k >= 1; --k) out += digits[DigitAt(n, k)];
    return out;
}

std::u16string StrLib::NumberH(int n, int width) { return ZeroFilled(n, width, UTF8::NUMBERH); }
std::u16string StrLib::NumberZ(int n, int width) { return ZeroFilled(n, width, UTF8::NUMBERZ); }
std::u16string StrLib::NumberSpaceH(int n, int width) { return _NumberSpace_(n, width, UTF8::NUMBERH, u" "); }
std::u16string StrLib::NumberSpaceZ(int n, int width) { return _NumberSpace_(n, width, UTF8::NUMBERZ, u"\u3000"); }
std::u16string StrLib::NumberLeftH(int n, int width) { return _NumberSpace_(n, width, UTF8::NUMBERH, u""); }
std::u16string StrLib::NumberLeftZ(int n, int width) { return _NumberSpace_(n, width, UTF8::NUMBERZ, u""); }

std::u16string StrLib::TakenSpace(std::u16string_view text) {
    std::u16string out;
    for (char16_t c : text)
        if (c != u' ' && c != u'\t' && c != u'\u3000') out += c;
    return out;
}

std::u16string StrLib::Utf8ToUtf16(std::string_view text) {
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};  // below these a form is overlong
    std::u16string out;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        int extra = -1;
        char32_t c = 0;
        if (b < 0x80) extra = 0, c = b;
        else if ((b & 0xE0) == 0xC0) extra = 1, c = b & 0x1F;
        else if ((b & 0xF0) == 0xE0) extra = 2, c = b & 0x0F;
        else if ((b & 0xF8) == 0xF0) extra = 3, c = b & 0x07;
        // The whole sequence must fit in the text before its later bytes are read. An invalid lead
        // byte leaves extra at -1, which makes ok false, so kMin is not indexed with it below.
        bool ok = extra >= 0 && i + extra < text.size();
        for (int j = 1; ok && j <= extra; ++j) {
            unsigned char t = static_cast<unsigned char>(text[i + j]);
            ok = (t & 0xC0) == 0x80;
            c = (c << 6) | (t & 0x3F);
        }
        if (!ok || c < kMin[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            // Skips one byte only, so a valid character right after a broken lead byte is still
            // read. C0 80, an overlong zero, therefore gives two U+FFFD.
            out += kReplacement;
            ++i;
            continue;
        }
        AppendCodePoint(out, c);
        i += extra + 1;
    }
    return out;
}

std::string StrLib::Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate counts only with a low one right behind it; ++i then consumes both
        // units. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}
