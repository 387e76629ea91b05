/*
 * Runs the game without a window by feeding queued events and ticks to the shared platform state.
 * Inject puts events into a map ordered by tick; RunTick takes out those that are due, hands them
 * to Deliver, calls the tick handler, advances the mixer and writes shots. Deliver may queue a
 * follow-up, the release of a tap or a press. Run starts the game before it queues the script, so
 * no event is delivered ahead of the start function.
 */
#include "platform/backend/headless/HeadlessHost.h"

#include <cstdio>
#include <string>

#include <stb_image_write.h>

#include "platform/Renderer.h"

namespace pf {

// The browser of a headless run only records what it was handed.
class HeadlessHost::Browser : public BrowserBackend {
public:
    // Holds the host's own list by reference, so each launch shows up in opened().
    explicit Browser(std::vector<std::string>& opened) : opened_(opened) {}
    void Launch(const std::string& url, const std::string& target) override { opened_.push_back(url + " " + target); }

private:
    std::vector<std::string>& opened_;
};

HeadlessHost::HeadlessHost(const HostOptions& options) : input_(platform_) {
    // A fixed language and seed, so the same script gives the same run anywhere.
    Configure(options, "en", 0);
    touch_ = options.mode != Mode::Web;
    // Without a data folder the saves live in memory and end with the host; the failure switches
    // are copied into that storage.
    if (options.dataDir.empty()) {
        memory_.failOpen = options.failStorageOpen;
        memory_.failFlush = options.failStorageFlush;
        memory_.failWrite = options.failStorageWrite;
        platform_.storage = &memory_;
    } else {
        UseFolder(options, options.dataDir);
    }
    browser_ = std::make_unique<Browser>(opened_);
    platform_.browser = browser_.get();
    platform_.webView = &webView_;
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::Start(const std::function<void()>& start) {
    // A second call does nothing, so Run() after an explicit Start() does not start the game
    // twice.
    if (started_) return;
    started_ = true;
    Install(&platform_);
    platform_.trace.SetTick(platform_.tick);
    if (start) start();
}

int HeadlessHost::Run(const std::function<void()>& start) {
    if (!FolderFree()) return 1;
    Start(start);
    for (const ScriptEvent& ev : script) Inject(ev);
    // The condition is asked before each tick: if it already holds at the start, no tick runs.
    if (stopWhen) {
        for (long i = 0; i < frames && !Exited() && !stopWhen(); ++i) RunTick();
    } else {
        Step(frames);
    }
    // A failure status from Finish() wins; a failed shot turns only a status of 0 into 1.
    int status = Finish();
    return status != 0 ? status : shotFailed_ ? 1 : 0;
}

void HeadlessHost::Step(long ticks) {
    for (long i = 0; i < ticks && !platform_.system.exitRequested; ++i) RunTick();
}

// Ticks are numbered from 1, as the game counts them: tick T is the T-th tick run,
// and platform_.tick is the number of ticks run so far.
void HeadlessHost::RunTick() {
    // platform_.tick stays at t - 1 until the last line, and Deliver counts on that when it dates
    // a release.
    const long t = platform_.tick + 1;
    platform_.trace.SetTick(t);
    input_.BeforeTick();
    // Looks at the front afresh each time, because Deliver may add entries. The event is copied
    // before the erase, which destroys the stored one.
    while (!pending_.empty() && pending_.begin()->first.first <= t && !platform_.system.exitRequested) {
        ScriptEvent ev = pending_.begin()->second;
        pending_.erase(pending_.begin());
        Deliver(ev);
    }
    if (platform_.system.exitRequested) return;  // an event asked to leave: this tick never runs
    if (platform_.events.onTick) platform_.events.onTick(platform_.pointerX, platform_.pointerY);
    // Exactly one tick of samples; the fraction (44100 / 24 = 1837.5) carries over.
    const long rate = platform_.mixer.OutputRate();
    // At 44100 the first tick takes 1837 samples and leaves 12; the next has 44112 / 24 = 1838 and
    // leaves 0.
    const long samples = (sampleRemainder_ + rate) / kTicksPerSecond;
    sampleRemainder_ = (sampleRemainder_ + rate) % kTicksPerSecond;
    platform_.mixer.Advance(int(samples));
    for (const Shot& shot : shots) {
        // Several shots may name the same tick. A failed one is reported and remembered, but the
        // run goes on.
        if (shot.tick != t) continue;
        if (!WritePng(Frame(), shot.file)) {
            std::fprintf(stderr, "lumora: cannot write %s\n", shot.file.c_str());
            shotFailed_ = true;
        }
    }
    platform_.tick = t;
}

void HeadlessHost::Schedule(const ScriptEvent& ev, bool followUp) {
    // Follow-ups sort before everything queued for their tick.
    long order = followUp ? order_ - (1L << 40) : order_;
    // One counter serves both sorts of event, so keys stay unique, emplace drops nothing, and
    // events of one tick keep their queueing order.
    ++order_;
    pending_.emplace(std::make_pair(ev.tick, order), ev);
}

void HeadlessHost::Inject(const ScriptEvent& ev) {
    ScriptEvent e = ev;
    // After 5 ticks an event for tick 3 moves to tick 6, which also serves the helpers below: they
    // leave the tick at 0.
    if (e.tick <= platform_.tick) e.tick = platform_.tick + 1;
    Schedule(e, false);
}

void HeadlessHost::Tap(double x, double y) {
    ScriptEvent ev;
    ev.kind = ScriptEvent::Kind::Tap;
    ev.x = x;
    ev.y = y;
    Inject(ev);
}

void HeadlessHost::Press(int key) {
    ScriptEvent ev;
    ev.kind = ScriptEvent::Kind::Press;
    ev.key = key;
    Inject(ev);
}

void HeadlessHost::Move(double x, double y) {
    // The kind stays at the ScriptEvent default, Move.
    ScriptEvent ev;
    ev.x = x;
    ev.y = y;
    Inject(ev);
}

void HeadlessHost::Deliver(const ScriptEvent& ev) {
    using Kind = ScriptEvent::Kind;
    Events& events = platform_.events;
    auto call = [](const std::function<void()>& f) {
        if (f) f();
    };
    ScriptEvent release = ev;
    // Before tick 5 runs platform_.tick is 4, so the release is queued for 6. Being a copy of the
    // press, it keeps the same position and key.
    release.tick = platform_.tick + 2;  // the tick after the one about to run
    switch (ev.kind) {
        case Kind::Move: input_.Move(ev.x, ev.y); break;
        case Kind::Down: input_.Down(ev.x, ev.y, touch_); break;
        case Kind::Up: input_.Up(ev.x, ev.y, touch_); break;
        case Kind::Tap:
            input_.Down(ev.x, ev.y, touch_);
            release.kind = Kind::Up;
            Schedule(release, true);
            break;
        case Kind::KeyDown: input_.Key(ev.key, true); break;
        case Kind::KeyUp: input_.Key(ev.key, false); break;
        case Kind::Press:
            input_.Key(ev.key, true);
            release.kind = Kind::KeyUp;
            Schedule(release, true);
            break;
        case Kind::Deactivate: call(events.onDeactivate); break;
        case Kind::Activate: call(events.onActivate); break;
        case Kind::FocusOut: call(events.onFocusOut); break;
        case Kind::FocusIn: call(events.onFocusIn); break;
        case Kind::NetworkUp: platform_.network.up = true; break;
        case Kind::NetworkDown: platform_.network.up = false; break;
        case Kind::WebViewLocation: webView_.Navigate(ev.url); break;
        case Kind::WebViewLoaded: webView_.FinishLoading(); break;
    }
}

Bitmap HeadlessHost::Frame() const {
    Bitmap frame(view_.w, view_.h, 0xFF000000);
    // Shifts the stage so that the view's top left corner lands on pixel 0, 0.
    RenderTree(platform_.stage, frame, Matrix{1, 1, double(-view_.x), double(-view_.y)});
    return frame;
}

bool HeadlessHost::WritePng(const Bitmap& frame, const std::string& file) {
    if (frame.IsEmpty()) return false;
    // Widened to size_t before multiplying, so a large frame does not overflow int.
    std::vector<unsigned char> rgba(size_t(frame.Width()) * frame.Height() * 4);
    const uint32_t* px = frame.Pixels();
    // Pixels hold alpha in the top byte, while PNG wants red first: 0xFF102030 becomes the bytes
    // 10 20 30 FF.
    for (size_t i = 0; i < rgba.size() / 4; ++i) {
        rgba[4 * i + 0] = (px[i] >> 16) & 0xFF;
        rgba[4 * i + 1] = (px[i] >> 8) & 0xFF;
        rgba[4 * i + 2] = px[i] & 0xFF;
        rgba[4 * i + 3] = px[i] >> 24;
    }
    // Encoded in memory and written here, so that every write is checked (a full disk included).
    std::string png;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
    };
    if (!stbi_write_png_to_func(append, &png, frame.Width(), frame.Height(), 4, rgba.data(), frame.Width() * 4))
        return false;
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // The call stands before `&& ok` here and below, so the file is flushed and closed even after
    // a failed write. A failure can leave a partial file behind.
    ok = std::fflush(f) == 0 && ok;
    return std::fclose(f) == 0 && ok;
}

}  // namespace pf
