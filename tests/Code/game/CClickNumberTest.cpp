/*
 * Checks a counter held as six limbs of three decimal digits, lowest limb first. Values enter
 * through an int, a digit string or single limbs, and are read back as text, an int or limbs. The
 * largest value is eighteen nines; addition and parsing stop there instead of wrapping, and
 * subtraction refuses to go below zero.
 */
#include "game/CClickNumber.h"

#include <gtest/gtest.h>

namespace {

CClickNumber FromText(const std::string& digits) {
    CClickNumber n;
    n.SetString(digits);
    return n;
}

CClickNumber Largest() {
    CClickNumber n;
    n.SetLimit();
    return n;
}

std::vector<int> Limbs(const CClickNumber& n) {
    std::vector<int> out;
    for (int i = 0; i < CClickNumber::DATA_SIZE; ++i) out.push_back(n.GetData(i));
    return out;
}

}  // namespace

// Text is 4 * groups - 1 characters wide: 23 for six groups, 11 for three. Limbs above the
// requested groups are dropped, so 1000000 in two groups shows just 0.
TEST(CClickNumberText, GroupsRightAlignedWithCommas) {
    const struct {
        CClickNumber n;
        int groups;
        std::u16string text;
    } cases[] = {
        {CClickNumber(0),          6, std::u16string(22, u' ') + u"0"},
        {CClickNumber(100),        6, std::u16string(20, u' ') + u"100"},
        {CClickNumber(1234567),    6, std::u16string(14, u' ') + u"1,234,567"},
        {Largest(),                6, u"999,999,999,999,999,999"},
        {CClickNumber(500000),     3, u"    500,000"},
        {CClickNumber(2000),       3, u"      2,000"},
        {CClickNumber(1000000),    2, u"      0"},
        {CClickNumber(1000001),    6, std::u16string(14, u' ') + u"1,000,001"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.n.GetString(c.groups), c.text);
}

TEST(CClickNumberAdd, CarriesAndSaturates) {
    CClickNumber n(500);
    n.Add(CClickNumber(500));
    // 500 + 500 makes 1000 in limb 0, which becomes 0 with a carry of 1 into limb 1.
    EXPECT_EQ(Limbs(n), (std::vector<int>{0, 1, 0, 0, 0, 0}));

    CClickNumber full = Largest();
    full.Add(CClickNumber(1));
    EXPECT_EQ(full.Compare(Largest()), CClickNumber::CMP_EQUAL);

    // Adding 999 lands exactly on the maximum; adding 1000 goes one past it and must end at the
    // same value.
    CClickNumber big = FromText("999999999999999000");
    big.Add(CClickNumber(999));
    EXPECT_EQ(big.Compare(Largest()), CClickNumber::CMP_EQUAL);
    big = FromText("999999999999999000");
    big.Add(CClickNumber(1000));
    EXPECT_EQ(big.Compare(Largest()), CClickNumber::CMP_EQUAL);
}

TEST(CClickNumberSub, RefusesMoreThanItHolds) {
    CClickNumber n(5);
    EXPECT_FALSE(n.Sub(CClickNumber(6)));
    // A refused subtraction must leave the value untouched.
    EXPECT_EQ(n.GetInt(), 5);
    EXPECT_TRUE(n.Sub(CClickNumber(5)));
    EXPECT_EQ(n.GetInt(), 0);

    CClickNumber t(1000);
    EXPECT_TRUE(t.Sub(CClickNumber(1)));
    EXPECT_EQ(t.GetInt(), 999);

    CClickNumber m = FromText("1000000000000000000");  // saturated
    EXPECT_TRUE(m.Sub(FromText("1")));
    EXPECT_EQ(m.GetString(), u"999,999,999,999,999,998");
}

// The result describes the argument, not the object: 5 against 7 gives CMP_LARGE. For 999 against
// 1000 the higher limb must outweigh the lowest one.
TEST(CClickNumberCompare, NamesTheArgumentsSide) {
    EXPECT_EQ(CClickNumber(5).Compare(CClickNumber(7)), CClickNumber::CMP_LARGE);
    EXPECT_EQ(CClickNumber(5).Compare(CClickNumber(3)), CClickNumber::CMP_SMALL);
    EXPECT_EQ(CClickNumber(5).Compare(CClickNumber(5)), CClickNumber::CMP_EQUAL);
    EXPECT_EQ(CClickNumber(999).Compare(CClickNumber(1000)), CClickNumber::CMP_LARGE);
}

TEST(CClickNumberInt, ConvertsUpToMaxInt) {
    EXPECT_EQ(CClickNumber(2147000000).GetInt(), 2147000000);
    // One past 2147000000 already gives -1, although the int constructor keeps 2147483647 in full.
    EXPECT_EQ(FromText("2147000001").GetInt(), -1);
    EXPECT_EQ(CClickNumber(1500000000).GetInt(), 1500000000);
    EXPECT_EQ(Limbs(CClickNumber(2147483647)), (std::vector<int>{647, 483, 147, 2, 0, 0}));
}

TEST(CClickNumberString, ReadsEighteenDigitsAndSaturatesBeyond) {
    EXPECT_EQ(Limbs(FromText("1234567")), (std::vector<int>{567, 234, 1, 0, 0, 0}));
    EXPECT_EQ(FromText("123456789012345678").GetString(), u"123,456,789,012,345,678");
    EXPECT_EQ(FromText("1" + std::string(18, '0')).Compare(Largest()), CClickNumber::CMP_EQUAL);
    EXPECT_EQ(FromText("0123456789012345678").GetString(), u"123,456,789,012,345,678");
    // Length counts too: 21 zeros saturate, while 19 characters with one leading zero read
    // exactly.
    EXPECT_EQ(FromText(std::string(21, '0')).Compare(Largest()), CClickNumber::CMP_EQUAL);
    EXPECT_EQ(FromText(std::string(500, '7')).Compare(Largest()), CClickNumber::CMP_EQUAL);
    EXPECT_EQ(FromText("").GetInt(), 0);
    CClickNumber wide;
    wide.SetString(u"4096");
    EXPECT_EQ(wide.GetInt(), 4096);
}

TEST(CClickNumberData, LimbsStayWithinTheirRange) {
    CClickNumber n;
    // A limb is capped at 999, and indexes outside 0 to 5 are ignored.
    n.SetData(0, 4095);
    n.SetData(6, 5);
    n.SetData(-1, 5);
    EXPECT_EQ(Limbs(n), (std::vector<int>{999, 0, 0, 0, 0, 0}));
    EXPECT_EQ(n.GetData(6), 0);
}
