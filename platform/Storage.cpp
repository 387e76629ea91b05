#include "platform/Storage.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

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

FileStorage::FileStorage(std::string folder) : folder_(std::move(folder)) {}

std::string FileStorage::DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/lumora-tovari";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/lumora-tovari";
    return "lumora-tovari";
}

bool FileStorage::Read(const std::string& name, Fields& out, bool& exists) {
    if (failOpen || !IsValidRecordName(name)) return false;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path path = fs::path(folder_) / (name + ".rec");
    if (!fs::exists(path, ec)) {
        exists = false;
        return !ec;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    // A file we cannot parse is as good as absent: the game falls back to its backup.
    exists = DecodeFields(ss.str(), out);
    if (!exists) out.clear();
    return true;
}

bool FileStorage::Write(const std::string& name, const Fields& fields) {
    if (failFlush || failOpen || !IsValidRecordName(name)) return false;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    fs::path path = fs::path(folder_) / (name + ".rec");
    fs::path tmp = fs::path(folder_) / (name + ".rec.tmp" + std::to_string(::getpid()));
    std::string text = EncodeFields(fields);
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (::fsync(::fileno(f)) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    // Only a complete file replaces the old record, so a crash or a full disk keeps the old one.
    if (ok) {
        fs::rename(tmp, path, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(tmp, ec);
    return ok;
}

}  // namespace pf
