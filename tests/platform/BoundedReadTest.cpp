/*
 * Runs pf::ReadBounded on real files, named pipes, a folder and a device, and checks the status,
 * text, file kind and error it gives back. The fixture makes an empty folder for each test, where
 * the tests build their inputs. A pipe needs a second thread to feed it while the test's own
 * thread reads.
 */
#include "platform/BoundedRead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/RunBinary.h"

namespace fs = std::filesystem;

namespace {

using Status = pf::BoundedRead::Status;

class BoundedRead : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        // Ids are reused, so whatever an earlier run left under this name is removed first.
        dir_ = fs::temp_directory_path() / ("lumora-bounded-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// A pipe's text and a file's, at the bound and past it: the pipe's buffer grows past its first
// size, the file's starts at the file's size; both stop one byte past the bound.
TEST_F(BoundedRead, ReadsFilesAndPipesUpToTheBound) {
    struct Case {
        bool pipe;
        size_t bytes, limit;
        Status status;
    };
    const Case cases[] = {
        // pipe   bytes    limit    status
        {false,  0,       10,      Status::Read},
        {false,  10,      10,      Status::Read},
        {false,  11,      10,      Status::TooLarge},
        {true,   0,       10,      Status::Read},
        {true,   10,      10,      Status::Read},
        {true,   11,      10,      Status::TooLarge},
        {true,   300000,  300000,  Status::Read},
        {true,   300001,  300000,  Status::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pipe ? "pipe " : "file ") + std::to_string(c.bytes));
        std::string bytes(c.bytes, 'x');
        // Marks every seventh byte: 'a' at 0, 'h' at 7, 'o' at 14, with the pattern repeating
        // after 182 bytes. Blocks joined in the wrong order would then fail the comparison, which
        // a text of x alone would not show.
        for (size_t i = 0; i < bytes.size(); i += 7) bytes[i] = char('a' + i % 26);
        const fs::path path = dir_ / "in";
        // The cases share one path, and mkfifo fails if the name exists.
        fs::remove(path);
        std::thread writer;
        if (c.pipe) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            writer = std::thread([&] {
                const int fd = OpenFifoWriter(path.string());
                if (fd >= 0) WriteUntilClosed(fd, bytes);
            });
        } else {
            std::ofstream(path, std::ios::binary) << bytes;
        }
        std::string text = "left over";
        const pf::BoundedRead read = pf::ReadBounded(path.string(), c.limit, pf::FileKinds::RegularOrPipe, text);
        // The thread uses bytes and path by reference, so it must end before they go out of scope.
        // Destroying a thread still joinable would also end the program.
        if (writer.joinable()) writer.join();
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(text, c.status == Status::Read ? bytes : "");
    }
}

// What a read does not take is refused from its stat alone: nothing is opened, so nothing waits.
TEST_F(BoundedRead, RefusesOtherKindsWithoutOpeningThem) {
    // No writer ever opens this pipe, so a blocking open for reading would hang here.
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    fs::create_directories(dir_ / "folder");
    struct Case {
        std::string path;
        pf::FileKinds kinds;
        Status status;
        mode_t kind;
        int error;
    };
    const Case cases[] = {
        {(dir_ / "fifo").string(),   pf::FileKinds::Regular,       Status::WrongKind,  S_IFIFO, 0},
        {(dir_ / "folder").string(), pf::FileKinds::RegularOrPipe, Status::WrongKind,  S_IFDIR, 0},
        {"/dev/zero",                pf::FileKinds::RegularOrPipe, Status::WrongKind,  S_IFCHR, 0},
        {(dir_ / "absent").string(), pf::FileKinds::RegularOrPipe, Status::CannotOpen, 0,       ENOENT},
    };
    for (const Case& c : cases) {
        std::string text;
        const pf::BoundedRead read = pf::ReadBounded(c.path, 100, c.kinds, text);
        EXPECT_EQ(read.status, c.status) << c.path;
        EXPECT_EQ(read.kind, c.kind) << c.path;
        EXPECT_EQ(read.error, c.error) << c.path;
    }
}

}  // namespace
