#pragma once
// Starts the whole game on a headless host, as a device would start it, and
// runs it through the start-up load until the title scene has entered.
// The caller ends the run with lumora::ResetEntry() before the host goes.
#include <memory>

#include "Main.h"
#include "entry/Entry.h"
#include "platform/backend/headless/HeadlessHost.h"

inline std::unique_ptr<pf::HeadlessHost> StartGameToTitle(pf::Mode mode) {
    pf::HostOptions options;
    options.mode = mode;
    auto host = std::make_unique<pf::HeadlessHost>(options);
    host->Start([mode] { lumora::EntryScript(mode); });
    while (lumora::EntryMain()->GetMode() != Main::MODE_SCENA && host->Tick() < 100) host->Step();
    return host;
}
