/*
 * Checks a save record all the way from single numbers to stored text and back. _SaveStart picks a
 * key, the _Push calls append groups of 0 to 63, and _Save writes them out as text; _LoadStart
 * takes that text in and the _Pop calls return the groups in the same order. The text is one
 * symbol for the key, four for the sum of the values, four for their count, then one per value.
 * Apart from the key, a symbol's table index is its group plus the key plus its position, modulo
 * 64.
 */
#include "base/CBaseSave.h"

#include <gtest/gtest.h>

#include <optional>

#include "Code/base/RecordTestKit.h"

namespace {

struct Vector {
    std::vector<int> values;
    int key;
    std::string text;
};

// With key 10 the first text starts with K, index 10. The values add up to 5, so position 1 has 5
// + 10 + 1 = 16, Q. The count 7 at position 5 gives 7 + 10 + 5 = 22, W, and the value 3 at
// position 10 gives 3 + 10 + 10 = 23, X.
const Vector kVectors[] = {
    // values                 key  text
    {{1, 3, 1, 0, 0, 0, 0},   10,  "KQMNOWQRSUXWWXYZ"},
    {{1, 3, 1, 0, 0, 0, 0},   11,  "LRNOPXRSTVYXXYZa"},
    {{},                      0,   "ABCDEFGHI"},
    {{},                      62,  "-_ABCDEFG"},
    {{63},                    63,  "__BCDFFGHH"},   // every symbol past the key wraps round the table
};

}  // namespace

TEST(CBaseSaveCodec, EncodesAndDecodesTheVectors) {
    MemoryPlatform mp;
    for (const Vector& v : kVectors) {
        EXPECT_EQ(TestRecord::Encode(v.values, v.key), v.text) << "key " << v.key;
        TestRecord r;
        ASSERT_TRUE(r.StringToData(v.text)) << v.text;
        EXPECT_EQ(r.GetArray(), v.values);
        EXPECT_EQ(r.GetKey(), v.key);
    }
}

TEST(CBaseSaveCodec, EveryCorruptionIsUnreadable) {
    MemoryPlatform mp;
    const std::string good = "KQMNOWQRSUXWWXYZ";
    std::string changedValue = good;
    changedValue[10] = 'Y';  // the volume 3 becomes 4, and the sum no longer matches
    std::string wrongSum = good;
    // R is index 17, so the sum reads as 17 - 10 - 1 = 6 while the values still add up to 5.
    wrongSum[1] = 'R';
    std::string foreign = good;
    foreign[12] = '*';
    // A count of 16,777,215 with only the 9 header symbols behind it.
    std::string hugeCount = TestRecord::Encode({}, 10);
    // A group of 63 in all four count positions makes 2^24 - 1. At position 5 the index is 63 + 10
    // + 5 = 78, which Limit has to bring back into the table as 14.
    for (int p = 5; p <= 8; ++p) hugeCount[p] = CBaseSave::m_astrPassCode[CBaseSave::Limit(63 + 10 + p)];

    const std::pair<const char*, std::string> cases[] = {
        {"changed value", changedValue},
        {"missing last symbol", good.substr(0, good.size() - 1)},
        {"foreign symbol", foreign},
        {"wrong sum", wrongSum},
        {"foreign key symbol", "!" + good.substr(1)},
        {"non-ASCII byte", good.substr(0, 9) + "\xC3\xA9" + good.substr(11)},
        {"header cut short", good.substr(0, 6)},
        {"empty", ""},
        {"count larger than the text", hugeCount},
    };
    for (const auto& [name, text] : cases) {
        TestRecord r;
        EXPECT_FALSE(r.StringToData(text)) << name;
        // Even a false count must not make the array outgrow the text it came from.
        EXPECT_LE(r.GetArray().size(), text.size()) << name;
    }
}

// The count of 7 in the header ends the read, so the four extra symbols are neither values nor
// part of the sum.
TEST(CBaseSaveCodec, SymbolsAfterTheValuesAreNotRead) {
    TestRecord r;
    ASSERT_TRUE(r.StringToData("KQMNOWQRSUXWWXYZ" + std::string("AAAA")));
    EXPECT_EQ(r.GetArray(), (std::vector<int>{1, 3, 1, 0, 0, 0, 0}));
}

