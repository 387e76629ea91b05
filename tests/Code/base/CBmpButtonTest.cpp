// Bitmap buttons polled across ticks of the running program: the tap is reported
// on the poll after the one that saw it, every pending click is consumed, and
// gauges, disabling and the first release of the run make buttons inert.
#include "base/CBmpButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "Code/CoreFixture.h"
#include "Code/TestImages.h"
#include "LiquidLib.h"
#include "MouseLib.h"
#include "game/CDrawDisplay.h"

namespace {

using B = CBmpBtnObj;

// Two 84 x 84 buttons of image 14: one at (100, 200), one overlapping it at (150, 200).
const CBmpButton::Row ROWS[] = {
    {CBmpButton::ALGO_BUTTON, 14, 0, 100, 200},
    {CBmpButton::ALGO_BUTTON, 14, 2, 150, 200},
};

class BmpButtonTest : public CoreFixture {
protected:
    void Begin(pf::Mode mode, int deviceWidth = 450) {
        Start(mode, deviceWidth, 800);
        TickToTitle();
        // The buttons wait for the first release of the run.
        MouseDown();
        MouseUp();
        MouseLib::EndClick();
        buttons.Create(ROWS);
    }
    // Samples the pointer at (x, y) on a tick, then presses and releases there: a click is pending.
    void Tap(double x, double y) {
        Move(x, y);
        Tick();
        MouseDown();
        MouseUp();
    }
    // Stage y of a control y: phones have the advert band on top.
    double StageY(double y) const { return Def::IsPhone() ? y + Def::AD_HEIGHT : y; }

