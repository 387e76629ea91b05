#include "base/CMouseManage.h"

#include <gtest/gtest.h>

#include "Code/CoreFixture.h"
#include "DefLib.h"
#include "MouseLib.h"

class PointerTest : public CoreFixture {
protected:
    void SetUp() override { Start(pf::Mode::Web); }

    void ExpectClickAt(int x, int y) {
        ASSERT_TRUE(MouseLib::IsClick());
        EXPECT_EQ(MouseLib::GetClickXPos(), x);
        EXPECT_EQ(MouseLib::GetClickYPos(), y);
    }
};

// A mouse press and release between two ticks: the click is where the last tick saw the pointer.
TEST_F(PointerTest, MouseTapBetweenTicksClicksAtTheLastTicksPosition) {
    Move(100, 200);
    Tick();
    Move(300, 400);
    MouseDown();
    MouseUp();
    ExpectClickAt(100, 200);
    Tick();
    EXPECT_FALSE(MouseLib::IsDown());  // no tick ever saw that press held
    EXPECT_TRUE(MouseLib::IsClick());  // it stays until someone consumes it
    MouseLib::EndClick();
    EXPECT_FALSE(MouseLib::IsClick());
}

// A finger lands where it taps, whatever the last tick saw; the same on every build.
TEST_F(PointerTest, TouchTapClicksWhereTheFingerIs) {
    struct Row {
        pf::Mode mode;
        int band;
    };
    for (Row r : {Row{pf::Mode::Web, 0}, Row{pf::Mode::Android, 100}, Row{pf::Mode::IPhone, 100}}) {
        Stop();
        Start(r.mode);
        TouchDown(50, 500);
        TouchUp();
        Tick();
        MouseLib::EndClick();
        // The next tap, elsewhere, between two ticks.
        TouchDown(300, 400);
        TouchUp();
        ExpectClickAt(300, 400 - r.band);
        EXPECT_EQ(MouseLib::GetPushXPos(), 300);
    }
}

TEST_F(PointerTest, PressHeldAcrossTicks) {
    Move(100, 200);
    Tick();
    MouseDown();
    EXPECT_TRUE(sys().GetFlag(Def::SYS_MOUSE_DOWN));
    Tick();
    EXPECT_TRUE(MouseLib::IsDown());
    Move(123, 177);  // 23 on both axes: still a press
    Tick();
    MouseUp();
    EXPECT_FALSE(MouseLib::IsDown());
    ExpectClickAt(123, 177);
    EXPECT_EQ(sys().m_nDropXPos, 123);
    EXPECT_EQ(sys().m_nDropYPos, 177);
}

TEST_F(PointerTest, TwentyFourOnEitherAxisIsADrag) {
    for (auto [dx, dy] : {std::pair{24, 0}, std::pair{0, -24}, std::pair{-30, 30}}) {
        Move(100, 200);
        Tick();
        MouseDown();
        Tick();
        Move(100 + dx, 200 + dy);
        Tick();
        EXPECT_TRUE(sys().m_Mouse.IsDrag()) << dx << "," << dy;
        EXPECT_EQ(MouseLib::GetMoveVect().Magnitude(), 0);  // the tick it starts moves the anchor only
        MouseUp();
        EXPECT_FALSE(MouseLib::IsClick());
    }
}

// The threshold counts from the first tick after the press, not from the press itself.
TEST_F(PointerTest, DragThresholdStartsOnTheFirstTickAfterThePress) {
    Move(100, 200);
    Tick();
    MouseDown();
    Move(150, 200);
    Tick();
    Move(170, 200);
    Tick();
    EXPECT_FALSE(sys().m_Mouse.IsDrag());
    MouseUp();
    ExpectClickAt(170, 200);
}

TEST_F(PointerTest, MoveVectorPointsBackAndDecays) {
    Move(100, 200);
    Tick();
    MouseDown();
    Tick();
    Move(130, 200);
    Tick();  // becomes a drag
    Move(110, 198);
    Tick();  // moved -20, -2
    MouseUp();
    CVector2 v = MouseLib::GetMoveVect();
    EXPECT_EQ(v.x, 20);
    EXPECT_EQ(v.y, 2);
    EXPECT_EQ(v.p, 0);
    v = MouseLib::GetMoveVect();
    EXPECT_DOUBLE_EQ(v.x, 18);
    EXPECT_EQ(v.y, 0);  // 1.8 fell below 2
    EXPECT_DOUBLE_EQ(MouseLib::GetMoveVect().x, 16.2);
    Tick();  // after the release the tick no longer writes it
    EXPECT_DOUBLE_EQ(MouseLib::GetMoveVect().x, 14.58);
    MouseDown();
    EXPECT_EQ(MouseLib::GetMoveVect().Magnitude(), 0);
}

