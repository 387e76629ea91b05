/*
 * Tests a set of 110 flags in two ranges: 0 to 99 go into the record, while 100 to 109 live in
 * memory only. SetFlag and ResetFlag act on both ranges but return true for saved flags alone, and
 * other numbers are ignored. Save and Load pass the saved range through a TestRecord behind a
 * header that Load checks first.
 */
#include "PObj/CPObj_Flag.h"

#include <gtest/gtest.h>

#include "Code/base/RecordTestKit.h"

TEST(CPObj_Flag, SavedAndInMemoryFlagsAreApart) {
    CPObj_Flag f;
    EXPECT_TRUE(f.SetFlag(99));
    EXPECT_FALSE(f.SetFlag(100));
    EXPECT_FALSE(f.SetFlag(109));
    EXPECT_TRUE(f.GetFlag(99));
    EXPECT_TRUE(f.GetFlag(100));
    EXPECT_TRUE(f.GetFlag(109));
    for (int n : {-1, 110}) {
        f.SetFlag(n);
        EXPECT_FALSE(f.GetFlag(n)) << n;
    }
    f.SetFlag(95);
    EXPECT_EQ(f.GetSetCount(95, 105), 2);  // only 95 and 99 of the saved set count
    EXPECT_FALSE(f.ResetFlag(100));
    EXPECT_FALSE(f.GetFlag(100));
}

TEST(CPObj_Flag, InMemoryFlagsNeverReachTheRecord) {
    TestRecord plain, withMemoryFlags;
    CPObj_Flag a, b;
    a.SetFlag(7);
    b.SetFlag(7);
    for (int n = 100; n < 110; ++n) b.SetFlag(n);
    a.Save(plain);
    b.Save(withMemoryFlags);
    EXPECT_EQ(plain.GetArray(), withMemoryFlags.GetArray());
    // Two values hold the header, and 17 are enough for 100 flags at six to a value.
    EXPECT_EQ(plain.GetArray().size(), 2u + 17u);
    EXPECT_EQ(plain.GetErrorAddress(), "CPObj_Flag");
}

TEST(CPObj_Flag, AWrongHeaderLeavesTheFlagsAndSaysSo) {
    MemoryPlatform mp;
    TestRecord r;
    // The header is read low value first: 18 + 20 * 64 = 1298, where 1234 would need 19 as its
    // second value.
    r.Fill({18, 20, 63, 63});  // header 1298, not 1234
    ASSERT_TRUE(r.StringToData(r.DataToString()));
    CPObj_Flag f;
    f.SetFlag(4);
    EXPECT_FALSE(f.Load(r));
    EXPECT_TRUE(f.GetFlag(4));
    // The 63s in the record would set flag 0 if they were taken over, so this shows that nothing
    // was loaded.
    EXPECT_FALSE(f.GetFlag(0));
    EXPECT_EQ(mp.debugLines, std::vector<std::string>{"Save Error"});
}

TEST(CPObj_Flag, LoadsWhatItSaved) {
    CPObj_Flag a;
    for (int n : {0, 4, 40, 77, 99}) a.SetFlag(n);
    TestRecord r;
    a.Save(r);
    ASSERT_TRUE(r.StringToData(r.DataToString()));
    CPObj_Flag b;
    ASSERT_TRUE(b.Load(r));
    EXPECT_EQ(b.GetSetCount(0, 99), 5);
    EXPECT_TRUE(b.GetFlag(77));
}
