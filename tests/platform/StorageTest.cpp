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

#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A fresh folder under the test's temporary directory.
fs::path TempFolder(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("lumora-storage-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    return p;
}

// Installs a platform whose store is `backend` for one test.
class WithStore {
public:
    explicit WithStore(pf::StorageBackend& backend) {
        platform_.storage = &backend;
        pf::Install(&platform_);
    }
    ~WithStore() { pf::Install(nullptr); }
    pf::Platform& platform() { return platform_; }

private:
    pf::Platform platform_;
};

}  // namespace

TEST(StorageRecord, RoundTripsThroughEveryStore) {
    fs::path folder = TempFolder("roundtrip");
    pf::MemoryStorage memory;
    pf::FileStorage files(folder.string());
    for (pf::StorageBackend* backend : {static_cast<pf::StorageBackend*>(&memory), static_cast<pf::StorageBackend*>(&files)}) {
        WithStore store(*backend);
        auto rec = pf::StorageRecord::Open("_config_x_");
        ASSERT_TRUE(rec);
        EXPECT_EQ(rec->Size(), 0u);  // absent
        rec->Set("savedata", "line one\nline\ttwo");
        ASSERT_TRUE(rec->Flush());
        EXPECT_GT(rec->Size(), 0u);
        auto again = pf::StorageRecord::Open("_config_x_");
        ASSERT_TRUE(again);
        EXPECT_GT(again->Size(), 0u);
        EXPECT_EQ(again->Get("savedata"), "line one\nline\ttwo");
        EXPECT_EQ(store.platform().trace.Lines().back(), "0 store _config_x_ ok");
    }
    fs::remove_all(folder);
}

TEST(StorageRecord, InjectedFailuresAreReported) {
    pf::MemoryStorage memory;
    WithStore store(memory);
    memory.failOpen = true;
    EXPECT_FALSE(pf::StorageRecord::Open("rec"));
    memory.failOpen = false;
    memory.failFlush = true;
    auto rec = pf::StorageRecord::Open("rec");
    ASSERT_TRUE(rec);
    rec->Set("savedata", "x");
    EXPECT_FALSE(rec->Flush());
    EXPECT_EQ(rec->Size(), 0u);  // still absent
    EXPECT_EQ(store.platform().trace.Lines().back(), "0 store rec fail");
    EXPECT_FALSE(pf::StorageRecord::Open("../rec"));
}

TEST(FileStorage, AFolderThatCannotBeWrittenGivesFlushFalse) {
    fs::path base = TempFolder("blocked");
    fs::create_directories(base);
    std::ofstream(base / "file") << "a file where the folder should be";
    pf::FileStorage files((base / "file" / "records").string());
    WithStore store(files);
    auto rec = pf::StorageRecord::Open("rec");
    ASSERT_TRUE(rec);  // an absent folder reads as an absent record
    rec->Set("savedata", "x");
    EXPECT_FALSE(rec->Flush());
    fs::remove_all(base);
}

TEST(FileStorage, AFailedWriteLeavesTheOldRecordWhole) {
    fs::path folder = TempFolder("atomic");
    pf::FileStorage files(folder.string());
    ASSERT_TRUE(files.Write("rec", {{"savedata", "old"}}));
    // A file size limit makes the next write run out of room halfway, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool ok = files.Write("rec", {{"savedata", std::string(100000, 'n')}});
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(ok);
    pf::Fields back;
    bool exists = false;
    ASSERT_TRUE(files.Read("rec", back, exists));
    EXPECT_TRUE(exists);
    EXPECT_EQ(back["savedata"], "old");
    // Nothing but the record is left behind.
    int entries = 0;
    for (const auto& e : fs::directory_iterator(folder)) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1);
    fs::remove_all(folder);
}

TEST(FileStorage, AnUnreadableFileReadsAsAbsent) {
    fs::path folder = TempFolder("garbled");
    fs::create_directories(folder);
    std::ofstream(folder / "rec.rec") << "not a record";
    pf::FileStorage files(folder.string());
    pf::Fields back;
    bool exists = true;
    EXPECT_TRUE(files.Read("rec", back, exists));
    EXPECT_FALSE(exists);
    fs::remove_all(folder);
}
