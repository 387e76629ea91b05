#pragma once
// The whole game on a test platform with a window layer on its stage, moved by
// the test driver at the place of the window manager in every tick.
#include "Code/CoreFixture.h"
#include "Code/window/WinDriver.h"
#include "DefLib.h"
#include "window/CWin_Base.h"

class WindowFixture : public CoreFixture {
protected:
    void StartGame(pf::Mode mode) {
        Start(mode);
        TickToQuietScene();
        platform.stage.AddChild(&layer);
    }

    // One tick of the game, then the window pass the manager makes in it.
    void Step(int count = 1) {
        for (int i = 0; i < count; i++) {
            Tick();
            driver.Frame();
        }
    }

    // A tap at a point of the game area, as a host raises it: the press before a tick,
    // the release (with its click) after it; the next Step sees the pending click.
    void Tap(double x, double y) {
        const double sy = y + DefLib::GetTopPadding();
        if (Def::IsPhone()) {
            TouchDown(x, sy);
            Step();
            TouchUp();
        } else {
            Move(x, sy);
            MouseDown();
            Step();
            MouseUp();
        }
    }
    // The pointer over a point of the game area, from the next tick on.
    void Hover(double x, double y) { Move(x, y + DefLib::GetTopPadding()); }
    // The pointer goes to the point for a tick, then is pressed there until Release.
    void Hold(double x, double y) {
        Hover(x, y);
        Step();
        if (Def::IsPhone())
            TouchDown(x, y + DefLib::GetTopPadding());
        else
            MouseDown();
    }
    void Release() {
        if (Def::IsPhone())
            TouchUp();
        else
            MouseUp();
    }
    void PressKey(int code) {
        KeyDown(code);
        Step();
        KeyUp(code);
    }

    pf::Container layer;
    WinDriver driver{layer};
};
