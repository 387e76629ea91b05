#include <gtest/gtest.h>

#include "platform/backend/headless/InputScript.h"

using Kind = pf::ScriptEvent::Kind;

TEST(InputScript, ParsesEveryEvent) {
    const char* text =
        "# a comment line\n"
        "\n"
        "0 move 10 20.5\n"
        "1 down 1 2   # trailing comment\n"
        "2 up -3 4\r\n"
        "3 tap 100 200\n"
        "4 key down Left\n"
        "5 key up 39\n"
        "6 press esc\n"
        "7 deactivate\n"
        "8 activate\n"
        "9 focus out\n"
        "10 focus in\n"
        "11 network down\n"
        "12 network up\n"
        "13 webview-location https://ads.example/p#frag\n"
        "14 webview-loaded\n";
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
        EXPECT_EQ(events[i].tick, long(i)) << i;
    }
    EXPECT_DOUBLE_EQ(events[0].y, 20.5);
    EXPECT_DOUBLE_EQ(events[2].x, -3);
    EXPECT_EQ(events[4].key, 37);
    EXPECT_EQ(events[5].key, 39);
    EXPECT_EQ(events[6].key, 27);
    EXPECT_EQ(events[13].url, "https://ads.example/p#frag");
}

TEST(InputScript, ABadLineNamesFileLineAndFault) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"x move 1 2", "'x' is not a tick number (0 or more)"},
        {"-1 move 1 2", "'-1' is not a tick number (0 or more)"},
        {"5", "an event must follow the tick"},
        {"5 jump", "unknown event 'jump'"},
        {"5 move 1", "move needs X and Y"},
        {"5 tap 1 2 3", "tap needs X and Y"},
        {"5 down a 2", "'a' is not a number"},
        {"5 up 1 nan", "'nan' is not a number"},
        {"5 key Left", "key needs down or up, then a key"},
        {"5 key down", "key down needs one key"},
        {"5 key up Foo", "unknown key 'Foo'"},
        {"5 press", "press needs one key"},
        {"5 press A B", "press needs one key"},
        {"5 focus", "focus needs out or in"},
        {"5 focus sideways", "focus needs out or in"},
        {"5 network", "network needs up or down"},
        {"5 activate now", "activate takes no arguments"},
        {"5 webview-location", "webview-location needs one address"},
    };
    for (const Case& c : cases) {
        std::vector<pf::ScriptEvent> events{pf::ScriptEvent{}};
        pf::ScriptError error;
        std::string text = std::string("0 move 1 1\n# fine so far\n") + c.line + "\n9 move 1 1\n";
        EXPECT_FALSE(pf::ParseInputScript(text, "play.txt", events, error)) << c.line;
        EXPECT_EQ(error.ToString(), std::string("play.txt:3: ") + c.message) << c.line;
        EXPECT_EQ(events.size(), 1u) << "the output is left alone on error";
    }
}
