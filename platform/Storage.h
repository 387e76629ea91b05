#pragma once
// Local persistent storage: named records of named text fields.
#include <map>
#include <memory>
#include <set>
#include <string>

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
    // that could not be read as a record is kept whole (Keep) before it is written over.
    virtual bool Write(const std::string& name, const Fields& fields) = 0;
    // Keeps what is stored under the record, whole, under a name of its own beside it (replacing
    // an earlier kept copy), so that a write over it loses nothing; true when done or when
    // nothing is stored.
    virtual bool Keep(const std::string& name) = 0;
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
    // Keeps the stored text whole before it is written over (StorageBackend::Keep); the trace
    // gets "keep NAME ok|fail". False when it failed.
    bool Keep();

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
    bool Keep(const std::string& name) override;
    std::map<std::string, Fields> records;
    std::map<std::string, Fields> kept;  // what Keep kept, by record name
};

// A file per record under a folder ("NAME.rec"); writes go to a temporary file renamed over the
// old one. One game writes a folder at a time: the store holds the folder's lock from its opening
// on, and a store that could not have it (InUse) writes nothing. Record files are outside input:
// only a regular file of at most kMaxRecordBytes is read, anything else reads as absent with a
// line on the debug console. A file that cannot be read
// as a record is kept whole as "NAME.rec.unreadable" before the first write over it.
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
    bool Keep(const std::string& name) override;
    const std::string& Folder() const { return folder_; }
    // True when another game held the folder as this store opened it: its writes and keeps fail.
    bool InUse() const { return inUse_; }
    // The default folder: $XDG_DATA_HOME/lumora-tovari or ~/.local/share/lumora-tovari.
    static std::string DefaultFolder();
    // The file name that Keep gives a record's file.
    static std::string KeptFile(const std::string& name) { return name + ".rec.unreadable"; }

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
    // Records whose file did not read as a record: kept whole before the first write over them.
    std::set<std::string> unreadable_;
};

// Serialise fields as text and back (shared by the file and browser stores). Decoding reads
// every field it can find: a byte-order mark, "\r" before line ends, a missing header, lines
// that are not fields and fields with a bad escape are passed over. False when the text holds
// no field and is not an empty record either: then it is not a record at all.
std::string EncodeFields(const Fields& fields);
bool DecodeFields(const std::string& text, Fields& out);

}  // namespace pf
