/*
 * Runs any bytes through the input script parser and checks its results on failure and on success.
 */
#include <cmath>
#include <string>
#include <vector>

#include "fuzz/Check.h"
#include "fuzz/FuzzTargets.h"
#include "platform/backend/headless/InputScript.h"

namespace fuzz {

int InputScript(const uint8_t* data, size_t size) {
    // Built from pointer and size, so NUL bytes inside the input reach the parser.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<pf::ScriptEvent> events;
    pf::ScriptError error;
    if (!pf::ParseInputScript(text, "fuzz.txt", events, error)) {
        // A refused script must leave no events from the lines before the bad one.
        FUZZ_CHECK(events.empty());
        FUZZ_CHECK(error.line >= 1);
        FUZZ_CHECK(IsTidyMessage(error.message));
        return 0;
    }
    for (const pf::ScriptEvent& ev : events) {
        FUZZ_CHECK(ev.tick >= 1 && ev.tick <= pf::kMaxTick);
        FUZZ_CHECK(std::isfinite(ev.x) && std::isfinite(ev.y));
    }
    return 0;
}

}  // namespace fuzz
