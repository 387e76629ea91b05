#pragma once
// Maps a browser keyboard event to the legacy key codes the game tests.
//
// The physical key (KeyboardEvent.code) comes first, so letters and digits
// mean the same key on every keyboard layout and digits need no Shift. The old
// numeric keyCode is the fallback for events that carry no usable code.
#include <optional>
#include <string_view>

#include "platform/Keys.h"

namespace pf {

// Whether a legacy code is one the web build delivers: Enter, Esc, Space,
// the arrows, the main-row digits, the letters and the keypad digits.
inline bool IsDeliveredKey(int code) {
    return code == key::Enter || code == key::Escape || code == key::Space ||
           (code >= key::Left && code <= key::Down) || (code >= key::Digit0 && code <= key::Digit0 + 9) ||
           (code >= key::A && code <= key::A + 25) || (code >= key::Numpad0 && code <= key::Numpad0 + 9);
}

// The legacy code of a key event, or nothing for a key the game never tests.
inline std::optional<int> DomKeyCode(std::string_view code, int keyCode) {
    struct Named {
        std::string_view code;
        int legacy;
    };
    static constexpr Named kNamed[] = {
        {"Enter", key::Enter},     {"NumpadEnter", key::Enter}, {"Escape", key::Escape},
        {"Space", key::Space},     {"ArrowLeft", key::Left},    {"ArrowUp", key::Up},
        {"ArrowRight", key::Right}, {"ArrowDown", key::Down},
    };
    for (const auto& n : kNamed)
        if (code == n.code) return n.legacy;
    auto suffix = [&](std::string_view prefix) -> int {
        if (code.size() != prefix.size() + 1 || code.substr(0, prefix.size()) != prefix) return -1;
        return code.back();
    };
    if (int c = suffix("Key"); c >= 'A' && c <= 'Z') return key::A + (c - 'A');
    if (int c = suffix("Digit"); c >= '0' && c <= '9') return key::Digit0 + (c - '0');
    if (int c = suffix("Numpad"); c >= '0' && c <= '9') return key::Numpad0 + (c - '0');
    if (IsDeliveredKey(keyCode)) return keyCode;
    return std::nullopt;
}

}  // namespace pf
