#include "platform/backend/web/WebHost.h"

#include <algorithm>
#include <cstdio>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/Renderer.h"
#include "platform/backend/web/CanvasPixels.h"
#include "platform/backend/web/DomKeys.h"

// The page side. `Module.canvas` is the stage canvas; the page shell (web/)
// defines it and lays it out, and may define `Module.lumoraEnded`.

// The primary subtag of the browser's language, lower case: "ja-JP" gives "ja".
EM_JS(void, lumora_page_language, (char* buf, int size), {
    var lang = (navigator.language || "en").split("-")[0].toLowerCase();
    stringToUTF8(lang, buf, size);
});

EM_JS(int, lumora_page_touch, (), {
    return ("ontouchstart" in window) || navigator.maxTouchPoints > 0 ? 1 : 0;
});

EM_JS(void, lumora_canvas_rect, (double* out), {
    var r = Module.canvas.getBoundingClientRect();
    HEAPF64[out >> 3] = r.left;
    HEAPF64[(out >> 3) + 1] = r.top;
    HEAPF64[(out >> 3) + 2] = r.width;
    HEAPF64[(out >> 3) + 3] = r.height;
});

EM_JS(void, lumora_present, (const void* rgba, int w, int h), {
    var c = Module.canvas;
    if (c.width != w || c.height != h) {
        c.width = w;
        c.height = h;
        Module.lumoraContext = null;
        if (Module.lumoraLayout) Module.lumoraLayout();
    }
    if (!Module.lumoraContext) Module.lumoraContext = c.getContext("2d", {alpha: false});
    // A fresh view each frame: a grown heap replaces the buffer under old views.
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4);
    Module.lumoraContext.putImageData(new ImageData(pixels, w, h), 0, 0);
});

// Starts Web Audio at the mixer's rate (2), or resumes it when the browser
// suspended it (1); 0 when this browser cannot play. Browsers allow sound to
// start only inside a user gesture. A browser that will not run at the
// mixer's rate gets no sound rather than sound at the wrong pitch.
// The mixer's blocks go to an AudioWorklet (web/audio-worklet.js) where the
// context has one, else to a ScriptProcessorNode. `Module.lumoraAudioPath`
// names the one playing; `lumoraAudioPlayed` and `lumoraAudioHeard` count the
// frames it played and those of them that were not silent.
EM_JS(int, lumora_audio_start, (int rate, int frames), {
    if (Module.lumoraAudio) {
        if (Module.lumoraAudio.state === "suspended") Module.lumoraAudio.resume();
        return 1;
    }
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var ctx;
    try {
        ctx = new Context({sampleRate: rate});
    } catch (e) {
        ctx = null;
    }
    if (!ctx || ctx.sampleRate !== rate) {
        if (ctx) ctx.close();
        console.warn("lumora: no sound, this browser does not play at " + rate + " Hz");
        return 0;
    }
    Module.lumoraAudio = ctx;
    Module.lumoraAudioPlayed = 0;
    Module.lumoraAudioHeard = 0;
    function mix() {
        var p = _lumora_web_mix(frames) >> 2;
        return p ? HEAPF32.subarray(p, p + 2 * frames) : new Float32Array(2 * frames);
    }
    // Held in Module, so the node is not collected while it plays.
    function play(node, path) {
        node.connect(ctx.destination);
        Module.lumoraAudioNode = node;
        Module.lumoraAudioPath = path;
    }
    function scriptProcessor() {
        var node = ctx.createScriptProcessor(frames, 0, 2);
        node.onaudioprocess = function(ev) {
            var block = mix();
            var left = ev.outputBuffer.getChannelData(0), right = ev.outputBuffer.getChannelData(1);
            for (var i = 0; i < frames; i++) {
                left[i] = block[2 * i];
                right[i] = block[2 * i + 1];
                if (left[i] !== 0 || right[i] !== 0) Module.lumoraAudioHeard++;
            }
            Module.lumoraAudioPlayed += frames;
        };
        play(node, "script");
    }
    if (!ctx.audioWorklet || typeof AudioWorkletNode !== "function") {
        scriptProcessor();
    } else {
        ctx.audioWorklet.addModule("audio-worklet.js").then(function() {
            // Two blocks ahead: as much sound waiting as the script processor's double buffer held.
            var node = new AudioWorkletNode(ctx, "lumora-output", {
                numberOfInputs: 0, outputChannelCount: [2], processorOptions: {blocksAhead: 2}});
            node.port.onmessage = function(ev) {
                Module.lumoraAudioPlayed = ev.data.played;
                Module.lumoraAudioHeard = ev.data.heard;
                var block = mix().slice();
                node.port.postMessage(block, [block.buffer]);
            };
            play(node, "worklet");
        }).catch(function(e) {
            console.warn("lumora: the audio worklet did not start (" + e + "), the script processor plays");
            scriptProcessor();
        });
    }
    if (ctx.state === "suspended") ctx.resume();
    return 2;
});

