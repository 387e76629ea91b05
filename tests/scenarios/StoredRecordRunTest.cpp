// Stored records and bad command lines, through the lumora binary.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Code/base/RecordTestKit.h"
#include "EventFlag.h"
#include "game/CUserData.h"
#include "platform/Storage.h"
#include "support/RunBinary.h"

namespace fs = std::filesystem;

namespace {

const std::string kMainFile = "_pivanu_mivvelad2_0_.rec";
constexpr int kHeaderAt = 69;  // the flag header's place in the stored list

class StoredRecordRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("lumora-rec-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// Progress of a player well into the game, as its save text, with the flag header broken.
std::string ProgressWithABrokenHeader() {
    MemoryPlatform mp;
    CUserData user;
    user.SetFileNo(0);
    user.GetClick(GAME::SAVECLK_GOLD).SetInt(456123);
    user.SetByte(GAME::BYTEPRM_JK_COUNT, 4);
    for (int i = GAME::BYTEPRM_PL1_SHOT_LV; i <= GAME::BYTEPRM_UPG_GOLD; ++i) user.SetByte(i, 3);
    user.SetFlag(EventFlag::FLAG_TUTORIAL);
    EXPECT_TRUE(user.SaveCookie());
    TestRecord r;
    EXPECT_TRUE(r.StringToData(mp.Stored("_pivanu_mivvelad2_0_")));
    std::vector<int> values = r.GetArray();
    values.at(kHeaderAt) = 20;
    return TestRecord::Encode(values, 9);
}

// The user record as the game would load it from a data folder.
void LoadFromFolder(const fs::path& folder, CUserData& user) {
    pf::FileStorage files(folder.string());
    pf::Platform platform;
    platform.storage = &files;
    pf::Install(&platform);
    user.SetFileNo(0);
    EXPECT_TRUE(user.LoadCookie());
    pf::Install(nullptr);
}

}  // namespace

TEST_F(StoredRecordRun, AWrongFlagHeaderKeepsTheProgressThroughATripToTheBackground) {
    std::ofstream(dir_ / "data" / kMainFile) << pf::EncodeFields({{"savedata", ProgressWithABrokenHeader()}});
    std::ofstream(dir_ / "script") << "60 deactivate\n70 activate\n";
    BinaryRun run = RunLumora({"--headless", "--mode", "android", "--data", "data", "--input", "script", "--trace", "-"},
                              dir_.string());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("60 store _pivanu_mivvelad2_0_ ok"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("Save Error"), std::string::npos) << run.err;
    CUserData user;
    LoadFromFolder(dir_ / "data", user);
    EXPECT_EQ(user.GetClick(GAME::SAVECLK_GOLD).GetInt(), 456123);
    EXPECT_EQ(user.GetByte(GAME::BYTEPRM_JK_COUNT), 4);
    EXPECT_EQ(user.GetByte(GAME::BYTEPRM_PL4_POTION_LV), 3);
    EXPECT_EQ(user.GetByte(GAME::BYTEPRM_UPG_GOLD), 3);
    // The flags are first-play ones.
    EXPECT_FALSE(user.GetFlag(EventFlag::FLAG_TUTORIAL));
    EXPECT_TRUE(user.GetFlag(EventFlag::FLAG_MONS_START));
}

TEST_F(StoredRecordRun, AFifoInPlaceOfTheRecordStartsAFirstPlayAtOnce) {
    const fs::path fifo = dir_ / "data" / kMainFile;
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Should the game ever wait on the FIFO, this lets it go after a while, so the test fails instead of hanging.
    std::atomic<bool> done = false;
    std::thread release([&] {
        for (int i = 0; i < 100 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    });
    const auto start = std::chrono::steady_clock::now();
    BinaryRun run = RunLumora({"--headless", "--mode", "android", "--data", "data", "--frames", "48", "--trace", "-"},
                              dir_.string());
    const auto took = std::chrono::steady_clock::now() - start;
    done = true;
    release.join();
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_LT(took, std::chrono::seconds(3));
    EXPECT_NE(run.out.find("46 scene 1000"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;
}

// 900,000 G, four members and twelve stages under the backup key, a damaged main record, and a
// tap on the title's start with the Nth write refused (the keep of the damaged main, its new
// text, or none): the backup is never written over, and the next start goes on with the progress.
TEST_F(StoredRecordRun, ARefusedWriteInTheFirstSaveOverADamagedMainRecordLosesNothing) {
    std::string good;
    {
        MemoryPlatform mp;
        CUserData user;
        user.SetFileNo(0);
        user.GetClick(GAME::SAVECLK_GOLD).SetInt(900000);
        user.SetByte(GAME::BYTEPRM_JK_COUNT, 4);
        user.SetByte(GAME::BYTEPRM_MAX_STAGE_N, 11);
        user.SetFlag(EventFlag::FLAG_TUTORIAL);
        ASSERT_TRUE(user.SaveCookie());
        good = user.GetString();
    }
    const fs::path data = dir_ / "data";
    const std::string backupFile = "_pivanu_mivvelad2_0__bak.rec";
    std::ofstream(dir_ / "start") << "80 tap 337 192\n";
    for (const char* refused : {"1", "2", "3"}) {
        SCOPED_TRACE(refused);
        fs::remove_all(data);
        fs::create_directories(data);
        std::ofstream(data / backupFile) << pf::EncodeFields({{"savedata", good}});
        std::ofstream(data / kMainFile) << pf::EncodeFields({{"savedata", "!!bad"}});
        const std::string fail = std::string("write:") + refused;
        BinaryRun first = RunLumora({"--headless", "--data", "data", "--input", "start", "--frames", "90",
                                     "--fail-storage", fail, "--trace", "-"}, dir_.string());
        ASSERT_EQ(first.status, 0) << first.err;
        EXPECT_NE(first.out.find(" scene 1004"), std::string::npos) << first.out;
        BinaryRun next = RunLumora({"--headless", "--data", "data", "--input", "start", "--frames", "90", "--trace", "-"},
                                   dir_.string());
        EXPECT_NE(next.out.find(" scene 1004"), std::string::npos) << next.out;
        EXPECT_EQ(next.out.find(" stage 12 "), std::string::npos) << "a new player's tutorial:\n" << next.out;
        CUserData user;
        LoadFromFolder(data, user);
        EXPECT_EQ(user.GetClick(GAME::SAVECLK_GOLD).GetInt(), 900000);
        EXPECT_EQ(user.GetByte(GAME::BYTEPRM_JK_COUNT), 4);
        std::ifstream backup(data / backupFile);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(backup), {}), pf::EncodeFields({{"savedata", good}}));
        std::ifstream kept(data / pf::FileStorage::KeptFile("_pivanu_mivvelad2_0_"));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), pf::EncodeFields({{"savedata", "!!bad"}}));
    }
}

