/*
 * Turns script text into a list of events, or into an error that names the file and line.
 * ReadInputScriptFile fetches the text within a size limit; ParseInputScript splits it into lines
 * and words, checks the tick and leaves the rest to ParseEvent. The first bad line ends the parse,
 * and the caller's list changes only when the whole script is good.
 */
#include "platform/backend/headless/InputScript.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/BoundedRead.h"
#include "platform/Keys.h"

namespace pf {

bool ReadInputScriptFile(const std::string& path, std::string& text, std::string& error) {
    // Both calls share the size limit and the accepted kinds, so standard input gets the same
    // checks as a named file.
    const BoundedRead read = path == kStandardInput
                                 ? ReadBounded(STDIN_FILENO, kMaxScriptBytes, FileKinds::RegularOrPipe, text)
                                 : ReadBounded(path, kMaxScriptBytes, FileKinds::RegularOrPipe, text);
    switch (read.status) {
        case BoundedRead::Status::Read: return true;
        case BoundedRead::Status::CannotOpen:
        case BoundedRead::Status::ReadFailed: error = std::strerror(read.error); break;
        case BoundedRead::Status::WrongKind:
            error = S_ISDIR(read.kind) ? "it is a folder" : "it is not a regular file or a pipe";
            break;
        case BoundedRead::Status::Changed: error = "it was replaced while it was opened"; break;
        case BoundedRead::Status::TooLarge:
            error = "it is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
            break;
    }
    return false;
}

std::string ScriptError::ToString() const { return file + ":" + std::to_string(line) + ": " + message; }

std::string QuoteForMessage(std::string_view text) {
    constexpr size_t kShown = 60;
    std::string out = "'";
    // Read as unsigned, so a byte from 0x80 up gives a valid index into kHex: 0xC3 becomes \xc3
    // and a tab \x09. The limit counts input bytes; the escaped text can be up to four times as
    // long.
    for (unsigned char c : text.substr(0, kShown)) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            static const char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    if (text.size() > kShown) out += "...";
    return out + "'";
}

namespace {

using Kind = ScriptEvent::Kind;

// Words of a line up to its comment.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) {
        // Only a '#' that begins a word starts a comment, so one inside an address is kept. "5 tap
        // 10 20 # go" gives four words.
        if (w[0] == '#') break;
        words.push_back(w);
    }
    return words;
}

bool ParseTick(const std::string& w, long& tick) {
    // from_chars takes no plus sign and stops at the first character that does not fit; comparing
    // `end` with the end of the word refuses "12x" as a whole.
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), tick);
    return ec == std::errc() && end == w.data() + w.size() && tick >= 1 && tick <= kMaxTick;
}

bool ParseCoordinate(const std::string& w, double& v) {
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // from_chars also reads "inf" and "nan", which isfinite turns away. Fractions, negative values
    // and "1e3" pass.
    return ec == std::errc() && end == w.data() + w.size() && std::isfinite(v);
}

// Events without arguments, and those whose first argument selects the kind.
struct Word {
    const char* name;
    const char* arg;  // null: no argument
    Kind kind;
};
// Rows that share a name are told apart by their argument. Their order here is the order of the
// choices in the error message: "focus needs out or in".
constexpr Word kPlainEvents[] = {
    // name            argument  kind
    {"deactivate",     nullptr,  Kind::Deactivate},
    {"activate",       nullptr,  Kind::Activate},
    {"focus",          "out",    Kind::FocusOut},
    {"focus",          "in",     Kind::FocusIn},
    {"network",        "up",     Kind::NetworkUp},
    {"network",        "down",   Kind::NetworkDown},
    {"webview-loaded", nullptr,  Kind::WebViewLoaded},
};
constexpr struct {
    const char* name;
    Kind kind;
} kPointerEvents[] = {{"move", Kind::Move}, {"down", Kind::Down}, {"up", Kind::Up}, {"tap", Kind::Tap}};

// Parses the words after the tick into `ev`; an empty result means success.
std::string ParseEvent(const std::vector<std::string>& w, ScriptEvent& ev) {
    const std::string& name = w[1];
    // Needs at least two words, the tick and the name, or the subtraction wraps round;
    // ParseInputScript checks that first.
    const size_t args = w.size() - 2;
    for (const auto& p : kPointerEvents) {
        if (name != p.name) continue;
        if (args != 2) return name + " needs X and Y";
        if (!ParseCoordinate(w[2], ev.x)) return QuoteForMessage(w[2]) + " is not a number";
        if (!ParseCoordinate(w[3], ev.y)) return QuoteForMessage(w[3]) + " is not a number";
        ev.kind = p.kind;
        return "";
    }
    if (name == "key" || name == "press") {
        bool press = name == "press";
        // The key is word 2 in "7 press A" and word 3 in "7 key down A", so the line must have
        // exactly 3 or 4 words.
        size_t keyAt = press ? 2 : 3;
        // The count is tested first, so w[2] is not read when "key" stands alone.
        if (!press && (args < 1 || (w[2] != "down" && w[2] != "up"))) return "key needs down or up, then a key";
        if (w.size() != keyAt + 1) return name + (press ? " needs one key" : " " + w[2] + " needs one key");
        auto code = key::FromName(w[keyAt]);
        if (!code) return "unknown key " + QuoteForMessage(w[keyAt]);
        ev.key = *code;
        ev.kind = press ? Kind::Press : w[2] == "down" ? Kind::KeyDown : Kind::KeyUp;
        return "";
    }
    if (name == "webview-location") {
        if (args != 1) return "webview-location needs one address";
        ev.kind = Kind::WebViewLocation;
        ev.url = w[2];
        return "";
    }
    bool known = false;
    std::string choices;
    // Goes through all rows of the name before it gives up, collecting the arguments it would have
    // taken. `known` then separates a bad argument from an unknown event.
    for (const auto& p : kPlainEvents) {
        if (name != p.name) continue;
        known = true;
        if (!p.arg) {
            if (args != 0) return name + " takes no arguments";
            ev.kind = p.kind;
            return "";
        }
        choices += std::string(choices.empty() ? "" : " or ") + p.arg;
        if (args == 1 && w[2] == p.arg) {
            ev.kind = p.kind;
            return "";
        }
    }
    if (known) return name + " needs " + choices;
    return "unknown event " + QuoteForMessage(name);
}

}  // namespace

bool ParseInputScript(const std::string& text, const std::string& fileName, std::vector<ScriptEvent>& out,
                      ScriptError& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    std::vector<ScriptEvent> events;
    // Captures `number` by reference, so the error carries the line being parsed when it is
    // called.
    auto fail = [&](const std::string& message) {
        error = {fileName, number, message};
        return false;
    };
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++number;
        std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        ScriptEvent ev;
        if (!ParseTick(w[0], ev.tick))
            return fail(QuoteForMessage(w[0]) + " is not a tick number (1 to " + std::to_string(kMaxTick) + ")");
        if (w.size() < 2) return fail("an event must follow the tick");
        if (std::string message = ParseEvent(w, ev); !message.empty()) return fail(message);
        events.push_back(std::move(ev));
    }
    // Replaces whatever `out` held; nothing is appended to it.
    out = std::move(events);
    return true;
}

}  // namespace pf
