/*
 * Checks the two ways of fitting a fixed layout to an output: scaling it whole with centred bars,
 * and widening the visible area to fill the device.
 */
#include <gtest/gtest.h>

#include "platform/Letterbox.h"

TEST(Letterbox, FitsWholeAndCentres) {
    struct Case {
        double cw, ch, ow, oh;
        double scale, offX, offY;
    };
    // The smaller ratio sets the scale. For 1000 x 700 it is 700 / 700 = 1, leaving (1000 - 584) /
    // 2 = 208 on each side.
    const Case cases[] = {
        {584, 700, 584, 700, 1, 0, 0},
        {584, 700, 1168, 1400, 2, 0, 0},
        {584, 700, 1000, 700, 1, 208, 0},  // bars left and right
        {450, 800, 450, 1000, 1, 0, 100},  // bars above and below
        {450, 800, 225, 400, 0.5, 0, 0},
    };
    for (const Case& c : cases) {
        pf::Letterbox l = pf::Letterbox::Fit(c.cw, c.ch, c.ow, c.oh);
        EXPECT_DOUBLE_EQ(l.scale, c.scale);
        EXPECT_DOUBLE_EQ(l.offsetX, c.offX);
        EXPECT_DOUBLE_EQ(l.offsetY, c.offY);
    }
    pf::Letterbox l = pf::Letterbox::Fit(584, 700, 1000, 700);
    double x, y;
    l.ToContent(208 + 10, 20, x, y);
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 20);
    // Here both ratios are 3. In the next line they are about 1.199 and 1.2.
    EXPECT_TRUE(pf::Letterbox::Fit(584, 700, 1752, 2100).IsIntegerScale());
    EXPECT_FALSE(pf::Letterbox::Fit(584, 700, 700, 840).IsIntegerScale());
}

TEST(Letterbox, DeviceViewAddsTheBarsToTheStage) {
    struct Case {
        int dw, dh;
        pf::Rect view;
    };
    // Views are in layout units with the layout's corner at 0, 0: 1080 x 1600 has scale 2, so 540
    // are visible and the view starts at -45.
    const Case cases[] = {
        {450, 800, {0, 0, 450, 800}},
        {900, 1600, {0, 0, 450, 800}},
        {540, 800, {-45, 0, 540, 800}},     // a wider phone: bands beside the layout
        {1080, 1600, {-45, 0, 540, 800}},
        {450, 900, {0, -50, 450, 900}},     // a taller phone: bands above and below
    };
    for (const Case& c : cases) {
        pf::Rect r = pf::DeviceView(450, 800, c.dw, c.dh);
        EXPECT_EQ(r.x, c.view.x) << c.dw << "x" << c.dh;
        EXPECT_EQ(r.y, c.view.y) << c.dw << "x" << c.dh;
        EXPECT_EQ(r.w, c.view.w) << c.dw << "x" << c.dh;
        EXPECT_EQ(r.h, c.view.h) << c.dw << "x" << c.dh;
    }
}
