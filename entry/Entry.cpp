#include "entry/Entry.h"

#include <memory>

#include "AdView_Mobile/CAdView.h"
#include "Def.h"
#include "Main.h"
#include "base/StepLog.h"
#include "platform/Platform.h"

namespace lumora {

namespace {

struct EntryState {
    std::unique_ptr<CAdView> adView;
    std::unique_ptr<Main> main;
    // The pointer is over the credit banner: its presses belong to the banner, not the game.
    bool bannerHover = false;
    // The credit banner of the outermost clip; its subsystem places it.
    pf::DisplayObject* creditBanner = nullptr;
};

EntryState g_entry;

// Shown on top of everything while the system object asks for it.
void ShowCreditBanner(bool show) {
    pf::DisplayObject* banner = g_entry.creditBanner;
    if (!banner) return;
    banner->visible = show;
    if (show && banner->Parent()) banner->Parent()->AddChild(banner);
}

void SubscribeApplication(pf::Events& events) {
    StepLog::Mark("application events");
    events.onDeactivate = [] {
        if (g_entry.main->AppDeactivate()) pf::Get().system.Exit();
    };
    events.onActivate = [] { g_entry.main->AppActivate(); };
    events.onSoundComplete = [] { g_entry.main->SoundComplete(); };
}

void SubscribeStage(pf::Events& events) {
    StepLog::Mark("stage events");
    events.onTick = [](double x, double y) { ShowCreditBanner(g_entry.main->Frame(x, y)); };
    events.onRemoved = [] { pf::Get().events.onTick = nullptr; };
    events.onKeyDown = [](int code) { g_entry.main->KeyDown(code); };
    events.onKeyUp = [](int code) { g_entry.main->KeyUp(code); };
    events.onPointerDown = [](double x, double y, bool touch) {
        if (g_entry.bannerHover) return;
        if (touch)
            g_entry.main->SetTouchDown(x, y);
        else
            g_entry.main->SetMouseDown();
    };
    events.onPointerUp = [](double, double, bool) { g_entry.main->SetMouseUp(); };
    events.onFocusIn = [] { g_entry.main->Activate(); };
    events.onFocusOut = [] { g_entry.main->Deactivate(); };
    events.onClick = [](double, double) { g_entry.main->MouseClick(); };
    events.onDoubleClick = [](double, double) { g_entry.main->SetMouseDblClick(); };
}

// The credit banner's press (the maker's page), roll over and roll out are hooked here by its subsystem.
void SubscribeCreditBanner() { StepLog::Mark("credit banner events"); }

}  // namespace

void EntryScript(pf::Mode mode) {
    ResetEntry();
    pf::Platform& platform = pf::Get();
    StepLog::Mark("build mode");
    Def::EXECMODE = static_cast<int>(mode);
    SubscribeApplication(platform.events);
    StepLog::Mark("keep awake");
    platform.system.SetKeepAwake(true);
    StepLog::Mark("touch gestures");
    platform.system.SetTouchMode(pf::TouchMode::Gesture);
    SubscribeStage(platform.events);
    SubscribeCreditBanner();
    // No image or data loader: nothing is ever loaded from a file.
    StepLog::Mark("show all");
    platform.stage.scaleMode = pf::ScaleMode::ShowAll;
    g_entry.bannerHover = false;
    StepLog::Mark("advert view");
    g_entry.adView = std::make_unique<CAdView>();
    StepLog::Mark("system object");
    g_entry.main = std::make_unique<Main>();
    g_entry.main->Init(platform.stage, g_entry.adView.get());
}

Main* EntryMain() { return g_entry.main.get(); }

void ResetEntry() {
    if (g_entry.main) {
        pf::Events& events = pf::Get().events;
        events = pf::Events();
    }
    g_entry.main.reset();
    g_entry.adView.reset();
    g_entry.bannerHover = false;
    g_entry.creditBanner = nullptr;
    Def::EXECMODE = -1;
}

}  // namespace lumora
