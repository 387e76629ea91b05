/*
 * Checks how the user record turns its progress into one stored text and back, and what survives
 * when that text is damaged or storage refuses a write. A test sets values on a CUserData, saves
 * it under the main key, alters the text or the storage behind it, then loads a second record and
 * compares. The records reach the MemoryPlatform without being handed it, so it has to exist
 * before a save or a load. It also carries the failure switches and the log of writes that the
 * tests read. StoreProgress and Patch build the stored texts, and LoadAll reads them back in the
 * start-up order.
 */
#include "game/CUserData.h"

#include <gtest/gtest.h>

#include <functional>

#include "Code/base/RecordTestKit.h"
#include "Def.h"
#include "EventFlag.h"

namespace {

const std::string kMain = "_pivanu_mivvelad2_0_";
const std::string kBackup = "_pivanu_mivvelad2_0__bak";

// Positions in the stored list.
constexpr int kVersionAt = 0;
// The offsets add up from the layout that the first-play test spells out: 5 leading values and 20
// counter values put the bytes at 25, 20 bytes put gold at 45, and two big numbers of 12 values
// each put the flag header at 69. A field added or widened in the record moves the offsets after
// it.
constexpr int kByteAt = 25;
constexpr int kGoldAt = 45;
constexpr int kHeaderAt = 69;

// The start-up order: the main key, and the backup only when that gives nothing usable.
bool LoadAll(CUserData& user) { return user.LoadCookie() || user.LoadCookie(true); }

// The file number is set before a record is saved or loaded; the tests that only look at values in
// memory construct CUserData directly.
CUserData NewUser() {
    CUserData user;
    user.SetFileNo(0);
    return user;
}

// A stored record with progress of its own under a key.
void StoreProgress(MemoryPlatform& mp, const std::string& key, int partySize) {
    CUserData user = NewUser();
    // Party size differs between calls so that a test can tell which stored record was read. The
    // top stage, gold and tutorial flag are the same each time and differ from their first-play
    // values of 0, 100 and unset.
    user.SetByte(GAME::BYTEPRM_JK_COUNT, partySize);
    user.SetByte(GAME::BYTEPRM_MAX_STAGE_N, 7);
    user.GetClick(GAME::SAVECLK_GOLD).SetInt(123456);
    user.SetFlag(EventFlag::FLAG_TUTORIAL);
    ASSERT_TRUE(user.SaveCookie());
    // A save writes to the main key, so a backup is made by moving the text across and erasing the
    // main key. Any main record already there is lost, so a test that wants both must store the
    // backup first.
    if (key != kMain) {
        mp.Store(key, mp.Stored(kMain));
        mp.storage.records.erase(kMain);
    }
}

// The stored text under key with list value `at` replaced.
void Patch(MemoryPlatform& mp, const std::string& key, int at, int value) {
    // Decoding and encoding again gives a well-formed text around the changed value. The loader
    // therefore gets as far as judging the value itself, unlike the cases that edit the characters
    // of the text directly.
    TestRecord r;
    ASSERT_TRUE(r.StringToData(mp.Stored(key)));
    std::vector<int> values = r.GetArray();
    values.at(at) = value;
    mp.Store(key, TestRecord::Encode(values, 20));
}

void ExpectFirstPlay(CUserData& user) {
    EXPECT_EQ(user.GetByte(GAME::BYTEPRM_JK_COUNT), 1);
    EXPECT_EQ(user.GetByte(GAME::BYTEPRM_MAX_STAGE_N), 0);
    EXPECT_EQ(user.GetClick(GAME::SAVECLK_GOLD).GetInt(), 100);
    EXPECT_FALSE(user.GetFlag(EventFlag::FLAG_TUTORIAL));
    // This flag is set even in a new record, so a first play is not the same as having no flags at
    // all.
    EXPECT_TRUE(user.GetFlag(EventFlag::FLAG_MONS_START));
    EXPECT_FALSE(user.IsExistSaveData());
}

}  // namespace

