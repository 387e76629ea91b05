/*
 * Shows the game in an SDL window and runs it in real time. Run opens the window and the sound,
 * starts the game, then loops: wait for an event or the next tick, pass events to Handle, run the
 * ticks that are due and draw once with Present. Handle and RunTick both end the loop by clearing
 * running_. The window, events and ticks stay on the calling thread, while SDL's audio thread
 * pulls samples from the mixer.
 */
#include "platform/backend/sdl/SdlHost.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <SDL.h>

#include "platform/Renderer.h"
#include "platform/backend/sdl/SdlKeys.h"
#include "platform/backend/sdl/XdgOpenBrowser.h"

namespace pf {

namespace {

// The language part of the locale settings ("ja_JP.UTF-8" gives "ja").
std::string LocaleLanguage() {
    // The first variable that is set decides alone: with LC_ALL=C the answer is "en" even if LANG
    // names Japanese. "C.UTF-8" fails the letter test, and "POSIX" is ruled out because it would
    // give "po".
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string s(v);
        if (s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) &&
            std::isalpha(static_cast<unsigned char>(s[1])) && s != "C" && s.rfind("POSIX", 0) != 0) {
            return {char(std::tolower(s[0])), char(std::tolower(s[1]))};
        }
        break;
    }
    return "en";
}

bool IsSet(const char* var) {
    // A variable set to an empty string counts as not set.
    const char* v = std::getenv(var);
    return v && *v;
}

// Why no window can be shown, or empty when one can. Without X or Wayland SDL
// falls back to drivers that show nothing; those count only when asked for.
std::string NoDisplayReason() {
    if (IsSet("SDL_VIDEODRIVER")) return "";
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) return "DISPLAY and WAYLAND_DISPLAY are not set";
    return "";
}

void AudioCallback(void* user, Uint8* stream, int len) {
    // `len` is in bytes and a stereo frame is two floats, so a buffer of 8192 bytes asks for 1024
    // frames.
    static_cast<Mixer*>(user)->Mix(reinterpret_cast<float*>(stream), len / int(2 * sizeof(float)));
}

}  // namespace

