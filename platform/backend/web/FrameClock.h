#pragma once
// Turns the browser's animation-frame timestamps into a whole number of ticks.
//
// Ticks are counted from the total elapsed time, not by adding up frame
// intervals, so rounding never drifts the rate. After a long gap (a hidden
// tab, a stalled frame) at most `maxSteps` ticks run and the rest of the gap
// is dropped, so the game never races through a backlog.

namespace pf {

class FrameClock {
public:
    FrameClock(int ticksPerSecond, int maxSteps) : stepMs_(1000.0 / ticksPerSecond), maxSteps_(maxSteps) {}

    // The ticks to run for a frame drawn at `nowMs` (any monotonic millisecond clock).
    // The first frame runs the first tick at once.
    int Advance(double nowMs) {
        if (!started_) {
            started_ = true;
            originMs_ = nowMs;
        }
        // Tick n is due at origin + n * step; ticks 0..due-1 are due by now.
        double elapsed = nowMs - originMs_;
        long due = elapsed < 0 ? 0 : static_cast<long>(elapsed / stepMs_) + 1;
        long steps = due - ticks_;
        if (steps < 0) steps = 0;  // the clock went back: wait, never run ticks twice
        bool dropped = steps > maxSteps_;
        if (dropped) steps = maxSteps_;
        ticks_ += steps;
        // Dropping time or a clock that went back restarts the schedule from now,
        // so the next tick falls one full step after this frame.
        if (dropped || elapsed < 0 || due < ticks_) originMs_ = nowMs - (ticks_ - 1) * stepMs_;
        return static_cast<int>(steps);
    }

    long Ticks() const { return ticks_; }

private:
    double stepMs_;
    int maxSteps_;
    bool started_ = false;
    double originMs_ = 0;
    long ticks_ = 0;
};

}  // namespace pf
