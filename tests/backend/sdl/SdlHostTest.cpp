#if LUMORA_HAVE_SDL
#include <gtest/gtest.h>

#include <filesystem>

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
#endif
