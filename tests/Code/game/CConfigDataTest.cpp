/*
 * Checks how the volume and language settings start, change and travel through storage. Setters
 * change the value in memory and write the record themselves, and a second CConfigData reads it
 * back with LoadCookie. MemoryPlatform supplies both the system language and the storage, so each
 * test creates it before the config object. What a failed load means for later writes depends on
 * the cause: an undecodable record is copied aside first, while a store that cannot be opened
 * blocks saving.
 */
#include "game/CConfigData.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Code/base/RecordTestKit.h"
#include "Def.h"

namespace {
const std::string kConfig = "_config_pivanu_mivvelad2_";
}

TEST(CConfigData, WritesTheKnownText) {
    MemoryPlatform mp;
    mp.platform.system.language = "en";
    // Each save uses the next fixed key, so two saves of unchanged settings give two different but
    // predictable texts.
    MemoryPlatform::FixKeys({10, 11});
    CConfigData config;
    EXPECT_TRUE(config.SaveCookie());
    EXPECT_EQ(mp.Stored(kConfig), "KQMNOWQRSUXWWXYZ");
    config.SaveCookie();
    EXPECT_EQ(mp.Stored(kConfig), "LRNOPXRSTVYXXYZa");
}

TEST(CConfigData, LanguageFollowsTheSystem) {
    const std::pair<const char*, int> cases[] = {{"ja", Def::LANG_JP}, {"en", Def::LANG_EN}, {"fr", Def::LANG_EN}, {"", Def::LANG_EN}};
    for (const auto& [code, lang] : cases) {
        MemoryPlatform mp;
        mp.platform.system.language = code;
        EXPECT_EQ(CConfigData().GetLanguage(), lang) << code;
    }
}

TEST(CConfigData, VolumeIsClampedAndWrittenOnlyWhenItChanges) {
    MemoryPlatform mp;
    CConfigData config;
    EXPECT_TRUE(config.SetVolume(7));
    EXPECT_EQ(config.GetVolume(), 4);
    // The volume is already 4 after clamping 7, so this call reports no change and adds no write.
    // Two writes in all come from the calls with 7 and -1.
    EXPECT_FALSE(config.SetVolume(4));
    EXPECT_TRUE(config.SetVolume(-1));
    EXPECT_EQ(config.GetVolume(), 0);
    EXPECT_EQ(mp.StoreLines().size(), 2u);
    // Unlike SetVolume, SetLanguage writes even when the value stays the same.
    config.SetLanguage(config.GetLanguage());
    EXPECT_EQ(mp.StoreLines().size(), 3u);
}

TEST(CConfigData, ReadsWhatItWrote) {
    MemoryPlatform mp;
    CConfigData writer;
    writer.SetVolume(1);
    writer.SetLanguage(Def::LANG_JP);
    CConfigData reader;
    ASSERT_TRUE(reader.LoadCookie());
    EXPECT_EQ(reader.GetVolume(), 1);
    EXPECT_EQ(reader.GetLanguage(), Def::LANG_JP);
}

TEST(CConfigData, NothingReadableKeepsTheStartingValues) {
    MemoryPlatform mp;
    mp.platform.system.language = "ja";
    // This is the text of the first test without its last symbol, so it fails to decode.
    mp.Store(kConfig, "KQMNOWQRSUXWWXY");
    CConfigData config;
    EXPECT_FALSE(config.LoadCookie());
    EXPECT_EQ(config.GetVolume(), CConfigData::DEF_VOLUME);
    EXPECT_EQ(config.GetLanguage(), Def::LANG_JP);
}

// A config record whose save text does not decode is kept whole before the first write over it,
// as the user record's is; while storage refuses the keep, nothing is written over it.
TEST(CConfigData, ADamagedRecordIsKeptBeforeTheFirstWriteOverIt) {
    const std::string damaged = "KQMNOWQRSUXWWXY";  // one symbol short
    struct Case {
        const char* name;
        long refused;  // the write storage refuses, from the keep on (0: none)
        bool stored;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"the keep goes through",  0, true,  {"keep " + kConfig + " ok", "store " + kConfig + " ok"}},
        {"the keep is refused",    1, false, {"keep " + kConfig + " fail"}},
        {"the write is refused",   2, false, {"keep " + kConfig + " ok", "store " + kConfig + " fail"}},
    };
    for (const Case& c : cases) {
        MemoryPlatform mp;
        mp.Store(kConfig, damaged);
        CConfigData config;
        EXPECT_FALSE(config.LoadCookie()) << c.name;
        // The refusal point is relative to the writes already counted: 1 hits the keep, 2 hits the
        // store that follows it.
        if (c.refused) mp.storage.failWrite = mp.storage.writes + c.refused;
        // The return value reports that the volume changed, even if nothing reached storage;
        // IsStored tells whether the write succeeded.
        EXPECT_TRUE(config.SetVolume(1)) << c.name;
        EXPECT_EQ(config.IsStored(), c.stored) << c.name;
        EXPECT_EQ(mp.StoreLines(), c.lines) << c.name;
        EXPECT_EQ(mp.Kept(kConfig), c.refused == 1 ? "" : damaged) << c.name;
        if (c.refused == 1) EXPECT_EQ(mp.Stored(kConfig), damaged) << c.name;
        // The next write keeps the copy first if it has not been made yet, and only once.
        mp.storage.failWrite = 0;
        EXPECT_TRUE(config.SaveCookie()) << c.name;
        EXPECT_TRUE(config.SaveCookie()) << c.name;
        EXPECT_EQ(mp.Kept(kConfig), damaged) << c.name;
        const std::vector<std::string> all = mp.StoreLines();
        EXPECT_EQ(std::count(all.begin(), all.end(), "keep " + kConfig + " ok"), 1) << c.name;
        CConfigData again;
        // The volume set while storage was refusing writes stayed in memory, so the later saves
        // must have stored it.
        ASSERT_TRUE(again.LoadCookie()) << c.name;
        EXPECT_EQ(again.GetVolume(), 1) << c.name;
    }
}

// Each field is checked on its own and the load still succeeds. Volume 9 becomes 3 while language
// 0 beside it is kept, although the system language is English; language 2 becomes 1 while volume
// 2 is kept.
TEST(CConfigData, StoredValuesOutOfRangeTakeTheirFirstPlayValue) {
    const struct {
        std::vector<int> values;
        int volume, lang;
    } cases[] = {
        // version, volume, language, flag word    volume  language
        {{1, 9, 0, 0, 0, 0, 0},                    3,      0},
        {{1, 2, 2, 0, 0, 0, 0},                    2,      1},
        {{1, 63, 63, 0, 0, 0, 0},                  3,      1},
    };
    for (const auto& c : cases) {
        MemoryPlatform mp;
        mp.platform.system.language = "en";
        mp.Store(kConfig, TestRecord::Encode(c.values, 7));
        CConfigData config;
        ASSERT_TRUE(config.LoadCookie());
        EXPECT_EQ(config.GetVolume(), c.volume);
        EXPECT_EQ(config.GetLanguage(), c.lang);
    }
}

TEST(CConfigData, AStoreThatCannotBeOpenedIsALoadError) {
    MemoryPlatform mp;
    mp.storage.failOpen = true;
    CConfigData config;
    EXPECT_FALSE(config.LoadCookie());
    EXPECT_TRUE(config.IsLoadError());
    EXPECT_FALSE(config.SaveCookie());
}
