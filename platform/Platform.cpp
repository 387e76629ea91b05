#include "platform/Platform.h"

namespace pf {

namespace {
Platform* g_platform = nullptr;
}

Platform& Get() {
    if (g_platform) return *g_platform;
    // Code that runs before any host (a unit test of a pure class) still gets a
    // working, silent platform with an in-memory store instead of a null dereference.
    static MemoryStorage memory;
    static Platform fallback;
    if (!fallback.storage) fallback.storage = &memory;
    return fallback;
}

void Install(Platform* p) { g_platform = p; }

}  // namespace pf