TEST(CUserData, FirstPlayRecordWritesTheKnownValues) {
    MemoryPlatform mp;
    CUserData user = NewUser();
    ASSERT_TRUE(user.SaveCookie());
    // The leading 1 is the version; a 0 in its place makes the loader turn to the backup.
    std::vector<int> expected = {1, 0, 0, 0, 0};
    expected.insert(expected.end(), 20, 0);          // counters
    expected.insert(expected.end(), {0, 0, 0, 0, 1});
    expected.insert(expected.end(), 15, 1);          // upgrade levels
    // A value holds six bits with the low group first: 36 + 1 * 64 = 100.
    expected.insert(expected.end(), {36, 1});        // gold 100
    expected.insert(expected.end(), 10 + 12, 0);     // the rest of gold, lifetime gold
    // 18 + 19 * 64 = 1234, the mark that a load checks before it takes the flags.
    expected.insert(expected.end(), {18, 19});       // header 1234
    // Flags are packed six to a value. Six zeros cover flags 0 to 35, and 16 is bit 4 of the
    // seventh value, so 36 + 4 = 40. With the ten zeros after it, the flags take 17 values.
    expected.insert(expected.end(), {0, 0, 0, 0, 0, 0, 16});  // flag 40
    expected.insert(expected.end(), 10, 0);

    TestRecord stored;
    ASSERT_TRUE(stored.StringToData(mp.Stored(kMain)));
    EXPECT_EQ(stored.GetArray(), expected);
    EXPECT_EQ(mp.Stored(kMain).size(), 97u);
    // A single store line also shows that no copy was kept aside, since there was no unreadable
    // text to preserve.
    EXPECT_EQ(mp.StoreLines(), std::vector<std::string>{"store " + kMain + " ok"});
    EXPECT_EQ(mp.storage.records.count(kBackup), 0u);  // the backup is only ever read
    // The save succeeded, yet the error address still holds a name, so a filled address does not
    // by itself mean failure.
    EXPECT_EQ(user.GetErrorAddress(), "CPObj_Flag");
}

TEST(CUserData, InMemoryFlagsFollowTheBuild) {
    Def::EXECMODE = Def::EXECMODE_WEB;
    CUserData web;
    Def::EXECMODE = Def::EXECMODE_ANDROID;
    CUserData android;
    // Both records are queried after the mode has changed again. Their differing answers show that
    // the web flag is settled when a record is constructed, not when it is read.
    Def::EXECMODE = -1;
    EXPECT_TRUE(web.GetFlag(GAME::FLAG_WEBMODE));
    EXPECT_FALSE(android.GetFlag(GAME::FLAG_WEBMODE));
    EXPECT_TRUE(android.GetFlag(GAME::FLAG_TRUE));
    EXPECT_FALSE(android.GetFlag(GAME::FLAG_FALSE));
    EXPECT_FALSE(android.GetFlag(GAME::FLAG_DEBUG));
}

