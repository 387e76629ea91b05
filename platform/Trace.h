#pragma once
// The trace: one line an event, "TICK KIND ARGS", for tests and checks.
#include <cstdio>
#include <string>
#include <vector>

namespace pf {

class Trace {
public:
    void SetTick(long tick) { tick_ = tick; }
    long Tick() const { return tick_; }
    void Line(const std::string& kind, const std::string& args = "");
    // Where lines go besides memory: a file or stdout; null keeps them in memory only.
    void SetOutput(std::FILE* out) { out_ = out; }
    const std::vector<std::string>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    bool keep = true;  // keep lines in memory

private:
    long tick_ = 0;
    std::FILE* out_ = nullptr;
    std::vector<std::string> lines_;
};

}  // namespace pf