    CBmpButton buttons;
};

TEST_F(BmpButtonTest, ATapIsReportedOnceOnTheNextPollAndKeepsTheButtonBusyOneMore) {
    Begin(pf::Mode::Web);
    Tap(120, 220);
    struct Poll {
        int result, mode, count;
    };
    const std::vector<Poll> polls = {
        // result mode               countdown
        {-1,     B::BUTTON_FOCUS,    3},  // sees the tap
        {0,      B::BUTTON_DOWN,     2},  // reports it
        {-1,     B::BUTTON_DOWN,     1},  // busy
        {-1,     B::BUTTON_FOCUS,    0},  // tests the pointer again: over it on the web build
        {-1,     B::BUTTON_FOCUS,    0},
    };
    for (size_t k = 0; k < polls.size(); k++) {
        EXPECT_EQ(buttons.Frame(), polls[k].result) << "poll " << k;
        EXPECT_EQ(buttons.GetSelect(), polls[k].result) << "poll " << k;
        EXPECT_EQ(buttons.GetButton(0)->m_nMode, polls[k].mode) << "poll " << k;
        EXPECT_EQ(buttons.GetButton(0)->m_nPushCount, polls[k].count) << "poll " << k;
        EXPECT_FALSE(MouseLib::IsClick()) << "the first poll consumed the click";
        Tick();
    }
}

TEST_F(BmpButtonTest, WhereTwoButtonsOverlapTheLowerIndexTakesTheTap) {
    Begin(pf::Mode::Web);
    Tap(170, 220);  // inside both
    EXPECT_EQ(buttons.Frame(), -1);
    EXPECT_EQ(buttons.GetMousePos(), 1) << "the last one under the pointer";
    EXPECT_EQ(buttons.GetButton(0)->m_nPushCount, 3);
    EXPECT_EQ(buttons.GetButton(1)->m_nPushCount, 0) << "polled without the tap";
    EXPECT_EQ(buttons.Frame(), 0);
    // While the first one is busy the second one is not polled with a tap either.
    Tap(170, 220);
    EXPECT_EQ(buttons.Frame(), -1);
    EXPECT_EQ(buttons.GetButton(1)->m_nPushCount, 0);
}

TEST_F(BmpButtonTest, APendingClickIsConsumedEvenWhenItHitsNoButton) {
    Begin(pf::Mode::Web);
    Tap(10, 10);
    ASSERT_TRUE(MouseLib::IsClick());
    EXPECT_EQ(buttons.Frame(), -1);
    EXPECT_FALSE(MouseLib::IsClick());
    EXPECT_EQ(buttons.GetMousePos(), -1);
}

// The title releases the pointer itself when it is built, so the wait can only be seen
// during the load.
TEST_F(BmpButtonTest, BeforeTheFirstReleaseOfTheRunNoButtonReacts) {
    Start(pf::Mode::Web);
    Tick();
    buttons.Create(ROWS);
    ASSERT_TRUE(MouseLib::IsDragScroll());
    Move(120, 220);
    Tick();
    EXPECT_EQ(buttons.Frame(), -1);
    EXPECT_EQ(buttons.GetMousePos(), -1) << "not even the pointer over it counts";
    EXPECT_EQ(buttons.GetButton(0)->m_nMode, B::BUTTON_NORMAL);
}

TEST_F(BmpButtonTest, AGaugeBelowFullMakesTheButtonInertOnEveryPoll) {
    Begin(pf::Mode::Web);
    buttons.SetGauge(0, 99);
    EXPECT_FALSE(buttons.IsMaxGauge(0));
    Tap(170, 220);  // inside both
    EXPECT_EQ(buttons.Frame(), -1);
    EXPECT_EQ(buttons.GetButton(0)->m_nPushCount, 0);
    EXPECT_EQ(buttons.GetButton(1)->m_nPushCount, 3) << "the tap falls through to the full one behind it";
    for (int k = 0; k < 3; k++) {
        Tap(120, 220);
        buttons.GetButton(0)->m_nMode = B::BUTTON_FOCUS;
        buttons.Frame();
        EXPECT_EQ(buttons.GetButton(0)->m_nMode, B::BUTTON_NORMAL);
        EXPECT_EQ(buttons.GetButton(0)->m_nPushCount, 0);
    }
    buttons.SetGauge(0, 100);
    EXPECT_TRUE(buttons.IsMaxGauge(0));
}

TEST_F(BmpButtonTest, DisabledLastsOnePollAndTheButtonTakesATapOnTheNext) {
    Begin(pf::Mode::Web);
    buttons.SetDisabled(0);
    EXPECT_TRUE(buttons.IsDisabled(0));
    Tap(120, 220);
    EXPECT_EQ(buttons.Frame(), -1) << "a disabled button is inert";
    EXPECT_FALSE(buttons.IsDisabled(0));
    EXPECT_EQ(buttons.GetButton(0)->m_nPushCount, 0);
    Tap(120, 220);
    EXPECT_EQ(buttons.Frame(), -1);
    Tick();
    EXPECT_EQ(buttons.Frame(), 0);
    // SetEnabled touches only a disabled button.
    buttons.SetEnabled(0);
    EXPECT_EQ(buttons.GetButton(0)->m_nMode, B::BUTTON_DOWN);
    buttons.SetDisabled(0);
    buttons.SetEnabled(0);
    EXPECT_EQ(buttons.GetButton(0)->m_nMode, B::BUTTON_NORMAL);
}

TEST_F(BmpButtonTest, IndexesOutsideTheSetAreIgnored) {
    Begin(pf::Mode::Web);
    for (int index : {-1, 2, 1000}) {
        EXPECT_EQ(buttons.GetButton(index), nullptr);
        buttons.SetPos(index, 0, 0);
        buttons.SetSize(index, 1, 1);
        buttons.SetPadding(index, 0, 0, 0, 0);
        buttons.SetGauge(index, 0);
        buttons.SetDisabled(index);
        buttons.SetEnabled(index);
        EXPECT_FALSE(buttons.IsMaxGauge(index));
        EXPECT_FALSE(buttons.IsDisabled(index));
    }
}

TEST_F(BmpButtonTest, HoverShowsOnlyOnTheWebBuild) {
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android}) {
        Begin(mode);
        Move(120, StageY(220));
        Tick();
        EXPECT_EQ(buttons.Frame(), -1);
        EXPECT_EQ(buttons.GetMousePos(), 0);
        EXPECT_EQ(buttons.GetButton(0)->m_nMode, mode == pf::Mode::Web ? B::BUTTON_FOCUS : B::BUTTON_NORMAL);
        Stop();
    }
}

