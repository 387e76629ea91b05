#include "platform/Storage.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool MemoryStorage::Read(const std::string& name, Fields& out, bool& exists) {
    if (failOpen) return false;
    auto it = records.find(name);
    exists = it != records.end();
    if (exists) out = it->second;
    return true;
}

bool MemoryStorage::Write(const std::string& name, const Fields& fields) {
    if (failFlush || failOpen) return false;
    records[name] = fields;
    return true;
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

bool Unescape(const std::string& s, std::string& o) {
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

bool DecodeFields(const std::string& text, Fields& out) {
    out.clear();
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return false;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        auto tab = line.find('\t');
        if (tab == std::string::npos) return false;
        std::string k, v;
        if (!Unescape(line.substr(0, tab), k) || !Unescape(line.substr(tab + 1), v)) return false;
        out[k] = v;
    }
    return true;
}

namespace {

namespace fs = std::filesystem;

constexpr const char* kRecordSuffix = ".rec";
constexpr const char* kTempMark = ".rec.tmp";

// Says on the debug console why a record file reads as absent.
void Unreadable(const fs::path& path, const std::string& why) {
    Get().system.DebugLine("storage: " + path.string() + " is not read: " + why);
}

// "NAME.rec.tmpPID" -> PID, or -1 when the file is not a temporary file of a write.
long TempOwner(const std::string& file) {
    size_t mark = file.rfind(kTempMark);
    if (mark == std::string::npos || !IsValidRecordName(file.substr(0, mark))) return -1;
    const std::string digits = file.substr(mark + std::strlen(kTempMark));
    long pid = -1;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || pid <= 0 ||
        pid > std::numeric_limits<pid_t>::max())
        return -1;
    return pid;
}

bool IsRunning(long pid) {
#ifdef __EMSCRIPTEN__
    (void)pid;
    return true;  // one program a page: no other process to ask about (and no record files either)
#else
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#endif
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

FileStorage::FileStorage(std::string folder) : folder_(std::move(folder)) { RemoveLeftovers(); }

std::string FileStorage::DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/lumora-tovari";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/lumora-tovari";
    return "lumora-tovari";
}

// A write that was killed halfway leaves its temporary file; the record itself is whole.
// Files of a program still running (another copy of the game) are left to it.
void FileStorage::RemoveLeftovers() {
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        long pid = TempOwner(it->path().filename().string());
        // Our own id: a program before us that had it, since this one has written nothing yet.
        if (pid < 0 || (pid != ::getpid() && IsRunning(pid))) continue;
        std::error_code gone;
        if (it->symlink_status(gone).type() != fs::file_type::directory) fs::remove(it->path(), gone);
    }
}

bool FileStorage::Read(const std::string& name, Fields& out, bool& exists) {
    if (failOpen || !IsValidRecordName(name)) return false;
    exists = false;
    out.clear();
    const fs::path path = fs::path(folder_) / (name + kRecordSuffix);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return true;  // absent
        if (errno != ELOOP) return false;                      // the store itself cannot be reached
        Unreadable(path, "a link that leads nowhere");
        return true;
    }
    // Checked before opening, so that a FIFO or a device is never opened at all.
    if (!S_ISREG(st.st_mode)) {
        Unreadable(path, "not a regular file");
        return true;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    std::string text;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);  // it may have been swapped meanwhile
    if (ok && st.st_size <= kMaxRecordBytes) {
        // Read at most one byte past the limit: a file growing meanwhile cannot make it read more.
        text.resize(kMaxRecordBytes + 1);
        size_t got = 0;
        while (got < text.size()) {
            ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) ok = false;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        text.resize(got);
    }
    ::close(fd);
    if (!ok) {
        Unreadable(path, "it cannot be read");
        return true;
    }
    if (text.size() > kMaxRecordBytes || st.st_size > kMaxRecordBytes) {
        Unreadable(path, "larger than " + std::to_string(kMaxRecordBytes) + " bytes");
        return true;
    }
    // A file we cannot parse is as good as absent: the game falls back to its backup.
    exists = DecodeFields(text, out);
    if (!exists) {
        out.clear();
        Unreadable(path, "not a record");
    }
    return true;
}

bool FileStorage::Write(const std::string& name, const Fields& fields) {
    if (failFlush || failOpen || !IsValidRecordName(name)) return false;
    std::error_code ec;
    fs::create_directories(folder_, ec);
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
    return SyncFolder(folder_);
}

}  // namespace pf
