#include "platform/Storage.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/BoundedRead.h"
#include "platform/Platform.h"

namespace pf {

bool IsValidRecordName(const std::string& name) {
    if (name.empty() || name.size() > 200 || name[0] == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

namespace {
size_t StoredSize(const Fields& f) {
    size_t n = 0;
    for (const auto& [k, v] : f) n += k.size() + v.size();
    return n;
}
}  // namespace

std::unique_ptr<StorageRecord> StorageRecord::Open(const std::string& name) {
    StorageBackend* backend = pf::Get().storage;
    if (!backend || !IsValidRecordName(name)) return nullptr;
    Fields fields;
    bool exists = false;
    if (!backend->Read(name, fields, exists)) return nullptr;
    std::unique_ptr<StorageRecord> rec(new StorageRecord(name, *backend));
    rec->exists_ = exists;
    if (exists) rec->fields_ = std::move(fields);
    rec->storedSize_ = exists ? StoredSize(rec->fields_) : 0;
    return rec;
}

size_t StorageRecord::Size() const { return exists_ ? std::max<size_t>(storedSize_, 1) : 0; }

std::string StorageRecord::Get(const std::string& field) const {
    auto it = fields_.find(field);
    return it == fields_.end() ? std::string() : it->second;
}

bool StorageRecord::Flush() {
    bool ok = backend_.Write(name_, fields_);
    if (ok) {
        exists_ = true;
        storedSize_ = StoredSize(fields_);
    }
    pf::Get().trace.Line("store", name_ + (ok ? " ok" : " fail"));
    return ok;
}

bool StorageBackend::Traced(const std::string& name, Moved moved) {
    if (moved == Moved::Gone) return true;
    const bool ok = moved == Moved::Kept;
    pf::Get().trace.Line("keep", name + (ok ? " ok" : " fail"));
    return ok;
}

bool StorageBackend::KeepUnreadableBeforeWrite(const std::string& name) {
    // Each look reads the record again; a record that keeps changing under the game is not written.
    for (int looks = 1; ReadAsUnreadable(name); ++looks) {
        const Moved moved = MoveAside(name);
        if (moved != Moved::Changed || looks == 3) return Traced(name, moved);
        Fields fields;
        bool exists = false;
        if (!Read(name, fields, exists)) return Traced(name, Moved::Refused);
    }
    return true;
}

bool MemoryStorage::Read(const std::string& name, Fields& out, bool& exists) {
    if (failOpen) return false;
    auto it = records.find(name);
    exists = it != records.end();
    if (exists) out = it->second;
    return true;
}

bool MemoryStorage::Write(const std::string& name, const Fields& fields) {
    if (RefuseWrite()) return false;
    records[name] = fields;
    return true;
}

StorageBackend::Moved MemoryStorage::MoveAside(const std::string& name) {
    if (RefuseWrite()) return Moved::Refused;
    auto it = records.find(name);
    if (it == records.end()) return Moved::Gone;
    kept[name] = it->second;
    return Moved::Kept;
}

// Record files are text: a header line, then one "name<TAB>value" line a field,
// with backslash escapes so any value survives.
namespace {
constexpr const char* kHeader = "lumora-record 1";

std::string Escape(const std::string& s) {
    std::string o;
    for (char c : s) {
        switch (c) {
            case '\\': o += "\\\\"; break;
            case '\n': o += "\\n"; break;
            case '\r': o += "\\r"; break;
            case '\t': o += "\\t"; break;
            default: o += c;
        }
    }
    return o;
}

bool Unescape(std::string_view s, std::string& o) {
    o.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            o += s[i];
            continue;
        }
        if (++i >= s.size()) return false;
        switch (s[i]) {
            case '\\': o += '\\'; break;
            case 'n': o += '\n'; break;
            case 'r': o += '\r'; break;
            case 't': o += '\t'; break;
            default: return false;
        }
    }
    return true;
}
}  // namespace

std::string EncodeFields(const Fields& fields) {
    std::string text = std::string(kHeader) + "\n";
    for (const auto& [k, v] : fields) text += Escape(k) + "\t" + Escape(v) + "\n";
    return text;
}

// A record edited by hand or carried between systems may have picked up a flaw that has
// nothing to do with the field the game needs; each field is read on its own.
bool DecodeFields(const std::string& text, Fields& out) {
    out.clear();
    std::string_view rest(text);
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (rest.substr(0, kByteOrderMark.size()) == kByteOrderMark) rest.remove_prefix(kByteOrderMark.size());
    bool header = false;
    for (bool first = true; !rest.empty(); first = false) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first && line == kHeader) {
            header = true;
            continue;
        }
        const size_t tab = line.find('\t');
        std::string k, v;
        if (tab == std::string_view::npos || !Unescape(line.substr(0, tab), k) || !Unescape(line.substr(tab + 1), v))
            continue;
        out[k] = v;
    }
    return header || !out.empty();
}

