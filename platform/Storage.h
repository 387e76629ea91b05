#pragma once
// Local persistent storage: named records of named text fields.
#include <map>
#include <memory>
#include <string>

struct stat;

namespace pf {

using Fields = std::map<std::string, std::string>;

// One host's store. Backends implement it; the game uses StorageRecord.
class StorageBackend {
public:
    virtual ~StorageBackend() = default;
    // Reads a record. Returns false when the store cannot be opened (a platform error);
    // an absent record reads as true with `exists` false.
    virtual bool Read(const std::string& name, Fields& out, bool& exists) = 0;
    // Replaces a record as a whole; false when the write did not go through. A stored text
    // that could not be read as a record is kept whole before it is written over: the text
    // of the last read when it is still there, else whatever is there once it is read again.
    virtual bool Write(const std::string& name, const Fields& fields) = 0;
    // Keeps what the last read found stored under the record (a text that reads as a record, but
    // not as the caller's), whole, under a name of its own beside it, so that a write over it
    // loses nothing. The trace gets "keep NAME ok|fail". True when kept, or when nothing is stored
    // any more; false when refused, or when the record is no longer what was read: only a text
    // that was judged is ever moved aside, never one that another game stored meanwhile.
    bool Keep(const std::string& name) { return Traced(name, MoveAside(name)); }

protected:
    enum class Moved { Kept, Refused, Changed, Gone };
    // Moves the record as its last read found it aside; Changed when what is stored now is not that.
    virtual Moved MoveAside(const std::string& name) = 0;
    // Whether the last read of the record found a stored text that does not read as a record.
    virtual bool ReadAsUnreadable(const std::string& name) const = 0;
    // For a backend's write: a record whose last read found no record is kept first. Should it have
    // changed since, it is read again, and kept only if what is there now does not read either.
    // False when the keep was refused.
    bool KeepUnreadableBeforeWrite(const std::string& name);
    // The trace line of a keep ("keep NAME ok|fail"; none when nothing was there to keep).
    static bool Traced(const std::string& name, Moved moved);
};

// A record name is letters, digits, '_', '-' and '.', not starting with '.'.
bool IsValidRecordName(const std::string& name);

// A record opened from the platform's store, in the shape the game expects.
class StorageRecord {
public:
    // Null when the name is invalid or the store cannot be opened.
    static std::unique_ptr<StorageRecord> Open(const std::string& name);

