// A press and its release between the same two ticks (a quick touchpad tap, a
// browser's scripted click) on every kind of button the game has, on the headless
// host: it does what a tap does, to the tick and to the pixel. Each case runs
// twice from the same start, once with a tap and once with the down and up of
// one tick, and the trace and the picture after the click are compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "LiquidLib.h"
#include "Scena/CScena_Config.h"
#include "Scena/CScena_Game.h"
#include "Scena/CScena_Title.h"
#include "Scena/CTitleMenu.h"
#include "base/CBmpButton.h"
#include "support/MenuRun.h"
#include "window/CWin_Config.h"
#include "window/CWin_GameMenu.h"
#include "window/CWin_SysYesNo.h"
#include "window/CWin_Volume.h"

namespace {

using Menu = CWin_MainMenu;

// Brings a fresh run to the screen of a case and says where its button is, in stage units.
using Reach = std::function<void(MenuRun& run, double& x, double& y)>;

struct Case {
    const char* kind;
    Reach reach;
    std::string effect;  // a trace line (without its tick) that the click brings
};

void Centre(MenuRun& run, const CWin_Base& win, int slot, double& x, double& y) {
    ASSERT_TRUE(run.StepUntil([&] { return win.IsOpened(); })) << "window of slot " << slot << " not open";
    ASSERT_TRUE(MenuRun::Centre(win, slot, x, y)) << "no button in slot " << slot;
}

// A player's record with gold to spend and the main menu open.
void EnterMenu(MenuRun& run) {
    run.EnterMenu([](CUserData& user) { user.GetClick(GAME::SAVECLK_GOLD).SetInt(1000); });
}

void EnterConfig(MenuRun& run) {
    EnterMenu(run);
    run.TapMenu(Menu::BTN_CONFIG);
    ASSERT_EQ(run.Scene(), Def::SCENA_CONFIG);
}
CWin_Config& Config(MenuRun& run) { return *run.sys().m_Scena_Config->m_winConfig; }

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"a title item",
         [](MenuRun& run, double& x, double& y) {
             const CChrWork* item = run.sys().m_Scena_Title->m_Title.m_Menu->GetItem(CTitle::MENU_START);
             ASSERT_NE(item, nullptr);
             x = item->GetXPos() + 20;
             y = item->GetYPos() + 20 + DefLib::GetTopPadding();
         },
         "scene " + std::to_string(Def::SCENA_MAINMENU)},
        {"a volume step",
         [](MenuRun& run, double& x, double& y) {
             ASSERT_TRUE(run.StepUntil([&] { return run.sys().m_winVol && run.sys().m_winVol->IsOpened(); }));
             const int step = GameLib::GetSysVolume() == 1 ? 2 : 1;
             Centre(run, *run.sys().m_winVol, CWin_Volume::BTN_LIST_START + step, x, y);
         },
         "store " + std::string(GAME::CONFIG_NAME) + " ok"},
        {"a menu button",
         [](MenuRun& run, double& x, double& y) {
             EnterMenu(run);
             Centre(run, *run.Menu(), Menu::BTN_CONFIG, x, y);
         },
         "scene " + std::to_string(Def::SCENA_CONFIG)},
        {"a stage button",
         [](MenuRun& run, double& x, double& y) {
             EnterMenu(run);
             Centre(run, *run.Menu(), Menu::BTN_STAGE_START, x, y);
         },
         "stage 0 normal"},
        {"the shop's +",
         [](MenuRun& run, double& x, double& y) {
             EnterMenu(run);
             run.TapMenu(Menu::BTN_JK_START);
             ASSERT_EQ(run.Menu()->m_nPage, Menu::PAGE_JK);
             Centre(run, *run.Menu(), Menu::BTN_SHOT_PLUS, x, y);
         },
         "buy 0 0 2"},
        {"a window's close button",
         [](MenuRun& run, double& x, double& y) {
             EnterConfig(run);
             Centre(run, Config(run), CWin_Config::BTN_CLOSE, x, y);
         },
         "scene " + std::to_string(Def::SCENA_MAINMENU)},
        {"yes of a yes/no question",
         [](MenuRun& run, double& x, double& y) {
             EnterConfig(run);
             ASSERT_TRUE(run.StepUntil([&] { return Config(run).IsOpened(); }));
             run.Tap(Config(run), CWin_Config::BTN_TITLE);
             Centre(run, *run.sys().m_winYesNo, CWin_SysYesNo::BTN_OK, x, y);
         },
         "scene " + std::to_string(Def::SCENA_TITLE)},
        {"a bitmap button of the battle",
         [](MenuRun& run, double& x, double& y) {
             EnterMenu(run);
             run.TapMenu(Menu::BTN_STAGE_START);
             ASSERT_EQ(run.Scene(), Def::SCENA_GAME);
             CWin_GameMenu& control = *run.sys().m_Scena_Game->m_winMenu;
             ASSERT_TRUE(run.StepUntil([&] { return control.IsOpened(); }));
             run.Step(24);  // the stage under way
             const CBmpBtnObj* b = control.GetBmpButton()->GetButton(CWin_GameMenu::BTN_MENU);
             ASSERT_NE(b, nullptr);
             x = b->m_nXPos + LiquidLib::GetOffsetX() + b->m_nWidth / 2.0;
             y = b->m_nYPos + b->m_nHeight / 2.0 + DefLib::GetTopPadding();
         },
         "pause"},
    };
    return cases;
}

