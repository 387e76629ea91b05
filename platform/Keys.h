#pragma once
// The numeric key codes the game tests. Every backend maps its keys to these.
#include <optional>
#include <string>

namespace pf::key {
constexpr int Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Escape = 27, Space = 32;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
constexpr int Digit0 = 48;  // 48..57 are '0'..'9'
constexpr int A = 65, D = 68, S = 83, W = 87;  // 65..90 are 'A'..'Z'
constexpr int Numpad0 = 96;  // 96..105 are the keypad digits

// A key name of the input script, in any case ("Left", "esc", "Enter", "Space",
// "A", "1", "Numpad3"), or a code of two or more digits ("37"). A single digit
// names the digit key, never the code.
std::optional<int> FromName(const std::string& name);
}  // namespace pf::key
