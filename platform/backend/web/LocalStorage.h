#pragma once
// The browser's localStorage as the record store: one item a record, holding
// the record's fields as text. A write the browser refuses (over quota, storage
// switched off) fails, and a store that cannot be reached fails to open.
#include <set>
#include <string>

#include "platform/Storage.h"

namespace pf {

class LocalStorage : public StorageBackend {
public:
    bool Read(const std::string& name, Fields& out, bool& exists) override;
    bool Write(const std::string& name, const Fields& fields) override;
    bool Keep(const std::string& name) override;

    // The item key of a record: every record of the game shares this prefix.
    static std::string ItemKey(const std::string& name) { return "lumora-tovari/" + name; }
    // Where Keep puts an item that did not read as a record: outside the records' own keys.
    static std::string KeptItemKey(const std::string& name) { return "lumora-tovari-unreadable/" + name; }

private:
    std::set<std::string> unreadable_;  // items that did not read as a record
};

}  // namespace pf
