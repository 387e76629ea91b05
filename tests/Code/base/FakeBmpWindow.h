#pragma once
// A bitmap window as the registry sees it: a rectangle, a shown flag and
// optional bitmap buttons, set directly by the test.
#include "base/CBmpButton.h"
#include "base/CBmpWindow.h"

struct FakeBmpWindow : CBmpWindow {
    FakeBmpWindow(int x = 0, int y = 0, int w = 0, int h = 0) : rect{x, y, w, h} {}
    BmpRect GetBmpRect() const override { return rect; }
    bool IsShow() const override { return shown; }
    CBmpButton* GetBmpButton() const override { return buttons; }

    BmpRect rect;
    bool shown = true;
    CBmpButton* buttons = nullptr;
};
