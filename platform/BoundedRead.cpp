#include "platform/BoundedRead.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pf {

namespace {

using Status = BoundedRead::Status;

bool Takes(FileKinds kinds, mode_t mode) {
    return S_ISREG(mode) || (kinds == FileKinds::RegularOrPipe && S_ISFIFO(mode));
}

BoundedRead Failed(Status status, int error, mode_t kind = 0) {
    BoundedRead r;
    r.status = status;
    r.error = error;
    r.kind = kind;
    return r;
}

// Reads `fd` to its end or to one byte past `limit`. A regular file's buffer starts at the file's
// size, so a small record costs no more than it holds; a pipe's grows as the text comes.
BoundedRead ReadOpen(int fd, const struct stat& st, size_t limit, std::string& text) {
    BoundedRead r;
    r.kind = st.st_mode & S_IFMT;
    r.file = st;
    if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > limit) {
        r.status = Status::TooLarge;
        return r;
    }
    constexpr size_t kPipeStart = 64 * 1024;
    const size_t cap = limit + 1;
    text.resize(std::min(cap, S_ISREG(st.st_mode) ? static_cast<size_t>(st.st_size) + 1 : kPipeStart));
    size_t got = 0;
    while (got < cap) {
        if (got == text.size()) text.resize(std::min(cap, 2 * text.size()));
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.status = Status::ReadFailed;
            r.error = errno;
        }
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    text.resize(got);
    if (r.ok() && got > limit) r.status = Status::TooLarge;
    if (!r.ok()) text.clear();
    return r;
}

}  // namespace

BoundedRead ReadBounded(const std::string& path, size_t limit, FileKinds kinds, std::string& text) {
    text.clear();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return Failed(Status::CannotOpen, errno);
    const mode_t kind = st.st_mode & S_IFMT;
    if (!Takes(kinds, st.st_mode)) return Failed(Status::WrongKind, 0, kind);
    // A pipe's open waits for its writer, as cat's does; a file opens at once, and so does
    // whatever may have taken its place since the stat.
    const int flags = O_RDONLY | O_NOCTTY | O_CLOEXEC | (S_ISFIFO(st.st_mode) ? 0 : O_NONBLOCK);
    int fd = -1;
    do fd = ::open(path.c_str(), flags);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return Failed(Status::CannotOpen, errno, kind);
    struct stat opened {};
    BoundedRead r = Failed(Status::Changed, 0, kind);
    if (::fstat(fd, &opened) == 0 && (opened.st_mode & S_IFMT) == kind) r = ReadOpen(fd, opened, limit, text);
    else r.file = st;
    ::close(fd);
    return r;
}

BoundedRead ReadBounded(int fd, size_t limit, FileKinds kinds, std::string& text) {
    text.clear();
    struct stat st {};
    if (::fstat(fd, &st) != 0) return Failed(Status::CannotOpen, errno);
    if (!Takes(kinds, st.st_mode)) return Failed(Status::WrongKind, 0, st.st_mode & S_IFMT);
    return ReadOpen(fd, st, limit, text);
}

}  // namespace pf