enum class Click { Tap, OneTick };

struct Outcome {
    std::vector<std::string> trace;  // from the click's tick on
    pf::Bitmap frame;
};

// A fresh run brought to the case's button; the pointer rests away from it for a tick, then
// the click, then the ticks that a push takes to be reported and acted on, and a fade more.
Outcome Play(pf::Mode mode, const Case& c, Click how) {
    MenuRun run(mode);
    double x = 0, y = 0;
    c.reach(run, x, y);
    run.host->Move(1, 1 + DefLib::GetTopPadding());
    run.Step();
    const size_t from = pf::Get().trace.Lines().size();
    if (how == Click::Tap) {
        run.host->Tap(x, y);
    } else {
        pf::ScriptEvent ev;
        ev.tick = run.host->Tick() + 1;
        ev.x = x;
        ev.y = y;
        ev.kind = pf::ScriptEvent::Kind::Down;
        run.host->Inject(ev);
        ev.kind = pf::ScriptEvent::Kind::Up;
        run.host->Inject(ev);
    }
    run.Step(CButtonManage::PUSH_COUNT + 3 + Def::FADE_FRAME);
    const auto& lines = pf::Get().trace.Lines();
    return {{lines.begin() + long(from), lines.end()}, run.host->Frame()};
}

bool SamePicture(const pf::Bitmap& a, const pf::Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    return std::equal(a.Pixels(), a.Pixels() + size_t(a.Width()) * a.Height(), b.Pixels());
}

bool Holds(const std::vector<std::string>& trace, const std::string& effect) {
    for (const std::string& line : trace)
        if (line.substr(line.find(' ') + 1) == effect) return true;
    return false;
}

class QuickClickRun : public ::testing::TestWithParam<pf::Mode> {};

TEST_P(QuickClickRun, APressAndReleaseInOneTickDoWhatATapDoesOnEveryKindOfButton) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.kind);
        const Outcome tap = Play(GetParam(), c, Click::Tap);
        ASSERT_TRUE(Holds(tap.trace, c.effect)) << "the tap did not bring \"" << c.effect << "\"";
        const Outcome quick = Play(GetParam(), c, Click::OneTick);
        EXPECT_EQ(quick.trace, tap.trace);
        EXPECT_TRUE(SamePicture(quick.frame, tap.frame)) << "the pictures after the clicks differ";
    }
}

INSTANTIATE_TEST_SUITE_P(WebAndPhone, QuickClickRun, ::testing::Values(pf::Mode::Web, pf::Mode::Android),
                         [](const auto& info) { return info.param == pf::Mode::Web ? "Web" : "Android"; });

}  // namespace