EM_JS(int, lumora_audio_running, (), {
    return Module.lumoraAudioNode && Module.lumoraAudio.state === "running" ? 1 : 0;
});

EM_JS(void, lumora_page_ended, (), {
    if (Module.lumoraAudio) Module.lumoraAudio.suspend();
    if (Module.lumoraEnded) Module.lumoraEnded();
});

EM_JS(void, lumora_console_log, (const char* line), {
    console.log("lumora: " + UTF8ToString(line));
});

EM_JS(void, lumora_console_text, (const char* text), {
    console.log(UTF8ToString(text));
});

namespace pf {

WebHost* WebHost::current_ = nullptr;

// The web page has no advert view; this one stays empty whatever it is asked.
class WebHost::AbsentWebView : public WebView {
public:
    void Create(const Rect&) override {}
    void Load(const std::string&) override {}
    void Dispose() override {}
    bool IsCreated() const override { return false; }
    std::string Location() const override { return {}; }
};

namespace {
std::string Coord(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}
}  // namespace

WebHost::WebHost(const PageOptions& options) : options_(options), webView_(std::make_unique<AbsentWebView>()) {}

int WebHost::Run(const std::function<void()>& start) {
    current_ = this;
    Platform& p = platform_;
    p.storage = &storage_;
    p.browser = &browser_;
    p.webView = webView_.get();
    p.system.canExit = false;
    p.assets = &Assets::Embedded();
    // Nobody reads the trace back on a page, so it is not kept; debug pages
    // keep each frame's lines until PrintTrace.
    p.trace.keep = options_.debug;
    p.system.debugSink = [](const std::string& line) { lumora_console_log(line.c_str()); };

    char buf[64];
    lumora_page_language(buf, sizeof buf);
    p.system.language = options_.host.language.empty() ? std::string(buf) : options_.host.language;
    p.system.touchSupported = lumora_page_touch() != 0;
    p.system.Seed(options_.host.seeded ? options_.host.seed : static_cast<uint32_t>(emscripten_date_now()));

    Install(&p);
    RegisterEvents();
    start();
    emscripten_request_animation_frame_loop(
        [](double now, void* self) -> EM_BOOL { return static_cast<WebHost*>(self)->Frame(now); }, this);
    return 0;
}

bool WebHost::Frame(double nowMs) {
    if (stopped_) return false;
    int steps = clock_.Advance(nowMs);
    double begin = emscripten_get_now();
    for (int i = 0; i < steps; ++i) {
        RunTick();
        if (platform_.system.exitRequested) {
            Present();
            Stop();
            PrintTrace();
            return false;
        }
    }
    if (steps > 0) {
        Present();
        NoteGameTime(emscripten_get_now() - begin, steps);
    }
    PrintTrace();
    return true;
}

// Debug pages: the trace lines since the last print, one console message for
// them all: under a debugger each message costs far more than its text.
void WebHost::PrintTrace() {
    Trace& trace = platform_.trace;
    if (trace.Lines().empty()) return;
    std::string text;
    for (const std::string& line : trace.Lines()) text += (text.empty() ? "lumora: " : "\nlumora: ") + line;
    trace.Clear();
    lumora_console_text(text.c_str());
}

// Debug pages keep each tick's game time: a frame's ticks and its present, shared alike.
void WebHost::NoteGameTime(double ms, int ticks) {
    if (options_.debug) tickMs_.insert(tickMs_.end(), size_t(ticks), float(ms / ticks));
}

double WebHost::TickMs(long tick) const {
    return tick >= 1 && size_t(tick) <= tickMs_.size() ? tickMs_[size_t(tick) - 1] : -1;
}

// Ticks are numbered from 1, as the game counts them; p.tick is the number run so far.
void WebHost::RunTick() {
    Platform& p = platform_;
    p.trace.SetTick(p.tick + 1);
    input_.BeforeTick();
    if (p.events.onTick) p.events.onTick(p.pointerX, p.pointerY);
    // While no audio device plays (before the first gesture, or suspended by
    // the browser) the mixer keeps time with the ticks, so sound positions
    // move on as they would with sound.
    if (!lumora_audio_running()) {
        audioCarry_ += static_cast<double>(p.mixer.OutputRate()) / kTicksPerSecond;
        int frames = static_cast<int>(audioCarry_);
        audioCarry_ -= frames;
        p.mixer.Advance(frames);
    }
    ++p.tick;
    p.trace.SetTick(p.tick);
    if (options_.debug && p.tick % kTicksPerSecond == 0) p.trace.Line("tick", std::to_string(p.tick));
}

void WebHost::Present() {
    const Stage& stage = platform_.stage;
    int w = std::clamp(stage.stageWidth, 1, 4096), h = std::clamp(stage.stageHeight, 1, 4096);
    if (frame_.Width() != w || frame_.Height() != h) frame_ = Bitmap(w, h);
    RenderFrame(stage, frame_);
    // The frame is drawn anew every present, so it takes the canvas's order in place.
    ToCanvasPixels(frame_);
    lumora_present(frame_.Pixels(), w, h);
}

void WebHost::Stop() {
    stopped_ = true;
    platform_.trace.Line("ended");
    lumora_page_ended();
}

float* WebHost::MixAudio(int frames) {
    audio_.resize(size_t(frames) * 2);
    platform_.mixer.Mix(audio_.data(), frames);
    return audio_.data();
}

// Every gesture may start sound, or resume it after the browser suspended it.
void WebHost::UserGesture() {
    if (audioRefused_ || stopped_) return;
    int rate = platform_.mixer.OutputRate();
    int got = lumora_audio_start(rate, kAudioFrames);
    audioRefused_ = got == 0;
    if (got == 0) TraceInput("audio none");
    if (got == 2) TraceInput("audio start " + std::to_string(rate));
}

void WebHost::TraceInput(const std::string& what) {
    if (options_.debug) platform_.trace.Line("input", what);
}

bool WebHost::ToStage(double clientX, double clientY, double& x, double& y) const {
    double r[4];
    lumora_canvas_rect(r);
    const Stage& stage = platform_.stage;
    if (r[2] <= 0 || r[3] <= 0) {
        x = y = 0;
        return false;
    }
    x = (clientX - r[0]) * stage.stageWidth / r[2];
    y = (clientY - r[1]) * stage.stageHeight / r[3];
    return x >= 0 && y >= 0 && x < stage.stageWidth && y < stage.stageHeight;
}

// The page's event handlers. Each returns whether the browser's default
// action is cancelled: keys the game uses must not scroll the page, and a
// finger on the stage must neither scroll nor turn into emulated mouse events.
struct WebHost::Handlers {
    static WebHost& Host(void* self) { return *static_cast<WebHost*>(self); }