namespace {

namespace fs = std::filesystem;

constexpr const char* kRecordSuffix = ".rec";
constexpr const char* kTempMark = ".rec.tmp";

// Says on the debug console why a record file reads as absent.
void Unreadable(const fs::path& path, const std::string& why) {
    Get().system.DebugLine("storage: " + path.string() + " is not read: " + why);
}

// "NAME.rec.tmpPID": a temporary file of a write (the id keeps two running games apart).
bool IsTempFile(const std::string& file) {
    size_t mark = file.rfind(kTempMark);
    if (mark == std::string::npos || !IsValidRecordName(file.substr(0, mark))) return false;
    const std::string digits = file.substr(mark + std::strlen(kTempMark));
    return !digits.empty() && digits.size() <= 10 &&
           digits.find_first_not_of("0123456789") == std::string::npos;
}

// Writes all of `text` to fd; false on any error.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// So that a rename just made survives a power cut. Some file systems cannot sync a folder (EINVAL).
bool SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

}  // namespace

FileStorage::FileStorage(std::string folder) : folder_(std::move(folder)) { LockFolder(); }

FileStorage::~FileStorage() {
    if (lockFd_ >= 0) ::close(lockFd_);  // and with it the lock
}

void FileStorage::LockFolder() {
    if (lockFd_ >= 0 || inUse_) return;
    std::error_code ec;
    fs::create_directories(folder_, ec);  // when it cannot be made, the open fails and so does every write
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
#ifndef __EMSCRIPTEN__  // a page's file system is in its own memory: no other program can share it
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        inUse_ = errno == EWOULDBLOCK;
        ::close(fd);
        return;
    }
#endif
    lockFd_ = fd;
    RemoveLeftovers();
}

bool FileStorage::HoldsFolder() {
    LockFolder();
    return lockFd_ >= 0;
}

std::string FileStorage::DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/lumora-tovari";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/lumora-tovari";
    return "lumora-tovari";
}

// A write that was killed halfway leaves its temporary file; the record itself is whole.
// Called with the folder's lock just taken: no other game is running on it, whatever the ids say.
void FileStorage::RemoveLeftovers() {
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsTempFile(it->path().filename().string())) continue;
        std::error_code gone;
        if (it->symlink_status(gone).type() != fs::file_type::directory) fs::remove(it->path(), gone);
    }
}

bool FileStorage::Read(const std::string& name, Fields& out, bool& exists) {
    if (failOpen || !IsValidRecordName(name)) return false;
    exists = false;
    out.clear();
    read_.erase(name);
    const fs::path path = fs::path(folder_) / (name + kRecordSuffix);
    std::string text;
    const BoundedRead read = ReadBounded(path.string(), kMaxRecordBytes, FileKinds::Regular, text);
    switch (read.status) {
        case BoundedRead::Status::CannotOpen:
            // A folder not made yet is one without records; a path through a file can never be a folder.
            if (read.error == ENOENT) return true;
            if (read.error != ELOOP) return false;  // the store itself cannot be reached
            Unreadable(path, "a link that leads nowhere");
            return true;
        // A FIFO or a device is never opened at all.
        case BoundedRead::Status::WrongKind: Unreadable(path, "not a regular file"); return true;
        default: break;
    }
    // A regular file that does not read as a record is as good as absent (the game falls back to
    // its backup), but it may be all that is left of the player's progress: it is kept whole.
    // One that could not be read, or not to its end, may even hold a save text that decodes.
    LastRead& found = read_[name] = {IdOf(read.file), Found::MayHoldSaveText};
    if (read.status == BoundedRead::Status::TooLarge) {
        Unreadable(path, "larger than " + std::to_string(kMaxRecordBytes) + " bytes");
        return true;
    }
    if (!read.ok()) {
        Unreadable(path, "it cannot be read");
        return true;
    }
    exists = DecodeFields(text, out);
    found.found = exists ? Found::Record : Found::NoRecord;
    if (!exists) {
        out.clear();
        Unreadable(path, "not a record");
    }
    return true;
}

