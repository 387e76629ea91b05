#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/Storage.h"

TEST(RecordName, OnlySafeCharacters) {
    EXPECT_TRUE(pf::IsValidRecordName("_pivanu_mivvelad2_0_"));
    EXPECT_TRUE(pf::IsValidRecordName("a-b.c"));
    for (const char* bad : {"", "../x", "a/b", ".hidden", "a b", "a\\b", "x\n"})
        EXPECT_FALSE(pf::IsValidRecordName(bad)) << bad;
}

TEST(FieldsCodec, RoundTripsAnyValue) {
    pf::Fields f{{"savedata", "ABC\tdef\n\\x"}, {"k", ""}};
    pf::Fields back;
    ASSERT_TRUE(pf::DecodeFields(pf::EncodeFields(f), back));
    EXPECT_EQ(back, f);
    EXPECT_FALSE(pf::DecodeFields("garbage", back));
}
