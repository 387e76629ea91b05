#pragma once
// Local persistent storage: named records of named text fields.
#include <map>
#include <memory>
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
    // Replaces a record as a whole; false when the write did not go through.
    virtual bool Write(const std::string& name, const Fields& fields) = 0;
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

private:
    StorageRecord(std::string name, StorageBackend& backend) : name_(std::move(name)), backend_(backend) {}
    std::string name_;
    StorageBackend& backend_;
    Fields fields_;
    bool exists_ = false;
    size_t storedSize_ = 0;
};

// In-memory store with injected failures (headless runs and tests).
class MemoryStorage : public StorageBackend {
public:
    bool failOpen = false, failFlush = false;
    bool Read(const std::string& name, Fields& out, bool& exists) override;
    bool Write(const std::string& name, const Fields& fields) override;
    std::map<std::string, Fields> records;
};

// A file per record under a folder; writes go to a temporary file renamed over the old one.
// Record files are outside input: only a regular file of at most kMaxRecordBytes is read,
// anything else reads as absent with a line on the debug console.
class FileStorage : public StorageBackend {
public:
    static constexpr long kMaxRecordBytes = 64 * 1024;
    // Opening the folder removes the temporary files that interrupted writes left behind.
    explicit FileStorage(std::string folder);
    void RemoveLeftovers();
    bool failOpen = false, failFlush = false;
    bool Read(const std::string& name, Fields& out, bool& exists) override;
    bool Write(const std::string& name, const Fields& fields) override;
    const std::string& Folder() const { return folder_; }
    // The default folder: $XDG_DATA_HOME/lumora-tovari or ~/.local/share/lumora-tovari.
    static std::string DefaultFolder();

private:
    std::string folder_;
};

// Serialise fields as text and back (shared by the file and browser stores).
std::string EncodeFields(const Fields& fields);
bool DecodeFields(const std::string& text, Fields& out);

}  // namespace pf
