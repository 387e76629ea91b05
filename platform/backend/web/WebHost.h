#pragma once
// The web page host: the stage on a canvas, ticks on requestAnimationFrame,
// the keyboard, mouse and touch of the page, Web Audio fed by the mixer,
// localStorage for the records and window.open for addresses.
//
// The browser owns the loop: Run() installs the platform, starts the game and
// returns; from then on each animation frame runs the ticks that fell due.
// Page events reach the game at once, between ticks, inside the browser's own
// event handler, so a click may open a tab without a popup blocker refusing it.
#include <memory>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "platform/InputDelivery.h"
#include "platform/backend/web/FrameClock.h"
#include "platform/backend/web/LocalStorage.h"
#include "platform/backend/web/PageOptions.h"
#include "platform/backend/web/WebBrowser.h"

namespace pf {

class WebHost : public Host {
public:
    explicit WebHost(const PageOptions& options);

    int Run(const std::function<void()>& start) override;

    // The host of this page, for the functions the page's script calls.
    static WebHost* Current() { return current_; }
    // Mixes `frames` stereo frames for the audio callback; the interleaved buffer.
    float* MixAudio(int frames);
    // Test hook (debug pages only): writes or reads the record "webcheck".
    int DebugRecord(bool write);
    // Debug pages: the game time of tick `tick` (from 1) in milliseconds, -1 when not kept.
    double TickMs(long tick) const;

    static constexpr int kMaxStepsPerFrame = 3;
    static constexpr int kAudioFrames = 2048;

private:
    class AbsentWebView;

    bool Frame(double nowMs);
    void RunTick();
    void Present();
    void NoteGameTime(double ms, int ticks);
    void PrintTrace();
    void Stop();
    void UserGesture();
    void TraceInput(const std::string& what);
    // Stage units of a page point; true when the point lies on the stage.
    bool ToStage(double clientX, double clientY, double& x, double& y) const;
    void RegisterEvents();

    struct Handlers;
    friend struct Handlers;

    PageOptions options_;
    LocalStorage storage_;
    WebBrowser browser_;
    std::unique_ptr<WebView> webView_;
    InputDelivery input_{platform_};
    FrameClock clock_{kTicksPerSecond, kMaxStepsPerFrame};
    Bitmap frame_;
    std::vector<float> audio_;
    std::vector<float> tickMs_;  // debug pages: the game time of each tick run
    bool audioRefused_ = false;  // this browser cannot play: stop asking
    double audioCarry_ = 0;      // mixer frames owed while no audio device runs
    bool mouseDown_ = false;     // a press began on the stage
    long touchId_ = -1;          // the finger being followed, -1 for none
    bool visible_ = true, focused_ = true;
    bool stopped_ = false;

    static WebHost* current_;
};

}  // namespace pf
