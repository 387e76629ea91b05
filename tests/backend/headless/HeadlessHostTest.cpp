/*
 * Steps a HeadlessHost through its ticks and checks what reaches the game and what comes out:
 * event order, mixer position, frames and shots, exit status, network, web view and storage. The
 * input tests share one path: an EventLog subscribes in the Start callback, Tap or Inject queues
 * input, Step runs the ticks, and the logged lines are compared, so that both order and tick
 * number count. Start with Step leaves the test in control between ticks; Run does the whole loop
 * and returns a status, so frames and shots are set before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <stb_image.h>

#include "platform/backend/headless/HeadlessHost.h"

namespace {

// A game that writes down every event it gets, with the tick it came before.
class EventLog {
public:
    explicit EventLog(pf::HeadlessHost& host) : host_(host) {}
    // The handlers capture this, so the log must stay alive and in place for as long as the host
    // delivers events.
    void Subscribe() {
        pf::Events& e = host_.platform().events;
        // Stream output prints a whole-valued double without a decimal point, so 10.0 is logged as
        // "10" and the expected lines can be written plainly. The handlers copy pos because they
        // outlive this call.
        auto pos = [](const char* what, double x, double y) {
            std::ostringstream s;
            s << what << " " << x << " " << y;
            return s.str();
        };
        e.onTick = [this, pos](double x, double y) { Add(pos("tick", x, y)); };
        e.onPointerMove = [this, pos](double x, double y) { Add(pos("move", x, y)); };
        // The touch flag only changes the logged name; a click carries no such flag and reads the
        // same in every mode.
        e.onPointerDown = [this, pos](double x, double y, bool touch) { Add(pos(touch ? "touch-down" : "down", x, y)); };
        e.onPointerUp = [this, pos](double x, double y, bool touch) { Add(pos(touch ? "touch-up" : "up", x, y)); };
        e.onClick = [this, pos](double x, double y) { Add(pos("click", x, y)); };
        e.onDoubleClick = [this, pos](double x, double y) { Add(pos("double-click", x, y)); };
        e.onKeyDown = [this](int k) { Add("key-down " + std::to_string(k)); };
        e.onKeyUp = [this](int k) { Add("key-up " + std::to_string(k)); };
        e.onActivate = [this] { Add("activate"); };
        e.onDeactivate = [this] { Add("deactivate"); };
        e.onFocusIn = [this] { Add("focus-in"); };
        e.onFocusOut = [this] { Add("focus-out"); };
    }
    // Each line carries the number of the tick that the event belongs to (ticks count from 1).
    void Add(const std::string& s) { lines.push_back(std::to_string(host_.platform().trace.Tick()) + " " + s); }
    std::vector<std::string> lines;

private:
    pf::HeadlessHost& host_;
};

using Lines = std::vector<std::string>;

}  // namespace

// The tap is queued after tick 2, so its move and press come before tick 3, which already samples
// 100 200. The release waits for tick 4, so a game that polls the pointer in its tick sees it held
// once.
TEST(HeadlessHost, ATapPressesBeforeItsTickAndReleasesBeforeTheNext) {
    pf::HeadlessHost host;
    EventLog log(host);
    host.Start([&] { log.Subscribe(); });
    host.Step(2);
    host.Tap(100, 200);
    host.Step(2);
    EXPECT_EQ(log.lines, (Lines{"1 tick 0 0", "2 tick 0 0", "3 move 100 200", "3 down 100 200", "3 tick 100 200",
                                "4 up 100 200", "4 click 100 200", "4 tick 100 200"}));
}

TEST(HeadlessHost, PhoneModesTouch) {
    pf::HostOptions options;
    options.mode = pf::Mode::Android;
    pf::HeadlessHost host(options);
    EventLog log(host);
    host.Start([&] { log.Subscribe(); });
    host.Tap(5, 6);
    host.Step(2);
    EXPECT_EQ(log.lines, (Lines{"1 move 5 6", "1 touch-down 5 6", "1 tick 5 6", "2 touch-up 5 6", "2 click 5 6",
                                "2 tick 5 6"}));
    EXPECT_TRUE(host.platform().system.touchSupported);
}

// The script lists ticks 2 and 3 before tick 1, yet events come by tick. Releases left from the
// tick before go first: Enter pressed in tick 1 comes up at the head of tick 2, and the tap at 10
// 10 is let go in tick 3 before the one at 50 50 goes down.
TEST(HeadlessHost, ScriptEventsComeInTickOrderAndReleasesFirst) {
    pf::HeadlessHost host;
    EventLog log(host);
    host.Start([&] { log.Subscribe(); });
    std::vector<pf::ScriptEvent> script;
    pf::ScriptError error;
    ASSERT_TRUE(pf::ParseInputScript("2 tap 10 10\n3 tap 50 50\n1 press Enter\n1 focus out\n2 deactivate\n",
                                     "s", script, error));
    for (const auto& ev : script) host.Inject(ev);
    host.Step(3);
    EXPECT_EQ(log.lines, (Lines{"1 key-down 13", "1 focus-out", "1 tick 0 0",
                                "2 key-up 13", "2 move 10 10", "2 down 10 10", "2 deactivate", "2 tick 10 10",
                                "3 up 10 10", "3 click 10 10", "3 move 50 50", "3 down 50 50", "3 tick 50 50"}));
}

// A release that comes before any tick since its press waits for the next tick, as a tap's
// does, so that a tick samples the pointer at the press; whatever came after it waits with it.
TEST(HeadlessHost, AReleaseInItsPressesTickWaitsForTheNextTick) {
    struct Case {
        const char* what;
        const char* script;
        Lines log;
    };
    // Three ticks are logged in each case, enough for two holds in a row. In the double click case
    // the first release is held to tick 2, which pushes the second press there too; the second
    // release then shares a tick with its own press and is held again, to tick 3.
    const Case cases[] = {
        {"down and up in one tick, as a tap", "1 down 10 10\n1 up 10 10",
         {"1 move 10 10", "1 down 10 10", "1 tick 10 10", "2 up 10 10", "2 click 10 10", "2 tick 10 10",
          "3 tick 10 10"}},
        {"what follows the release keeps its order", "1 down 10 10\n1 up 10 10\n1 move 50 50\n1 key down Enter",
         {"1 move 10 10", "1 down 10 10", "1 tick 10 10", "2 up 10 10", "2 click 10 10", "2 move 50 50",
          "2 key-down 13", "2 tick 50 50", "3 tick 50 50"}},
        {"two clicks in one tick make two ticks of clicks and a double click",
         "1 down 10 10\n1 up 10 10\n1 down 10 10\n1 up 10 10",
         {"1 move 10 10", "1 down 10 10", "1 tick 10 10", "2 up 10 10", "2 click 10 10", "2 down 10 10",
          "2 tick 10 10", "3 up 10 10", "3 click 10 10", "3 double-click 10 10", "3 tick 10 10"}},
        {"the next tick's events come after the held release", "1 down 10 10\n1 up 10 10\n2 tap 50 50",
         {"1 move 10 10", "1 down 10 10", "1 tick 10 10", "2 up 10 10", "2 click 10 10", "2 move 50 50",
          "2 down 50 50", "2 tick 50 50", "3 up 50 50", "3 click 50 50", "3 tick 50 50"}},
        {"a release a tick after its press is not held", "1 down 10 10\n2 up 20 20",
         {"1 move 10 10", "1 down 10 10", "1 tick 10 10", "2 move 20 20", "2 up 20 20", "2 click 20 20",
          "2 tick 20 20", "3 tick 20 20"}},
        {"a release without a press in its tick is not held", "1 up 10 10\n1 move 20 20",
         {"1 move 10 10", "1 up 10 10", "1 click 10 10", "1 move 20 20", "1 tick 20 20", "2 tick 20 20",
          "3 tick 20 20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh host for each case starts the tick count at 1 and keeps an earlier case's click
        // from pairing with this one's.
        pf::HeadlessHost host;
        EventLog log(host);
        host.Start([&] { log.Subscribe(); });
        std::vector<pf::ScriptEvent> script;
        pf::ScriptError error;
        ASSERT_TRUE(pf::ParseInputScript(c.script, "s", script, error)) << error.message;
        for (const auto& ev : script) host.Inject(ev);
        host.Step(3);
        EXPECT_EQ(log.lines, c.log);
    }
}

// Each tap is pressed in the next tick and clicks in the one after. The first two click in ticks 2
// and 5, two pixels apart, and pair up. The third clicks in tick 7 but cannot reuse the second,
// and the fourth, in tick 9, lies 288 pixels from the third.
TEST(HeadlessHost, TwoQuickClicksInOnePlaceMakeADoubleClick) {
    pf::HeadlessHost host;
    EventLog log(host);
    host.Start([&] { log.Subscribe(); });
    host.Tap(10, 10);
    host.Step(3);
    host.Tap(12, 10);
    host.Step(2);
    host.Tap(12, 10);  // a third click starts a new pair
    host.Step(2);
    host.Tap(300, 10);
    host.Step(2);
    int doubles = 0;
    // The comparison adds 1 for a matching line and 0 for any other.
    for (const auto& l : log.lines) doubles += l.find("double-click") != std::string::npos;
    EXPECT_EQ(doubles, 1);
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "5 double-click 12 10"), log.lines.end());
}

// At 24 ticks a second a one-second sound lasts 24 ticks. Position is in milliseconds, so the
// expected values are frame counts times 1000 / 44100.
TEST(HeadlessHost, TheMixerAdvancesOneTickOfSamplesPerTick) {
    pf::HeadlessHost host;
    host.Start({});
    pf::SoundData second;
    second.sampleRate = 44100;
    second.samples.assign(44100, 1000);
    int ch = host.platform().mixer.Play(&second);
    host.Step(1);
    // Half a frame cannot be mixed, so the first tick takes 1837 frames and the second 1838, 3675
    // together. Dropping the remainder would make the sound lag by a frame every two ticks.
    EXPECT_DOUBLE_EQ(host.platform().mixer.Position(ch), 1837 * 1000.0 / 44100);
    host.Step(1);  // 44100 / 24 = 1837.5: the half frame carries over
    EXPECT_DOUBLE_EQ(host.platform().mixer.Position(ch), 3675 * 1000.0 / 44100);
    host.Step(10);
    // 12 ticks of 1837.5 frames are 22050 frames, exactly half the sound.
    EXPECT_DOUBLE_EQ(host.platform().mixer.Position(ch), 500);
    host.Step(12);
    // After 24 ticks all 44100 frames are used up, and a sound played without repeats frees its
    // channel from playing.
    EXPECT_FALSE(host.platform().mixer.IsPlaying(ch));
}

TEST(HeadlessHost, FramesShowTheStageOrThePhonesWholeScreen) {
    struct Case {
        pf::Mode mode;
        int deviceW, deviceH;
        int w, h;
    };
    // A device size of 0 by 0 leaves the choice to the mode, as in the 450 by 800 of the second
    // row; the third row gives its own size and gets a frame of just that size.
    const Case cases[] = {
        {pf::Mode::Web, 0, 0, 584, 700},
        {pf::Mode::IPhone, 0, 0, 450, 800},
        {pf::Mode::Android, 540, 800, 540, 800},
    };
    for (const Case& c : cases) {
        pf::HostOptions options;
        options.mode = c.mode;
        options.deviceWidth = c.deviceW;
        options.deviceHeight = c.deviceH;
        pf::HeadlessHost host(options);
        host.Start({});
        pf::Bitmap frame = host.Frame();
        EXPECT_EQ(frame.Width(), c.w);
        EXPECT_EQ(frame.Height(), c.h);
        EXPECT_EQ(frame.GetPixel(c.w / 2, c.h / 2), 0xFF000000u);  // opaque black under the stage
    }
}

TEST(HeadlessHost, ShotsAreWrittenAfterTheirTick) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("lumora-shots-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    pf::HeadlessHost host;
    host.frames = 3;
    // Each shot pairs a tick with a path. The last one falls on the final tick of the run, so it
    // also shows that the loop does not stop before writing it.
    host.shots = {{1, (dir / "a.png").string()}, {3, (dir / "b.png").string()}};
    ASSERT_EQ(host.Run({}), 0);
    for (const char* name : {"a.png", "b.png"}) {
        int w = 0, h = 0, n = 0;
        // Asking for 4 channels makes the decoder return RGBA whatever the file holds, so px[3] is
        // the alpha of the first pixel.
        unsigned char* px = stbi_load((dir / name).c_str(), &w, &h, &n, 4);
        ASSERT_TRUE(px) << name;
        EXPECT_EQ(w, 584);
        EXPECT_EQ(h, 700);
        EXPECT_EQ(px[3], 255);
        stbi_image_free(px);
    }
    // A shot that cannot be written fails the run, after it has run.
    pf::HeadlessHost bad;
    bad.frames = 2;
    // The directory "missing" is never created, which is what makes the write fail.
    bad.shots = {{1, (dir / "missing" / "c.png").string()}};
    testing::internal::CaptureStderr();
    EXPECT_EQ(bad.Run({}), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write"), std::string::npos);
    EXPECT_EQ(bad.Tick(), 2);
    fs::remove_all(dir);
}

// The limit of 100 frames is only a backstop: Exit called inside tick 5 ends the loop with that
// tick counted, status 0 and "5 exit" as the last trace line.
TEST(HeadlessHost, ExitEndsTheRunAtItsTick) {
    pf::HeadlessHost host;
    host.frames = 100;
    int status = host.Run([&] {
        host.platform().events.onTick = [&](double, double) {
            if (host.platform().trace.Tick() == 5) host.platform().system.Exit();
        };
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(host.Tick(), 5);
    EXPECT_EQ(host.platform().trace.Lines().back(), "5 exit");
}

// Fail is called in the start callback, before any tick, so the count stays at 0. Stderr is
// captured before Run because the message is printed during it.
TEST(HeadlessHost, AFailureEndsTheRunWithItsMessageAndStatusOne) {
    pf::HeadlessHost host;
    host.frames = 10;
    testing::internal::CaptureStderr();
    int status = host.Run([&] { host.platform().system.Fail("missing asset se_0003.wav"); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "lumora: missing asset se_0003.wav\n");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(host.Tick(), 0);
}

// The offline option sets the state at the start, and the script then changes it in tick 1. The
// web view is created and its callback set before stepping, so that the location event of tick 2
// has somewhere to go.
TEST(HeadlessHost, ScriptDrivesTheNetworkAndTheWebView) {
    pf::HostOptions options;
    options.offline = true;
    pf::HeadlessHost host(options);
    host.Start({});
    EXPECT_FALSE(host.platform().network.up);
    std::string changed;
    host.webView().Create({0, 0, 450, 100});
    host.webView().onLocationChanged = [&](const std::string& url) { changed = url; };
    std::vector<pf::ScriptEvent> script;
    pf::ScriptError error;
    ASSERT_TRUE(pf::ParseInputScript("1 network up\n2 webview-location https://shop.example/x\n", "s", script, error));
    for (const auto& ev : script) host.Inject(ev);
    host.Step(2);
    EXPECT_TRUE(host.platform().network.up);
    EXPECT_EQ(changed, "https://shop.example/x");
    // The game reaches the web view through the platform's pointer, which must be the same object
    // that the script acts on.
    EXPECT_EQ(host.platform().webView, &host.webView());
}

// Load leaves the view loading until a script event ends it, so a test decides in which tick the
// load completes.
TEST(HeadlessHost, ScriptEndsTheWebViewsLoad) {
    pf::HeadlessHost host;
    host.Start({});
    int loaded = 0;
    host.webView().Create({0, 0, 450, 100});
    host.webView().onLoaded = [&] { loaded++; };
    host.webView().Load("https://ads.example/a");
    EXPECT_TRUE(host.webView().IsLoading());
    std::vector<pf::ScriptEvent> script;
    pf::ScriptError error;
    // The second end of load finds nothing loading and reports nothing.
    ASSERT_TRUE(pf::ParseInputScript("1 webview-loaded\n2 webview-loaded\n", "s", script, error));
    for (const auto& ev : script) host.Inject(ev);
    host.Step(3);
    EXPECT_FALSE(host.webView().IsLoading());
    EXPECT_EQ(loaded, 1);
}

// Open names no host, so the same call reaches whichever store is in force: memory for the first
// host, the data directory once the second has started.
TEST(HeadlessHost, StorageOptionsReachTheStore) {
    pf::HostOptions options;
    options.failStorageFlush = true;
    pf::HeadlessHost host(options);
    host.Start({});
    auto rec = pf::StorageRecord::Open("rec");
    ASSERT_TRUE(rec);
    EXPECT_FALSE(rec->Flush());
    // A failed flush must leave nothing behind in the store, not even an empty record.
    EXPECT_TRUE(host.memoryStorage().records.empty());

    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("lumora-data-" + std::to_string(::getpid()));
    pf::HostOptions onDisk;
    onDisk.dataDir = dir.string();
    pf::HeadlessHost files(onDisk);
    files.Start({});
    auto saved = pf::StorageRecord::Open("rec");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->Flush());
    // The record's name plus ".rec" is its file name. The test does not create the directory
    // itself, so saving has to work when it does not exist yet.
    EXPECT_TRUE(fs::exists(dir / "rec.rec"));
    fs::remove_all(dir);
}

// Two hosts with equal seeds must agree on their first random number. Options are read when a host
// is built, so the language changed afterwards shows only in the new host, while the default is
// "en".
TEST(HeadlessHost, RunsRepeatWithTheSameSeed) {
    pf::HostOptions options;
    options.seed = 7;
    options.seeded = true;
    pf::HeadlessHost a(options), b(options), unseeded;
    EXPECT_EQ(a.platform().system.Random(), b.platform().system.Random());
    EXPECT_EQ(unseeded.platform().system.language, "en");
    options.language = "ja";
    EXPECT_EQ(pf::HeadlessHost(options).platform().system.language, "ja");
}
