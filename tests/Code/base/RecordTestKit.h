#pragma once
// Test kit for stored records: a platform of the test's own with an in-memory store,
// a captured debug console and a key source the test decides.
#include <string>
#include <vector>

#include "base/CBaseSave.h"
#include "platform/Platform.h"

class MemoryPlatform {
public:
    MemoryPlatform() {
        platform.storage = &storage;
        platform.system.debugSink = [this](const std::string& line) { debugLines.push_back(line); };
        pf::Install(&platform);
    }
    ~MemoryPlatform() {
        pf::Install(nullptr);
        CBaseSave::SetRandSource(nullptr);
    }
    MemoryPlatform(const MemoryPlatform&) = delete;
    MemoryPlatform& operator=(const MemoryPlatform&) = delete;

    // The save text stored under a key, "" when there is none.
    std::string Stored(const std::string& key) const {
        auto it = storage.records.find(key);
        if (it == storage.records.end()) return "";
        auto field = it->second.find(CBaseSave::FIELD_NAME);
        return field == it->second.end() ? "" : field->second;
    }
    void Store(const std::string& key, const std::string& text) { storage.records[key][CBaseSave::FIELD_NAME] = text; }
    // The trace lines of storage writes and keeps, without their tick.
    std::vector<std::string> StoreLines() const {
        std::vector<std::string> out;
        for (const std::string& line : platform.trace.Lines()) {
            auto at = line.find(' ');
            if (at != std::string::npos && (line.compare(at, 7, " store ") == 0 || line.compare(at, 6, " keep ") == 0))
                out.push_back(line.substr(at + 1));
        }
        return out;
    }
    // The save text that Keep kept for a key, "" when there is none.
    std::string Kept(const std::string& key) const {
        auto it = storage.kept.find(key);
        if (it == storage.kept.end()) return "";
        auto field = it->second.find(CBaseSave::FIELD_NAME);
        return field == it->second.end() ? "" : field->second;
    }
    // Keys are drawn from this list in turn, cycling.
    static void FixKeys(std::vector<int> keys) {
        CBaseSave::SetRandSource([keys, i = size_t(0)](int) mutable { return keys[i++ % keys.size()]; });
    }

    pf::Platform platform;
    pf::MemoryStorage storage;
    std::vector<std::string> debugLines;
};

// A record that opens the codec's protected steps to tests.
class TestRecord : public CBaseSave {
public:
    explicit TestRecord(std::string key = "test_record") : CBaseSave(std::move(key)) {}
    using CBaseSave::_Clear;
    using CBaseSave::_LoadStart;
    using CBaseSave::_Save;
    using CBaseSave::_SaveStart;

    // A fresh list of these values under the next key.
    void Fill(const std::vector<int>& values) {
        _SaveStart();
        for (int v : values) _Push(v);
    }
    // The save text of these values under a key of its own.
    static std::string Encode(const std::vector<int>& values, int key) {
        TestRecord r;
        // A new record holds key 0 and never draws it first, so 0 takes a detour through 1.
        MemoryPlatform::FixKeys(key == 0 ? std::vector<int>{1, 0} : std::vector<int>{key});
        if (key == 0) r.Fill({});
        r.Fill(values);
        CBaseSave::SetRandSource(nullptr);
        return r.DataToString();
    }
};
