#include "platform/System.h"

#include <cstdio>

namespace pf {

double System::Random() {
    // 53 random bits, so the result is uniform in [0, 1) and never 1.
    return std::generate_canonical<double, 53>(rng_);
}

void System::DebugLine(const std::string& line) {
    if (debugSink) {
        debugSink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void System::Exit() { exitRequested = true; }

void System::Fail(const std::string& message) {
    if (failure.empty()) failure = message.empty() ? "failed" : message;
    exitRequested = true;
}

}  // namespace pf
