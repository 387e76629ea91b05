#if LUMORA_HAVE_SDL
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <unistd.h>

#include "support/RunBinary.h"

// Without any display the desktop window cannot open: one line that says so
// and points to --headless, status 1.
TEST(SdlHost, WithoutADisplayItSaysSoAndPointsToHeadless) {
    std::string dir = std::filesystem::temp_directory_path().string();
    BinaryRun run = RunLumora({"--frames", "1", "--data", dir + "/lumora-nodisplay-" + std::to_string(::getpid())},
                              dir, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    std::filesystem::remove_all(dir + "/lumora-nodisplay-" + std::to_string(::getpid()));
}
namespace {
// The loudest sample of a file of 32-bit float samples, as SDL's disk driver writes them.
float Loudest(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    float loudest = 0;
    for (size_t i = 0; i + sizeof(float) <= bytes.size(); i += sizeof(float)) {
        float v = 0;
        std::memcpy(&v, bytes.data() + i, sizeof v);
        loudest = std::max(loudest, std::abs(v));
    }
    return loudest;
}
}  // namespace

// The desktop window plays the game's sound: SDL's file audio driver, with the dummy video
// driver for a window nobody sees, records what the device would hear. The title fades all
// music out, so it is silent; a battle plays its music.
TEST(SdlHost, TheDesktopPlaysTheBattleMusicThroughTheAudioDevice) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("lumora-sdl-audio-" + std::to_string(::getpid()));
    struct Case {
        std::vector<std::string> args;
        bool heard;
    };
    const std::vector<Case> cases = {
        {{"--frames", "96"}, false},
        {{"--frames", "96", "--play", "0"}, true},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--data", (dir / "data").string(), "--trace", "-"});
        BinaryRun run = RunLumora(args, dir.string(),
                                  {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=disk",
                                   "SDL_DISKAUDIOFILE=" + (dir / "audio.raw").string()});
        const std::string what = c.args.size() > 2 ? c.args[3] : "the title";
        ASSERT_EQ(run.status, 0) << what << ": " << run.err;
        ASSERT_TRUE(fs::exists(dir / "audio.raw")) << what << ": SDL's disk audio driver wrote nothing\n" << run.err;
        // At least a second of stereo samples: the device ran through the run, not just its start.
        EXPECT_GT(fs::file_size(dir / "audio.raw"), 2u * 22050 * sizeof(float)) << what;
        const float loudest = Loudest(dir / "audio.raw");
        if (c.heard) {
            EXPECT_NE(run.out.find(" music 21"), std::string::npos) << run.out;
            EXPECT_GT(loudest, 0.05f) << what;
        } else {
            EXPECT_EQ(loudest, 0.0f) << what;
        }
    }
    fs::remove_all(dir);
}
#endif
