/*
 * Checks a list of text rows that each carry a label, a colour and a help text: the list's width
 * comes from its widest row, rows read back in the order added, and bad row numbers give defaults.
 */
#include "event/CSelObject.h"

#include <gtest/gtest.h>

namespace {

TEST(CSelObject, WidthInFullWidthCharactersRoundsUp) {
    struct Case {
        std::vector<std::u16string> rows;
        int length;
    };
    // Widths add up in halves: the wider row, abcd, has 4 and gives 2, while abcde has 5 and
    // rounds up to 3.
    const Case cases[] = {
        {{u"abc", u"abcd"}, 2},
        {{u"\u3042\u3044\u3046"}, 3},  // full-width characters count two halves each
        {{u"abcde"}, 3},
        {{u"\u00a0"}, 1},  // 160 is the last of the low wide range
        {{u"\u00a1"}, 1},  // 161 to 223 are half-width
        {{}, 0},
    };
    for (const Case& c : cases) {
        CSelObject rows;
        for (const std::u16string& text : c.rows) rows.Add(text, 0);
        EXPECT_EQ(rows.GetLength(), c.length) << rows.GetCount() << " rows";
    }
    // This width stays in halves: U+00A1 counts one and U+00E0, just past the half-width range,
    // counts two.
    EXPECT_EQ(CSelObject::GetTextWidth(u"\u00a1\u00e0"), 3);
}

TEST(CSelObject, RowsKeepTheirOrderAndDefaults) {
    CSelObject rows;
    rows.Add(u"first", 7);
    rows.Add(u"second", -3, 0xFFFF0000, u"help");
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(rows.GetString(0), u"first");
    EXPECT_EQ(rows.GetLabel(0), 7);
    EXPECT_EQ(rows.GetColor(0), CSelObject::DEFAULT_COLOR);
    EXPECT_EQ(rows.GetHelp(0), u"");
    EXPECT_EQ(rows.GetString(1), u"second");
    EXPECT_EQ(rows.GetLabel(1), -3);
    EXPECT_EQ(rows.GetColor(1), 0xFFFF0000u);
    EXPECT_EQ(rows.GetHelp(1), u"help");
    rows.Clear();
    EXPECT_EQ(rows.GetCount(), 0);
}

// A row number outside the rows reads the empty row instead of memory past the end.
TEST(CSelObject, RowNumbersOutsideTheRowsReadNothing) {
    CSelObject rows;
    rows.Add(u"only", 5, 0xFF00FF00, u"h");
    // With one row, 1 equals the count and is the first number past the end.
    for (int row : {-1, 1, 1000}) {
        EXPECT_EQ(rows.GetString(row), u"") << row;
        EXPECT_EQ(rows.GetLabel(row), CSelObject::NO_LABEL) << row;
        EXPECT_EQ(rows.GetColor(row), CSelObject::DEFAULT_COLOR) << row;
        EXPECT_EQ(rows.GetHelp(row), u"") << row;
    }
    CSelObject empty;
    EXPECT_EQ(empty.GetLabel(0), CSelObject::NO_LABEL);
}

}  // namespace
