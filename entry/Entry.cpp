// The entry script until the game's core replaces it: the stand-in.
#include "entry/Entry.h"

#include "entry/StandIn.h"

namespace lumora {

void EntryScript(pf::Mode mode) { StandIn::Start(mode); }

}  // namespace lumora
