#pragma once
// The command line of the `lumora` binary.
#include <string>
#include <vector>

#include "entry/Entry.h"
#include "platform/Host.h"
#include "platform/backend/headless/HeadlessHost.h"

namespace lumora {

struct Options {
    bool help = false;
    bool headless = false;
    pf::HostOptions host;
    long frames = -1;  // -1: not given
    std::string inputFile;
    std::vector<pf::HeadlessHost::Shot> shots;
    std::string traceFile;  // "-": standard output
    PlayStart play;         // --play: the stage to start once loaded; none: the title as usual
};

// Parses argv[1..]; false with a message that names the bad option and says why.
bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error);

// The text of --help.
extern const char* const kUsage;

}  // namespace lumora
