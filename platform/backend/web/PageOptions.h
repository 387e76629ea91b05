#pragma once
// What the page's address asks of the host: "?debug&seed=N&lang=xx&play=S[:hard]".
// Anything else in the query, and any malformed value, is ignored; the play value is the
// entry's to read (lumora::ParsePlayStart), as it is for the command line.
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Host.h"

namespace pf {

struct PageOptions {
    HostOptions host;
    bool debug = false;  // print the trace on the console, with the input the host delivers
    // Debug pages: the run to start once loaded, as the command line's --play takes it; empty: none.
    std::string play;

    // `query` is the address's query without its '?'.
    static PageOptions Parse(std::string_view query) {
        PageOptions o;
        for (;;) {
            std::size_t amp = query.find('&');
            std::string_view item = query.substr(0, amp);
            std::size_t eq = item.find('=');
            std::string_view key = item.substr(0, eq);
            std::string_view value = eq == std::string_view::npos ? std::string_view() : item.substr(eq + 1);
            if (key == "debug") {
                o.debug = true;
            } else if (key == "seed") {
                uint32_t seed = 0;
                auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
                if (!value.empty() && ec == std::errc() && end == value.data() + value.size()) {
                    o.host.seed = seed;
                    o.host.seeded = true;
                }
            } else if (key == "lang" && IsLanguageCode(value)) {
                o.host.language = std::string(value);
            } else if (key == "play") {
                o.play = std::string(value);
            }
            if (amp == std::string_view::npos) break;
            query.remove_prefix(amp + 1);
        }
        return o;
    }

private:
    static bool IsLanguageCode(std::string_view v) {
        if (v.empty() || v.size() > 8) return false;
        for (char c : v)
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
        return true;
    }
};

}  // namespace pf
