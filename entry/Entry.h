#pragma once
// The game's entry script: sets the build mode, subscribes to the platform's
// events in the game's start-up order, creates the advert view and Main, and
// calls Init. Hosts call it once, after installing their platform.
#include "platform/Host.h"

namespace lumora {

void EntryScript(pf::Mode mode);

}  // namespace lumora
