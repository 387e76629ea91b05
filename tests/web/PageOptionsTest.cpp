/*
 * Checks how a page's query string becomes options: each test passes literal queries to
 * pf::PageOptions::Parse and compares the resulting fields, with no browser involved.
 */
#include "platform/backend/web/PageOptions.h"

#include <gtest/gtest.h>

namespace {

// A bare "debug" with no value is enough to switch it on.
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
        "lang=%3Cb%3E", "lang=abcdefghi", "debugging=1", "x=1&y", "player=3",
    };
    // Each query must leave all four fields at their defaults, so a partly numeric seed such as
    // "12x" is dropped whole, not read as 12.
    for (const char* q : queries) {
        auto o = pf::PageOptions::Parse(q);
        EXPECT_FALSE(o.debug) << q;
        EXPECT_FALSE(o.host.seeded) << q;
        EXPECT_EQ(o.host.language, "") << q;
        EXPECT_EQ(o.play, "") << q;
    }
}

// The value goes as it is to the entry, which reads it as the command line's --play.
TEST(PageOptionsTest, CarriesTheRunToPlay) {
    struct Case {
        const char* query;
        const char* play;
    } cases[] = {
        {"debug&play=10:hard", "10:hard"},
        {"play=0&seed=3", "0"},
        {"play=3:hard&play=x", "x"},
    };
    // When play is repeated the last one wins, and "x" shows that the value isn't validated here.
    for (const Case& c : cases) EXPECT_EQ(pf::PageOptions::Parse(c.query).play, c.play) << c.query;
}

}  // namespace
