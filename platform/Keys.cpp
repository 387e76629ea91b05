#include "platform/Keys.h"

#include <cctype>
#include <charconv>

namespace pf::key {

std::optional<int> FromName(const std::string& name) {
    struct Named {
        const char* name;
        int code;
    };
    static const Named kNames[] = {
        {"Left", Left},   {"Right", Right}, {"Up", Up},         {"Down", Down},
        {"Esc", Escape},  {"Escape", Escape}, {"Enter", Enter}, {"Space", Space},
        {"Tab", Tab},     {"Backspace", Backspace}, {"Shift", Shift}, {"Control", Control},
    };
    for (const auto& n : kNames)
        if (name == n.name) return n.code;
    if (name.size() == 1) {
        char c = name[0];
        if (c >= '0' && c <= '9') return Digit0 + (c - '0');
        if (std::isalpha(static_cast<unsigned char>(c))) return std::toupper(static_cast<unsigned char>(c));
    }
    // A number names the code itself ("37"); single digits were taken as keys above.
    int code = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), code);
    if (ec == std::errc() && end == name.data() + name.size() && name.size() > 1 && code > 0 && code < 256)
        return code;
    return std::nullopt;
}

}  // namespace pf::key
