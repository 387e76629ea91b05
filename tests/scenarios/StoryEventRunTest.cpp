// The built binary plays stage index 1 from the command line, a script taps through
// the first story event, and the record it stores decodes, through the game's own
// record code, to a party of two that has seen the event. The event's boards show
// each language's words over the same scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "EventFlag.h"
#include "GAME.h"
#include "game/CUserData.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "support/PngPicture.h"
#include "support/RunBinary.h"

namespace fs = std::filesystem;

namespace {

// A tap in the middle of the field every 4 ticks: each of the event's waits ends soon after it begins.
std::string TapScript() {
    std::ostringstream script;
    script << "# tap through the story event\n";
    for (int tick = 60; tick <= 320; tick += 4) script << tick << " tap 292 300\n";
    return script.str();
}

// The trace lines after their ticks, and the tick of the first that is `line`, or -1.
long TickOf(const std::string& trace, const std::string& line) {
    std::istringstream in(trace);
    std::string l;
    while (std::getline(in, l)) {
        const size_t space = l.find(' ');
        if (space != std::string::npos && l.substr(space + 1) == line) return std::stol(l.substr(0, space));
    }
    return -1;
}

// The tick of the first "store KEY ok" line after tick `after`, or -1.
long TickOfStoreAfter(const std::string& trace, long after) {
    std::istringstream in(trace);
    std::string l;
    while (std::getline(in, l)) {
        const size_t space = l.find(' ');
        if (space == std::string::npos) continue;
        const long tick = std::stol(l.substr(0, space));
        const std::string rest = l.substr(space + 1);
        if (tick > after && rest.rfind("store ", 0) == 0 && rest.ends_with(" ok")) return tick;
    }
    return -1;
}

class StoryEventRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("lumora-event-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        std::ofstream(dir_ / "taps.txt") << TapScript();
    }
    void TearDown() override { fs::remove_all(dir_); }

    BinaryRun Play(std::vector<std::string> extra) {
        std::vector<std::string> args = {"--headless", "--play", "1", "--input", "taps.txt", "--frames", "330",
                                         "--trace", "-", "--data", "data"};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunLumora(args, dir_.string());
    }

    // The user record as the game reads it from the data folder.
    CUserData StoredUser() {
        pf::FileStorage files((dir_ / "data").string());
        pf::Platform platform;
        platform.storage = &files;
        pf::Install(&platform);
        CUserData user;
        user.SetFileNo(0);
        const bool loaded = user.LoadCookie();
        pf::Install(nullptr);
        EXPECT_TRUE(loaded) << "no readable user record";
        return user;
    }

    fs::path dir_;
};

}  // namespace

TEST_F(StoryEventRun, TappingThroughTheFirstEventStoresAPartyOfTwo) {
    BinaryRun run = Play({});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string& trace = run.out;

    const long event = TickOf(trace, "event 1");
    ASSERT_GT(event, 0) << trace;
    EXPECT_EQ(TickOf(trace, "window CWin_Event open"), event);
    const long joined = TickOf(trace, "party 2");
    ASSERT_GT(joined, event) << "the new member joins\n" << trace;
    EXPECT_GT(TickOf(trace, "sound 18"), event) << "the white burst";
    const long closed = TickOf(trace, "window CWin_Event close");
    EXPECT_EQ(closed, joined + 1);
    // Saved once the window has gone and the run goes on.
    EXPECT_GT(TickOfStoreAfter(trace, closed), closed) << trace;
    EXPECT_EQ(TickOf(trace, "gameover"), -1);

    CUserData user = StoredUser();
    EXPECT_EQ(user.GetByte(GAME::BYTEPRM_JK_COUNT), 2);
    EXPECT_TRUE(user.GetFlag(EventFlag::FLAG_STAGE1_END));
    EXPECT_FALSE(user.GetFlag(EventFlag::FLAG_STAGE3_END));

    // Played again from that record, stage index 1 has no event and both members play.
    BinaryRun again = Play({});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(TickOf(again.out, "event 1"), -1) << again.out;
    EXPECT_EQ(TickOf(again.out, "stage 1 normal"), TickOf(trace, "stage 1 normal"));
}

TEST_F(StoryEventRun, TheFirstBoardSpeaksEachLanguageOverTheSameScene) {
    BinaryRun first = Play({});
    ASSERT_EQ(first.status, 0) << first.err;
    // The board comes with its sound, the first after the event starts.
    const long event = TickOf(first.out, "event 1");
    const long board = TickOf(first.out, "sound 17");
    ASSERT_GT(board, event) << first.out;
    const std::string shot = std::to_string(board) + ":board.png";

    fs::remove_all(dir_ / "data");
    fs::create_directories(dir_ / "data");
    ASSERT_EQ(Play({"--lang", "en", "--shot", shot}).status, 0);
    const Picture en = Load(dir_ / "board.png");
    fs::remove_all(dir_ / "data");
    fs::create_directories(dir_ / "data");
    ASSERT_EQ(Play({"--lang", "ja", "--shot", shot}).status, 0);
    const Picture ja = Load(dir_ / "board.png");
    ASSERT_EQ(en.w, 584);
    ASSERT_EQ(ja.w, 584);

    // Board 0 stands at (302, 175) on the web layout, 180 x 110; the figures stand left of it.
    EXPECT_FALSE(en.SameIn(ja, 302, 175, 302 + 180, 175 + 110)) << "the words differ";
    EXPECT_TRUE(en.SameIn(ja, 100, 300, 300, 500)) << "the scene is the same";
}
