/*
 * Runs the lumora binary headless and judges it from outside, by its exit status, its two output
 * streams and the files it leaves. Each test gets a folder of its own, and scripts, pictures and
 * traces are named to the binary relative to it. Successful runs end with status 0, while a bad
 * option or script gives status 2 and a message on the error stream. The last test feeds scripts
 * through standard input and a FIFO and probes the size limit from both sides.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <stb_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/RunBinary.h"

namespace fs = std::filesystem;

namespace {

class HeadlessBinary : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and process id keep tests running side by side apart. An id can come round
        // again, so whatever an earlier run left under the same name is removed first.
        dir_ = fs::temp_directory_path() /
               ("lumora-bin-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

}  // namespace

TEST_F(HeadlessBinary, WritesTheFrameAndTheTrace) {
    BinaryRun run = RunLumora({"--headless", "--frames", "48", "--shot", "47:frame.png", "--trace", "-"}, dir_.string());
    ASSERT_EQ(run.status, 0) << run.err;
    int w = 0, h = 0, n = 0;
    // The 4 asks for four channels whatever the file holds; a null result means the picture could
    // not be decoded. Only the size is checked, so the pixels are freed at once.
    unsigned char* px = stbi_load((dir_ / "frame.png").c_str(), &w, &h, &n, 4);
    ASSERT_TRUE(px) << "frame.png is not a readable PNG";
    stbi_image_free(px);
    EXPECT_EQ(w, 584);
    EXPECT_EQ(h, 700);

    // Every line is "TICK KIND ARGS", ticks in order within the run.
    const std::regex line(R"(^(\d+) [a-z][a-z-]*( .*)?$)");
    std::istringstream trace(run.out);
    std::string l;
    long last = 0;
    int lines = 0;
    while (std::getline(trace, l)) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(l, m, line)) << l;
        long tick = std::stol(m[1]);
        // Several events may share a tick, so equal numbers pass and only a step back fails.
        EXPECT_GE(tick, last) << l;
        EXPECT_LT(tick, 48) << l;
        last = tick;
        ++lines;
    }
    // Without this an empty trace would pass, as the loop would check nothing.
    EXPECT_GT(lines, 0);
}

TEST_F(HeadlessBinary, ABadScriptLineGivesFileLineAndStatusTwo) {
    std::ofstream(dir_ / "play.txt") << "# taps\n1 tap 10 10\n3 jump 1 2\n";
    BinaryRun run = RunLumora({"--headless", "--input", "play.txt"}, dir_.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "play.txt:3: unknown event 'jump'\n");
}

TEST_F(HeadlessBinary, AMissingScriptOrABadOptionGivesStatusTwo) {
    BinaryRun missing = RunLumora({"--headless", "--input", "absent.txt"}, dir_.string());
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("absent.txt"), std::string::npos) << missing.err;
    BinaryRun bad = RunLumora({"--headless", "--frames", "many"}, dir_.string());
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "lumora: --frames needs a number of ticks from 0 to 1000000, not 'many' (see lumora --help)\n");
}

TEST_F(HeadlessBinary, TheTraceCanGoToAFile) {
    BinaryRun run = RunLumora({"--headless", "--frames", "2", "--trace", "trace.txt"}, dir_.string());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(dir_ / "trace.txt"));
    EXPECT_TRUE(run.out.empty());
}

// A script can come through a pipe: standard input by `-` or by its path, or a named FIFO whose
// writer comes only after the game has begun to wait for it. The tap on the title's start opens
// the main menu; a pipe is bounded as a file is, to the byte.
TEST_F(HeadlessBinary, AScriptComesThroughAPipe) {
    const std::string tap = "80 tap 337 192\n";
    const long limit = 4 * 1024 * 1024;
    // The tap takes 15 bytes, the # one and the dashes 4194288, which makes exactly 4194304. The
    // filler is a comment, so the script still holds just the tap, and one more newline takes it
    // over the limit.
    const std::string full = tap + "#" + std::string(limit - tap.size() - 1, '-');
    ASSERT_EQ(full.size(), size_t(limit));
    struct Case {
        const char* name;
        std::string input;
        bool fifo;  // else standard input
        int status;
        std::string err;
    };
    const std::string tooLarge = "lumora: cannot read input script (standard input): it is larger than 4194304 bytes\n";
    const Case cases[] = {
        {"-",          tap,         false, 0, ""},
        {"/dev/stdin", tap,         false, 0, ""},
        {"fifo",       tap,         true,  0, ""},
        {"-",          full,        false, 0, ""},
        {"-",          full + "\n", false, 2, tooLarge},
        {"-",          std::string(3 * limit, '#'), false, 2, tooLarge},
        {"-",          "1 jump\n",  false, 2, "(standard input):1: unknown event 'jump'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.input.size()));
        // The tap comes at tick 80, so 90 frames leave time for the scene it opens.
        const std::vector<std::string> args = {"--headless", "--frames", "90", "--trace", "-", "--input", c.name};
        BinaryRun run;
        if (c.fifo) {
            const fs::path fifo = dir_ / c.name;
            fs::remove(fifo);
            ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
            // The game has to be running while the script is written, so the writer gets its own
            // thread. It uses the path and the case by reference and must be joined before they go
            // out of scope.
            std::thread writer([&] {
                // Late, so that a game that did not wait for its writer would find no script.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                const int fd = OpenFifoWriter(fifo.string());
                if (fd >= 0) WriteUntilClosed(fd, c.input);
            });
            run = RunLumora(args, dir_.string());
            writer.join();
        } else {
            run = RunLumoraPiped(args, dir_.string(), c.input);
        }
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.err, c.err);
        // The scene line shows that the tap was acted on, not merely that the script was accepted.
        if (c.status == 0) EXPECT_NE(run.out.find(" scene 1004"), std::string::npos) << run.out;
    }
}