SdlHost::SdlHost(const HostOptions& options) : options_(options), input_(platform_) {
    // The seed comes from the clock, so runs differ, unlike those of the headless host.
    Configure(options, LocaleLanguage(), uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    phone_ = options.mode != Mode::Web;
    UseFolder(options, options.dataDir.empty() ? FileStorage::DefaultFolder() : options.dataDir);
    browser_ = std::make_unique<XdgOpenBrowser>();
    platform_.browser = browser_.get();
    webView_ = std::make_unique<RecordingWebView>();
    platform_.webView = webView_.get();
    frame_ = Bitmap(view_.w, view_.h, 0xFF000000);
}

SdlHost::~SdlHost() {
    // The sound device goes first, so that no callback uses the mixer afterwards. The texture goes
    // before its renderer, which would otherwise free it. The checks cover an OpenWindow that
    // stopped halfway.
    if (audio_) SDL_CloseAudioDevice(audio_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

// An empty result means success; otherwise it is the reason. What was created before a failure is
// left to the destructor.
std::string SdlHost::OpenWindow() {
    if (std::string reason = NoDisplayReason(); !reason.empty()) return reason;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return SDL_GetError();
    // The variables can be set and the display still be out of reach. SDL may then start on a
    // driver that shows nothing, which is refused unless it was asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!IsSet("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy"))
        return "only SDL's " + driver + " video driver is available";
    // The screen's size: the web stage, or the phone's screen in portrait,
    // shrunk to fit a smaller desktop.
    double w = view_.w, h = view_.h;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The 1.0 keeps the window from growing beyond the view. A 1000 by 1000 view on a usable
        // area of 1000 by 800 gets min(1, 0.95, 0.72), so a window of 720 by 720.
        double fit = std::min({1.0, usable.w * 0.95 / w, usable.h * 0.9 / h});
        w *= fit;
        h *= fit;
    }
    window_ = SDL_CreateWindow("Lumora Tovari!", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(w), int(h),
                               SDL_WINDOW_RESIZABLE);
    if (!window_) return SDL_GetError();
    // Drawing is done in memory and the renderer only scales one texture, so the software renderer
    // will do where no accelerated one exists.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return SDL_GetError();
    // The texture keeps the view's size whatever the window's; Present stretches it to fit.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, view_.w, view_.h);
    return texture_ ? "" : SDL_GetError();
}

// A failure here is only noted in the debug output: the game runs on without sound.
void SdlHost::OpenAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        platform_.system.DebugLine(std::string("no audio device, running silent: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = platform_.mixer.OutputRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = AudioCallback;
    want.userdata = &platform_.mixer;
    // No allowed changes: SDL converts to the device, so the mixer's rate stays.
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!audio_) {
        platform_.system.DebugLine(std::string("no audio device, running silent: ") + SDL_GetError());
        return;
    }
    // SDL opens a device paused; the callback starts to run from here.
    SDL_PauseAudioDevice(audio_, 0);
}

int SdlHost::Run(const std::function<void()>& start) {
    if (!FolderFree()) return 1;  // before any window: nothing of this game shows
    if (std::string why = OpenWindow(); !why.empty()) {
        std::fprintf(stderr, "lumora: no display to open a window on (%s); run with --headless to play without one\n",
                     why.c_str());
        return 1;
    }
    OpenAudio();
    Install(&platform_);
    platform_.trace.SetTick(0);
    if (start) start();
    // The start function may already have asked to exit. A `frames` of 0 runs no tick, and a
    // negative one sets no limit.
    running_ = !platform_.system.exitRequested && frames != 0;

    // Fixed steps of 1/24 s: elapsed time is kept in counter units times 24,
    // so ticks never drift; after a stall the backlog is dropped, not raced through.
    const uint64_t freq = SDL_GetPerformanceFrequency();
    // In these units one tick is worth `freq`.
    const uint64_t maxBacklog = 3 * freq;  // three ticks
    uint64_t last = SDL_GetPerformanceCounter();
    uint64_t acc = freq;  // the first tick runs at once
    Present();
    while (running_) {
        SDL_Event e;
        // Rounded up, so that the wait does not end just short of the tick and spin. With a freq
        // of 1000000 and acc at 0, 41.67 ms becomes 42.
        uint64_t waitMs = acc >= freq ? 0 : ((freq - acc) * 1000 / kTicksPerSecond + freq - 1) / freq;
        // Sleeps only when no tick is due, then empties the queue, so that the ticks below see all
        // the input that has arrived.
        if (waitMs > 0 ? SDL_WaitEventTimeout(&e, int(waitMs)) : SDL_PollEvent(&e)) {
            Handle(e);
            while (running_ && SDL_PollEvent(&e)) Handle(e);
        }
        uint64_t now = SDL_GetPerformanceCounter();
        // With a freq of 1000000, 50 ms adds 50000 * 24 = 1200000: one tick runs and 200000 stays
        // for the next.
        acc += (now - last) * kTicksPerSecond;
        last = now;
        // Beyond three ticks of backlog just one is kept, so a stall slows the game down instead
        // of speeding it up afterwards.
        if (acc > maxBacklog) acc = freq;
        bool ticked = false;
        while (running_ && acc >= freq) {
            acc -= freq;
            RunTick();
            ticked = true;
        }
        // However many ticks ran in this pass, the stage is drawn once.
        if (ticked) Present();
    }
    if (audio_) SDL_PauseAudioDevice(audio_, 1);
    return Finish();
}

void SdlHost::RunTick() {
    platform_.trace.SetTick(platform_.tick);
    input_.BeforeTick();
    if (platform_.events.onTick) platform_.events.onTick(platform_.pointerX, platform_.pointerY);
    ++platform_.tick;
    platform_.trace.SetTick(platform_.tick);  // events until the next tick belong to it
    // SDL is told only when the wish changes, not on every tick.
    if (platform_.system.keepAwake != keepAwake_) {
        keepAwake_ = platform_.system.keepAwake;
        keepAwake_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    // The counter has already moved on, so with `frames` at 10 the loop ends after the tenth tick.
    if (platform_.system.exitRequested || (frames >= 0 && platform_.tick >= frames)) running_ = false;
}

Letterbox SdlHost::Fit() const {
    int w = 0, h = 0;
    // Asked for anew at each call, so a resized window needs no other bookkeeping.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox::Fit(view_.w, view_.h, w, h);
}

bool SdlHost::ToStage(double windowX, double windowY, double& x, double& y) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (ww <= 0 || wh <= 0) return false;
    // Goes from window units to output pixels, then through the letterbox to the view. If 400
    // window units are 800 pixels wide, a windowX of 100 becomes 200.
    Fit().ToContent(windowX * ow / ww, windowY * oh / wh, x, y);
    // Undoes the shift by the view's corner that Present applies when it draws.
    x += view_.x;
    y += view_.y;
    return true;
}

void SdlHost::Present() {
    RenderFrame(platform_.stage, frame_, Matrix{1, 1, double(-view_.x), double(-view_.y)});
    SDL_UpdateTexture(texture_, nullptr, frame_.Pixels(), frame_.Width() * 4);
    Letterbox l = Fit();
    // A whole-number scale keeps pixels sharp with nearest; other scales are smoothed, as nearest
    // would make some pixels wider than others.
    SDL_SetTextureScaleMode(texture_, l.IsIntegerScale() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_Rect dst{int(std::lround(l.offsetX)), int(std::lround(l.offsetY)), int(std::lround(view_.w * l.scale)),
                 int(std::lround(view_.h * l.scale))};
    // The clear colour also paints the bars around the picture.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

void SdlHost::Handle(const SDL_Event& e) {
    Events& ev = platform_.events;
    auto call = [](const std::function<void()>& f) {
        if (f) f();
    };
    double x = 0, y = 0;
    switch (e.type) {
        case SDL_QUIT:
            // A phone app always goes to the background before it is closed,
            // and the game saves there; closing the window does the same.
            if (phone_ && !minimised_) call(ev.onDeactivate);
            running_ = false;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: call(ev.onFocusIn); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: call(ev.onFocusOut); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // The flag keeps the two calls in pairs. SDL also sends SHOWN when the window
                    // first appears, which would otherwise activate a game that was never
                    // deactivated.
                    if (!minimised_) call(ev.onDeactivate);
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (minimised_) call(ev.onActivate);
                    minimised_ = false;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                // Redraws at once instead of waiting for the next tick.
                case SDL_WINDOWEVENT_EXPOSED: Present(); break;
            }
            break;
        // A key for which LegacyKeyCode gives 0 is dropped.
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats are delivered too: the game counts a repeat as a fresh press.
            if (int code = LegacyKeyCode(e.key.keysym.sym)) input_.Key(code, e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            // In the phone modes the mouse is a finger: no hover, only drags.
            if (e.motion.which == SDL_TOUCH_MOUSEID || (phone_ && !(e.motion.state & SDL_BUTTON_LMASK))) break;
            if (ToStage(e.motion.x, e.motion.y, x, y)) input_.Move(x, y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also makes mouse events out of touches. The finger cases below handle those, so
            // without this test a touch would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (!ToStage(e.button.x, e.button.y, x, y)) break;
            e.type == SDL_MOUSEBUTTONDOWN ? input_.Down(x, y, phone_) : input_.Up(x, y, phone_);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The first finger down is the pointer until it lifts; others are ignored.
            if (e.type == SDL_FINGERDOWN && !fingerDown_) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
            } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
                break;
            }
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window_, &ww, &wh);
            // SDL gives finger positions as fractions of the window from 0 to 1, hence the
            // scaling: 0.5 in a window 400 wide is 200.
            if (!ToStage(e.tfinger.x * ww, e.tfinger.y * wh, x, y)) break;
            if (e.type == SDL_FINGERDOWN) input_.Down(x, y, true);
            if (e.type == SDL_FINGERMOTION) input_.Move(x, y);
            if (e.type == SDL_FINGERUP) {
                fingerDown_ = false;
                input_.Up(x, y, true);
            }
            break;
        }
    }
    // Checked after every event, so that once a handler asks to exit, Run's event loop hands over
    // no more.
    if (platform_.system.exitRequested) running_ = false;
}

}  // namespace pf
