/*
 * Each event becomes one tick-stamped line, flushed to the optional output at once and stored only
 * while `keep` is set.
 */
#include "platform/Trace.h"

namespace pf {

void Trace::Line(const std::string& kind, const std::string& args) {
    std::string line = std::to_string(tick_) + " " + kind;
    if (!args.empty()) line += " " + args;
    if (out_) {
        std::fputs(line.c_str(), out_);
        std::fputc('\n', out_);
        std::fflush(out_);
    }
    if (keep) lines_.push_back(std::move(line));
}

}  // namespace pf
