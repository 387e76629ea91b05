#pragma once
// A host puts the runtime on a real machine: it runs the 24-ticks-a-second loop,
// delivers events between ticks, presents the frame and feeds the audio device.
#include <functional>
#include <string>

#include "platform/Platform.h"

namespace pf {

constexpr int kTicksPerSecond = 24;

// Build modes the binaries can run, as the game numbers them.
enum class Mode { Web = 0, Android = 1, IPhone = 2 };

struct HostOptions {
    Mode mode = Mode::Web;
    std::string language;         // empty: the host's own (LANG, navigator.language)
    uint32_t seed = 0;
    bool seeded = false;          // false: seed from the clock
    bool offline = false;
    std::string dataDir;          // storage folder; empty: the backend's default
    bool failStorageOpen = false, failStorageFlush = false;
    int deviceWidth = 0, deviceHeight = 0;  // phone modes: the device's full-screen size
};

class Host {
public:
    virtual ~Host() = default;
    Platform& platform() { return platform_; }
    // Runs until the game exits, the window closes or the frames run out; the exit status.
    // `start` is the game's entry: called once, after the platform is installed.
    virtual int Run(const std::function<void()>& start) = 0;

protected:
    Platform platform_;
};

}  // namespace pf