// The hit box in pointer pixels: the button's x moves by the screen offset, and the margins widen it.
TEST_F(BmpButtonTest, HitBoxWithMarginsAndTheScreenOffset) {
    Begin(pf::Mode::Android, 480);  // a wider phone: the layout's left edge lies at x -15
    ASSERT_EQ(LiquidLib::GetOffsetX(), -15);
    CBmpBtnObj b;
    b.Create(CBmpButton::ALGO_BUTTON, 14, 0, 100, 200);
    struct Case {
        int l, t, r, b;
        double x, y;
        bool hit;
    };
    const Case cases[] = {
        // l    t    r    b    x      y      hit
        {0,   0,   0,   0,   85,    200,   true},   // left edge: 100 - 15
        {0,   0,   0,   0,   84.5,  200,   false},
        {0,   0,   0,   0,   168.9, 283.9, true},
        {0,   0,   0,   0,   169,   250,   false},  // right edge is out
        {0,   0,   0,   0,   120,   284,   false},  // bottom edge is out
        {-10, -10, 10,  10,  75,    190,   true},
        {-10, -10, 10,  94,  178.9, 377.9, true},   // the turn buttons' 84 more at the bottom
        {-10, -10, 10,  94,  179,   300,   false},
    };
    for (const Case& c : cases) {
        b.SetPadding(c.l, c.t, c.r, c.b);
        EXPECT_EQ(b.IsHit(c.x, c.y), c.hit) << c.x << ", " << c.y;
    }
    CBmpBtnObj empty;
    empty.Create(CBmpButton::ALGO_NONE, -1, 0, 0, 0);
    empty.SetSize(0, 0);
    EXPECT_FALSE(empty.IsHit(0, 0)) << "a 0 x 0 row is never hit";
}

// Drawn top-left at half the position; the pattern after the first while pressed;
// half opacity with a yellow gauge bar 18 pixels lower while charging.
TEST(BmpButtonDraw, PatternOpacityAndGaugeBar) {
    TestImages images;
    images.images[14] = TestImages::Strip(42, 42, 2, {0xFF0000FF, 0xFF00FF00});
    CBmpTable table;
    table.SetImageSource(images.Source());
    table.Load(14);
    table.InitLoadEnd();
    CDrawDisplay canvas;
    canvas.Create(&table, 100, 100);
    CBmpBtnObj b;
    b.Create(CBmpButton::ALGO_BUTTON, 14, 0, 20, 40);

    canvas.Clear(0xFF000000);
    b.Draw(canvas);
    EXPECT_EQ(canvas.m_Screen.GetPixel(10, 20), 0xFF0000FFu);
    EXPECT_EQ(canvas.m_Screen.GetPixel(9, 20), 0xFF000000u);
    EXPECT_EQ(canvas.m_Screen.GetPixel(51, 61), 0xFF0000FFu);

    b.m_nPushCount = 1;
    b.Draw(canvas);
    EXPECT_EQ(canvas.m_Screen.GetPixel(10, 20), 0xFF00FF00u) << "pressed picture";

    b.m_nPushCount = 0;
    b.SetGauge(40);
    canvas.Clear(0xFF000000);
    b.Draw(canvas);
    EXPECT_EQ(canvas.m_Screen.GetPixel(30, 30), 0xFF000080u) << "half opacity over black";
    // The 42 x 8 bar at (10, 38): inside 40 wide, 16 of them filled.
    EXPECT_EQ(canvas.m_Screen.GetPixel(10, 38), Def::COLOR_WHITE);
    EXPECT_EQ(canvas.m_Screen.GetPixel(11, 39), Def::COLOR_YELLOW);
    EXPECT_EQ(canvas.m_Screen.GetPixel(26, 39), Def::COLOR_YELLOW);
    EXPECT_EQ(canvas.m_Screen.GetPixel(27, 39), Def::COLOR_BLACK);

    canvas.Clear(0xFF000000);
    b.SetGauge(100);
    b.m_nChrH = -1;
    b.Draw(canvas);
    EXPECT_EQ(canvas.m_Screen.GetPixel(30, 30), 0xFF000000u) << "no picture, nothing drawn";
}

}  // namespace