    static EM_BOOL Key(int type, const EmscriptenKeyboardEvent* e, void* self) {
        WebHost& h = Host(self);
        if (h.stopped_) return false;
        bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
        if (down) h.UserGesture();
        auto code = DomKeyCode(e->code, static_cast<int>(e->keyCode));
        if (!code) return false;
        h.TraceInput(std::string("key ") + (down ? "down " : "up ") + std::to_string(*code));
        h.input_.Key(*code, down);
        // Browser shortcuts (with Ctrl, Alt or Meta) keep working.
        return !(e->ctrlKey || e->altKey || e->metaKey);
    }

    static EM_BOOL MouseDown(int, const EmscriptenMouseEvent* e, void* self) {
        WebHost& h = Host(self);
        if (h.stopped_ || e->button != 0) return false;
        double x, y;
        h.ToStage(e->clientX, e->clientY, x, y);
        h.mouseDown_ = true;
        h.UserGesture();
        h.TraceInput("down " + Coord(x) + " " + Coord(y));
        h.input_.Down(x, y, false);
        return true;  // no text selection or drag of the canvas
    }

    // Listened to on the whole window: a press on the stage may end outside it.
    static EM_BOOL MouseUp(int, const EmscriptenMouseEvent* e, void* self) {
        WebHost& h = Host(self);
        if (h.stopped_ || e->button != 0) return false;
        double x, y;
        bool onStage = h.ToStage(e->clientX, e->clientY, x, y);
        if (!onStage && !h.mouseDown_) return false;
        h.mouseDown_ = false;
        h.TraceInput("up " + Coord(x) + " " + Coord(y));
        if (onStage) h.TraceInput("click " + Coord(x) + " " + Coord(y));
        h.input_.Up(x, y, false, onStage);
        return false;
    }

