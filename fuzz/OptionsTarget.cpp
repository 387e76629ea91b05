/*
 * Turns the fuzz bytes into a command line for the option parser, with zero bytes separating the
 * arguments after a fixed program name. A refusal must carry a tidy message; accepted options must
 * keep their frame count and shot ticks in range.
 */
#include <string>
#include <vector>

#include "entry/Options.h"
#include "fuzz/Check.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

int Options(const uint8_t* data, size_t size) {
    std::vector<std::string> args = {"lumora"};
    std::string arg;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(arg);
            arg.clear();
        } else {
            arg += static_cast<char>(data[i]);
        }
    }
    // The last argument has no closing zero, so empty input still passes one empty argument.
    args.push_back(arg);
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    lumora::Options options;
    std::string error;
    if (!lumora::ParseOptions(static_cast<int>(argv.size()), argv.data(), options, error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(IsTidyMessage(error));
        return 0;
    }
    FUZZ_CHECK(options.frames >= -1 && options.frames <= pf::kMaxTick);
    for (const auto& shot : options.shots) FUZZ_CHECK(shot.tick >= 1 && shot.tick <= pf::kMaxTick);
    return 0;
}

}  // namespace fuzz
