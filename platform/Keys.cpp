/*
 * Turns a key's written name into its numeric code, trying the name table first, then a single
 * character, a keypad digit and last a plain number; the first reading that fits wins.
 */
#include "platform/Keys.h"

#include <cctype>
#include <charconv>

namespace pf::key {

namespace {
struct Named {
    const char* name;  // lower case
    int code;
};
constexpr Named kNames[] = {
    {"left", Left},       {"right", Right},   {"up", Up},         {"down", Down},
    {"esc", Escape},      {"escape", Escape}, {"enter", Enter},   {"return", Enter},
    {"space", Space},     {"tab", Tab},       {"backspace", Backspace},
    {"shift", Shift},     {"control", Control}, {"ctrl", Control},
};
}  // namespace

std::optional<int> FromName(const std::string& name) {
    std::string lower;
    // The cast matters because std::tolower is undefined for a negative char.
    for (char c : name) lower += char(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& n : kNames)
        if (lower == n.name) return n.code;
    if (lower.size() == 1) {
        char c = lower[0];
        if (c >= '0' && c <= '9') return Digit0 + (c - '0');
        if (c >= 'a' && c <= 'z') return A + (c - 'a');
    }
    if (lower.size() == 7 && lower.rfind("numpad", 0) == 0 && std::isdigit(static_cast<unsigned char>(lower[6])))
        return Numpad0 + (lower[6] - '0');
    int code = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), code);
    // The whole text must be a number from 1 to 255: "37" gives 37, while "37x", "300" and "-5"
    // give nothing.
    if (ec == std::errc() && end == name.data() + name.size() && name.size() > 1 && code > 0 && code < 256)
        return code;
    return std::nullopt;
}

}  // namespace pf::key
