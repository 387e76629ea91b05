// The built binary plays a stage from the command line: the battle screen with the
// party, the control window and the status block; a pause, by Esc on the web build and
// by going to the background on a phone, freezes the picture until resume is tapped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// The first tick of a trace line "TICK KIND ARGS" that starts with `line` after the tick, or -1.
long TickOf(const std::string& trace, const std::string& line) {
    size_t at = 0;
    while ((at = trace.find(" " + line, at)) != std::string::npos) {
        const size_t start = trace.rfind('\n', at);
        const size_t from = start == std::string::npos ? 0 : start + 1;
        if (trace.find(' ', from) == at) return std::stol(trace.substr(from, at - from));
        at++;
    }
    return -1;
}

struct Build {
    const char* mode;
    const char* pauseEvents;  // at tick 100
    const char* resumeEvents; // the resume button's middle
    const char* name;
};

class PlayRun : public ::testing::TestWithParam<Build> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("lumora-play-" + std::string(GetParam().name) + "-" +
                                            std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_P(PlayRun, PausesAndResumesAStagePlayedFromTheCommandLine) {
    const Build& b = GetParam();
    std::ofstream(dir_ / "input.txt") << b.pauseEvents << "\n" << b.resumeEvents << "\n";
    BinaryRun run = RunLumora({"--headless", "--mode", b.mode, "--play", "0", "--frames", "400", "--trace", "-",
                               "--input", "input.txt", "--shot", "90:before.png", "--shot", "110:paused1.png",
                               "--shot", "140:paused2.png", "--shot", "200:battle.png"},
                              dir_.string());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string& trace = run.out;

    // Straight into the play scene once loaded, its control window up and the battle music on.
    const long start = TickOf(trace, "scene 1003");
    ASSERT_GT(start, 0) << trace;
    EXPECT_EQ(TickOf(trace, "window CWin_GameMenu open"), start);
    EXPECT_EQ(TickOf(trace, "music 21"), start);
    EXPECT_EQ(TickOf(trace, "scene 1004"), -1) << "the run goes on to the end";

    const long pause = TickOf(trace, "pause"), resume = TickOf(trace, "resume");
    EXPECT_EQ(pause, 100) << trace;
    EXPECT_GT(resume, 140);
    EXPECT_LT(resume, 160);
    EXPECT_EQ(TickOf(trace, "window CWin_Pause open"), pause);

    // Nothing moves behind the dialog; the battle goes on after it.
    const Picture before = Load(dir_ / "before.png"), paused1 = Load(dir_ / "paused1.png"),
                  paused2 = Load(dir_ / "paused2.png"), battle = Load(dir_ / "battle.png");
    ASSERT_FALSE(paused1.px.empty());
    EXPECT_TRUE(paused1 == paused2) << "the picture stands still while paused";
    EXPECT_FALSE(before == paused1) << "the dialog shows";
    EXPECT_FALSE(battle == paused2);
    EXPECT_FALSE(battle == before) << "the rail runs on";
}

// Without --frames, a --play run lasts as long as the run it starts: here a lone first member
// nobody steers loses stage 0, and the program ends on the tick the play scene is left (the
// menu hands a first player on to the tutorial in that same tick).
TEST_P(PlayRun, WithoutFramesTheProgramEndsWithTheRun) {
    const Build& b = GetParam();
    BinaryRun run = RunLumora({"--headless", "--mode", b.mode, "--play", "0", "--trace", "-"}, dir_.string());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string& trace = run.out;
    EXPECT_GT(TickOf(trace, "spawn _BAT1"), 0) << trace;
    const long over = TickOf(trace, "gameover"), menu = TickOf(trace, "scene 1004");
    ASSERT_GT(over, 0) << trace;
    EXPECT_GT(menu, over);
    const size_t lastLine = trace.rfind('\n', trace.size() - 2);
    EXPECT_EQ(std::stol(trace.substr(lastLine + 1)), menu) << "nothing runs after the run is over";
}

// A strong player's record in a data folder: four members, every level at 9, the tutorial seen,
// and the story events seen or not.
void StoreStrongRecord(const fs::path& folder, bool eventsSeen) {
    pf::Platform platform;
    pf::FileStorage files(folder.string());
    platform.storage = &files;
    pf::Install(&platform);
    CUserData user;
    user.SetFileNo(GAME::SAVE_FILE_NO);
    user.SetByte(GAME::BYTEPRM_JK_COUNT, GAME::MAX_JK);
    user.SetByte(GAME::BYTEPRM_MAX_STAGE_N, GAME::MAX_STAGE - 1);
    for (int i = GAME::BYTEPRM_PL1_SHOT_LV; i <= GAME::BYTEPRM_UPG_GOLD; ++i) user.SetByte(i, GAME::MAX_JK_LV);
    user.SetFlag(EventFlag::FLAG_TUTORIAL);
    if (eventsSeen)
        for (int flag : {EventFlag::FLAG_STAGE1_END, EventFlag::FLAG_STAGE3_END, EventFlag::FLAG_STAGE6_END})
            user.SetFlag(flag);
    EXPECT_TRUE(user.SaveCookie());
    pf::Install(nullptr);
}

// Without --frames, a run that can go on only by a tap no script line gives ends there: at the
// ending dialog after the last stage, or at a story event's first wait.
TEST_P(PlayRun, WithoutFramesTheProgramEndsWhenTheRunWaitsForInput) {
    const Build& b = GetParam();
    struct Case {
        const char* stage;
        bool eventsSeen;
        const char* last;  // the trace line the run ends on (at its tick)
    };
    for (const Case& c : {Case{"11", true, "window CWin_Tweet open"}, Case{"1", false, "event 1"}}) {
        SCOPED_TRACE(c.stage);
        fs::remove_all(dir_ / "data");
        StoreStrongRecord(dir_ / "data", c.eventsSeen);
        BinaryRun run = RunLumora({"--headless", "--mode", b.mode, "--data", "data", "--play", c.stage, "--trace", "-"},
                                  dir_.string());
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string& trace = run.out;
        const long waits = TickOf(trace, c.last);
        ASSERT_GT(waits, 0) << trace.substr(0, 2000);
        const size_t lastLine = trace.rfind('\n', trace.size() - 2);
        // The event's first wait comes a few ticks after it opens; nothing runs long after.
        EXPECT_LE(std::stol(trace.substr(lastLine + 1)), waits + 48) << trace.substr(lastLine);
        EXPECT_EQ(TickOf(trace, "scene 1004"), -1);
    }
}

// Storage that cannot be opened would leave the title's question about it open over the stage:
// the run is refused, from the command line where it says so, else once the load has failed.
TEST_P(PlayRun, APlayOnStorageThatCannotBeOpenedIsRefused) {
    const Build& b = GetParam();
    std::ofstream(dir_ / "file") << "not a folder";
    struct Case {
        std::vector<std::string> storage;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {{"--fail-storage", "open"}, 2,
         "lumora: --play cannot start a stage with --fail-storage open (see lumora --help)\n"},
        {{"--data", "file"}, 1, "lumora: cannot start the stage to play: the stored records cannot be opened\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "--mode", b.mode, "--play", "0", "--trace", "-"};
        args.insert(args.end(), c.storage.begin(), c.storage.end());
        BinaryRun run = RunLumora(args, dir_.string());
        EXPECT_EQ(run.status, c.status) << c.storage[0];
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(TickOf(run.out, "scene 1003"), -1) << run.out;
        EXPECT_EQ(TickOf(run.out, "stage 0"), -1) << run.out;
    }
}

const Build kBuilds[] = {
    {"web", "100 press Esc", "150 tap 198 346", "Web"},
    {"android", "100 deactivate\n101 activate", "150 tap 131 446", "Android"},
};

INSTANTIATE_TEST_SUITE_P(EveryBuild, PlayRun, ::testing::ValuesIn(kBuilds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
