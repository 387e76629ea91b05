#pragma once
// The table of loaded data files. Nothing in this game queues a data file, so
// the table stays empty: every lookup answers with nothing.
#include <cstdint>
#include <string>
#include <vector>

class CBinTable {
public:
    // The bytes of table n; empty, as no table is ever filled.
    const std::vector<uint8_t>& Get(int n) const;
    // The text of table n; empty.
    const std::string& GetText(int n) const;
    // The number of tables held: 0.
    int GetCount() const { return 0; }
};