    // Over the whole window, so the pointer leaves the stage with coordinates
    // beyond its edges, which the game clamps itself.
    static EM_BOOL MouseMove(int, const EmscriptenMouseEvent* e, void* self) {
        WebHost& h = Host(self);
        if (h.stopped_) return false;
        double x, y;
        h.ToStage(e->clientX, e->clientY, x, y);
        h.input_.Move(x, y);
        return false;
    }

    // The first finger down is followed until it lifts; other fingers are ignored.
    static const EmscriptenTouchPoint* Followed(WebHost& h, const EmscriptenTouchEvent* e, bool start) {
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            if (!t.isChanged) continue;
            if (start ? h.touchId_ < 0 : t.identifier == h.touchId_) return &t;
        }
        return nullptr;
    }

    static EM_BOOL Touch(int type, const EmscriptenTouchEvent* e, void* self) {
        WebHost& h = Host(self);
        if (h.stopped_) return true;
        bool start = type == EMSCRIPTEN_EVENT_TOUCHSTART;
        const EmscriptenTouchPoint* t = Followed(h, e, start);
        if (!t) return true;
        double x, y;
        bool onStage = h.ToStage(t->clientX, t->clientY, x, y);
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                h.touchId_ = t->identifier;
                h.TraceInput("touch down " + Coord(x) + " " + Coord(y));
                h.input_.Down(x, y, true);
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                h.input_.Move(x, y);
                break;
            case EMSCRIPTEN_EVENT_TOUCHEND:
            case EMSCRIPTEN_EVENT_TOUCHCANCEL: {
                h.touchId_ = -1;
                bool click = onStage && type == EMSCRIPTEN_EVENT_TOUCHEND;
                // Browsers count the end of a touch, not its start, as the gesture that allows sound.
                if (type == EMSCRIPTEN_EVENT_TOUCHEND) h.UserGesture();
                h.TraceInput("touch up " + Coord(x) + " " + Coord(y));
                if (click) h.TraceInput("click " + Coord(x) + " " + Coord(y));
                h.input_.Up(x, y, true, click);
                break;
            }
        }
        return true;
    }

    static EM_BOOL Visibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
        WebHost& h = Host(self);
        bool visible = !e->hidden;
        if (h.stopped_ || visible == h.visible_) return false;
        h.visible_ = visible;
        Events& ev = h.platform_.events;
        h.TraceInput(visible ? "activate" : "deactivate");
        if (visible && ev.onActivate) ev.onActivate();
        if (!visible && ev.onDeactivate) ev.onDeactivate();
        return false;
    }

    static EM_BOOL Focus(int type, const EmscriptenFocusEvent*, void* self) {
        WebHost& h = Host(self);
        bool focused = type == EMSCRIPTEN_EVENT_FOCUS;
        if (h.stopped_ || focused == h.focused_) return false;
        h.focused_ = focused;
        Events& ev = h.platform_.events;
        h.TraceInput(focused ? "focus in" : "focus out");
        if (focused && ev.onFocusIn) ev.onFocusIn();
        if (!focused && ev.onFocusOut) ev.onFocusOut();
        return false;
    }

    static const char* Unload(int, const void*, void* self) {
        WebHost& h = Host(self);
        if (!h.stopped_ && h.platform_.events.onRemoved) h.platform_.events.onRemoved();
        return nullptr;  // never ask the player to stay
    }
};

