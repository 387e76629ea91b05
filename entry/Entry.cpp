#include "entry/Entry.h"

#include <charconv>
#include <memory>

#include "AdView_Mobile/CAdView.h"
#include "Def.h"
#include "DefLib.h"
#include "GAME.h"
#include "GameLib.h"
#include "Main.h"
#include "PlayerLib.h"
#include "Scena/CScenaManage.h"
#include "Scena/CScena_Game.h"
#include "table/EventTable.h"
#include "base/StepLog.h"
#include "platform/Browser.h"
#include "Scena/CScena_MainMenu.h"
#include "platform/Display.h"
#include "platform/Platform.h"

namespace lumora {

namespace {

struct EntryState {
    std::unique_ptr<CAdView> adView;
    std::unique_ptr<Main> main;
    // The pointer is over the credit banner: its presses belong to the banner, not the game.
    bool bannerHover = false;
    // The credit banner of the outermost clip, or null when the asset pack has none.
    pf::DisplayObject* creditBanner = nullptr;
    // The banner made from the pack; a test's stand-in is owned by the test.
    std::unique_ptr<pf::Clip> bannerClip;
    // The run --play asked for, until it has started.
    PlayStart play;
    // The scene changes counted when that run began; -1 until then.
    int playStartCount = -1;
};

EntryState g_entry;

constexpr char kCreditBannerSymbol[] = "cr_mc";
// The banner sits in the bottom right corner, clear of the title's menu and volume control.
constexpr double kCreditBannerMargin = 8;

// Shown on top of everything while the system object asks for it.
void ShowCreditBanner(bool show) {
    pf::DisplayObject* banner = g_entry.creditBanner;
    if (!banner) return;
    banner->visible = show;
    if (show && banner->Parent()) banner->Parent()->AddChild(banner);
}

// Roll over and roll out: the flag follows the pointer onto and off the banner while it is shown.
void UpdateBannerHover(double x, double y) {
    const pf::DisplayObject* banner = g_entry.creditBanner;
    g_entry.bannerHover = banner && banner->visible && banner->Parent() && banner->HitTestPoint(x, y);
}

void RemoveCreditBanner() {
    pf::DisplayObject* banner = g_entry.creditBanner;
    if (banner && banner->Parent()) banner->Parent()->RemoveChild(banner);
    g_entry.creditBanner = nullptr;
    g_entry.bannerClip.reset();
    g_entry.bannerHover = false;
}

// At the bottom of the stage's layers, hidden until the first tick shows it.
void PlaceCreditBanner(pf::DisplayObject* banner) {
    pf::Stage& stage = pf::Get().stage;
    banner->x = stage.stageWidth - banner->Width() - kCreditBannerMargin;
    banner->y = stage.stageHeight - banner->Height() - kCreditBannerMargin;
    banner->visible = false;
    stage.AddChildAt(banner, 0);
    g_entry.creditBanner = banner;
}

// What the main menu does on entry and its stage button then does, with the stored record as it is.
void StartPlay(Main& sys, PlayStart play) {
    GameLib::SetDrawMapMode(GAME::DRAWMAP_NONE);
    GameLib::StartGame();
    GameLib::ClearAllBChrWork();
    GameLib::ResetSysFlag(Def::SYS_TUT_NO_CLOSE | Def::SYS_TUT_NO_ROTATE);
    PlayerLib::SetDifficult(play.hard ? GAME::DF_HARD : GAME::DF_NORMAL);
    CScena_MainMenu::StartRun(sys, play.stage);
}

// On the tick the load ends and the title has entered.
void StartPlayWhenLoaded() {
    if (g_entry.play.stage < 0 || g_entry.main->GetMode() != Main::MODE_SCENA) return;
    const PlayStart play = g_entry.play;
    g_entry.play = PlayStart();
    if (DefLib::IsSaveLoadError()) {
        const std::string why = "cannot start the stage to play: the stored records cannot be opened";
        pf::System& system = pf::Get().system;
        if (system.canExit) system.Fail(why);
        else system.DebugLine("lumora: " + why);  // the page stays at the title's question
        return;
    }
    StartPlay(*g_entry.main, play);
    g_entry.playStartCount = g_entry.main->m_Scena ? g_entry.main->m_Scena->GetStartCount() : -1;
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
    events.onTick = [](double x, double y) {
        const bool credit = g_entry.main->Frame(x, y);
        StartPlayWhenLoaded();
        ShowCreditBanner(credit && g_entry.main->GetFlag(Def::SYS_DRAW_CREDIT));
        // The banner may have come or gone under a resting pointer.
        UpdateBannerHover(x, y);
    };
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

// A press on the banner opens the maker's home page in the same window. The banner is
// the press's target, so it sees the press before the stage, which then leaves it out.
void SubscribeCreditBanner(pf::Events& events) {
    StepLog::Mark("credit banner events");
    g_entry.bannerClip = pf::Clip::Create(kCreditBannerSymbol);
    if (g_entry.bannerClip) PlaceCreditBanner(g_entry.bannerClip.get());
    events.onPointerMove = [](double x, double y) { UpdateBannerHover(x, y); };
    events.onPointerDown = [stageDown = std::move(events.onPointerDown)](double x, double y, bool touch) {
        UpdateBannerHover(x, y);
        if (g_entry.bannerHover) pf::OpenUrl(Def::HOME_URL, "_self");
        stageDown(x, y, touch);
    };
}

}  // namespace

bool ParsePlayStart(std::string_view text, PlayStart& out) {
    const size_t colon = text.find(':');
    const std::string_view stage = text.substr(0, colon);
    const std::string_view difficulty = colon == std::string_view::npos ? "normal" : text.substr(colon + 1);
    int n = -1;
    const auto [end, ec] = std::from_chars(stage.data(), stage.data() + stage.size(), n);
    if (stage.empty() || ec != std::errc() || end != stage.data() + stage.size() || n < 0 || n > GAME::TUTORIAL_STAGE ||
        (difficulty != "normal" && difficulty != "hard"))
        return false;
    out = {n, difficulty == "hard"};
    return true;
}

void EntryScript(pf::Mode mode, PlayStart play) {
    ResetEntry();
    g_entry.play = play;
    pf::Platform& platform = pf::Get();
    StepLog::Mark("build mode");
    Def::EXECMODE = static_cast<int>(mode);
    SubscribeApplication(platform.events);
    StepLog::Mark("keep awake");
    platform.system.SetKeepAwake(true);
    StepLog::Mark("touch gestures");
    platform.system.SetTouchMode(pf::TouchMode::Gesture);
    SubscribeStage(platform.events);
    SubscribeCreditBanner(platform.events);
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

bool PlayRunOver() {
    const Main* sys = g_entry.main.get();
    // Any scene change after the run's own start ends it, even one that comes back to the play
    // scene in the same tick (a first player goes on from the menu into the tutorial).
    return g_entry.playStartCount >= 0 && sys && sys->m_Scena &&
           (sys->m_Scena->GetStartCount() != g_entry.playStartCount || sys->m_Scena->GetID() != Def::SCENA_GAME);
}

bool PlayRunWaits() {
    const Main* sys = g_entry.main.get();
    if (g_entry.playStartCount < 0 || !sys || !sys->m_Scena || sys->m_Scena->GetID() != Def::SCENA_GAME ||
        !sys->m_Scena_Game)
        return false;
    switch (sys->m_Scena_Game->GetMode()) {
        case CScena_Game::MODE_TWITTER:
        case CScena_Game::MODE_PAUSE: return true;
        case CScena_Game::MODE_EVENT: return EventTable::IsWait();
        default: return false;
    }
}

void ResetEntry() {
    if (g_entry.main) {
        pf::Events& events = pf::Get().events;
        events = pf::Events();
    }
    g_entry.main.reset();
    g_entry.adView.reset();
    RemoveCreditBanner();
    g_entry.play = PlayStart();
    g_entry.playStartCount = -1;
    Def::EXECMODE = -1;
}

pf::DisplayObject* CreditBanner() { return g_entry.creditBanner; }

void UseCreditBanner(pf::DisplayObject* banner) {
    RemoveCreditBanner();
    if (banner) PlaceCreditBanner(banner);
}

}  // namespace lumora
