/*
 * Checks the layout numbers the game works out from the build and the device size, with one table
 * for the raw screen geometry and one for the metrics derived from it. Each row starts a fresh
 * game, reads Main's fields and the LiquidLib getters, and stops it again, because the geometry
 * belongs to one run. The last two tests need no running game.
 */
#include <gtest/gtest.h>

#include "Code/CoreFixture.h"
#include "GAME.h"
#include "LiquidLib.h"
#include "ScaleLib.h"

class LiquidLibTest : public CoreFixture {};

// The screen geometry of each build and device.
TEST_F(LiquidLibTest, GeometryOfEveryBuildAndDevice) {
    struct Row {
        pf::Mode mode;
        int deviceW, deviceH;
        int width, realWidth, offset, rightButton, screenX, gameOffset;
    };
    // A phone screen is scaled to a height of 800, so 640x960 gives 640 * 800 / 960 = 533 units.
    // The offset is half the difference from 450, cut toward zero: (450 - 533) / 2 = -41. For
    // 600x800 it uses the capped width, (450 - 584) / 2 = -67, while the real width stays 600. The
    // right button sits 94 units in from the shown width, as in 584 - 94 = 490.
    const Row rows[] = {
        // mode            device      width real offset right screenX gameOffset
        {pf::Mode::Web,     450, 800,   584,  584,   0,   490,    0,    0},  // the device size is ignored
        {pf::Mode::Android, 450, 800,   450,  450,   0,   356,  -34,  -20},  // 9:16
        {pf::Mode::IPhone, 1080, 1920,  450,  450,   0,   356,  -34,  -20},  // 9:16, bigger
        {pf::Mode::Android, 480, 800,   480,  480, -15,   386,  -41,    0},  // 3:5
        {pf::Mode::Android, 500, 800,   500,  500, -25,   406,  -46,    0},  // 5:8
        {pf::Mode::IPhone,  640, 960,   533,  533, -41,   439,  -54,    0},  // 2:3, 533.3 and -41.5 cut
        {pf::Mode::IPhone,  600, 800,   584,  600, -67,   490,  -67,    0},  // 3:4, capped at 584
        {pf::Mode::Android, 369, 800,   369,  369,  40,   275,  -14,  -20},  // narrower than 9:16
        {pf::Mode::Android,   0,   0,   450,  450,   0,   356,  -34,  -20},  // no size reported
    };
    for (const Row& r : rows) {
        // Names the build and device in a failure, since the checks below are shared by all rows.
        SCOPED_TRACE(testing::Message() << static_cast<int>(r.mode) << " " << r.deviceW << "x" << r.deviceH);
        Start(r.mode, r.deviceW, r.deviceH);
        const Main& m = sys();
        EXPECT_EQ(m.m_nDotWidth, r.width);
        EXPECT_EQ(m.m_nDotRealWidth, r.realWidth);
        EXPECT_EQ(m.m_nScreenOffsX, r.offset);
        EXPECT_EQ(LiquidLib::GetRightButtonX(), r.rightButton);
        EXPECT_EQ(LiquidLib::GetLeftButtonX(), 10);
        EXPECT_EQ(m.m_nScreenX, r.screenX);
        EXPECT_EQ(m.m_nScreenY, 0);
        EXPECT_EQ(m.m_nGameOffsetX, r.gameOffset);
        EXPECT_EQ(m.m_nDotHeight, r.mode == pf::Mode::Web ? 700 : 800);
        Stop();
    }
}

// The derived metrics of the two layouts.
TEST_F(LiquidLibTest, MetricsOfBothLayouts) {
    struct Row {
        pf::Mode mode;
        int layout, screenW, screenH, ad, gameW, gameH, centreW, centreH;
        int defWinW, defWinH, halfWinW, halfWinH, halfCentre, menuColumns, baseX;
    };
    // The game area is the screen less the advert strip, 800 - 100 = 700 on a phone, and the
    // centre is half of that area. The default window keeps its 426 by 676 in both layouts; the
    // half window follows the game width less 24, so it grows from 426 to 560 on the web. The base
    // x is (450 - 584) / 2 = -67 there.
    const Row rows[] = {
        // mode           layout  screen  ad  game     centre   defWin   halfWin  halfC cols baseX
        {pf::Mode::Android, 0,  450, 800, 100, 450, 700, 225, 350, 426, 676, 426, 326, 519, 4,   0},
        {pf::Mode::Web,     1,  584, 700,   0, 584, 700, 292, 350, 426, 676, 560, 326, 519, 5, -67},
    };
    for (const Row& r : rows) {
        Start(r.mode);
        EXPECT_EQ(LiquidLib::GetLayout(), r.layout);
        EXPECT_EQ(LiquidLib::GetScreenWidth(), r.screenW);
        EXPECT_EQ(LiquidLib::GetScreenHeight(), r.screenH);
        EXPECT_EQ(LiquidLib::GetAdHeight(), r.ad);
        EXPECT_EQ(LiquidLib::GetGameWidth(), r.gameW);
        EXPECT_EQ(LiquidLib::GetGameHeight(), r.gameH);
        EXPECT_EQ(LiquidLib::GetCenterWidth(), r.centreW);
        EXPECT_EQ(LiquidLib::GetCenterHeight(), r.centreH);
        EXPECT_EQ(LiquidLib::GetDefaultWindowWidth(), r.defWinW);
        EXPECT_EQ(LiquidLib::GetDefaultWindowHeight(), r.defWinH);
        EXPECT_EQ(LiquidLib::GetHalfWindowWidth(), r.halfWinW);
        EXPECT_EQ(LiquidLib::GetHalfWindowHeight(), r.halfWinH);
        EXPECT_EQ(LiquidLib::GetHalfCenter(), r.halfCentre);
        EXPECT_EQ(LiquidLib::GetMainMenu_WCount(), r.menuColumns);
        EXPECT_EQ(LiquidLib::GetBaseX(), r.baseX);
        Stop();
    }
}

// At full scale positions pass through unchanged, negative ones included.
TEST(ScaleLib, ChangesNothingAtFullScale) {
    EXPECT_EQ(ScaleLib::GetScreenScale(), 1);
    EXPECT_EQ(ScaleLib::GetImageSize(), 1);
    EXPECT_EQ(ScaleLib::GetXPos(37), 37);
    EXPECT_EQ(ScaleLib::GetYPos(-5), -5);
}

// With the system unbound the layout getter falls back to a default and the model width reads 0,
// so code that asks before start-up gets an answer.
TEST(LiquidLib, UnboundReadsTheWebLayoutWithoutCrashing) {
    LiquidLib::Init(nullptr);
    EXPECT_EQ(LiquidLib::GetLayout(), Def::LIQ_IPAD);
    EXPECT_EQ(LiquidLib::GetModelScreenWidth(), 0);
}