// The sum has four groups of 6 bits, so writer and reader must both drop what exceeds 24 bits, or
// a long record would be refused.
TEST(CBaseSaveCodec, SumIsKeptModulo2To24) {
    MemoryPlatform mp;
    // 266,306 values of 63 add up to 16,777,278, which is 62 above 2^24.
    std::vector<int> values(266306, 63);
    TestRecord r;
    ASSERT_TRUE(r.StringToData(TestRecord::Encode(values, 5)));
    EXPECT_EQ(r.GetArray().size(), values.size());
}

// _PushW makes two groups and _PushDW four, lowest first: 1 + 2 * 64 becomes 1, 2.
TEST(CBaseSavePush, WideValuesSplitLowGroupFirst) {
    MemoryPlatform mp;
    TestRecord r;
    r._SaveStart();
    r._PushW(4095);
    r._PushDW(16777215);
    r._PushW(1 + 2 * 64);
    EXPECT_EQ(r.GetArray(), (std::vector<int>{63, 63, 63, 63, 63, 63, 1, 2}));
}

// Each group keeps 6 bits: 70 - 64 leaves 6, -1 leaves 63, and 4096 + 5 loses its 4096 and becomes
// 5, 0.
TEST(CBaseSavePush, ValuesTooWideKeepTheirLowBits) {
    MemoryPlatform mp;
    TestRecord r;
    r._SaveStart();
    r._Push(70);
    r._Push(-1);
    r._PushW(4096 + 5);
    r._PushDW(16777216 + 7);
    EXPECT_EQ(r.GetArray(), (std::vector<int>{6, 63, 5, 0, 7, 0, 0, 0}));
    // So the text stays readable with the values it holds.
    TestRecord back;
    ASSERT_TRUE(back.StringToData(r.DataToString()));
    EXPECT_EQ(back.GetArray(), r.GetArray());
}

TEST(CBaseSavePop, ReadsInPushOrderAndGivesZeroPastTheEnd) {
    TestRecord r;
    ASSERT_TRUE(r.StringToData(TestRecord::Encode({1, 2, 5, 1, 0, 0, 9}, 3)));
    EXPECT_EQ(r._PopW(), 129);
    EXPECT_EQ(r._PopDW(), 5 + 64);
    EXPECT_EQ(r._PopDW(), 9);  // three groups are missing and read as 0
    EXPECT_EQ(r._Pop(), 0);
}

TEST(CBaseSaveKey, NeverRepeatsFromOneWriteToTheNext) {
    MemoryPlatform mp;
    mp.platform.system.Seed(7);
    TestRecord r;
    int previous = r.GetKey();
    for (int i = 0; i < 300; ++i) {
        r._SaveStart();
        ASSERT_NE(r.GetKey(), previous);
        ASSERT_GE(r.GetKey(), 0);
        ASSERT_LT(r.GetKey(), 64);
        previous = r.GetKey();
    }
}

// The same value at the same position moves by the difference of the two keys, which is never 0
// modulo 64, so even the key symbol changes.
TEST(CBaseSaveKey, TwoWritesOfTheSameValuesDifferInEverySymbol) {
    MemoryPlatform mp;
    TestRecord r;
    r.Fill({1, 3, 1, 0, 0, 0, 0});
    std::string first = r.DataToString();
    r.Fill({1, 3, 1, 0, 0, 0, 0});
    std::string second = r.DataToString();
    ASSERT_EQ(first.size(), second.size());
    for (size_t p = 0; p < first.size(); ++p) EXPECT_NE(first[p], second[p]) << p;
}

TEST(CBaseSaveKey, AfterAReadTheNextKeyDiffersFromTheTextsKey) {
    MemoryPlatform mp;
    mp.Store("test_record", "KQMNOWQRSUXWWXYZ");
    TestRecord r;
    r._LoadStart();
    ASSERT_EQ(r.GetKey(), 10);
    // Reading the text made 10 the current key, so both tens are passed over and 4 is the first
    // key accepted.
    MemoryPlatform::FixKeys({10, 10, 4});
    r._SaveStart();
    EXPECT_EQ(r.GetKey(), 4);
}

// The source offers only the key the record already has; the search must still end, and it does so
// on the next key, 1.
TEST(CBaseSaveKey, ASourceStuckOnTheOldKeyStillMovesOn) {
    MemoryPlatform mp;
    MemoryPlatform::FixKeys({0});
    TestRecord r;
    r._SaveStart();
    EXPECT_EQ(r.GetKey(), 1);
}