TEST_F(PointerTest, PendingClickOutlivesPressesAndTakesTheLatestRelease) {
    Move(10, 20);
    Tick();
    MouseDown();
    MouseUp();
    Move(30, 40);
    Tick();
    MouseDown();
    EXPECT_TRUE(MouseLib::IsClick());  // a later press does not drop it
    MouseUp();
    ExpectClickAt(30, 40);
    // A press given up by EndPush leaves nothing on release.
    MouseLib::EndClick();
    MouseDown();
    MouseLib::EndPush();
    MouseUp();
    EXPECT_FALSE(MouseLib::IsClick());
}

TEST_F(PointerTest, ReadingThePointerMakesItTheLastControl) {
    sys().SetFlag(Def::SYS_LAST_KEYBOARD);
    EXPECT_FALSE(MouseLib::IsDown());
    EXPECT_TRUE(sys().GetFlag(Def::SYS_LAST_KEYBOARD));  // a held-press test only when true
    MouseDown();
    EXPECT_TRUE(MouseLib::IsDown());
    EXPECT_FALSE(sys().GetFlag(Def::SYS_LAST_KEYBOARD));
    sys().SetFlag(Def::SYS_LAST_KEYBOARD);
    MouseLib::IsClick();  // a click test whatever its answer
    EXPECT_FALSE(sys().GetFlag(Def::SYS_LAST_KEYBOARD));
}

TEST_F(PointerTest, FirstReleaseEndsDragScroll) {
    EXPECT_TRUE(MouseLib::IsDragScroll());
    MouseDown();
    EXPECT_TRUE(MouseLib::IsDragScroll());
    MouseUp();
    EXPECT_FALSE(MouseLib::IsDragScroll());
    EXPECT_TRUE(sys().m_bDragScroll);
}

// The title's own release: a held press ends and, not being a drag, leaves a click.
TEST_F(PointerTest, ReleaseWithoutAnEventEndsAHeldPress) {
    Move(60, 70);
    Tick();
    MouseDown();
    Tick();
    sys().SetMouseUp();
    sys().ResetMouseButton();
    EXPECT_FALSE(MouseLib::IsDown());
    ExpectClickAt(60, 70);
}

TEST_F(PointerTest, ClickInTheBottomStripIsNotTheGames) {
    Move(100, 799);
    Tick();
    MouseDown();
    MouseUp();
    EXPECT_FALSE(MouseLib::IsAdvertise());
    Move(100, 800);
    Tick();
    MouseDown();
    MouseUp();
    EXPECT_TRUE(MouseLib::IsAdvertise());
}

// The pointer of each tick: the band taken off, then the clamp with its margin.
TEST_F(PointerTest, ClampPerBuild) {
    struct Row {
        pf::Mode mode;
        int deviceW;
        double stageX, stageY;  // as the host hands them to the tick
        double x, y;            // what the game reads
        bool outside;
    };
    const Row rows[] = {
        // web: margin 0, logical width 584, no band
        {pf::Mode::Web, 450, -1, 300, 0, 300, true},
        {pf::Mode::Web, 450, 0, 300, 0, 300, false},
        {pf::Mode::Web, 450, 584, 300, 584, 300, false},
        {pf::Mode::Web, 450, 585, 300, 584, 300, true},
        {pf::Mode::Web, 450, 100, 800, 100, 800, false},
        {pf::Mode::Web, 450, 100, 801, 100, 800, true},
        {pf::Mode::Web, 450, 100, -1, 100, -1, true},  // above: marked, kept
        // phones: margin 20, the 100-unit band taken off y
        {pf::Mode::Android, 450, -21, 400, 0, 300, true},
        {pf::Mode::Android, 450, -20, 400, -20, 300, false},
        {pf::Mode::Android, 450, 470, 400, 470, 300, false},
        {pf::Mode::Android, 450, 471, 400, 450, 300, true},
        {pf::Mode::Android, 450, 100, 915, 100, 815, false},
        {pf::Mode::Android, 450, 100, 920, 100, 820, false},
        {pf::Mode::Android, 450, 100, 921, 100, 800, true},
        {pf::Mode::Android, 450, 100, 80, 100, -20, false},
        {pf::Mode::IPhone, 450, 100, 79, 100, -21, true},  // in the band: marked, kept for the top advert
        {pf::Mode::IPhone, 450, 100, 0, 100, -100, true},
        {pf::Mode::IPhone, 600, 604, 400, 604, 300, false},  // wide phone: logical width 584
        {pf::Mode::IPhone, 600, 605, 400, 584, 300, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(r.mode) << " (" << r.stageX << ", " << r.stageY << ")");
        Stop();
        Start(r.mode, r.deviceW, 800);
        Move(r.stageX, r.stageY);
        Tick();
        EXPECT_EQ(MouseLib::GetXPos(), r.x);
        EXPECT_EQ(MouseLib::GetYPos(), r.y);
        EXPECT_EQ(DefLib::IsMouseOutSide(), r.outside);
    }
}
