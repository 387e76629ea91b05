// The bitmap-window registry: one record per window in drawing order, and the
// rules that say when it must be drawn again.
#include "base/CBmpWinManage.h"

#include <gtest/gtest.h>

#include "CBmpTable.h"
#include "Code/TestImages.h"
#include "Code/base/FakeBmpWindow.h"
#include "game/CDrawDisplay.h"

namespace {

// Opaque black under every test, so a pixel of another colour was drawn by the registry.
constexpr uint32_t BACK = 0xFF000000;

class BmpWinManageTest : public ::testing::Test {
protected:
    void SetUp() override {
        images.images[14] = TestImages::Strip(42, 42, 2, {0xFF0000FF, 0xFF00FF00});
        table.SetImageSource(images.Source());
        table.Load(14);
        table.InitLoadEnd();
        canvas.Create(&table, 292, 350);
        canvas.Clear(BACK);
    }
    // Takes canvas pixels, which are half the window coordinates: a window at (100, 100) has its
    // frame corner at (50, 50) and an outer outline one pixel further out, at (49, 49).
    uint32_t At(int x, int y) const { return canvas.m_Screen.GetPixel(x, y); }

    TestImages images;
    CBmpTable table;
    CDrawDisplay canvas;
    CBmpWinManage reg;
};

// A repeated Entry leaves a at index 0, so b is still drawn after it. Only unregistering and
// entering again moves a to the end, index 1, which is the top.
TEST_F(BmpWinManageTest, RegisteringTwiceKeepsOneRecordAndRegisteringAgainPutsItOnTop) {
    FakeBmpWindow a(0, 0, 100, 100), b(40, 40, 100, 100);
    reg.Entry(&a);
    reg.Entry(&b);
    reg.Entry(&a);
    ASSERT_EQ(reg.GetCount(), 2);
    EXPECT_EQ(reg.m_apWin[0].m_pWin, &a);
    reg.Draw(canvas);
    // b's outer outline at canvas (19, 19) lies over a's inside.
    EXPECT_EQ(At(19, 40), Def::WIN_NORMAL_FRAME_COLOR);
    reg.DeleteWindow(&a);
    reg.Entry(&a);
    EXPECT_EQ(reg.m_apWin[1].m_pWin, &a);
    EXPECT_TRUE(reg.IsExist(&a));
    EXPECT_TRUE(reg.IsExist(&b));
}

// A record is dirty when it is new, when Update marked it, or when its rectangle differs from the
// one at the last Draw; Draw settles all three. Visibility is not compared, so code that shows or
// hides a window must call Update itself.
TEST_F(BmpWinManageTest, WhatMakesTheRegistryDirty) {
    FakeBmpWindow win(100, 100, 200, 120), stranger;
    EXPECT_FALSE(reg.IsUpdate());
    reg.Entry(&win);
    EXPECT_TRUE(reg.IsUpdate()) << "a new record until its first draw";
    reg.Draw(canvas);
    EXPECT_FALSE(reg.IsUpdate());

    reg.Update(&stranger);
    EXPECT_FALSE(reg.IsUpdate()) << "Update of a window that is not registered changes nothing";
    reg.Update(&win);
    EXPECT_TRUE(reg.IsUpdate());
    reg.Draw(canvas);

    win.rect.h = 121;  // the open and close animations resize the window every move
    EXPECT_TRUE(reg.IsUpdate());
    reg.Draw(canvas);
    EXPECT_FALSE(reg.IsUpdate());

    // A hidden window is not drawn, but its rectangle is recorded all the same.
    win.shown = false;
    win.rect.x = 50;
    reg.Draw(canvas);
    EXPECT_FALSE(reg.IsUpdate());
    win.shown = true;
    EXPECT_FALSE(reg.IsUpdate()) << "showing is reported through Update";

    reg.DeleteWindow(&stranger);
    EXPECT_TRUE(reg.IsUpdate()) << "any unregistering marks the registry";
    EXPECT_EQ(reg.GetCount(), 1);
}

TEST_F(BmpWinManageTest, AHiddenWindowIsLeftOutOfTheDraw) {
    FakeBmpWindow win(100, 100, 200, 120);
    reg.Entry(&win);
    win.shown = false;
    reg.Draw(canvas);
    EXPECT_EQ(At(50, 50), BACK);
    win.shown = true;
    // Draw does not depend on IsUpdate: the window appears here without an Update call.
    reg.Draw(canvas);
    EXPECT_EQ(At(50, 50), Def::WIN_NORMAL_FRAME_COLOR);
    EXPECT_EQ(At(49, 49), Def::WIN_NORMAL_FRAME_COLOR);
}

// A 1 x 1 rectangle stands for a panel without a frame. The 42 x 42 picture of the button at (40,
// 60) starts at canvas (20, 30), so its last pixel is (61, 71).
TEST_F(BmpWinManageTest, AOneByOneWindowDrawsOnlyItsButtons) {
    const CBmpButton::Row rows[] = {{CBmpButton::ALGO_BUTTON, 14, 0, 40, 60}};
    CBmpButton buttons;
    buttons.Create(rows);
    FakeBmpWindow panel(0, 0, 1, 1);
    panel.buttons = &buttons;
    reg.Entry(&panel);
    reg.Draw(canvas);
    EXPECT_EQ(At(0, 0), BACK) << "no frame";
    EXPECT_EQ(At(20, 30), 0xFF0000FFu) << "its button, top-left at half its position";
    EXPECT_EQ(At(61, 71), 0xFF0000FFu);
}

// The modal window is entered first and still comes last, after the other window and the mask. It
// is held in m_Modal, which DeleteWindow has to empty as well.
TEST_F(BmpWinManageTest, TheModalWindowIsDrawnLastOverTheMask) {
    // The fixture loads only image 14, so the half-transparent white mask has to be added before
    // the draw; over black it turns (0, 0) grey.
    images.images[Def::IMG_WINDOW_MASK] = TestImages::Strip(16, 16, 1, {0x80FFFFFF});
    table.Load(Def::IMG_WINDOW_MASK);
    table.InitLoadEnd();
    FakeBmpWindow modal(100, 100, 40, 40), other(120, 120, 40, 40);
    reg.Entry(&modal, true);
    reg.Entry(&other);
    reg.Draw(canvas);
    EXPECT_NE(At(0, 0), BACK) << "the mask covers the canvas";
    EXPECT_EQ(At(50, 50), Def::WIN_NORMAL_FRAME_COLOR) << "the modal frame over the other window";
    reg.DeleteWindow(&modal);
    EXPECT_FALSE(reg.m_Modal.IsExist());
}

}  // namespace