TEST(CBaseSaveStorage, WriteStoresTheTextAndTracesIt) {
    MemoryPlatform mp;
    // A fixed key makes the stored text predictable, so it can be compared symbol by symbol.
    MemoryPlatform::FixKeys({10});
    TestRecord r;
    r.Fill({1, 3, 1, 0, 0, 0, 0});
    EXPECT_TRUE(r._Save());
    EXPECT_TRUE(r.IsExistSaveData());
    EXPECT_EQ(mp.Stored("test_record"), "KQMNOWQRSUXWWXYZ");
    EXPECT_EQ(mp.StoreLines(), std::vector<std::string>{"store test_record ok"});
}

TEST(CBaseSaveStorage, RefusedWritesFailButTheRecordCountsAsExisting) {
    for (bool failOpen : {false, true}) {
        MemoryPlatform mp;
        mp.storage.failFlush = !failOpen;
        mp.storage.failOpen = failOpen;
        TestRecord r;
        r.Fill({1, 2, 3});
        EXPECT_FALSE(r._Save()) << failOpen;
        EXPECT_TRUE(r.IsExistSaveData()) << failOpen;
        // The text is kept although the store refused it. Encoding again gives the same text, so
        // DataToString does not draw a new key.
        EXPECT_EQ(r.GetString(), r.DataToString()) << failOpen;
        EXPECT_EQ(mp.StoreLines(), std::vector<std::string>{"store test_record fail"}) << failOpen;
        EXPECT_TRUE(mp.storage.records.empty());
    }
}

TEST(CBaseSaveStorage, ARefusedWriteLeavesTheStoredCopyCounted) {
    MemoryPlatform mp;
    mp.Store("test_record", "KQMNOWQRSUXWWXYZ");
    TestRecord r;
    r._LoadStart();
    mp.storage.failFlush = true;
    r.Fill({5});
    EXPECT_FALSE(r._Save());
    EXPECT_TRUE(r.IsExistSaveData());
    EXPECT_EQ(mp.Stored("test_record"), "KQMNOWQRSUXWWXYZ");
}

// The second text lacks its last symbol. Bad text is treated like a missing record: no values,
// pops of 0 and no load error.
TEST(CBaseSaveStorage, UnreadableOrAbsentRecordsCountAsAbsent) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"absent", std::nullopt},
        {"unreadable", "KQMNOWQRSUXWWXY"},
        {"empty text", ""},
    };
    for (const auto& [name, text] : cases) {
        MemoryPlatform mp;
        if (text) mp.Store("test_record", *text);
        TestRecord r;
        r._LoadStart();
        EXPECT_FALSE(r.IsExistSaveData()) << name;
        EXPECT_TRUE(r.GetArray().empty()) << name;
        EXPECT_EQ(r._Pop(), 0) << name;
        EXPECT_FALSE(r.IsLoadError()) << name;
    }
}

TEST(CBaseSaveStorage, ARecordWithoutTheFieldIsAbsent) {
    MemoryPlatform mp;
    mp.storage.records["test_record"]["other"] = "KQMNOWQRSUXWWXYZ";
    TestRecord r;
    r._LoadStart();
    EXPECT_FALSE(r.IsExistSaveData());
}

// The stored text is readable, so the load error comes from the failed open alone and tells this
// case from an absent record.
TEST(CBaseSaveStorage, AStoreThatCannotBeOpenedMarksTheLoadError) {
    MemoryPlatform mp;
    mp.Store("test_record", "KQMNOWQRSUXWWXYZ");
    mp.storage.failOpen = true;
    TestRecord r;
    r._LoadStart();
    EXPECT_TRUE(r.IsLoadError());
    EXPECT_FALSE(r.IsExistSaveData());
}

TEST(CBaseSaveStorage, AReadRecordRoundTrips) {
    MemoryPlatform mp;
    TestRecord writer;
    writer.Fill({0, 63, 17, 42});
    ASSERT_TRUE(writer._Save());
    TestRecord reader;
    reader._LoadStart();
    EXPECT_TRUE(reader.IsExistSaveData());
    EXPECT_EQ(reader.GetArray(), (std::vector<int>{0, 63, 17, 42}));
    // The reader keeps the text it read, under the writer's key.
    EXPECT_EQ(reader.GetString(), writer.GetString());
}
