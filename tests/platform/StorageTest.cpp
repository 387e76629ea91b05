#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/Storage.h"
#include "support/FolderFiles.h"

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
    EXPECT_TRUE(pf::DecodeFields("lumora-record 1\n", back));  // a record without fields
    EXPECT_TRUE(back.empty());
}

// A flaw elsewhere in a record costs at most the field it is in: the save text is still read.
TEST(FieldsCodec, AFlawElsewhereLeavesTheOtherFieldsReadable) {
    const std::string save = "savedata\tQxyz-_09\n";
    struct Case {
        const char* name;
        std::string text;
        pf::Fields fields;  // what is read; empty with `record` false: not a record at all
        bool record;
    };
    const Case cases[] = {
        // name                          text                                                                    fields                                 record
        {"CRLF line ends",               "lumora-record 1\r\nsavedata\tQxyz-_09\r\nk\tv\r\n",                    {{"savedata", "Qxyz-_09"}, {"k", "v"}}, true},
        {"a byte-order mark",            "\xEF\xBB\xBFlumora-record 1\n" + save,                                    {{"savedata", "Qxyz-_09"}},             true},
        {"a BOM and CRLF",               "\xEF\xBB\xBFlumora-record 1\r\nsavedata\tQxyz-_09\r\n",                  {{"savedata", "Qxyz-_09"}},             true},
        {"an extra line without a tab",  "lumora-record 1\nsomething else\n" + save,                              {{"savedata", "Qxyz-_09"}},             true},
        {"an unknown field",             "lumora-record 1\n" + save + "later\tfield\n",                           {{"later", "field"}, {"savedata", "Qxyz-_09"}}, true},
        {"a bad escape in another field","lumora-record 1\nnote\tbad \\q escape\n" + save,                        {{"savedata", "Qxyz-_09"}},             true},
        {"a cut escape in another field","lumora-record 1\n" + save + "note\tends in \\",                          {{"savedata", "Qxyz-_09"}},             true},
        {"no header",                    save,                                                                    {{"savedata", "Qxyz-_09"}},             true},
        {"no line end at the end",       "lumora-record 1\nsavedata\tQxyz-_09",                                   {{"savedata", "Qxyz-_09"}},             true},
        {"a bad escape in the save text","lumora-record 1\nsavedata\tQx\\qz\n",                                   {},                                     true},
        {"nothing but text",             "a letter to a friend\nwith two lines\n",                                 {},                                     false},
        {"another header, no field",     "lumora-record 2\n",                                                      {},                                     false},
        {"empty",                        "",                                                                      {},                                     false},
    };
    for (const Case& c : cases) {
        pf::Fields back{{"stale", "x"}};
        EXPECT_EQ(pf::DecodeFields(c.text, back), c.record) << c.name;
        EXPECT_EQ(back, c.fields) << c.name;
    }
}

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>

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

// A folder not made yet is a store without records; a path that is a file, or runs through
// one, can never become a folder: that store cannot be opened at all.
TEST(FileStorage, AFolderThatCannotBecomeOneCannotBeOpened) {
    fs::path base = TempFolder("blocked");
    fs::create_directories(base);
    std::ofstream(base / "file") << "a file where the folder should be";
    for (const fs::path& folder : {base / "file", base / "file" / "records"}) {
        pf::FileStorage files(folder.string());
        WithStore store(files);
        EXPECT_FALSE(pf::StorageRecord::Open("rec")) << folder;
        EXPECT_FALSE(files.Write("rec", {{"savedata", "x"}})) << folder;
    }
    pf::FileStorage later((base / "not-yet" / "records").string());
    WithStore store(later);
    auto rec = pf::StorageRecord::Open("rec");
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->Size(), 0u);
    rec->Set("savedata", "x");
    EXPECT_TRUE(rec->Flush());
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

#include <chrono>
#include <functional>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>

