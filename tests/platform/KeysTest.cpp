/*
 * Runs one table through the lookup from key names to codes, covering letter case, plain numbers
 * and names that must be refused.
 */
#include <gtest/gtest.h>

#include "platform/Keys.h"

TEST(KeyNames, NamesAndCodesOfTheInputScript) {
    struct Case {
        const char* name;
        int code;  // 0: not a key
    };
    // A single digit means the digit key, so "4" gives 52, while "37" is taken as the code itself,
    // up to 255.
    const Case cases[] = {
        {"Left", 37}, {"Up", 38}, {"Right", 39}, {"Down", 40},
        {"Esc", 27},  {"escape", 27}, {"Enter", 13}, {"ENTER", 13}, {"Space", 32},
        {"A", 65},    {"a", 65},  {"D", 68},   {"S", 83},  {"W", 87}, {"Z", 90},
        {"0", 48},    {"1", 49},  {"4", 52},   {"9", 57},
        {"Numpad0", 96}, {"numpad9", 105},
        {"37", 37},   {"13", 13}, {"255", 255},
        {"", 0},      {"Lefty", 0}, {"256", 0}, {"-1", 0}, {"1.5", 0}, {"AB", 0}, {"00", 0},
    };
    for (const Case& c : cases) {
        auto code = pf::key::FromName(c.name);
        if (c.code == 0) EXPECT_FALSE(code) << c.name;
        else EXPECT_EQ(code.value_or(0), c.code) << c.name;
    }
}
