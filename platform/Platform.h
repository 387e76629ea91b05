#pragma once
// The services of the running host, reachable from game code.
#include "platform/Assets.h"
#include "platform/Browser.h"
#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Mixer.h"
#include "platform/Storage.h"
#include "platform/System.h"
#include "platform/Trace.h"

namespace pf {

struct Platform {
    Stage stage;
    Events events;
    System system;
    Mixer mixer;
    Trace trace;
    Network network;
    Assets* assets = nullptr;                // the embedded pack by default
    StorageBackend* storage = nullptr;       // owned by the host
    BrowserBackend* browser = nullptr;       // owned by the host
    WebView* webView = nullptr;              // owned by the host
    double pointerX = 0, pointerY = 0;       // the sampled pointer, stage units
    long tick = 0;                           // ticks run so far
};

// The platform of the running host. Hosts (and tests) install one before the game starts.
Platform& Get();
void Install(Platform* p);

}  // namespace pf