TEST(CUserData, ProgressRoundTrips) {
    MemoryPlatform mp;
    CUserData writer = NewUser();
    writer.SetByte(GAME::BYTEPRM_DIFFICULT, GAME::DF_HARD);
    writer.SetByte(GAME::BYTEPRM_UPG_GOLD, 9);
    // 5,000,000 does not fit in three six-bit groups, which end at 262,143, so the counter has to
    // survive being split over at least four values.
    writer.AddPrmLimit(GAME::SAVEPRM_ACHI_SKILL, 5000000, Def::SAVESIZE_DWORD);
    // Eighteen digits make six limbs of three, which fills all twelve values set aside for a big
    // number.
    writer.GetClick(GAME::SAVECLK_TOTAL).SetString("987654321987654321");
    writer.SetFlag(EventFlag::FLAG_CLEAR_HARD);
    writer.SetFlag(EventFlag::FLAG_MONS_END);
    ASSERT_TRUE(writer.SaveCookie());

    CUserData reader = NewUser();
    ASSERT_TRUE(LoadAll(reader));
    EXPECT_TRUE(reader.IsExistSaveData());
    EXPECT_FALSE(reader.IsBackup());
    EXPECT_EQ(reader.GetByte(GAME::BYTEPRM_DIFFICULT), GAME::DF_HARD);
    EXPECT_EQ(reader.GetByte(GAME::BYTEPRM_UPG_GOLD), 9);
    EXPECT_EQ(reader.GetPrm(GAME::SAVEPRM_ACHI_SKILL), 5000000);
    EXPECT_EQ(reader.GetClick(GAME::SAVECLK_TOTAL).GetString(), u"987,654,321,987,654,321");
    // Two flags set above, plus the one that a new record starts with.
    EXPECT_EQ(reader.GetFlagCount(0, 99), 3);
}

TEST(CUserData, NothingStoredGivesFirstPlay) {
    MemoryPlatform mp;
    CUserData user = NewUser();
    EXPECT_FALSE(LoadAll(user));
    ExpectFirstPlay(user);
    // An empty store is an ordinary first start; a store that cannot be opened gives the same
    // values but does report a load error.
    EXPECT_FALSE(user.IsLoadError());
}

TEST(CUserData, VersionZeroFallsBackToTheBackup) {
    MemoryPlatform mp;
    StoreProgress(mp, kBackup, 3);
    StoreProgress(mp, kMain, 4);
    // Both records are readable, so the version alone decides; party size 3 instead of 4 proves
    // that the backup was taken.
    Patch(mp, kMain, kVersionAt, 0);
    CUserData user = NewUser();
    ASSERT_TRUE(LoadAll(user));
    EXPECT_TRUE(user.IsBackup());
    EXPECT_EQ(user.GetByte(GAME::BYTEPRM_JK_COUNT), 3);
}

