// The records at start-up and in the background: the config record first, then the user
// record from its main key or its backup, the load-error mark and the save on leaving.
#include <gtest/gtest.h>

#include "Code/CoreFixture.h"
#include "Code/base/RecordTestKit.h"
#include "DefLib.h"
#include "PlayerLib.h"
#include "sound/CSoundList.h"

namespace {

// The 0 is the file number, matching SetFileNo(0) in the tests. The backup key adds "_bak" after
// the underscore, which gives two underscores in a row.
const std::string kMain = std::string(GAME::COOKIE_NAME) + "0_";
const std::string kBackup = kMain + "_bak";

class MainRecordsTest : public CoreFixture {
protected:
    // Writes records into the test's store before the game starts.
    template <class Write>
    void Before(Write write) {
        // Start has not run yet, so the store and the platform are installed by hand. Otherwise
        // the records written by the callback would not reach `memory`.
        platform.storage = &memory;
        pf::Install(&platform);
        write();
    }
    // The stored text of a user record with this party size, under the main or the backup key.
    std::string UserText(int party, bool backup) {
        // The party size serves as a marker: once the game has started, it tells which of the
        // copies was loaded.
        std::string text;
        Before([&] {
            CUserData user;
            user.SetFileNo(0);
            user.SetByte(GAME::BYTEPRM_JK_COUNT, party);
            user.SaveCookie(backup);
            text = user.GetString();
        });
        return text;
    }
    // A missing record and an empty text both come back as "".
    std::string Stored(const std::string& key) {
        auto it = memory.records.find(key);
        return it == memory.records.end() ? "" : it->second[CBaseSave::FIELD_NAME];
    }
    void Store(const std::string& key, const std::string& text) { memory.records[key][CBaseSave::FIELD_NAME] = text; }
};

TEST_F(MainRecordsTest, ANewConfigTakesTheSystemLanguage) {
    struct Row {
        const char* system;
        int lang;
    };
    // "fr" stands for a system language the game does not offer, and such a system gets English.
    for (Row row : {Row{"ja", Def::LANG_JP}, Row{"en", Def::LANG_EN}, Row{"fr", Def::LANG_EN}}) {
        platform.system.language = row.system;
        Start(pf::Mode::Web);
        EXPECT_EQ(sys().m_Config.GetLanguage(), row.lang) << row.system;
        EXPECT_EQ(sys().GetVolume(), CConfigData::DEF_VOLUME);
        Stop();
    }
}

TEST_F(MainRecordsTest, AStoredConfigIsLoadedBeforeAnythingPlays) {
    // No save call is made here: by the end of the block the two values are already in the store.
    Before([] {
        CConfigData config;
        config.SetVolume(1);
        config.SetLanguage(Def::LANG_EN);
    });
    // The system asks for Japanese while the record says English, so the expectation below shows
    // that the record wins.
    platform.system.language = "ja";
    Start(pf::Mode::Web);
    EXPECT_EQ(sys().m_Config.GetLanguage(), Def::LANG_EN);
    EXPECT_EQ(sys().GetVolume(), 1);
    // The stored volume step 1 has reached the sound list as 0.1 by the end of the start-up.
    EXPECT_EQ(sys().m_Sound->_GetVol(), 0.1);
    EXPECT_FALSE(DefLib::IsSaveLoadError());
}

TEST_F(MainRecordsTest, TheBackupIsReadOnlyWhenTheMainCopyCannotBeUsed) {
    struct Row {
        const char* what;
        std::string main;  // "" for none
        int party;         // what the game starts with
        bool backup;
    };
    const std::string good = UserText(3, false);
    const std::string backup = UserText(2, true);
    // Unlike "not a save text", this is an encoded record, so it is its version of 0 that rules it
    // out and not a failure to decode.
    const std::string version0 = TestRecord::Encode(std::vector<int>(88, 0), 5);
    const Row rows[] = {
        {"main copy", good, 3, false},
        {"no main copy", "", 2, true},
        {"unreadable main copy", "not a save text", 2, true},
        {"main copy of version 0", version0, 2, true},
    };
    for (const Row& row : rows) {
        memory.records.clear();
        if (!row.main.empty()) Store(kMain, row.main);
        // The backup is present in every row. The first row must still give party size 3, which
        // shows that a usable main copy is preferred.
        Store(kBackup, backup);
        Start(pf::Mode::Web);
        EXPECT_EQ(PlayerLib::GetJKCount(), row.party) << row.what;
        EXPECT_EQ(sys().GetSaveData().IsBackup(), row.backup) << row.what;
        EXPECT_EQ(Stored(kBackup), backup) << row.what;  // never written
        Stop();
    }

    // Neither copy: a first-play record that does not exist yet.
    memory.records.clear();
    Start(pf::Mode::Web);
    // Party size 1 is the first-play value and differs from the 3 and 2 used above, so a leftover
    // copy would be noticed.
    EXPECT_EQ(PlayerLib::GetJKCount(), 1);
    EXPECT_FALSE(sys().GetSaveData().IsExistSaveData());
    // Finding no records is a normal first start and is not marked as an error, unlike a store
    // that cannot be opened.
    EXPECT_FALSE(DefLib::IsSaveLoadError());
}

TEST_F(MainRecordsTest, StorageThatCannotBeOpenedMarksTheLoadError) {
    // Set before the start, because the records are loaded during start-up. The game must still
    // come up, with first-play values and the default volume.
    memory.failOpen = true;
    Start(pf::Mode::Android);
    EXPECT_TRUE(DefLib::IsSaveLoadError());
    EXPECT_EQ(PlayerLib::GetJKCount(), 1);
    EXPECT_EQ(sys().GetVolume(), CConfigData::DEF_VOLUME);
}

TEST_F(MainRecordsTest, ThePhonesSaveWhenTheyGoToTheBackground) {
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::IPhone}) {
        memory.records.clear();
        Start(mode);
        PlayerLib::AddGold(250);
        // Fires the platform's event directly. The web build must leave the store without a user
        // record here, while the phone writes one under the main key.
        platform.events.onDeactivate();
        bool phone = mode != pf::Mode::Web;
        EXPECT_EQ(memory.records.count(kMain), phone ? 1u : 0u);
        if (phone) {
            CUserData stored;
            // The file number has to be set before loading, since it is part of the key.
            stored.SetFileNo(0);
            ASSERT_TRUE(stored.LoadCookie());
            // 350 is the 100 gold a new record starts with plus the 250 added above.
            EXPECT_EQ(stored.GetClick(GAME::SAVECLK_GOLD).GetInt(), 350);
        }
        Stop();
    }
}

}  // namespace
