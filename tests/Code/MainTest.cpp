/*
 * Runs the system object through start-up, loading and the title, and compares the step names it
 * reports with fixed lists, so a moved, missing or extra step fails. Start brings up one run and
 * StepsOfTick returns the steps of a single tick. Other tests fire platform events by hand and
 * then read flags, counters and key states. The build mode and the libraries' pointers to the
 * system object are global, so a test that needs several runs stops one before it starts the next.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Code/CoreFixture.h"
#include "Def.h"
#include "DefLib.h"
#include "LiquidLib.h"
#include "MouseLib.h"
#include "Scena/CScenaManage.h"

using Steps = std::vector<std::string>;

// The start-up the game promises: the entry script, then Init of the system object.
const Steps kStartUp = {
    "build mode",         // EXECMODE first, before anything else runs
    "application events", // deactivate, activate, sound complete
    "keep awake",
    "touch gestures",
    "stage events",       // tick, removal, keys, pointer, focus, click, double click
    "credit banner events",
    "show all",
    "advert view",
    "system object",
    "screen geometry",
    "degree tables",
    "facades",
    "random table",
    "sound list",
    "key table",
    "shortcut keys",
    "multi touch",
    "config record",
    "user records",
    "load user records",
    "scenes",
    "screen layer",
    "sprite pool",
    "main count",
    "image table",
    "queue images",
    "battle pool",
    "load bar",
    "window manager",
    "bitmap windows",
    "fades",
    "advert banner",
    "credit banner flag",
    "load mode",
};

// The tick after its mode step; the same in load mode and in scene mode.
const Steps kTickTail = {
    "double click", "screen layer", "sound list", "sprite moves", "window manager",
    "sprites on top", "fades", "advert banner", "main count",
};

// Puts the step list of one tick together: a fixed head, the steps of the current mode, then the
// shared tail. The pointer comes before the mode steps, so load or scene code runs with this
// tick's position.
Steps TickSteps(const Steps& modeSteps) {
    Steps all = {"game count", "pointer"};
    all.insert(all.end(), modeSteps.begin(), modeSteps.end());
    all.insert(all.end(), kTickTail.begin(), kTickTail.end());
    return all;
}

class MainTest : public CoreFixture {};

TEST_F(MainTest, StartUpRunsInOrderOnEveryBuild) {
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android, pf::Mode::IPhone}) {
        Start(mode);
        // The whole list is compared, in order, and it has to be the same for all three builds.
        EXPECT_EQ(steps, kStartUp) << static_cast<int>(mode);
        EXPECT_EQ(Def::EXECMODE, static_cast<int>(mode));
        EXPECT_EQ(sys().GetMode(), Main::MODE_LOAD);
        Stop();
        // Stopping sets the global build mode back to -1, so nothing of one build is left when the
        // next begins.
        EXPECT_EQ(Def::EXECMODE, -1);
        // The steps would otherwise pile up, and the next build would be compared with two
        // start-ups at once.
        steps.clear();
    }
}

// 176 images at four a tick: the queue is done on tick 44; two settling ticks later the
// title enters, and its first Frame runs on the tick after that.
TEST_F(MainTest, TickRunsInOrderThroughTheLoadIntoTheTitle) {
    Start(pf::Mode::Web);
    for (int t = 1; t <= 44; t++) ASSERT_EQ(StepsOfTick(), TickSteps({"load step"})) << "tick " << t;
    // This is tick 45, the first settling tick. The queue is empty but no scene exists yet, hence
    // the ID of -1 below.
    EXPECT_EQ(StepsOfTick(), TickSteps({"load settle"}));
    EXPECT_EQ(sys().m_Scena->GetID(), -1);
    // Tick 46 changes to scene mode at the end of its mode step. The title exists from here on,
    // but the tick reports no "scene" step, because the scene's own work starts with tick 47.
    EXPECT_EQ(StepsOfTick(), TickSteps({"load settle", "size screen layer", "scene mode"}));
    EXPECT_EQ(sys().m_Scena->GetID(), Def::SCENA_TITLE);
    EXPECT_EQ(StepsOfTick(), TickSteps({"scene", "image cache"}));
    EXPECT_EQ(StepsOfTick(), TickSteps({"scene", "image cache"}));

    const auto& lines = platform.trace.Lines();
    // The trace line begins with the tick number, so the scene was entered on tick 46, and the
    // count of 1 shows it was entered once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "46 scene 1000"), 1);
}

TEST_F(MainTest, ScreenLayerRestsWhileTheGameDrawsItself) {
    Start(pf::Mode::Android);
    TickToTitle();
    sys().m_nDrawMapMode = GAME::DRAWMAP_GAME;
    Steps drawn = TickSteps({"scene", "image cache"});
    // Removing one entry from the normal list keeps the order of all the others under test:
    // drawing mode may skip the screen layer step and change nothing else.
    drawn.erase(std::find(drawn.begin(), drawn.end(), "screen layer"));
    EXPECT_EQ(StepsOfTick(), drawn);
}

TEST_F(MainTest, CountersAndTheCreditResult) {
    Start(pf::Mode::Web);
    EXPECT_EQ(sys().m_nMainCount, 0);
    EXPECT_TRUE(sys().GetFlag(Def::SYS_SOUND_ON));
    Tick(5);
    EXPECT_EQ(sys().m_nGameCount, 5);
    EXPECT_EQ(sys().m_nMainCount, 5);
    // 65535 is the largest 16-bit value, so the next tick has to wrap the counter to 0 instead of
    // reaching 65536.
    sys().m_nMainCount = 65535;
    Tick();
    EXPECT_EQ(sys().m_nMainCount, 0);

    // The tick's result follows the credit flag.
    EXPECT_TRUE(sys().Frame(0, 0));
    sys().ResetFlag(Def::SYS_DRAW_CREDIT);
    EXPECT_FALSE(sys().Frame(0, 0));
}

TEST_F(MainTest, EntryScriptSetsUpThePlatform) {
    Start(pf::Mode::IPhone);
    EXPECT_TRUE(platform.system.keepAwake);
    EXPECT_EQ(platform.system.touchMode, pf::TouchMode::Gesture);  // no touch support here
    EXPECT_EQ(platform.stage.scaleMode, pf::ScaleMode::ShowAll);
    // The three libraries share a pointer to the one system object. Stop has to take it back, as
    // checked at the end, or a library would keep pointing at an object that is gone.
    EXPECT_EQ(DefLib::GetSystem(), &sys());
    EXPECT_EQ(MouseLib::GetSystem(), &sys());
    EXPECT_EQ(LiquidLib::GetSystem(), &sys());
    EXPECT_EQ(sys().m_Parent, &platform.stage);
    EXPECT_NE(sys().m_AdView, nullptr);

    // Removal from the stage ends the ticks.
    platform.events.onRemoved();
    // The handler itself is emptied on removal, so the platform has nothing left to call for
    // further ticks.
    EXPECT_FALSE(platform.events.onTick);
    Stop();
    EXPECT_EQ(DefLib::GetSystem(), nullptr);
    EXPECT_EQ(LiquidLib::GetSystem(), nullptr);
}

TEST_F(MainTest, TouchDeviceSwitchesToSingleTouchPoints) {
    // Set before the start, because the entry script chooses the touch mode during start-up.
    platform.system.touchSupported = true;
    Start(pf::Mode::Android);
    EXPECT_EQ(platform.system.touchMode, pf::TouchMode::TouchPoint);
    EXPECT_TRUE(sys().m_Mouse.IsMultiMode());
}

TEST_F(MainTest, ConstructionLeavesEverythingIdle) {
    // Built on its own without Start, so these are the values the constructor leaves before any
    // start-up step has run.
    Main m;
    EXPECT_EQ(m.GetMode(), Main::MODE_INIT);
    EXPECT_EQ(m.GetFlagValue(), 0);
    // A draw reads the entry after the pointer, so -1 makes entry 0 the next one.
    EXPECT_EQ(m.m_nRandTPtr, -1);
    EXPECT_EQ(m.m_nDrawMapMode, GAME::DRAWMAP_NONE);
    EXPECT_FALSE(m.m_bBackMode);
    EXPECT_EQ(m.m_Ctrl.GetCount(), CCtrlEvtManage::MAX_WORK);
    EXPECT_NE(m.m_Ctrl.New(), nullptr);  // every slot idle
    // -1 means that no answer is there. With no window open, asking for a button and closing the
    // window must both be possible.
    EXPECT_EQ(m.GetYesNoWindowButton(), -1);
    m.CloseYesNoWindow();
    // The number in the ID goes up with each call and begins at 0 for a new object.
    EXPECT_EQ(m.CreateChrID(), "chrid_0");
    EXPECT_EQ(m.CreateChrID(), "chrid_1");
}

// Background and foreground, per build: only the web build's stage focus brings the game back.
TEST_F(MainTest, BackModeFollowsTheApplicationAndTheFocus) {
    struct Row {
        pf::Mode mode;
        bool focusInClearsBackMode;
    };
    for (Row row : {Row{pf::Mode::Web, true}, Row{pf::Mode::Android, false}, Row{pf::Mode::IPhone, false}}) {
        Start(row.mode);
        // Deactivating sets both the back mode and the application flag, and it must not ask the
        // platform to exit.
        platform.events.onDeactivate();
        EXPECT_TRUE(sys().m_bBackMode);
        EXPECT_TRUE(sys().GetFlag(Def::SYS_APPDEACTIVATE));
        EXPECT_FALSE(platform.system.exitRequested);
        // The focus returns while the application is still deactivated. On the phones the back
        // mode has to survive this and wait for the activate event.
        platform.events.onFocusIn();
        EXPECT_EQ(sys().m_bBackMode, !row.focusInClearsBackMode);
        platform.events.onActivate();
        EXPECT_FALSE(sys().m_bBackMode);
        EXPECT_FALSE(sys().GetFlag(Def::SYS_APPDEACTIVATE));
        Stop();
    }
}

TEST_F(MainTest, LosingFocusReleasesEveryKey) {
    Start(pf::Mode::Web);
    KeyDown(CBaseSystem::KEYCODE_ESC);
    // A key-up may never arrive once the focus is gone, so losing it has to release the keys, or
    // the game would go on seeing ESC as held.
    platform.events.onFocusOut();
    EXPECT_TRUE(sys().GetFlag(Def::SYS_DEACTIVATE));
    EXPECT_FALSE(DefLib::IsKeyDown(CBaseSystem::KEYCODE_ESC));
    KeyDown(CBaseSystem::KEYCODE_ESC);  // still held: the next key-down makes it fresh again
    EXPECT_TRUE(DefLib::IsKeyDown(CBaseSystem::KEYCODE_ESC));
}

TEST_F(MainTest, TheSameSeedGivesTheSameRandomTable) {
    Start(pf::Mode::Web, 450, 800, 7);
    // A copy, because the system object that owns the table does not outlive Stop.
    std::vector<int> first = sys().m_aRandT;
    Stop();
    Start(pf::Mode::Web, 450, 800, 7);
    EXPECT_EQ(sys().m_aRandT, first);
    Stop();
    // The same screen size with another seed: the seed alone has to change the table.
    Start(pf::Mode::Web, 450, 800, 8);
    EXPECT_NE(sys().m_aRandT, first);
}
