/*
 * Checks number formatting, space removal, UTF-8 and UTF-16 conversion, and the sizes of the texts
 * kept per language. The number cases sit in one table and run through a shared function pointer
 * type, while the other tests call the library directly. The tests share no changing state, so
 * they can run in any order.
 */
#include "StrLib.h"

#include <gtest/gtest.h>

#include "UTF8.h"

namespace {

using NumberFn = std::u16string (*)(int, int);

// Binds the digit set and the filler, so that the four-argument function fits NumberFn and can
// stand in the same table as the plain helpers.
std::u16string SpacedH(int n, int width) { return StrLib::_NumberSpace_(n, width, UTF8::NUMBERH, u" "); }
std::u16string ZeroedH(int n, int width) { return StrLib::_NumberSpace_(n, width, UTF8::NUMBERH, u"0"); }

struct NumberCase {
    const char* name;
    NumberFn fn;
    int n, width;
    std::u16string text;
};

// The width both fills and cuts: 123 at width 2 keeps only "23". The left-aligned helpers add no
// filler, so 50 at width 3 stays two digits long. With a space filler 1005 at width 3 is first cut
// to 005, and its leading zeros then give way to spaces, while the zero inside 10 stays.
const NumberCase kNumbers[] = {
    // helper            fn                     n     width  text
    {"NumberH",          StrLib::NumberH,       7,    2,     u"07"},
    {"NumberH",          StrLib::NumberH,       123,  2,     u"23"},
    {"NumberZ",          StrLib::NumberZ,       42,   3,     u"０４２"},
    {"NumberLeftZ",      StrLib::NumberLeftZ,   50,   3,     u"５０"},
    {"NumberLeftZ",      StrLib::NumberLeftZ,   0,    3,     u"０"},
    {"NumberLeftZ",      StrLib::NumberLeftZ,   100,  3,     u"１００"},
    {"NumberLeftH",      StrLib::NumberLeftH,   305,  5,     u"305"},
    {"NumberSpaceH",     StrLib::NumberSpaceH,  0,    3,     u"  0"},
    {"NumberSpaceZ",     StrLib::NumberSpaceZ,  9,    3,     u"\u3000\u3000９"},
    {"space filler",     SpacedH,               5,    3,     u"  5"},
    {"zero filler",      ZeroedH,               5,    3,     u"005"},
    {"lowest digits",    SpacedH,               1005, 3,     u"  5"},
    {"inner zeros kept", SpacedH,               10,   4,     u"  10"},
};

}  // namespace

TEST(StrLibNumbers, FillAndWidthAsAsked) {
    for (const NumberCase& c : kNumbers)
        EXPECT_EQ(c.fn(c.n, c.width), c.text) << c.name << " " << c.n << " width " << c.width;
}

TEST(StrLibNumbers, ANegativeNumberStillGivesDigits) {
    // The sign is dropped before filling: -42 at width 3 reads like 42 and takes one zero.
    EXPECT_EQ(StrLib::NumberH(-42, 3), u"042");
}

TEST(StrLibText, TakenSpaceRemovesEveryKindOfSpace) {
    EXPECT_EQ(StrLib::TakenSpace(u" 褒 章\t\u3000A"), u"褒章A");
    EXPECT_EQ(StrLib::TakenSpace(u" \u3000 "), u"");
    EXPECT_EQ(StrLib::TakenSpace(u""), u"");
}

TEST(StrLibText, Utf8AndUtf16RoundTrip) {
    // The last text starts with a code point above U+FFFF, which takes two UTF-16 units and four
    // UTF-8 bytes, so surrogate pairs are covered too.
    const std::u16string texts[] = {u"", u"Gold", u"★ステージセレクト", u"Zelkov（Pivanu）", u"\U0001F600x"};
    for (const std::u16string& t : texts) EXPECT_EQ(StrLib::Utf8ToUtf16(StrLib::Utf16ToUtf8(t)), t);
    // Fixed bytes are needed beside the round trip, which would also pass if both directions made
    // the same mistake.
    EXPECT_EQ(StrLib::Utf16ToUtf8(u"★"), "\xE2\x98\x85");
}

TEST(StrLibText, MalformedInputBecomesReplacementCharacters) {
    // Each rejected byte gives its own U+FFFD, so the three bytes of the surrogate give three. The
    // first literal is split because "b" is a hex digit and would otherwise join the \xFF escape.
    const std::pair<std::string, std::u16string> cases[] = {
        {"a\xFF" "b", u"a\uFFFDb"},       // not a lead byte
        {"\xE2\x98", u"\uFFFD\uFFFD"},    // cut short
        {"\xC0\xAF", u"\uFFFD\uFFFD"},    // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // a surrogate
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(StrLib::Utf8ToUtf16(in), out);
    // A high surrogate without its partner turns into the three bytes of U+FFFD, and the letter
    // after it survives.
    EXPECT_EQ(StrLib::Utf16ToUtf8(std::u16string(1, u'\xD800') + u"a"), "\xEF\xBF\xBD" "a");
}

TEST(UTF8Tables, EveryTextByLanguageHasBothLanguages) {
    for (int lang = 0; lang < 2; ++lang) {
        EXPECT_FALSE(UTF8::STAGE_SELECT[lang].empty());
        EXPECT_FALSE(UTF8::ACHI_TITLE[lang].empty());
        EXPECT_FALSE(UTF8::ZUKAN_GOLD[lang].empty());
        for (const auto& name : UTF8::JK_NAME[lang]) EXPECT_FALSE(name.empty());
        for (const auto& slot : UTF8::UPGRADE_HELP[lang]) EXPECT_EQ(slot.size(), lang == 0 ? 3u : 4u);
    }
    for (const auto& row : UTF8::TW_MESSAGE) EXPECT_FALSE(row[0].empty() || row[1].empty());
}

TEST(UTF8Tables, DialogsHaveTheirOwnLineCountsPerLanguage) {
    EXPECT_EQ(UTF8::DELETE_MESSAGE[0].size(), 3u);
    EXPECT_EQ(UTF8::DELETE_MESSAGE[1].size(), 2u);
    EXPECT_EQ(UTF8::SAVE_ERROR[0].size(), 3u);
    EXPECT_EQ(UTF8::SAVE_ERROR[1].size(), 4u);
    EXPECT_EQ(UTF8::LOAD_ERROR[0].size(), 10u);
    EXPECT_EQ(UTF8::LOAD_ERROR[1].size(), 9u);
    // Both English erase lines are 20 characters wide, so the dialog lines up.
    EXPECT_EQ(UTF8::DELETE_MESSAGE[1][0].size(), 20u);
    EXPECT_EQ(UTF8::DELETE_MESSAGE[1][1].size(), 20u);
}
