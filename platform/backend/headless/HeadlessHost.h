#pragma once
// The headless host: no window and no sound device. Ticks run as fast as asked,
// driven by a script of input events; frames can be written as PNG files and
// everything the game does lands in the trace. Tests drive the game through it.
#include <map>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "platform/backend/headless/InputScript.h"

namespace pf {

class HeadlessHost : public Host {
public:
    explicit HeadlessHost(const HostOptions& options = {});
    ~HeadlessHost() override;

    struct Shot {
        long tick;
        std::string file;
    };
    long frames = 0;              // ticks to run in Run()
    std::vector<ScriptEvent> script;
    std::vector<Shot> shots;

    // Run() = Start(start) then Step(frames); writes the shots as PNG files.
    int Run(const std::function<void()>& start) override;

    // For tests: install the platform and start the game, then run ticks one by one.
    void Start(const std::function<void()>& start);
    void Step(long ticks = 1);
    long Tick() const { return platform_.tick; }
    // Queue an event for delivery before tick `tick` (default: the next tick).
    void Inject(const ScriptEvent& ev);
    // Player-style helpers: each delivers before the next tick.
    void Tap(double x, double y);
    void Press(int key);
    // Render the stage as the player would see it now (stage units, 1:1).
    Bitmap Frame();
    static bool WritePng(const Bitmap& frame, const std::string& file);

    MemoryStorage& memoryStorage() { return memory_; }
    RecordingWebView& webView() { return webView_; }
    // Addresses handed to the browser, as "URL TARGET".
    const std::vector<std::string>& opened() const { return opened_; }

private:
    void Deliver(const ScriptEvent& ev);
    class Browser;
    MemoryStorage memory_;
    std::unique_ptr<StorageBackend> fileStorage_;
    std::unique_ptr<BrowserBackend> browser_;
    RecordingWebView webView_;
    std::vector<std::string> opened_;
    std::multimap<long, ScriptEvent> pending_;
    HostOptions options_;
    bool started_ = false;
};

}  // namespace pf
