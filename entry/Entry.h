#pragma once
// The game's entry script: sets the build mode, subscribes to the platform's
// events in the game's start-up order, creates the advert view and Main, and
// calls Init. Hosts call it once, after installing their platform.
#include <string_view>

#include "platform/Display.h"
#include "platform/Host.h"

class Main;

namespace lumora {

// A run to start once the load is done, in place of the title: a stage index 0 to 11 or
// 12 (the tutorial), normal or hard. A negative stage starts nothing.
struct PlayStart {
    int stage = -1;
    bool hard = false;
};

// Reads "STAGE", "STAGE:normal" or "STAGE:hard" (the command line's --play, a debug page's play=);
// false, with `out` left alone, for anything else.
bool ParsePlayStart(std::string_view text, PlayStart& out);

// A run to start is refused when the stored records cannot be opened: the title's question about
// it would stay open over the stage. Where the application can leave, it fails with a message.
void EntryScript(pf::Mode mode, PlayStart play = {});

// The system object the entry script made; null before it ran and after ResetEntry.
Main* EntryMain();
// True once the run that --play started is over: the play scene has been left.
bool PlayRunOver();
// True while that run can go on only by the player's input: the ending dialog, the pause
// dialog, or a story event waiting for a tap.
bool PlayRunWaits();

// The credit banner on the stage (the pack's clip "cr_mc"), or null when there is none.
pf::DisplayObject* CreditBanner();
// Puts another node in the banner's place (tests: a stand-in while the pack has no banner);
// null leaves the run without one. The caller keeps ownership and outlives the run.
void UseCreditBanner(pf::DisplayObject* banner);

// Ends the run the entry script started (tests): the platform's events are
// unsubscribed, Main and the advert view are destroyed and the build mode is unset.
void ResetEntry();

}  // namespace lumora
