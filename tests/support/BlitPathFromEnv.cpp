// LUMORA_BLIT_PATH=portable runs the suite on the portable blitter; ctest reruns
// the suites that check pixels that way, so every pixel test passes on each path.
#include <cstdlib>
#include <cstring>

#include "platform/Bitmap.h"

namespace {
const bool chosen = [] {
    const char* path = std::getenv("LUMORA_BLIT_PATH");
    if (path && std::strcmp(path, "portable") == 0) pf::SetBlitPath(pf::BlitPath::Portable);
    return true;
}();
}  // namespace
