/*
 * Checks a fixed pool of 32 event slots, where New gives the first free one and Frame steps the
 * running events and adjusts the caller's scale.
 */
#include "base/CCtrlEvtManage.h"

#include <gtest/gtest.h>

TEST(CCtrlEvtManage, SlotsAreBoundsChecked) {
    CCtrlEvtManage events;
    EXPECT_NE(events.Get(0), nullptr);
    EXPECT_NE(events.Get(31), nullptr);
    EXPECT_EQ(events.Get(-1), nullptr);
    EXPECT_EQ(events.Get(32), nullptr);
    for (int i = 0; i < CCtrlEvtManage::MAX_WORK; i++) events.New()->Start(CCtrlEvent::MODE_MOVE, 0, 0, 1);
    EXPECT_EQ(events.New(), nullptr);  // full
    events.ClearMode(CCtrlEvent::MODE_MOVE);
    EXPECT_EQ(events.New(), events.Get(0));
}

// A zoom moves the scale by power / 100 a tick within 0.5 to 1, and ends once its power fades below 0.1.
TEST(CCtrlEvtManage, ZoomStaysWithinItsLimitsAndFades) {
    CCtrlEvtManage events;
    double scale = 1;
    // Power 10 takes 10 / 100 off in the first tick, so 1 becomes 0.9.
    events.New()->Start(CCtrlEvent::MODE_ZOOMOUT, 0, 0, 10);
    events.Frame(scale);
    EXPECT_DOUBLE_EQ(scale, 0.9);
    for (int i = 0; i < 100; i++) events.Frame(scale);
    EXPECT_DOUBLE_EQ(scale, 0.5);
    EXPECT_FALSE(events.Get(0)->IsUse());
    // Power 100 would add a full 1 to 0.5, so the upper limit cuts it to 1.
    events.New()->Start(CCtrlEvent::MODE_ZOOMIN, 0, 0, 100);
    events.Frame(scale);
    EXPECT_DOUBLE_EQ(scale, 1);
}