// A data folder that is a file can never hold records: storage cannot be opened, and the title
// asks about it as it does for any storage failure, instead of starting a silent new game.
TEST_F(StoredRecordRun, ADataPathThatIsAFileAsksAboutTheLoadFailure) {
    std::ofstream(dir_ / "file") << "not a folder";
    for (const char* data : {"file", "file/records"}) {
        BinaryRun run = RunLumora({"--headless", "--data", data, "--frames", "60", "--trace", "-"}, dir_.string());
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("46 window CWin_SysYesNo open"), std::string::npos) << data << "\n" << run.out;
    }
    BinaryRun folder = RunLumora({"--headless", "--data", "data", "--frames", "60", "--trace", "-"}, dir_.string());
    EXPECT_EQ(folder.out.find("CWin_SysYesNo"), std::string::npos) << folder.out;
}

// Bad command lines and outputs that cannot be written: a clear message and a failing status.
TEST_F(StoredRecordRun, BadCommandLinesAndFullDisksFail) {
    fs::create_directories(dir_ / "folder");
    std::ofstream(dir_ / "zero") << "0 tap 10 10\n";
    std::ofstream(dir_ / "huge") << "9223372036854775807 tap 10 10\n";
    std::ofstream(dir_ / "long") << "4294967295 press A\n";
    std::ofstream(dir_ / "wide") << std::string(1 << 20, '1') << " press A\n";
    std::ofstream(dir_ / "vast") << std::string(5 << 20, '#');
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;  // the start of the message
    };
    const std::string range = " is not a tick number (1 to 1000000)";
    const Case cases[] = {
        {{"--trace", "/dev/full"},                1, "lumora: cannot write trace file /dev/full: "},
        {{"--shot", "50:/dev/full"},              1, "lumora: cannot write /dev/full"},
        {{"--input", "folder"},                   2, "lumora: cannot read input script folder: it is a folder"},
        {{"--input", "zero"},                     2, "zero:1: '0'" + range},
        {{"--input", "huge"},                     2, "huge:1: '9223372036854775807'" + range},
        {{"--input", "long"},                     2, "long:1: '4294967295'" + range},
        {{"--input", "wide"},                     2, "wide:1: '" + std::string(60, '1') + "...'" + range},
        {{"--frames", "4294967295"},              2, "lumora: --frames needs a number of ticks from 0 to 1000000"},
        // Nothing but a regular file or a pipe of a bounded size is read.
        {{"--input", "/dev/zero"},                2, "lumora: cannot read input script /dev/zero: it is not a regular file or a pipe"},
        {{"--input", "vast"},                     2, "lumora: cannot read input script vast: it is larger than 4194304 bytes"},
        {{"--mode", "android", "--device", "8192x16", "--shot", "10:wide.png"},
                                                  2, "lumora: --device needs a side at most 4 times the other, not '8192x16'"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "--frames", "50"};
        if (c.args[0] == "--frames") args = {"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto start = std::chrono::steady_clock::now();
        BinaryRun run = RunLumora(args, dir_.string());
        // What is refused is refused before the game starts, whatever the file.
        if (c.status == 2) EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.err;
        EXPECT_EQ(run.status, c.status) << c.err;
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << run.err.substr(0, 300);
        EXPECT_LT(run.err.size(), 400u) << c.err;
    }
}