// What loading a stored text gives, and what the next write leaves under the backup key and
// beside the main key. An unreadable main text is kept whole beside it, never over the backup.
TEST(CUserData, LoadingStoredTextsKeepsWhatCanBeKept) {
    enum class Backup { Absent, Unchanged, MainTextKept };
    struct Case {
        const char* name;
        std::function<void(MemoryPlatform&)> store;
        bool loaded, backupRead;
        int gold, party;
        bool tutorial;  // a flag the stored records set
        bool saveError;
        Backup backupAfterWrite;
    };
    const Case cases[] = {
        // name                  store                                                          loaded backupRead gold    party tutorial saveError backup after write
        {"good",                 [](MemoryPlatform& mp) { StoreProgress(mp, kMain, 4); },          true,  false,     123456, 4,    true,    false,    Backup::Absent},
        {"wrong flag header",    [](MemoryPlatform& mp) { StoreProgress(mp, kMain, 4);
                                                          // The header becomes 20 + 19 * 64 = 1236 instead of
                                                          // 1234. The flags are dropped and "Save Error" is
                                                          // logged, but the values ahead of the header are
                                                          // kept and the load still succeeds.
                                                          Patch(mp, kMain, kHeaderAt, 20); },     true,  false,     123456, 4,    false,   true,     Backup::Absent},
        {"version 0, good backup", [](MemoryPlatform& mp) { StoreProgress(mp, kBackup, 3);
                                                          // The order matters: storing the backup second would
                                                          // erase this main record.
                                                          StoreProgress(mp, kMain, 4);
                                                          Patch(mp, kMain, kVersionAt, 0); },     true,  true,      123456, 3,    true,    false,    Backup::Unchanged},
        {"bad sum",              [](MemoryPlatform& mp) { StoreProgress(mp, kMain, 4);
                                                          std::string t = mp.Stored(kMain);
                                                          // Picking between two letters guarantees a change
                                                          // whatever character stood there.
                                                          t[1] = t[1] == 'A' ? 'B' : 'A';
                                                          mp.Store(kMain, t); },                   false, true,      100,    1,    false,   false,    Backup::MainTextKept},
        {"one symbol short",     [](MemoryPlatform& mp) { StoreProgress(mp, kMain, 4);
                                                          std::string t = mp.Stored(kMain);
                                                          mp.Store(kMain, t.substr(0, t.size() - 1)); }, false, true,  100,  1,    false,   false,    Backup::MainTextKept},
        {"foreign symbol",       [](MemoryPlatform& mp) { StoreProgress(mp, kMain, 4);
                                                          std::string t = mp.Stored(kMain);
                                                          t[40] = '*';
                                                          mp.Store(kMain, t); },                   false, true,      100,    1,    false,   false,    Backup::MainTextKept},
    };
    for (const Case& c : cases) {
        MemoryPlatform mp;
        c.store(mp);
        const std::string mainBefore = mp.Stored(kMain), backupBefore = mp.Stored(kBackup);
        // Drops anything logged while the case was being set up, so that the first line checked
        // below comes from the load.
        mp.debugLines.clear();
        CUserData user = NewUser();
        EXPECT_EQ(LoadAll(user), c.loaded) << c.name;
        // IsBackup tells which key was tried last, not whether it gave anything: the three
        // unreadable cases have no backup, yet they expect true here beside a failed load.
        EXPECT_EQ(user.IsBackup(), c.backupRead) << c.name;
        EXPECT_EQ(user.IsExistSaveData(), c.loaded) << c.name;
        EXPECT_EQ(user.GetClick(GAME::SAVECLK_GOLD).GetInt(), c.gold) << c.name;
        EXPECT_EQ(user.GetByte(GAME::BYTEPRM_JK_COUNT), c.party) << c.name;
        EXPECT_EQ(user.GetByte(GAME::BYTEPRM_MAX_STAGE_N), c.loaded ? 7 : 0) << c.name;
        EXPECT_EQ(user.GetFlag(EventFlag::FLAG_TUTORIAL), c.tutorial) << c.name;
        EXPECT_TRUE(user.GetFlag(EventFlag::FLAG_MONS_START)) << c.name;
        // The emptiness test comes first because a clean load logs nothing, and index 0 would then
        // be out of bounds.
        EXPECT_EQ(!mp.debugLines.empty() && mp.debugLines[0] == "Save Error", c.saveError) << c.name;

        mp.debugLines.clear();
        ASSERT_TRUE(user.SaveCookie()) << c.name;
        switch (c.backupAfterWrite) {
            case Backup::Absent: EXPECT_EQ(mp.storage.records.count(kBackup), 0u) << c.name; break;
            case Backup::Unchanged: EXPECT_EQ(mp.Stored(kBackup), backupBefore) << c.name; break;
            case Backup::MainTextKept:
                EXPECT_EQ(mp.Stored(kBackup), backupBefore) << c.name;
                EXPECT_EQ(mp.Kept(kMain), mainBefore) << c.name;
                EXPECT_EQ(mp.debugLines,
                          std::vector<std::string>{"Save Error: the unreadable save data of " + kMain +
                                                   " is kept beside it"})
                    << c.name;
                break;
        }
        // This includes version 0: that text could be decoded, so it is overwritten without a copy
        // being kept.
        if (c.backupAfterWrite != Backup::MainTextKept) EXPECT_TRUE(mp.storage.kept.empty()) << c.name;
        // The main key now holds what the record held in memory.
        CUserData again = NewUser();
        // Reads the main key without the fallback; LoadAll could hide a failed main write behind a
        // good backup.
        ASSERT_TRUE(again.LoadCookie()) << c.name;
        EXPECT_EQ(again.GetClick(GAME::SAVECLK_GOLD).GetInt(), c.gold) << c.name;
        EXPECT_EQ(again.GetByte(GAME::BYTEPRM_JK_COUNT), c.party) << c.name;
        EXPECT_EQ(again.GetFlag(EventFlag::FLAG_TUTORIAL), c.tutorial) << c.name;
        // The copy is made once: a second write leaves the backup key and the kept copy alone.
        const std::string backupAfter = mp.Stored(kBackup), keptAfter = mp.Kept(kMain);
        ASSERT_TRUE(user.SaveCookie()) << c.name;
        EXPECT_EQ(mp.Stored(kBackup), backupAfter) << c.name;
        EXPECT_EQ(mp.Kept(kMain), keptAfter) << c.name;
    }
}

