#include "platform/backend/web/WebBrowser.h"

#include <emscripten/emscripten.h>

// A new tab gets no handle on this page (noopener). A popup blocker may refuse
// the tab; the game gets no answer either way, as with any system browser.
EM_JS(void, lumora_open_url, (const char* url, int sameWindow), {
    if (sameWindow) window.location.assign(UTF8ToString(url));
    else window.open(UTF8ToString(url), "_blank", "noopener");
});

namespace pf {

void WebBrowser::Launch(const std::string& url, const std::string& target) {
    lumora_open_url(url.c_str(), target == "_self" ? 1 : 0);
}

}  // namespace pf
