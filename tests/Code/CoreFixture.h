#pragma once
// Runs the game on a platform of the test's own: the entry script starts it,
// then the test delivers ticks and events as a host would. Main and the
// facades are torn down after every test.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Main.h"
#include "base/StepLog.h"
#include "entry/Entry.h"
#include "platform/Platform.h"
#include "support/GameRun.h"

class CoreFixture : public ::testing::Test {
protected:
    void TearDown() override { Stop(); }

    // Starts the game in a build mode; the phone modes run on a device of the given size.
    // With a stage to play, the run starts once the load is done, as --play starts it.
    void Start(pf::Mode mode, int deviceWidth = 450, int deviceHeight = 800, uint32_t seed = 1,
               lumora::PlayStart play = {}) {
        platform.storage = &memory;
        platform.system.fullScreenWidth = deviceWidth;
        platform.system.fullScreenHeight = deviceHeight;
        platform.system.Seed(seed);
        pf::Install(&platform);
        StepLog::SetSink([this](std::string_view step) { steps.emplace_back(step); });
        lumora::EntryScript(mode, play);
    }

    void Stop() {
        lumora::ResetEntry();
        StepLog::SetSink(nullptr);
        pf::Install(nullptr);
    }

    // One tick with the sampled pointer where it is now.
    void Tick(int count = 1) {
        for (int i = 0; i < count; i++) {
            platform.tick++;
            platform.trace.SetTick(platform.tick);
            if (platform.events.onTick) platform.events.onTick(platform.pointerX, platform.pointerY);
        }
    }
    // Ticks until the title scene has entered (the load is done).
    // The bound counts from now: the tick count carries on over a Stop and a new Start.
    void TickToTitle() {
        const int limit = platform.tick + 1000;
        while (sys().GetMode() != Main::MODE_SCENA && platform.tick < limit) Tick();
    }
    // Ticks to the title, then leaves it for the scene that does nothing in this game, so
    // that only what a test makes is on the stage: the title's menu and pictures would
    // answer the test's pointer, and its version window would count among the windows.
    void TickToQuietScene() {
        TickToTitle();
        LeaveTitleForQuietScene(sys());
    }
    // The steps the next tick runs, in order.
    std::vector<std::string> StepsOfTick() {
        steps.clear();
        Tick();
        return steps;
    }

    // Pointer events in stage units, as the hosts raise them.
    void Move(double x, double y) {
        platform.pointerX = x;
        platform.pointerY = y;
    }
    void MouseDown() { platform.events.onPointerDown(platform.pointerX, platform.pointerY, false); }
    void MouseUp() {
        platform.events.onPointerUp(platform.pointerX, platform.pointerY, false);
        platform.events.onClick(platform.pointerX, platform.pointerY);
    }
    // A finger moves the sampled pointer before its press is raised.
    void TouchDown(double x, double y) {
        Move(x, y);
        platform.events.onPointerDown(x, y, true);
    }
    void TouchUp() {
        platform.events.onPointerUp(platform.pointerX, platform.pointerY, true);
        platform.events.onClick(platform.pointerX, platform.pointerY);
    }
    void KeyDown(int code) { platform.events.onKeyDown(code); }
    void KeyUp(int code) { platform.events.onKeyUp(code); }

    // The banners asked for so far: the one showing, then those queued behind it.
    std::vector<int> Banners() {
        const CClearEffect& effect = sys().m_ClearEfc;
        if (!effect.IsActive()) return {};
        std::vector<int> shown{effect.m_nMode};
        shown.insert(shown.end(), effect.m_anPush.begin(), effect.m_anPush.end());
        return shown;
    }

    Main& sys() { return *lumora::EntryMain(); }

    pf::Platform platform;
    pf::MemoryStorage memory;
    std::vector<std::string> steps;
};
