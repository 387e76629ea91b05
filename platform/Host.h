#pragma once
// A host puts the runtime on a real machine: it runs the 24-ticks-a-second loop,
// delivers events between ticks, presents the frame and feeds the audio device.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Platform.h"

namespace pf {

constexpr int kTicksPerSecond = 24;

// Build modes the binaries can run, as the game numbers them.
enum class Mode { Web = 0, Android = 1, IPhone = 2 };

// Stage sizes of the two layouts, in stage units, and the phones' default screen.
constexpr int kWebStageWidth = 584, kWebStageHeight = 700;
constexpr int kPhoneStageWidth = 450, kPhoneStageHeight = 800;
constexpr int kPhoneDeviceWidth = 450, kPhoneDeviceHeight = 800;

struct HostOptions {
    Mode mode = Mode::Web;
    std::string language;         // empty: the host's own (headless "en", desktop LANG)
    uint32_t seed = 0;
    bool seeded = false;          // false: headless seeds 0, the desktop seeds from the clock
    bool offline = false;
    std::string dataDir;          // storage folder; empty: the backend's default
    bool failStorageOpen = false, failStorageFlush = false;
    long failStorageWrite = 0;    // above 0: the store refuses its Nth write (counted from 1)
    int deviceWidth = 0, deviceHeight = 0;  // phone modes: the device's full-screen size; 0: 450 x 800
};

class Host {
public:
    virtual ~Host();
    Platform& platform() { return platform_; }
    // Runs until the game exits, the window closes or the frames run out; the exit status.
    // `start` is the game's entry: called once, after the platform is installed.
    virtual int Run(const std::function<void()>& start) = 0;
    // The stage-unit rectangle the screen shows: the stage, plus the bars that a
    // phone's aspect leaves beside or above it (the game draws into them).
    const Rect& View() const { return view_; }

protected:
    // What every host sets up alike from the options: the stage of the mode, the
    // device size, touch, network, language and seed.
    void Configure(const HostOptions& options, const std::string& hostLanguage, uint32_t defaultSeed);
    // The exit status once the loop ends: 1 after System::Fail (its message
    // goes to stderr), else 0. Traces "exit" when the game asked to leave.
    int Finish();
    // Keeps the records in files under `folder`, with the options' injected failures.
    void UseFolder(const HostOptions& options, const std::string& folder);
    // False, with a message on stderr, when another game held the data folder as it was opened:
    // this one does not start, so it neither writes the folder nor offers a game it cannot save.
    bool FolderFree() const;

    Platform platform_;
    Rect view_;
    std::unique_ptr<FileStorage> files_;  // null while the records are kept elsewhere
};

}  // namespace pf
