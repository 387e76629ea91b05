// Two lumora binaries on one data folder: the second one says the folder is in use and writes
// nothing, the first keeps every write it traced as stored, and the temporary files of
// interrupted writes are removed only by a game that finds no other one on the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "GAME.h"
#include "game/CConfigData.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "support/FolderFiles.h"
#include "support/RunBinary.h"

namespace fs = std::filesystem;

namespace {

const std::string kConfigFile = std::string(GAME::CONFIG_NAME) + ".rec";


size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The volume stored in the folder's config record.
int StoredVolume(const fs::path& folder) {
    pf::FileStorage files(folder.string());
    pf::Platform platform;
    platform.storage = &files;
    pf::Install(&platform);
    CConfigData config;
    EXPECT_TRUE(config.LoadCookie()) << "no readable config record";
    pf::Install(nullptr);
    return config.GetVolume();
}

class DataFolderRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("lumora-folder-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

}  // namespace

TEST_F(DataFolderRun, ASecondGameOnAFolderInUseSaysSoAndWritesNothing) {
    const fs::path data = dir_ / "data";
    // What interrupted writes left before any game ran.
    std::vector<fs::path> leftovers;
    for (int i = 0; i < 500; ++i) leftovers.push_back(data / (kConfigFile + ".tmp" + std::to_string(100000 + i)));
    for (const fs::path& f : leftovers) std::ofstream(f) << "cut short";
    // On the title, taps on the quietest and the loudest volume step by turns: a config save each.
    constexpr int kTaps = 40;
    {
        std::ofstream taps(dir_ / "taps");
        for (int i = 0; i < kTaps; ++i) taps << 80 + 4 * i << " tap " << (i % 2 ? 450 : 137) << " 580\n";
    }
    LumoraProcess first({"--headless", "--data", "data", "--input", "taps", "--trace", "-"}, dir_.string());
    ASSERT_TRUE(first.Started());
    std::string trace;
    ASSERT_TRUE(first.ReadUntil(" store ", trace)) << trace;
    // Held still between two ticks, the first game is a game running on the folder.
    first.Pause();
    for (const fs::path& f : leftovers) ASSERT_FALSE(fs::exists(f)) << f;
    std::ofstream(data / (kConfigFile + ".tmp1")) << "a write of the first game going on";
    const auto before = FolderFiles(data);

    struct Second {
        const char* host;
        std::vector<std::string> args, env;
    };
    std::vector<Second> seconds = {
        {"headless", {"--headless", "--data", "data", "--input", "taps", "--trace", "-"}, {}},
    };
#if LUMORA_HAVE_SDL
    // Told before its window opens; a display is there, so nothing else keeps it from opening.
    seconds.push_back({"desktop", {"--data", "data", "--frames", "48", "--trace", "-"},
                       {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}});
#endif
    for (const Second& s : seconds) {
        const BinaryRun run = RunLumora(s.args, dir_.string(), s.env);
        EXPECT_EQ(run.status, 1) << s.host << ": " << run.err;
        EXPECT_EQ(run.err, "lumora: the data folder data is in use by another game; close that one first\n")
            << s.host;
        EXPECT_EQ(run.out, "") << s.host << ": the game started";
        EXPECT_EQ(FolderFiles(data), before) << s.host;
    }

    first.Resume();
    ASSERT_EQ(first.Finish(trace), 0) << trace;
    EXPECT_EQ(Count(trace, " store _config_pivanu_mivvelad2_ ok"), size_t(kTaps)) << trace;
    EXPECT_EQ(Count(trace, " fail"), 0u) << trace;
    EXPECT_EQ(StoredVolume(data), CConfigData::END_VOLUME) << "the last tap was on the loudest step";

    // No game runs on the folder now: what the first game left is a leftover.
    const BinaryRun next = RunLumora({"--headless", "--data", "data", "--frames", "1"}, dir_.string());
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_FALSE(fs::exists(data / (kConfigFile + ".tmp1")));
    EXPECT_EQ(StoredVolume(data), CConfigData::END_VOLUME);
}
