#pragma once
// The headless host: no window and no sound device. Ticks run as fast as asked,
// driven by a script of input events; frames can be written as PNG files and
// everything the game does lands in the trace. Tests drive the game through it.
//
// Timing of input: an event for tick T is delivered before tick T runs, so the
// tick sees its effect. A tap at T moves the pointer and presses before tick T
// and releases (with the click) before tick T + 1, so the press lasts one tick
// and the release finds the pointer sampled where the tap was. A press of a key
// at T is key down before tick T and key up before tick T + 1. A `down` and
// an `up` of the same tick make a tap too: the release waits for the next
// tick (InputDelivery). In the phone modes pointer events carry touch = true.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Host.h"
#include "platform/InputDelivery.h"
#include "platform/backend/headless/InputScript.h"

namespace pf {

class HeadlessHost : public Host {
public:
    explicit HeadlessHost(const HostOptions& options = {});
    ~HeadlessHost() override;

    struct Shot {
        long tick;  // written after this tick has run
        std::string file;
    };
    long frames = 0;              // ticks to run in Run()
    std::function<bool()> stopWhen;  // when set, Run() also ends after the first tick that makes it true
    std::vector<ScriptEvent> script;
    std::vector<Shot> shots;

    // Run() = Start(start), queue the script, then Step(frames); 1 when a shot
    // could not be written or the game failed. A data folder that another game
    // holds starts nothing: 1 at once (Host::FolderFree).
    int Run(const std::function<void()>& start) override;

    // For tests: install the platform and start the game, then run ticks one by one.
    // Step stops early once the game has asked to exit.
    void Start(const std::function<void()>& start);
    void Step(long ticks = 1);
    long Tick() const { return platform_.tick; }  // the next tick to run
    bool Exited() const { return platform_.system.exitRequested; }
    // Queue an event for delivery before tick `ev.tick` (an earlier tick: the next one).
    void Inject(const ScriptEvent& ev);
    // Player-style helpers for the next tick; Step(2) completes a tap or a press.
    void Tap(double x, double y);
    void Press(int key);
    void Move(double x, double y);
    // Render what the screen shows now (View(), stage units 1:1) over opaque black.
    Bitmap Frame() const;
    static bool WritePng(const Bitmap& frame, const std::string& file);

    MemoryStorage& memoryStorage() { return memory_; }
    RecordingWebView& webView() { return webView_; }
    // Addresses handed to the browser, as "URL TARGET".
    const std::vector<std::string>& opened() const { return opened_; }

private:
    void RunTick();
    void Deliver(const ScriptEvent& ev);
    void Schedule(const ScriptEvent& ev, bool followUp);
    class Browser;
    MemoryStorage memory_;
    std::unique_ptr<BrowserBackend> browser_;
    RecordingWebView webView_;
    std::vector<std::string> opened_;
    // Keyed by (tick, order): the releases of taps and presses come before the
    // events queued for the same tick, so a tap on the next tick follows them.
    std::map<std::pair<long, long>, ScriptEvent> pending_;
    long order_ = 0;
    InputDelivery input_;
    bool touch_ = false;
    bool started_ = false;
    bool shotFailed_ = false;
    long sampleRemainder_ = 0;
};

}  // namespace pf