TEST(CUserData, AnUnreadableRecordIsNotOverwrittenWhileItsCopyIsRefused) {
    MemoryPlatform mp;
    StoreProgress(mp, kMain, 4);
    const std::string damaged = mp.Stored(kMain).substr(0, 50);
    mp.Store(kMain, damaged);
    CUserData user = NewUser();
    EXPECT_FALSE(LoadAll(user));
    // Marks where the setup's own write ends, so that newLines returns the lines logged since
    // then.
    const size_t written = mp.StoreLines().size();
    auto newLines = [&] {
        std::vector<std::string> all = mp.StoreLines();
        return std::vector<std::string>(all.begin() + written, all.end());
    };
    mp.storage.failFlush = true;
    EXPECT_FALSE(user.SaveCookie());
    // The save stops at the refused copy. There is no store line, because writing the main key now
    // would destroy the sole instance of the damaged text.
    EXPECT_EQ(newLines(), std::vector<std::string>{"keep " + kMain + " fail"});
    EXPECT_EQ(mp.Stored(kMain), damaged);
    EXPECT_TRUE(user.IsExistSaveData());
    // Once storage takes writes again, the copy comes first.
    mp.storage.failFlush = false;
    EXPECT_TRUE(user.SaveCookie());
    // The mark has not moved, so the earlier refusal is listed again ahead of the two new lines.
    EXPECT_EQ(newLines(), (std::vector<std::string>{"keep " + kMain + " fail", "keep " + kMain + " ok",
                                                         "store " + kMain + " ok"}));
    EXPECT_EQ(mp.Kept(kMain), damaged);
    EXPECT_EQ(mp.storage.records.count(kBackup), 0u);
}

// A damaged main record beside a good backup, and storage refusing one write of the first save,
// at each of its steps in turn: whichever it is, the next start goes on with the backup's progress
// or with the progress saved, never with a first play.
TEST(CUserData, ARefusedWriteAtAnyStepOfTheFirstSaveLeavesAReadableCopy) {
    for (long refused = 1; refused <= 3; ++refused) {
        SCOPED_TRACE(refused);
        MemoryPlatform mp;
        StoreProgress(mp, kBackup, 4);
        const std::string backup = mp.Stored(kBackup);
        mp.Store(kMain, "!!bad");
        CUserData user = NewUser();
        ASSERT_TRUE(LoadAll(user));
        ASSERT_TRUE(user.IsBackup());
        user.GetClick(GAME::SAVECLK_GOLD).SetInt(777777);  // progress made since the start
        // Arms the failure for one write counted from here: 1 hits the copy of the damaged text, 2
        // the main write, and 3 lies beyond what this save asks for.
        mp.storage.failWrite = mp.storage.writes + refused;
        const bool saved = user.SaveCookie();
        EXPECT_EQ(saved, refused > 2);  // the keep, then the main write; the third is never asked for
        EXPECT_EQ(mp.Stored(kBackup), backup);

        CUserData next = NewUser();
        ASSERT_TRUE(LoadAll(next));
        // When either step is refused, the main key still holds "!!bad", so the next start falls
        // back to the backup's 123456.
        EXPECT_EQ(next.GetClick(GAME::SAVECLK_GOLD).GetInt(), saved ? 777777 : 123456);
        EXPECT_EQ(next.GetByte(GAME::BYTEPRM_JK_COUNT), 4);
        EXPECT_TRUE(next.GetFlag(EventFlag::FLAG_TUTORIAL));

        // A later save that goes through stores the progress; the damaged text stays kept.
        mp.storage.failWrite = 0;
        // The switch had to be cleared first: in the third round the refusal is still pending and
        // would strike this save.
        EXPECT_TRUE(user.SaveCookie());
        CUserData after = NewUser();
        ASSERT_TRUE(after.LoadCookie());
        EXPECT_EQ(after.GetClick(GAME::SAVECLK_GOLD).GetInt(), 777777);
        EXPECT_EQ(mp.Kept(kMain), "!!bad");
    }
}

