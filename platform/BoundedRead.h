#pragma once
// Reading a whole file that comes from outside (a record file, an input script): never more
// than a bound, and never from a kind of file that could run on without end or block on open
// (a device, a folder). The kind is checked with stat before anything is opened.
#include <cstddef>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>

namespace pf {

// What a read takes besides a regular file.
enum class FileKinds {
    Regular,
    // Also a pipe (a FIFO, a shell's `<(...)` or a piped standard input): its read waits for
    // the writer and reads up to its end or the bound, as `cat` would.
    RegularOrPipe,
};

struct BoundedRead {
    enum class Status {
        Read,        // the text is the whole file
        CannotOpen,  // stat or open failed: `error` says why
        WrongKind,   // not a kind the read takes: `kind` says what it is
        Changed,     // what was opened is not the kind that stat found
        TooLarge,    // more than the bound
        ReadFailed,  // `error` says why
    };
    Status status = Status::Read;
    int error = 0;    // the errno of CannotOpen and ReadFailed
    mode_t kind = 0;  // the file type bits (S_IFMT) that stat found
    struct stat file {};  // what fstat found of the file opened (zero when none was)
    bool ok() const { return status == Status::Read; }
};

// Reads what `path` names into `text`, at most `limit` bytes: the read stops one byte past it, so a
// file growing meanwhile or an endless pipe is caught too. `text` is empty unless the read succeeded.
BoundedRead ReadBounded(const std::string& path, size_t limit, FileKinds kinds, std::string& text);
// The same for a descriptor that is open already (standard input); it is not closed.
BoundedRead ReadBounded(int fd, size_t limit, FileKinds kinds, std::string& text);

}  // namespace pf
