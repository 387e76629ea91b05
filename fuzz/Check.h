#pragma once
// A property of a fuzz target that must hold: a failure aborts, so the fuzzer keeps the input.
#include <cstdio>
#include <cstdlib>
#include <string>

#define FUZZ_CHECK(condition)                                                          \
    do {                                                                               \
        if (!(condition)) {                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                              \
        }                                                                              \
    } while (0)

namespace fuzz {

// An error message stays short and printable, whatever the bad text was.
inline bool IsTidyMessage(const std::string& message) {
    if (message.size() > 400) return false;
    for (unsigned char c : message)
        if (c < 0x20 || c >= 0x7F) return false;
    return true;
}

}  // namespace fuzz