TEST(CUserData, StoredValuesOutOfRangeTakeTheirFirstPlayValue) {
    const struct {
        const char* name;
        int at, value;
    } cases[] = {
        {"normal top stage 12",    kByteAt + GAME::BYTEPRM_MAX_STAGE_N, 12},
        {"hard top stage 40",      kByteAt + GAME::BYTEPRM_MAX_STAGE_H, 40},
        {"difficulty 2",           kByteAt + GAME::BYTEPRM_DIFFICULT,   2},
        {"stage 13",               kByteAt + GAME::BYTEPRM_STAGE,       13},
        {"party of 0",             kByteAt + GAME::BYTEPRM_JK_COUNT,    0},
        {"party of 5",             kByteAt + GAME::BYTEPRM_JK_COUNT,    5},
        {"shot level 0",           kByteAt + GAME::BYTEPRM_PL1_SHOT_LV, 0},
        {"potion level 10",        kByteAt + GAME::BYTEPRM_PL4_POTION_LV, 10},
        {"vehicle gold level 63",  kByteAt + GAME::BYTEPRM_UPG_GOLD,    63},
    };
    for (const auto& c : cases) {
        MemoryPlatform mp;
        StoreProgress(mp, kMain, 4);
        Patch(mp, kMain, c.at, c.value);
        CUserData user = NewUser();
        ASSERT_TRUE(LoadAll(user)) << c.name;
        int index = c.at - kByteAt;
        // The expected value comes from the record's own table of initial values, so the cases
        // need not repeat it. Party size shows the limits at work: 4 loads unchanged, while 0 and
        // 5 both become 1.
        EXPECT_EQ(user.GetByte(index), CUserData::INIT_BYTE_PRM[index]) << c.name;
        // The rest of the record is kept.
        EXPECT_EQ(user.GetClick(GAME::SAVECLK_GOLD).GetInt(), 123456) << c.name;
        // StoreProgress wrote 4 here and 7 for the top stage; each is checked except in the cases
        // where that very field was the one patched.
        if (index != GAME::BYTEPRM_JK_COUNT) {
            EXPECT_EQ(user.GetByte(GAME::BYTEPRM_JK_COUNT), 4) << c.name;
        }
        if (index != GAME::BYTEPRM_MAX_STAGE_N) {
            EXPECT_EQ(user.GetByte(GAME::BYTEPRM_MAX_STAGE_N), 7) << c.name;
        }
    }
}

TEST(CUserData, AGoldLimbAbove999TakesTheFirstPlayGold) {
    MemoryPlatform mp;
    StoreProgress(mp, kMain, 4);
    // Gold 123456 has 456 in limb 0, stored as 8 + 7 * 64. Raising the high group to 63 gives 4032
    // + 8 = 4040, more than three digits can hold, and the whole number is replaced rather than
    // the one limb.
    Patch(mp, kMain, kGoldAt + 1, 63);  // limb 0 becomes 4,032 + its low group
    CUserData user = NewUser();
    ASSERT_TRUE(LoadAll(user));
    EXPECT_EQ(user.GetClick(GAME::SAVECLK_GOLD).GetInt(), 100);
    EXPECT_EQ(user.GetByte(GAME::BYTEPRM_JK_COUNT), 4);
}