namespace {

// Runs `read` in a child process; false when it has not finished within the limit (the child is killed).
bool FinishesWithin(std::chrono::milliseconds limit, const std::function<void()>& read) {
    pid_t pid = ::fork();
    if (pid == 0) {
        read();
        ::_exit(0);
    }
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// Record files are outside input: what is not a small regular file reads as absent, at once,
// with a line on the debug console, and a later write replaces it.
TEST(FileStorage, HostileRecordFilesReadAsAbsentAtOnce) {
    fs::path folder = TempFolder("hostile");
    fs::create_directories(folder);
    const fs::path rec = folder / "rec.rec";
    // A record file of exactly the limit, and one a byte larger.
    auto ofSize = [](long bytes) { return pf::EncodeFields({{"savedata", std::string(bytes - 26, 'A')}}); };
    const std::string fits = ofSize(pf::FileStorage::kMaxRecordBytes);
    ASSERT_EQ(fits.size(), size_t(pf::FileStorage::kMaxRecordBytes));
    const std::string tooLarge = ofSize(pf::FileStorage::kMaxRecordBytes + 1);
    struct Case {
        const char* name;
        std::function<void()> make;
        bool exists;
        const char* why;  // the end of the debug line; null: none
    };
    const Case cases[] = {
        // name                 make                                                           exists why
        {"a FIFO",              [&] { ASSERT_EQ(::mkfifo(rec.c_str(), 0600), 0); },            false, "not a regular file"},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", rec); },                  false, "not a regular file"},
        {"a folder",            [&] { fs::create_directories(rec / "inner"); },                false, "not a regular file"},
        {"a 4 MB file",         [&] { std::ofstream(rec) << pf::EncodeFields({{"savedata", std::string(4 << 20, 'A')}}); },
                                                                                               false, "larger than 1048576 bytes"},
        {"a link in a loop",    [&] { fs::create_symlink(rec, rec); },                          false, "a link that leads nowhere"},
        {"1 MB + 1 byte",       [&] { std::ofstream(rec) << tooLarge; },                        false, "larger than 1048576 bytes"},
        {"1 MB that parse",     [&] { std::ofstream(rec) << fits; },                            true,  nullptr},
        {"text that is not a record", [&] { std::ofstream(rec) << "no field\nin here\n"; },     false, "not a record"},
        {"one line, no line end", [&] { std::ofstream(rec) << "not a record"; },                 false, "not a record"},
    };
    for (const Case& c : cases) {
        fs::remove_all(rec);
        c.make();
        pf::FileStorage files(folder.string());
        EXPECT_TRUE(FinishesWithin(std::chrono::milliseconds(2000), [&] {
            pf::Fields out;
            bool exists = false;
            files.Read("rec", out, exists);
        })) << c.name;
        WithStore store(files);
        std::vector<std::string> lines;
        store.platform().system.debugSink = [&](const std::string& l) { lines.push_back(l); };
        pf::Fields out;
        bool exists = !c.exists;
        EXPECT_TRUE(files.Read("rec", out, exists)) << c.name;
        EXPECT_EQ(exists, c.exists) << c.name;
        if (c.why) {
            ASSERT_EQ(lines.size(), 1u) << c.name;
            EXPECT_NE(lines[0].find(std::string(": ") + c.why), std::string::npos) << lines[0];
        } else {
            EXPECT_TRUE(lines.empty()) << c.name;
        }
        // The next write puts a record in its place (a folder cannot be replaced by a file).
        fs::remove(folder / pf::FileStorage::KeptFile("rec"));
        fs::remove(folder / pf::FileStorage::KeptFile("rec", 1));
        if (std::string(c.name) != "a folder") {
            EXPECT_TRUE(files.Write("rec", {{"savedata", "new"}})) << c.name;
            ASSERT_TRUE(files.Read("rec", out, exists)) << c.name;
            EXPECT_EQ(out["savedata"], "new") << c.name;
        }
    }
    fs::remove_all(folder);
}

// Whatever their ids: a process id is reused, and PID 1 always runs.
TEST(FileStorage, OpeningTheFolderRemovesWhatInterruptedWritesLeft) {
    fs::path folder = TempFolder("leftovers");
    fs::create_directories(folder);
    const std::string dead = "2147483646";
    struct Case {
        std::string file;
        bool kept;
    };
    const Case cases[] = {
        {"rec.rec",                       true},
        {"rec.rec.tmp" + dead,            false},
        {"_pivanu_mivvelad2_0_.rec.tmp" + dead, false},
        {"rec.rec.tmp1",                  false},
        {"rec.rec.tmp" + std::to_string(::getppid()), false},
        {"rec.rec.tmp" + std::to_string(::getpid()), false},
        {"rec.rec.tmp",                   true},   // not one of ours
        {"rec.rec.tmp12x",                true},
        {"rec.rec.unreadable",            true},
        {"notes.txt",                     true},
    };
    for (const Case& c : cases) std::ofstream(folder / c.file) << "x";
    fs::create_symlink("/dev/null", folder / ("link.rec.tmp" + dead));
    pf::FileStorage files(folder.string());
    for (const Case& c : cases) EXPECT_EQ(fs::exists(folder / c.file), c.kept) << c.file;
    EXPECT_FALSE(fs::is_symlink(folder / ("link.rec.tmp" + dead)));
    EXPECT_TRUE(fs::exists("/dev/null"));
    fs::remove_all(folder);
}


// One game writes a folder at a time. While one store holds it (from a folder already there or
// one that its opening made), a second one is told the folder is in use and touches nothing in
// it: no write, no keep, not the running game's temporary file. Once no game runs on the folder,
// the next store has it and removes that file as a leftover.
TEST(FileStorage, AFolderInUseIsLeftToTheGameThatHoldsIt) {
    const fs::path base = TempFolder("in-use");
    for (const fs::path& folder : {base / "there", base / "not-yet" / "records"}) {
        if (folder.filename() == "there") fs::create_directories(folder);
        const fs::path temp = folder / "rec.rec.tmp1";
        {
            pf::FileStorage running(folder.string());
            EXPECT_FALSE(running.InUse()) << folder;
            ASSERT_TRUE(running.Write("rec", {{"savedata", "first"}})) << folder;
            std::ofstream(folder / "damaged.rec") << "not a record";
            std::ofstream(temp) << "being written";
            const auto before = FolderFiles(folder);

            pf::FileStorage second(folder.string());
            EXPECT_TRUE(second.InUse()) << folder;
            pf::Fields fields;
            bool exists = false;
            ASSERT_TRUE(second.Read("damaged", fields, exists));
            EXPECT_FALSE(second.Write("rec", {{"savedata", "second"}})) << folder;
            EXPECT_FALSE(second.Write("damaged", {{"savedata", "second"}})) << folder;
            EXPECT_FALSE(second.Write("new", {{"savedata", "second"}})) << folder;
            EXPECT_FALSE(second.Keep("rec")) << folder;
            EXPECT_EQ(FolderFiles(folder), before) << folder;

            EXPECT_TRUE(running.Write("rec", {{"savedata", "first again"}})) << folder;
            EXPECT_TRUE(fs::exists(temp)) << folder;
        }
        pf::FileStorage next(folder.string());
        EXPECT_FALSE(next.InUse()) << folder;
        EXPECT_FALSE(fs::exists(temp)) << folder;
        pf::Fields back;
        bool exists = false;
        ASSERT_TRUE(next.Read("rec", back, exists));
        EXPECT_EQ(back["savedata"], "first again") << folder;
    }
    fs::remove_all(base);
}

namespace {

std::string FileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The trace lines of writes and keeps, without their tick.
std::vector<std::string> StoreLines(const pf::Platform& platform) {
    std::vector<std::string> out;
    for (const std::string& line : platform.trace.Lines()) {
        const std::string entry = line.substr(line.find(' ') + 1);
        if (entry.rfind("store ", 0) == 0 || entry.rfind("keep ", 0) == 0) out.push_back(entry);
    }
    return out;
}

}  // namespace

// The save text is read through whatever else is wrong with its file; a file that still does not
// read as a record is moved aside whole, byte for byte, before the first write over it, and the
// trace says so. One that may hold a save text (over the limit) takes a numbered name of its own.
TEST(FileStorage, FlawedFilesAreReadThroughTheirSaveTextOrKeptWhole) {
    fs::path folder = TempFolder("flawed");
    fs::create_directories(folder);
    const fs::path rec = folder / "rec.rec";
    const std::string save = "savedata\tQxyz-_09\n";
    const std::string plain = pf::FileStorage::KeptFile("rec"), numbered = pf::FileStorage::KeptFile("rec", 1);
    struct Case {
        const char* name;
        std::string text;
        const char* savedata;  // null: the file reads as absent and is kept whole
        std::string kept;      // where it is kept
    };
    const Case cases[] = {
        {"CRLF line ends",              "lumora-record 1\r\nsavedata\tQxyz-_09\r\n",         "Qxyz-_09", ""},
        {"a byte-order mark",           "\xEF\xBB\xBFlumora-record 1\n" + save,                "Qxyz-_09", ""},
        {"an extra line without a tab", "lumora-record 1\n" + save + "stray words\n",         "Qxyz-_09", ""},
        {"a bad escape in another field", "lumora-record 1\nzz\t\\x\n" + save,                "Qxyz-_09", ""},
        {"a NUL in another line",       std::string("lumora-record 1\n\0x\n", 19) + save,       "Qxyz-_09", ""},
        {"over 64 KB for another field", "lumora-record 1\nnote\t" + std::string(100000, 'n') + "\n" + save, "Qxyz-_09", ""},
        {"no field at all",             "\x01\x02 binary junk \xff",                            nullptr,    plain},
        {"over the limit",              save + std::string(pf::FileStorage::kMaxRecordBytes, '\n'), nullptr,  numbered},
    };
    for (const Case& c : cases) {
        for (const std::string& file : {plain, numbered}) fs::remove(folder / file);
        { std::ofstream(rec, std::ios::binary) << c.text; }
        pf::FileStorage files(folder.string());
        WithStore store(files);
        auto opened = pf::StorageRecord::Open("rec");
        ASSERT_TRUE(opened) << c.name;
        EXPECT_EQ(opened->Size() != 0, c.savedata != nullptr) << c.name;
        EXPECT_EQ(opened->Get("savedata"), c.savedata ? c.savedata : "") << c.name;
        opened->Set("savedata", "new");
        ASSERT_TRUE(opened->Flush()) << c.name;
        for (const std::string& file : {plain, numbered}) EXPECT_EQ(fs::exists(folder / file), file == c.kept) << c.name;
        if (!c.kept.empty()) EXPECT_EQ(FileText(folder / c.kept), c.text) << c.name;
        std::vector<std::string> lines{"store rec ok"};
        if (!c.kept.empty()) lines.insert(lines.begin(), "keep rec ok");
        EXPECT_EQ(StoreLines(store.platform()), lines) << c.name;
        pf::Fields back;
        bool exists = false;
        ASSERT_TRUE(files.Read("rec", back, exists));
        EXPECT_EQ(back["savedata"], "new") << c.name;
    }
    fs::remove_all(folder);
}

// A refused keep refuses the write too: the unreadable file stays where it was.
TEST(FileStorage, AnUnreadableFileIsNotWrittenOverWhileItCannotBeKept) {
    fs::path folder = TempFolder("keepfail");
    fs::create_directories(folder);
    std::ofstream(folder / "rec.rec") << "junk";
    pf::FileStorage files(folder.string());
    WithStore store(files);
    pf::Fields out;
    bool exists = true;
    ASSERT_TRUE(files.Read("rec", out, exists));
    EXPECT_FALSE(exists);
    files.failWrite = files.writes + 1;  // the keep
    EXPECT_FALSE(files.Write("rec", {{"savedata", "new"}}));
    EXPECT_EQ(FileText(folder / "rec.rec"), "junk");
    EXPECT_TRUE(files.Write("rec", {{"savedata", "new"}}));
    EXPECT_EQ(FileText(folder / pf::FileStorage::KeptFile("rec")), "junk");
    EXPECT_EQ(StoreLines(store.platform()), (std::vector<std::string>{"keep rec fail", "keep rec ok"}));
    fs::remove_all(folder);
}

namespace {

// Writes a record file whole as a game does (a new file renamed over the old one).
void StoreFile(const fs::path& file, const std::string& text) {
    const fs::path tmp = file.string() + ".other";
    std::ofstream(tmp, std::ios::binary) << text;
    fs::rename(tmp, file);
}

}  // namespace

// A keep moves aside only the file that its read judged. When the file has changed since (another
// game on the folder, a player's hand), what is there now is judged again before the write.
TEST(FileStorage, AKeepMovesOnlyTheFileItsReadJudged) {
    fs::path folder = TempFolder("judged");
    const fs::path rec = folder / "rec.rec", kept = folder / pf::FileStorage::KeptFile("rec");
    const std::string judged = "junk that was read", good = pf::EncodeFields({{"savedata", "another game's"}});
    struct Case {
        const char* name;
        std::function<void()> meanwhile;  // between the read and the write
        const char* kept;                 // what the kept file holds after the write; null: none
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"nothing changes",             [] {},                                          "junk that was read",  {"keep rec ok"}},
        {"another game stores a record",[&] { StoreFile(rec, good); },                  nullptr,               {}},
        {"the file is damaged again",   [&] { StoreFile(rec, "other junk"); },          "other junk",          {"keep rec ok"}},
        {"the same bytes, a new file",  [&] { StoreFile(rec, judged); },                "junk that was read",  {"keep rec ok"}},
        {"the file is removed",         [&] { fs::remove(rec); },                       nullptr,               {}},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(rec, std::ios::binary) << judged;
        pf::FileStorage files(folder.string());
        WithStore store(files);
        store.platform().system.debugSink = [](const std::string&) {};
        pf::Fields out;
        bool exists = true;
        ASSERT_TRUE(files.Read("rec", out, exists)) << c.name;
        ASSERT_FALSE(exists) << c.name;
        c.meanwhile();
        EXPECT_TRUE(files.Write("rec", {{"savedata", "this game's"}})) << c.name;
        EXPECT_EQ(fs::exists(kept), c.kept != nullptr) << c.name;
        if (c.kept) EXPECT_EQ(FileText(kept), c.kept) << c.name;
        EXPECT_EQ(FileText(rec), pf::EncodeFields({{"savedata", "this game's"}})) << c.name;
        EXPECT_EQ(StoreLines(store.platform()), c.lines) << c.name;
        // The game's own keep (a record whose save text it cannot use) moves only what it has just read.
        std::ofstream(rec, std::ios::binary) << "lumora-record 1\nsavedata\t!!bad\n";
        auto opened = pf::StorageRecord::Open("rec");
        ASSERT_TRUE(opened) << c.name;
        StoreFile(rec, good);
        EXPECT_FALSE(opened->Keep()) << c.name;
        EXPECT_EQ(FileText(rec), good) << c.name;
        EXPECT_EQ(StoreLines(store.platform()).back(), "keep rec fail") << c.name;
    }
    fs::remove_all(folder);
}

// A file that may hold a save text (here: over the limit) is never replaced by a later keep: each
// takes the next free numbered name, and once all are taken the write over the next is refused.
// Copies that hold nothing readable share one name, the last one replacing the one before.
TEST(FileStorage, ACopyThatMayHoldASaveTextIsNeverReplaced) {
    fs::path folder = TempFolder("keepmany");
    fs::create_directories(folder);
    const fs::path rec = folder / "rec.rec";
    pf::FileStorage files(folder.string());
    WithStore store(files);
    std::vector<std::string> debug;
    store.platform().system.debugSink = [&](const std::string& l) { debug.push_back(l); };
    auto large = [](int n) { return "savedata\tprogress " + std::to_string(n) + "\n" + std::string(pf::FileStorage::kMaxRecordBytes, '\n'); };
    // Reads the damage laid in place of the record, then writes over it.
    auto damageAndWrite = [&](const std::string& text) {
        StoreFile(rec, text);
        pf::Fields out;
        bool exists = true;
        EXPECT_TRUE(files.Read("rec", out, exists));
        EXPECT_FALSE(exists);
        return files.Write("rec", {{"savedata", "written"}});
    };
    for (int n = 1; n <= pf::FileStorage::kMaxKeptWhole; ++n) {
        ASSERT_TRUE(damageAndWrite(large(n))) << n;
        ASSERT_TRUE(damageAndWrite("junk " + std::to_string(n))) << n;
        EXPECT_EQ(FileText(folder / pf::FileStorage::KeptFile("rec")), "junk " + std::to_string(n));
    }
    for (int n = 1; n <= pf::FileStorage::kMaxKeptWhole; ++n)
        EXPECT_EQ(FileText(folder / pf::FileStorage::KeptFile("rec", n)), large(n)) << n;
    debug.clear();
    const size_t lines = StoreLines(store.platform()).size();
    EXPECT_FALSE(damageAndWrite(large(99)));
    EXPECT_EQ(FileText(rec), large(99));
    EXPECT_EQ(StoreLines(store.platform()).size(), lines + 1);
    EXPECT_EQ(StoreLines(store.platform()).back(), "keep rec fail");
    ASSERT_EQ(debug.size(), 2u);  // the read's line, then the refusal's
    EXPECT_NE(debug[1].find("rec.rec.unreadable.1 to 8 are all taken"), std::string::npos) << debug[1];
    // Once the player moves one away, the next write keeps the file there.
    fs::remove(folder / pf::FileStorage::KeptFile("rec", 3));
    EXPECT_TRUE(files.Write("rec", {{"savedata", "written"}}));
    EXPECT_EQ(FileText(folder / pf::FileStorage::KeptFile("rec", 3)), large(99));
    fs::remove_all(folder);
}

// An earlier build kept every file under the plain kept name, a large one that may hold a save text
// among them: the next copy with nothing readable moves it on to a numbered name, never over it.
TEST(FileStorage, AnEarlierLargeKeptCopyMovesOnInsteadOfBeingReplaced) {
    fs::path folder = TempFolder("keepearlier");
    fs::create_directories(folder);
    const std::string large = "savedata\tprogress\n" + std::string(pf::FileStorage::kMaxRecordBytes, '\n');
    StoreFile(folder / pf::FileStorage::KeptFile("rec"), large);
    StoreFile(folder / "rec.rec", "junk");
    pf::FileStorage files(folder.string());
    WithStore store(files);
    pf::Fields out;
    bool exists = true;
    ASSERT_TRUE(files.Read("rec", out, exists));
    EXPECT_TRUE(files.Write("rec", {{"savedata", "written"}}));
    EXPECT_EQ(FileText(folder / pf::FileStorage::KeptFile("rec")), "junk");
    EXPECT_EQ(FileText(folder / pf::FileStorage::KeptFile("rec", 1)), large);
    fs::remove_all(folder);
}

TEST(FileStorage, AWriteNeverFollowsALinkLeftUnderItsTemporaryName) {
    fs::path folder = TempFolder("tmplink");
    fs::create_directories(folder);
    pf::FileStorage files(folder.string());
    std::ofstream(folder / "victim") << "keep me";
    fs::create_symlink(folder / "victim", folder / ("rec.rec.tmp" + std::to_string(::getpid())));
    EXPECT_TRUE(files.Write("rec", {{"savedata", "x"}}));
    std::ifstream in(folder / "victim");
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "keep me");
    fs::remove_all(folder);
}
