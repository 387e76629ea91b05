#include "platform/backend/web/PageOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(PageOptionsTest, ReadsDebugSeedAndLanguage) {
    auto o = pf::PageOptions::Parse("debug&seed=42&lang=ja");
    EXPECT_TRUE(o.debug);
    EXPECT_TRUE(o.host.seeded);
    EXPECT_EQ(o.host.seed, 42u);
    EXPECT_EQ(o.host.language, "ja");
}

TEST(PageOptionsTest, IgnoresWhatItDoesNotKnowOrCannotRead) {
    const char* queries[] = {
        "", "&&", "seed=", "seed=12x", "seed=-1", "seed=99999999999", "lang=", "lang=ja-JP",
        "lang=%3Cb%3E", "lang=abcdefghi", "debugging=1", "x=1&y",
        "play=", "play=13", "play=-1", "play=10:", "play=10:easy", "play=x:hard", "play=1 0",
    };
    for (const char* q : queries) {
        auto o = pf::PageOptions::Parse(q);
        EXPECT_FALSE(o.debug) << q;
        EXPECT_FALSE(o.host.seeded) << q;
        EXPECT_EQ(o.host.language, "") << q;
        EXPECT_EQ(o.playStage, -1) << q;
    }
}

TEST(PageOptionsTest, ReadsTheRunToPlay) {
    struct Case {
        const char* query;
        int stage;
        bool hard;
    } cases[] = {
        {"debug&play=10:hard", 10, true},
        {"play=0", 0, false},
        {"play=12:normal", 12, false},
        {"play=3:hard&play=x", 3, true},
    };
    for (const Case& c : cases) {
        auto o = pf::PageOptions::Parse(c.query);
        EXPECT_EQ(o.playStage, c.stage) << c.query;
        EXPECT_EQ(o.playHard, c.hard) << c.query;
    }
}

}  // namespace
