// The web page's program: installs the web host and runs the game's entry in web mode.
#include <string>

#include <emscripten/emscripten.h>

#include "GameLib.h"
#include "entry/Entry.h"
#include "platform/backend/web/WebHost.h"

EM_JS(void, lumora_page_query, (char* buf, int size), {
    stringToUTF8(window.location.search.substring(1), buf, size);
});

// For the browser check: writes the player's record through the game's own
// save path, as leaving a screen would, so the test can read it back.
extern "C" EMSCRIPTEN_KEEPALIVE int lumora_web_debug_save() { return GameLib::Save() ? 1 : 0; }

int main() {
    char query[256];
    lumora_page_query(query, sizeof query);
    const pf::PageOptions options = pf::PageOptions::Parse(query);
    // The host outlives main: the browser keeps calling it after main returns.
    static pf::WebHost host(options);
    // Only a debug page (the browser check) starts a run at once; a malformed one starts none.
    lumora::PlayStart play;
    if (options.debug) lumora::ParsePlayStart(options.play, play);
    return host.Run([play] { lumora::EntryScript(pf::Mode::Web, play); });
}
