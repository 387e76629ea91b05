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

    // The item key of a record: every record of the game shares this prefix.
    static std::string ItemKey(const std::string& name) { return "lumora-tovari/" + name; }
    // Where Keep puts an item that did not read as a record: outside the records' own keys. An item
    // is read to its end whatever its size, so one that does not read holds no save text anyone
    // could read, and the next such copy replaces it.
    static std::string KeptItemKey(const std::string& name) { return "lumora-tovari-unreadable/" + name; }

protected:
    Moved MoveAside(const std::string& name) override;
    bool ReadAsUnreadable(const std::string& name) const override { return unreadable_.count(name) != 0; }

private:
    std::set<std::string> unreadable_;  // items that did not read as a record
};

}  // namespace pf
