#pragma once
// System services: language, random source, debug console, life cycle switches.
#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace pf {

enum class TouchMode { Gesture, TouchPoint };

class System {
public:
    std::string language = "en";  // the system language code; "ja" selects Japanese
    bool touchSupported = false;
    int fullScreenWidth = 584, fullScreenHeight = 700;  // the device's screen in pixels

    // Uniform in [0, 1), from a seedable source so runs repeat.
    double Random();
    void Seed(uint32_t seed) { rng_.seed(seed); }

    // One line on the debug console (stderr, or the browser console).
    void DebugLine(const std::string& line);
    std::function<void(const std::string&)> debugSink;  // tests may capture lines

    void SetKeepAwake(bool on) { keepAwake = on; }
    void SetTouchMode(TouchMode m) { touchMode = m; }
    bool keepAwake = false;
    TouchMode touchMode = TouchMode::Gesture;

    // Ask the host to leave its loop at the end of this tick.
    void Exit();
    bool exitRequested = false;
    // Whether the application may leave at its own request: not on the web page, which
    // only its reader closes.
    bool canExit = true;
    // Leave with a message and exit status 1: what cannot go on (a missing asset).
    // The first failure's message is kept.
    void Fail(const std::string& message);
    std::string failure;

private:
    std::mt19937 rng_{0};
};

}  // namespace pf
