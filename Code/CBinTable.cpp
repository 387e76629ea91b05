/*
 * Answers every lookup with a shared static empty object, so returned references stay valid.
 */
#include "CBinTable.h"

const std::vector<uint8_t>& CBinTable::Get(int) const {
    static const std::vector<uint8_t> none;
    return none;
}

const std::string& CBinTable::GetText(int) const {
    static const std::string none;
    return none;
}
