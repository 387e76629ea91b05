#pragma once
// Reads back the addresses the game handed to the browser: the "open" lines of the
// trace, split into address and target, and a query variable decoded to its text.
#include <cctype>
#include <string>
#include <vector>

struct OpenedAddress {
    std::string url, target;
};

// The "TICK open URL TARGET" lines of a trace, in order.
inline std::vector<OpenedAddress> OpenedAddresses(const std::vector<std::string>& trace) {
    std::vector<OpenedAddress> out;
    for (const std::string& line : trace) {
        size_t kind = line.find(" open ");
        if (kind == std::string::npos) continue;
        std::string rest = line.substr(kind + 6);
        size_t space = rest.rfind(' ');
        out.push_back({rest.substr(0, space), space == std::string::npos ? "" : rest.substr(space + 1)});
    }
    return out;
}

// True when every character is unreserved (RFC 3986) or a %XX escape: nothing a browser,
// a shell or a query parser would read as structure.
inline bool IsPercentEncoded(const std::string& value) {
    for (size_t i = 0; i < value.size(); i++) {
        unsigned char c = static_cast<unsigned char>(value[i]);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') continue;
        if (c != '%' || i + 2 >= value.size() || !std::isxdigit(static_cast<unsigned char>(value[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(value[i + 2])))
            return false;
        i += 2;
    }
    return true;
}

inline std::string PercentDecode(const std::string& value) {
    std::string out;
    for (size_t i = 0; i < value.size(); i++) {
        if (value[i] == '%' && i + 2 < value.size()) {
            out += static_cast<char>(std::stoi(value.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}
