#pragma once
// Little-endian integers appended to a byte buffer (the pack, clips and the tests' pixel files).
#include <cstdint>
#include <vector>

namespace gen {

inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v & 255));
    out.push_back(uint8_t(v >> 8 & 255));
}

inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i) & 255));
}

}  // namespace gen