// A refused write loses nothing: the stored copy stays, and the progress in memory still
// counts as a save, so that "is there a save?" does not throw it away.
TEST(CUserData, ARefusedWriteFailsAndKeepsTheProgress) {
    MemoryPlatform mp;
    StoreProgress(mp, kMain, 3);
    const std::string before = mp.Stored(kMain);
    for (bool failOpen : {false, true}) {
        // Exactly one failure is active in each round, first the flush and then the open. The
        // record has loaded nothing, so its save goes straight to the main write.
        mp.storage.failFlush = !failOpen;
        mp.storage.failOpen = failOpen;
        CUserData user = NewUser();
        user.SetByte(GAME::BYTEPRM_JK_COUNT, 2);
        EXPECT_FALSE(user.SaveCookie()) << failOpen;
        EXPECT_TRUE(user.IsExistSaveData()) << failOpen;
        EXPECT_EQ(user.GetByte(GAME::BYTEPRM_JK_COUNT), 2) << failOpen;
        EXPECT_EQ(mp.StoreLines().back(), "store " + kMain + " fail");
    }
    // The switches are cleared before reading, as a store that cannot be opened would fail the
    // load as well.
    mp.storage.failFlush = mp.storage.failOpen = false;
    EXPECT_EQ(mp.Stored(kMain), before);
    CUserData user = NewUser();
    ASSERT_TRUE(LoadAll(user));
    EXPECT_EQ(user.GetByte(GAME::BYTEPRM_JK_COUNT), 3);
}

TEST(CUserData, AStoreThatCannotBeOpenedAtStartUpIsALoadError) {
    MemoryPlatform mp;
    StoreProgress(mp, kMain, 3);
    // Set after the record is stored, so there is progress that simply cannot be reached. The load
    // error is what tells this from an empty store.
    mp.storage.failOpen = true;
    CUserData user = NewUser();
    EXPECT_FALSE(LoadAll(user));
    EXPECT_TRUE(user.IsLoadError());
    ExpectFirstPlay(user);
}

TEST(CUserData, SettersKeepValuesInTheirFields) {
    CUserData user;
    user.SetByte(GAME::BYTEPRM_STAGE, 70);
    // 63 is the most one stored value can hold, so 70 is cut down to it.
    EXPECT_EQ(user.GetByte(GAME::BYTEPRM_STAGE), 63);
    user.SetByte(GAME::BYTEPRM_COUNT, 5);
    // An index just past the last byte is ignored when written and gives 0 when read.
    EXPECT_EQ(user.GetByte(GAME::BYTEPRM_COUNT), 0);
    user.AddPrmLimit(GAME::SAVEPRM_ACHI_ITEM, 10, 7);
    // 0 + 10 stops at the limit of 7 passed in the call.
    EXPECT_EQ(user.GetPrm(GAME::SAVEPRM_ACHI_ITEM), 7);
    user.SetPrm(GAME::SAVEPRM_ACHI_ITEM, Def::SAVESIZE_DWORD + 1);
    EXPECT_EQ(user.GetPrm(GAME::SAVEPRM_ACHI_ITEM), Def::SAVESIZE_DWORD);
    // The counter is still 0, so taking 1 away is refused.
    EXPECT_FALSE(user.SubPrm(GAME::SAVEPRM_ACHI_PLAY, 1));
    // The big numbers are the record's own.
    user.AddClick(GAME::SAVECLK_GOLD, CClickNumber(50));
    // First-play gold 100 + 50 = 150, one short of 151. A refused subtraction leaves the amount
    // untouched instead of taking what is there.
    EXPECT_FALSE(user.SubClick(GAME::SAVECLK_GOLD, CClickNumber(151)));
    EXPECT_EQ(user.GetClick(GAME::SAVECLK_GOLD).GetInt(), 150);
}
