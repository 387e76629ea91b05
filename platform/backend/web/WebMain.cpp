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
    // The host outlives main: the browser keeps calling it after main returns.
    static const pf::PageOptions options = pf::PageOptions::Parse(query);
    static pf::WebHost host(options);
    // Only a debug page (the browser check) starts a run straight away.
    const lumora::PlayStart play = options.debug ? lumora::PlayStart{options.playStage, options.playHard} : lumora::PlayStart{};
    return host.Run([play] { lumora::EntryScript(pf::Mode::Web, play); });
}
