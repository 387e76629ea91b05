/*
 * Exercises two ways to a double click: presses gathered tick by tick and judged by
 * DbCl_IsDblClick, and the platform's own event, which sets the flag that IsMouseDblClick reads.
 */
#include "base/CBaseSystem.h"

#include <gtest/gtest.h>

#include "Code/CoreFixture.h"

class DoubleClickTest : public CoreFixture {
protected:
    void SetUp() override {
        Start(pf::Mode::Web);
        Move(50, 50);
        Tick();
    }
    // Press, a tick, release, a tick, press, a tick.
    void PressTwice() {
        MouseDown();
        Tick();
        MouseUp();
        Tick();
        MouseDown();
        Tick();
    }
};

TEST_F(DoubleClickTest, TwoPressesInPlaceMakeADoubleClick) {
    PressTwice();
    EXPECT_TRUE(sys().DbCl_IsDblClick());
    EXPECT_EQ(sys().GetDblClickStartMouseX(), 50);
    EXPECT_EQ(sys().GetDblClickStartMouseY(), 50);
    EXPECT_FALSE(sys().DbCl_IsDblClick());  // the history was emptied
}

TEST_F(DoubleClickTest, MovingInBetweenIsNone) {
    MouseDown();
    Tick();
    MouseUp();
    // Two pixels between the presses are enough to refuse the pair.
    Move(52, 50);
    Tick();
    MouseDown();
    Tick();
    EXPECT_FALSE(sys().DbCl_IsDblClick());
}

TEST_F(DoubleClickTest, DoubleClickEventSetsItsFlagUnlessIgnored) {
    platform.events.onDoubleClick(50, 50);
    EXPECT_TRUE(sys().IsMouseDblClick());
    // Cleared first, so the last check sees only what the second event did while
    // SYS_MOUSE_DBLCLICKED was set.
    sys().ResetMouseDblClick();
    sys().SetFlag(Def::SYS_MOUSE_DBLCLICKED);
    platform.events.onDoubleClick(50, 50);
    EXPECT_FALSE(sys().IsMouseDblClick());
}