void WebHost::RegisterEvents() {
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    const char* canvas = "#stage";
    emscripten_set_keydown_callback(window, this, false, Handlers::Key);
    emscripten_set_keyup_callback(window, this, false, Handlers::Key);
    emscripten_set_mousedown_callback(canvas, this, false, Handlers::MouseDown);
    emscripten_set_mouseup_callback(window, this, false, Handlers::MouseUp);
    emscripten_set_mousemove_callback(window, this, false, Handlers::MouseMove);
    emscripten_set_touchstart_callback(canvas, this, false, Handlers::Touch);
    emscripten_set_touchmove_callback(canvas, this, false, Handlers::Touch);
    emscripten_set_touchend_callback(canvas, this, false, Handlers::Touch);
    emscripten_set_touchcancel_callback(canvas, this, false, Handlers::Touch);
    emscripten_set_visibilitychange_callback(this, false, Handlers::Visibility);
    emscripten_set_focus_callback(window, this, false, Handlers::Focus);
    emscripten_set_blur_callback(window, this, false, Handlers::Focus);
    emscripten_set_beforeunload_callback(this, Handlers::Unload);
}

int WebHost::DebugRecord(bool write) {
    if (!options_.debug) return -1;
    auto rec = StorageRecord::Open("webcheck");
    if (!rec) {
        platform_.trace.Line("webcheck", "unavailable");
        return 0;
    }
    if (write) {
        rec->Set("tick", std::to_string(platform_.tick));
        rec->Set("text", "tab\there, line\nbreak, back\\slash, \xE3\x83\xAB\xE3\x83\xA2\xE3\x83\xA9");
        return rec->Flush() ? 1 : 0;
    }
    std::string fields;
    for (const char* f : {"tick", "text"}) fields += std::string(" ") + f + "=" + std::to_string(rec->Get(f).size());
    platform_.trace.Line("webcheck", "size " + std::to_string(rec->Size()) + fields);
    return 1;
}

}  // namespace pf

// Called by the page's script.
extern "C" {
EMSCRIPTEN_KEEPALIVE float* lumora_web_mix(int frames) {
    pf::WebHost* h = pf::WebHost::Current();
    return h ? h->MixAudio(frames) : nullptr;
}
EMSCRIPTEN_KEEPALIVE long lumora_web_tick() {
    pf::WebHost* h = pf::WebHost::Current();
    return h ? h->platform().tick : -1;
}
// Debug pages: the game time of tick `tick` in milliseconds, -1 when not kept.
EMSCRIPTEN_KEEPALIVE double lumora_web_tick_ms(long tick) {
    pf::WebHost* h = pf::WebHost::Current();
    return h ? h->TickMs(tick) : -1;
}
EMSCRIPTEN_KEEPALIVE int lumora_web_debug_record(int write) {
    pf::WebHost* h = pf::WebHost::Current();
    return h ? h->DebugRecord(write != 0) : -1;
}
}
