#pragma once
// The input script of headless runs: one event a line, "TICK EVENT ARGS".
//   move X Y | down X Y | up X Y | tap X Y | key down K | key up K | press K
//   deactivate | activate | focus out | focus in | network up|down
//   webview-location URL | webview-loaded
// K is a key name (Left, Right, Up, Down, A..Z, Esc, Enter, Space, 0..9, ...,
// any case) or its code of two or more digits; X and Y are stage units.
// '#' at the start of a line or after a blank starts a comment.
// An event at tick T is delivered before tick T runs; ticks count from 1, up to kMaxTick.
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// The last tick a script, a shot or --frames may name: about 11.5 hours at 24 ticks a second.
constexpr long kMaxTick = 1000000;

// Bad text for an error message: quoted, at most 60 characters of it, the rest
// shown as "...", and bytes that are not printable ASCII (and the backslash) escaped.
std::string QuoteForMessage(std::string_view text);

struct ScriptEvent {
    enum class Kind { Move, Down, Up, Tap, KeyDown, KeyUp, Press, Deactivate, Activate,
                      FocusOut, FocusIn, NetworkUp, NetworkDown, WebViewLocation,
                      WebViewLoaded };
    long tick = 0;
    Kind kind = Kind::Move;
    double x = 0, y = 0;
    int key = 0;
    std::string url;
};

struct ScriptError {
    std::string file;
    int line = 0;
    std::string message;
    std::string ToString() const;  // "FILE:LINE: MESSAGE"
};

// The largest script file read: far more lines than a run of kMaxTick ticks needs.
constexpr long kMaxScriptBytes = 4 * 1024 * 1024;

// The script path that reads standard input.
constexpr const char* kStandardInput = "-";

// Reads a script: a regular file or a pipe (kStandardInput: standard input, which must be one of
// these), of at most kMaxScriptBytes; never a device or a folder. False with a message that says why.
bool ReadInputScriptFile(const std::string& path, std::string& text, std::string& error);

// Parses a whole script; false with `error` set at the first bad line.
bool ParseInputScript(const std::string& text, const std::string& fileName,
                      std::vector<ScriptEvent>& out, ScriptError& error);

}  // namespace pf
