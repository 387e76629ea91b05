#include "platform/backend/web/DomKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(DomKeysTest, MapsPhysicalKeysToLegacyCodes) {
    struct Case {
        const char* code;
        int keyCode;  // what an old-style keyCode would say (0 when the browser gives none)
        int expected;
    };
    const Case cases[] = {
        {"Enter", 13, 13},      {"NumpadEnter", 13, 13}, {"Escape", 27, 27},    {"Space", 32, 32},
        {"ArrowLeft", 37, 37},  {"ArrowUp", 38, 38},     {"ArrowRight", 39, 39}, {"ArrowDown", 40, 40},
        {"Digit0", 48, 48},     {"Digit9", 57, 57},      {"KeyA", 65, 65},      {"KeyZ", 90, 90},
        {"Numpad0", 96, 96},    {"Numpad9", 105, 105},
        // The code wins over a layout's keyCode: the key at A's place on an AZERTY keyboard is Q.
        {"KeyA", 81, 65},
        // No code (some virtual keyboards): the keyCode serves when it is one we deliver.
        {"", 68, 68},           {"", 50, 50},           {"Unidentified", 37, 37},
    };
    for (const auto& c : cases) {
        auto got = pf::DomKeyCode(c.code, c.keyCode);
        ASSERT_TRUE(got.has_value()) << c.code << " " << c.keyCode;
        EXPECT_EQ(*got, c.expected) << c.code << " " << c.keyCode;
    }
}

TEST(DomKeysTest, KeysTheGameNeverTestsAreNotDelivered) {
    struct Case {
        const char* code;
        int keyCode;
    };
    const Case cases[] = {
        {"ShiftLeft", 16}, {"ControlLeft", 17}, {"Tab", 9},     {"F2", 113},
        {"Backspace", 8},  {"NumpadAdd", 107},  {"", 0},        {"", 112},
        {"Key", 0},        {"KeyAA", 0},        {"Digit10", 0}, {"Keya", 0},
    };
    for (const auto& c : cases) EXPECT_FALSE(pf::DomKeyCode(c.code, c.keyCode).has_value()) << c.code;
}

}  // namespace