    const std::string& Name() const { return name_; }
    // 0 when the record is absent (never flushed), else the size of its stored text.
    size_t Size() const;
    bool Has(const std::string& field) const { return fields_.count(field) != 0; }
    std::string Get(const std::string& field) const;
    void Set(const std::string& field, const std::string& value) { fields_[field] = value; }
    void Clear() { fields_.clear(); }
    // Writes the record; the trace gets "store NAME ok|fail". False when it failed.
    bool Flush();
    // Keeps the stored text whole before it is written over (StorageBackend::Keep). False when it failed.
    bool Keep() { return backend_.Keep(name_); }

private:
    StorageRecord(std::string name, StorageBackend& backend) : name_(std::move(name)), backend_(backend) {}
    std::string name_;
    StorageBackend& backend_;
    Fields fields_;
    bool exists_ = false;
    size_t storedSize_ = 0;
};

// Failures a store can be told to make (headless runs and tests).
struct InjectedFailures {
    bool failOpen = false, failFlush = false;
    // When above 0: the failWrite-th write or keep of the store's life is refused (counted from 1,
    // refused or not; `writes` is the count so far).
    long failWrite = 0;
    long writes = 0;
    // Counts a write or keep; true when it is to be refused.
    bool RefuseWrite() { return failFlush || failOpen || ++writes == failWrite; }
};

// In-memory store with injected failures (headless runs and tests).
class MemoryStorage : public StorageBackend, public InjectedFailures {
public:
    bool Read(const std::string& name, Fields& out, bool& exists) override;
    bool Write(const std::string& name, const Fields& fields) override;
    std::map<std::string, Fields> records;
    std::map<std::string, Fields> kept;  // what Keep kept, by record name

protected:
    // Records here are fields already, and one game holds them: a keep copies what is there.
    Moved MoveAside(const std::string& name) override;
    bool ReadAsUnreadable(const std::string&) const override { return false; }
};

// A file per record under a folder ("NAME.rec"); writes go to a temporary file renamed over the
// old one. One game writes a folder at a time: the store holds the folder's lock from its opening
// on, and a store that could not have it (InUse) writes nothing. Record files are outside input:
// only a regular file of at most kMaxRecordBytes is read, anything else reads as absent with a
// line on the debug console. A file that cannot be read as a record is kept whole beside it
// (KeptFile) before the first write over it.
class FileStorage : public StorageBackend, public InjectedFailures {
public:
    static constexpr long kMaxRecordBytes = 1024 * 1024;
    // A folder path that names something other than a folder (and so cannot become one)
    // cannot be opened: reads fail as a platform error. A folder not there yet is made, so that
    // it is locked before anything in it is read.
    explicit FileStorage(std::string folder);
    ~FileStorage() override;
    FileStorage(const FileStorage&) = delete;
    FileStorage& operator=(const FileStorage&) = delete;
    bool Read(const std::string& name, Fields& out, bool& exists) override;
    bool Write(const std::string& name, const Fields& fields) override;
    const std::string& Folder() const { return folder_; }
    // True when another game held the folder as this store opened it: its writes and keeps fail.
    bool InUse() const { return inUse_; }
    // The default folder: $XDG_DATA_HOME/lumora-tovari or ~/.local/share/lumora-tovari.
    static std::string DefaultFolder();
    // Where a kept file goes. One that holds no save text anyone could read (no field, or a save
    // text that does not decode) goes to KeptFile(name), replacing the last such copy. One that
    // may hold a readable save text (over kMaxRecordBytes, or a file that could not be read) is
    // never replaced: it goes to the first free KeptFile(name, N), N 1 to kMaxKeptWhole, and
    // when all are taken the keep, and so the write over the file, is refused.
    static constexpr int kMaxKeptWhole = 8;
    static std::string KeptFile(const std::string& name) { return name + ".rec.unreadable"; }
    static std::string KeptFile(const std::string& name, int n) { return KeptFile(name) + "." + std::to_string(n); }

protected:
    Moved MoveAside(const std::string& name) override;
    bool ReadAsUnreadable(const std::string& name) const override;

private:
    // A running game holds the folder's lock, exclusive, for as long as it runs. Whoever gets it
    // knows that no other game is writing, so the temporary files it finds are leftovers of
    // interrupted writes: it removes them. A folder that could not be made is tried again at
    // the next write; one held by another game is not.
    void LockFolder();
    // Takes the lock when it can; true when it is held, the one case a write may touch the folder.
    bool HoldsFolder();
    void RemoveLeftovers();
    std::string folder_;
    int lockFd_ = -1;
    bool inUse_ = false;
    // What the last read of a record found: the file itself, so that a keep moves that very file
    // (a write since, by this game or another, makes a new one), and what it held.
    struct FileId {
        unsigned long long device = 0, inode = 0;
        long long size = 0, modified = 0, changed = 0;  // bytes; nanoseconds since the epoch
        bool operator==(const FileId&) const = default;
    };
    static FileId IdOf(const struct ::stat& st);
    enum class Found { Record, NoRecord, MayHoldSaveText };
    struct LastRead {
        FileId file;
        Found found;
    };
    std::map<std::string, LastRead> read_;
};

// Serialise fields as text and back (shared by the file and browser stores). Decoding reads
// every field it can find: a byte-order mark, "\r" before line ends, a missing header, lines
// that are not fields and fields with a bad escape are passed over. False when the text holds
// no field and is not an empty record either: then it is not a record at all.
std::string EncodeFields(const Fields& fields);
bool DecodeFields(const std::string& text, Fields& out);

}  // namespace pf
