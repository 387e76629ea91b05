// Sixty ticks of the whole program on each build, with a player's input between
// the ticks: every tick runs every step in its place and the title is reached.
#include <gtest/gtest.h>

#include <algorithm>

#include "Code/CoreFixture.h"
#include "Scena/CScenaManage.h"

namespace {

class CoreRun : public CoreFixture, public ::testing::WithParamInterface<pf::Mode> {};

// Whole vectors are compared, so a step added, dropped or moved fails, and one list serves all
// three builds.
const std::vector<std::string> kSceneTick = {
    "game count",     "pointer",        "scene",          "image cache",   "double click", "screen layer",
    "sound list",     "sprite moves",   "window manager", "sprites on top", "fades",        "advert banner",
    "main count",
};

TEST_P(CoreRun, SixtyTicksWithInput) {
    Start(GetParam(), 480, 800, 42);
    TickToTitle();
    // Input is chosen from the tick number read at the top of the loop. The periods 7, 11 and 13
    // share no factor, so touch, mouse and key overlap differently as ticks pass: 55 presses the
    // mouse and 58 drags and releases it, while 56 touches and 57 lifts.
    while (platform.tick < 60) {
        const long t = platform.tick;
        if (t % 7 == 0) TouchDown(100 + t, 300);
        if (t % 7 == 1) TouchUp();
        if (t % 11 == 0) {
            Move(200, 400);
            MouseDown();
        }
        if (t % 11 == 3) {
            Move(260, 400);  // a drag
            MouseUp();
        }
        if (t % 13 == 0) KeyDown(CBaseSystem::KEYCODE_LEFT);
        if (t % 13 == 2) KeyUp(CBaseSystem::KEYCODE_LEFT);
        if (t == 30) platform.events.onDeactivate();
        if (t == 31) platform.events.onActivate();
        if (t == 40) platform.events.onFocusOut();
        if (t == 41) platform.events.onFocusIn();
        EXPECT_EQ(StepsOfTick(), kSceneTick) << "tick " << platform.tick;
    }
    EXPECT_EQ(sys().m_Scena->GetID(), Def::SCENA_TITLE);
    EXPECT_EQ(sys().m_nGameCount, 60);
    const auto& lines = platform.trace.Lines();
    // Trace lines begin with their tick, so this pins the title's start to tick 46; a start on
    // another tick would not be counted.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "46 scene 1000"), 1);
}

std::string ModeName(const ::testing::TestParamInfo<pf::Mode>& info) {
    // The mode's numeric value is the index, so the order here must follow the enum.
    const char* names[] = {"Web", "Android", "IPhone"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, CoreRun, ::testing::Values(pf::Mode::Web, pf::Mode::Android, pf::Mode::IPhone),
                         ModeName);

}  // namespace
