// How much memory a headless run to the title takes at its peak: the decoded
// pictures and canvases, the pack read in place, the code and its libraries
// (the desktop window's SDL is loaded only for a window). About 3 MB of it are the
// staff roll's and the ending dialog's pictures, decoded during the load so that the
// end of the game has no slow tick.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/RunBinary.h"

#if defined(__SANITIZE_ADDRESS__)
#define LUMORA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMORA_ASAN 1
#endif
#endif

TEST(Footprint, AHeadlessRunToTheTitlePeaksUnder35Megabytes) {
#if LUMORA_ASAN
    GTEST_SKIP() << "the sanitizers' shadow memory is no measure of the game's";
#endif
    // Each test runs in a process of its own under ctest, so the children measured are this test's.
    std::string dir = std::filesystem::temp_directory_path() / ("lumora-footprint-" + std::to_string(::getpid()));
    BinaryRun run = RunLumora({"--headless", "--frames", "2400", "--trace", "-", "--data", dir}, ".");
    std::filesystem::remove_all(dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(" scene "), std::string::npos) << "the run did not reach the title";
    rusage usage{};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LE(usage.ru_maxrss, 35L * 1024) << "peak resident set in kB";
}
