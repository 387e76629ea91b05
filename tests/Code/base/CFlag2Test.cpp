/*
 * Checks a set of numbered flags stored six to an element, from single flags to counts over a
 * range and whole stored elements.
 */
#include "base/CFlag2.h"

#include <gtest/gtest.h>

TEST(CFlag2, PacksSixFlagsToAnElement) {
    CFlag2 f;
    f.Create(100);
    // 100 / 6 rounded up: 16 full elements and one that holds four flags.
    EXPECT_EQ(f.GetArrayLength(), 17);
    f.SetFlag(40);
    f.SetFlag(99);
    EXPECT_EQ(f.GetValue(6), 16);  // flag 40 is bit 4 of element 6
    EXPECT_EQ(f.GetValue(16), 8);  // flag 99 is bit 3 of element 16
    f.ResetFlag(40);
    EXPECT_FALSE(f.GetFlag(40));
    f.Create(10);
    EXPECT_EQ(f.GetArrayLength(), 2);
}

TEST(CFlag2, NumbersOutsideTheSetAreClearAndIgnored) {
    CFlag2 f;
    f.Create(10);
    for (int n : {-1, 10, 1000}) {
        f.SetFlag(n);
        EXPECT_FALSE(f.GetFlag(n)) << n;
    }
    EXPECT_EQ(f.GetValue(0) + f.GetValue(1), 0);
    f.SetFlag(9);
    f.SetFlag(0);
    EXPECT_EQ(f.GetSetCount(-5, 50), 2);
    // Both ends are included, so 9 counts and 0 does not. A reversed range counts nothing.
    EXPECT_EQ(f.GetSetCount(1, 9), 1);
    EXPECT_EQ(f.GetSetCount(5, 4), 0);
}

TEST(CFlag2, StoredValuesKeepOnlyBitsThatNameFlags) {
    CFlag2 f;
    f.Create(100);
    // 63 sets all six bits, but only bits 0 to 3 name flags here, which leaves 15.
    f.SetValue(16, 63);  // element 16 holds flags 96 to 99 only
    EXPECT_EQ(f.GetValue(16), 15);
    EXPECT_EQ(f.GetSetCount(0, 200), 4);
    f.SetValue(17, 1);
    f.SetValue(-1, 1);
    EXPECT_EQ(f.GetSetCount(0, 200), 4);
}
