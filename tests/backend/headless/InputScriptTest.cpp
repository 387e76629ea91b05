/*
 * Feeds text to ParseInputScript and checks the events or the error that come back. Each line that
 * is not blank or a comment yields one event with its tick, kind and arguments. On success the
 * events land in the vector in the order of the text; on a bad line the call returns false, fills
 * the error with file, line and message, and leaves the vector as it was.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/InputScript.h"

using Kind = pf::ScriptEvent::Kind;

TEST(InputScript, ParsesEveryEvent) {
    // The comment and the blank line yield no event, so 17 lines give 15 events, and the event at
    // index i has tick i + 1.
    const char* text =
        "# a comment line\n"
        "\n"
        "1 move 10 20.5\n"
        "2 down 1 2   # trailing comment\n"
        "3 up -3 4\r\n"
        "4 tap 100 200\n"
        "5 key down Left\n"
        "6 key up 39\n"
        "7 press esc\n"
        "8 deactivate\n"
        "9 activate\n"
        "10 focus out\n"
        "11 focus in\n"
        "12 network down\n"
        "13 network up\n"
        "14 webview-location https://ads.example/p#frag\n"
        "15 webview-loaded\n";
    std::vector<pf::ScriptEvent> events;
    pf::ScriptError error;
    ASSERT_TRUE(pf::ParseInputScript(text, "s.txt", events, error)) << error.ToString();
    const Kind kinds[] = {Kind::Move,     Kind::Down,       Kind::Up,      Kind::Tap,     Kind::KeyDown,
                          Kind::KeyUp,    Kind::Press,      Kind::Deactivate, Kind::Activate, Kind::FocusOut,
                          Kind::FocusIn,  Kind::NetworkDown, Kind::NetworkUp, Kind::WebViewLocation,
                          Kind::WebViewLoaded};
    ASSERT_EQ(events.size(), std::size(kinds));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, kinds[i]) << i;
        EXPECT_EQ(events[i].tick, long(i) + 1) << i;
    }
    EXPECT_DOUBLE_EQ(events[0].y, 20.5);
    // This line ends in a carriage return and a line feed, which must not spoil its last number.
    EXPECT_DOUBLE_EQ(events[2].x, -3);
    // A key may be given by name, as Left for 37, or by its code, as 39; "esc" shows that lower
    // case is accepted.
    EXPECT_EQ(events[4].key, 37);
    EXPECT_EQ(events[5].key, 39);
    EXPECT_EQ(events[6].key, 27);
    // A # starts a comment after a space but not inside a word, so the address keeps its fragment.
    EXPECT_EQ(events[13].url, "https://ads.example/p#frag");
}

TEST(InputScript, ABadLineNamesFileLineAndFault) {
    struct Case {
        std::string line;
        std::string message;
    };
    const std::string range = " is not a tick number (1 to 1000000)";
    // The large ticks stand around the limits of 32 and 64 bits: they must be refused with the
    // number as written, not wrapped into range. "nan" is refused although common number parsers
    // accept it.
    const Case cases[] = {
        {"x move 1 2", "'x'" + range},
        {"-1 move 1 2", "'-1'" + range},
        {"0 move 1 2", "'0'" + range},
        {"1000001 move 1 2", "'1000001'" + range},
        {"4294967295 move 1 2", "'4294967295'" + range},
        {"9223372036854775807 move 1 2", "'9223372036854775807'" + range},
        {"99999999999999999999999 move 1 2", "'99999999999999999999999'" + range},
        // Long and unprintable bad text is cut to 60 characters and escaped.
        {std::string(100000, '7') + " move 1 2", "'" + std::string(60, '7') + "...'" + range},
        {"1 \x01\x1b[2J\\\xff", "unknown event '\\x01\\x1b[2J\\\\\\xff'"},
        {"5", "an event must follow the tick"},
        {"6 jump", "unknown event 'jump'"},
        {"6 move 1", "move needs X and Y"},
        {"6 tap 1 2 3", "tap needs X and Y"},
        {"6 down a 2", "'a' is not a number"},
        {"6 up 1 nan", "'nan' is not a number"},
        {"6 key Left", "key needs down or up, then a key"},
        {"6 key down", "key down needs one key"},
        {"6 key up Foo", "unknown key 'Foo'"},
        {"6 press", "press needs one key"},
        {"6 press A B", "press needs one key"},
        {"6 focus", "focus needs out or in"},
        {"6 focus sideways", "focus needs out or in"},
        {"6 network", "network needs up or down"},
        {"6 activate now", "activate takes no arguments"},
        {"6 webview-location", "webview-location needs one address"},
    };
    for (const Case& c : cases) {
        // The vector starts with one event, so a size of 1 afterwards shows that the good first
        // line was not added either.
        std::vector<pf::ScriptEvent> events{pf::ScriptEvent{}};
        pf::ScriptError error;
        // The comment line counts in the numbering, which puts the bad line at 3.
        std::string text = std::string("1 move 1 1\n# fine so far\n") + c.line + "\n9 move 1 1\n";
        EXPECT_FALSE(pf::ParseInputScript(text, "play.txt", events, error)) << c.message;
        EXPECT_EQ(error.ToString(), std::string("play.txt:3: ") + c.message) << c.message;
        EXPECT_EQ(events.size(), 1u) << "the output is left alone on error";
    }
}

// Both ends of the range are accepted, and the upper one equals kMaxTick; 0 and 1000001 are among
// the refused lines above.
TEST(InputScript, TicksRunFromOneToTheLimit) {
    std::vector<pf::ScriptEvent> events;
    pf::ScriptError error;
    ASSERT_TRUE(pf::ParseInputScript("1 press A\n1000000 press B\n", "s.txt", events, error)) << error.ToString();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].tick, 1);
    EXPECT_EQ(events[1].tick, pf::kMaxTick);
}