FileStorage::FileId FileStorage::IdOf(const struct ::stat& st) {
    auto ns = [](const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; };
    return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
            static_cast<long long>(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
}

bool FileStorage::ReadAsUnreadable(const std::string& name) const {
    auto it = read_.find(name);
    return it != read_.end() && it->second.found != Found::Record;
}

StorageBackend::Moved FileStorage::MoveAside(const std::string& name) {
    if (!HoldsFolder()) return Moved::Refused;
    auto last = read_.find(name);
    if (!IsValidRecordName(name) || last == read_.end()) return Moved::Changed;
    const fs::path path = fs::path(folder_) / (name + kRecordSuffix);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? Moved::Gone : Moved::Refused;
    if (!(IdOf(st) == last->second.file)) return Moved::Changed;
    // A copy that may hold a save text is never replaced. The folder is this game's alone while
    // it runs, so a name found free here is still free at the rename.
    auto freeName = [&]() -> std::string {
        for (int n = 1; n <= kMaxKeptWhole; ++n) {
            struct stat taken {};
            if (::lstat((fs::path(folder_) / KeptFile(name, n)).c_str(), &taken) != 0 && errno == ENOENT)
                return KeptFile(name, n);
        }
        Get().system.DebugLine("storage: " + path.string() + " is not kept: " + KeptFile(name, 1) + " to " +
                               std::to_string(kMaxKeptWhole) + " are all taken");
        return {};
    };
    const fs::path plain = fs::path(folder_) / KeptFile(name);
    // Earlier builds kept every file under the one name, a large one that may hold a save text
    // among them: such a copy moves on to a numbered name before the name is used again.
    struct stat earlier {};
    const bool earlierMayHold = ::lstat(plain.c_str(), &earlier) == 0 && S_ISREG(earlier.st_mode) &&
                                earlier.st_size > kMaxRecordBytes;
    const bool mayHold = last->second.found == Found::MayHoldSaveText;
    const std::string kept = mayHold ? freeName() : KeptFile(name);
    const std::string earlierTo = !mayHold && earlierMayHold ? freeName() : std::string();
    if (kept.empty() || (!mayHold && earlierMayHold && earlierTo.empty())) return Moved::Refused;
    if (RefuseWrite()) return Moved::Refused;
    if (!earlierTo.empty() && ::rename(plain.c_str(), (fs::path(folder_) / earlierTo).c_str()) != 0)
        return Moved::Refused;
    // A rename moves the file whole and at once; an interrupted keep leaves it where it was.
    if (::rename(path.c_str(), (fs::path(folder_) / kept).c_str()) != 0)
        return errno == ENOENT ? Moved::Gone : Moved::Refused;
    read_.erase(last);
    return SyncFolder(folder_) ? Moved::Kept : Moved::Refused;
}

bool FileStorage::Write(const std::string& name, const Fields& fields) {
    if (!IsValidRecordName(name) || !HoldsFolder() || !KeepUnreadableBeforeWrite(name) || RefuseWrite()) return false;
    std::error_code ec;
    const fs::path path = fs::path(folder_) / (name + kRecordSuffix);
    const fs::path tmp = fs::path(folder_) / (name + kTempMark + std::to_string(::getpid()));
    const std::string text = EncodeFields(fields);
    // A new file, never through a link that someone left under the temporary name.
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, text);
    ok = (::fsync(fd) == 0) && ok;
    ok = (::close(fd) == 0) && ok;
    // Only a complete file replaces the old record, so a crash or a full disk keeps the old one.
    if (ok) {
        fs::rename(tmp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(tmp, ec);
        return false;
    }
    read_.erase(name);  // the file there now is this write's
    return SyncFolder(folder_);
}

}  // namespace pf
