#include "platform/backend/web/FrameClock.h"

#include <gtest/gtest.h>

namespace {

// Runs frames every `intervalMs` (plus a repeating jitter) for `seconds` and counts the ticks.
long TicksOver(double seconds, double intervalMs, std::initializer_list<double> jitter = {0}) {
    pf::FrameClock clock(24, 3);
    long ticks = 0;
    size_t i = 0;
    for (double t = 1000; t < 1000 + seconds * 1000; t += intervalMs, ++i)
        ticks += clock.Advance(t + jitter.begin()[i % jitter.size()]);
    return ticks;
}

TEST(FrameClockTest, KeepsTwentyFourTicksASecondAtAnyFrameRate) {
    struct Case {
        double intervalMs;
        std::initializer_list<double> jitter;
    };
    const Case cases[] = {
        {1000.0 / 60, {0}},
        {1000.0 / 144, {0}},
        {1000.0 / 30, {0}},
        {1000.0 / 24, {0}},
        {1000.0 / 60, {0, 4, -3, 7, -6, 1}},
    };
    for (const auto& c : cases) {
        // 10 minutes: a drift of even a tenth of a percent would show.
        long ticks = TicksOver(600, c.intervalMs, c.jitter);
        EXPECT_NEAR(ticks, 600 * 24, 1) << c.intervalMs;
    }
}

TEST(FrameClockTest, FirstFrameRunsTheFirstTick) {
    pf::FrameClock clock(24, 3);
    EXPECT_EQ(clock.Advance(5000), 1);
    EXPECT_EQ(clock.Advance(5000 + 20), 0);
    EXPECT_EQ(clock.Advance(5000 + 1000.0 / 24), 1);
}

TEST(FrameClockTest, LongGapRunsAtMostTheCapThenResumesTheRate) {
    pf::FrameClock clock(24, 3);
    double t = 0;
    for (; t < 1000; t += 1000.0 / 60) clock.Advance(t);
    // A hidden tab: no frames for a minute.
    t += 60000;
    EXPECT_EQ(clock.Advance(t), 3);
    // The backlog is dropped: the next second runs 24 ticks, not a catch-up storm.
    long ticks = 0;
    for (double end = t + 1000; t < end;) ticks += clock.Advance(t += 1000.0 / 60);
    EXPECT_NEAR(ticks, 24, 1);
}

TEST(FrameClockTest, ClockGoingBackRunsNothingTwice) {
    pf::FrameClock clock(24, 3);
    EXPECT_EQ(clock.Advance(10000), 1);
    EXPECT_EQ(clock.Advance(10100), 2);
    EXPECT_EQ(clock.Advance(9000), 0);
    EXPECT_EQ(clock.Advance(9000 + 1000.0 / 24), 1);
    EXPECT_EQ(clock.Ticks(), 4);
}

}  // namespace
