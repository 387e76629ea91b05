// The screen layer in the running program: where its canvas stands, when it
// redraws, and the tinted half-scale capture of the stage.
#include "base/CBmpWallLq.h"

#include <gtest/gtest.h>

#include "CBmpTable.h"
#include "Code/CoreFixture.h"
#include "Code/base/FakeBmpWindow.h"
#include "WinLib.h"

namespace {

constexpr uint32_t MARK = 0xFF123456;

class BmpWallLqTest : public CoreFixture {
protected:
    void Begin(pf::Mode mode, int deviceWidth = 450) {
        Start(mode, deviceWidth, 800);
        TickToTitle();
        sys().m_Bmp->Load(Def::IMG_SCREEN);
        sys().m_Bmp->InitLoadEnd();
    }
    CBmpWallLq& layer() { return sys().m_WallPaper; }
    CDrawDisplay& canvas() { return sys().m_WallPaper.m_Display; }
    // Marks a pixel, runs a tick and tells whether the tick redrew the canvas over it.
    bool TickRedraws() {
        canvas().FillRect(5, 5, 1, 1, MARK);
        Tick();
        return canvas().m_Screen.GetPixel(5, 5) != MARK;
    }
};

TEST_F(BmpWallLqTest, TheCanvasIsSizedAfterTheLoadAndStandsBelowTheBand) {
    struct Case {
        pf::Mode mode;
        int deviceWidth, width, height, x, y;
        int backX;  // where the game screen pass puts the background
    };
    const Case cases[] = {
        // mode             device width  height x    y    backX
        {pf::Mode::Web,     450,   292,   350,   0,   0,   0},
        {pf::Mode::Android, 450,   225,   400,   0,   100, -17},
        {pf::Mode::IPhone,  480,   240,   400,   -15, 100, -21},
        {pf::Mode::Android, 360,   180,   400,   45,  100, -6},
    };
    for (const Case& c : cases) {
        Begin(c.mode, c.deviceWidth);
        EXPECT_EQ(canvas().m_nWidth, c.width);
        EXPECT_EQ(canvas().m_nHeight, c.height);
        EXPECT_EQ(canvas().x, c.x);
        EXPECT_EQ(canvas().y, c.y);
        EXPECT_EQ(canvas().m_nDrawBackX, c.backX);
        EXPECT_TRUE(sys().m_Parent->Contains(&layer()));
        ASSERT_NE(canvas().m_pBack, nullptr);
        Stop();
    }
}

// The title sets its wallpaper on entry, so a layer of the test's own stands for one
// that no screen has drawn yet.
TEST_F(BmpWallLqTest, NothingIsDrawnBeforeTheFirstWallpaper) {
    Begin(pf::Mode::Web);
    CBmpWallLq fresh;
    fresh.Create(sys().m_Bmp.get(), 292, 350);
    FakeBmpWindow win(20, 20, 100, 100);
    WinLib::BmpEntry(&win);
    fresh.m_Display.FillRect(5, 5, 1, 1, MARK);
    fresh.Frame();
    EXPECT_EQ(fresh.m_Display.m_Screen.GetPixel(5, 5), MARK) << "the layer is not shown yet";
    fresh.Draw(-1);
    EXPECT_FALSE(fresh.IsShow());
    WinLib::BmpDelete(&win);
}

TEST_F(BmpWallLqTest, RedrawsOnlyWhenAWindowChangedOrTheBannerRuns) {
    Begin(pf::Mode::Web);
    layer().Draw(Def::IMG_SCREEN);
    EXPECT_EQ(layer().m_nBmpNo, Def::IMG_SCREEN);
    EXPECT_FALSE(TickRedraws()) << "nothing changed";

    FakeBmpWindow win(20, 20, 100, 100);
    WinLib::BmpEntry(&win);
    EXPECT_TRUE(TickRedraws()) << "registered";
    EXPECT_EQ(canvas().m_Screen.GetPixel(10, 10), Def::WIN_NORMAL_FRAME_COLOR);
    EXPECT_FALSE(TickRedraws());
    win.rect.w = 120;
    EXPECT_TRUE(TickRedraws()) << "resized";
    EXPECT_FALSE(TickRedraws());
    win.shown = false;
    WinLib::BmpUpdate(&win);
    EXPECT_TRUE(TickRedraws()) << "hidden";
    EXPECT_NE(canvas().m_Screen.GetPixel(10, 10), Def::WIN_NORMAL_FRAME_COLOR) << "its frame is gone";
    WinLib::BmpDelete(&win);
    EXPECT_TRUE(TickRedraws()) << "unregistered";
    EXPECT_FALSE(TickRedraws());

    // A banner redraws every tick; the tick on which it ends once more, without it.
    sys().m_ClearEfc.Start(CClearEffect::MODE_ACHIEVE);
    for (int step = 1; step <= 80; step++) ASSERT_TRUE(TickRedraws()) << "step " << step;
    EXPECT_FALSE(sys().m_ClearEfc.IsActive());
    EXPECT_FALSE(TickRedraws());

    // The game draw mode leaves the canvas to the play scene.
    FakeBmpWindow other(20, 20, 100, 100);
    WinLib::BmpEntry(&other);
    sys().m_nDrawMapMode = GAME::DRAWMAP_GAME;
    EXPECT_FALSE(TickRedraws());
    WinLib::BmpDelete(&other);
}

// The stage is drawn at half scale through the multipliers 0.2, 0.4 and 0.7, alpha kept.
TEST_F(BmpWallLqTest, TheCaptureIsTheStageHalvedAndTinted) {
    Begin(pf::Mode::Web);
    pf::Bitmap solid(584, 700, 0xFFC86432);  // 200, 100, 50
    pf::BitmapNode cover(&solid);
    sys().m_Parent->AddChild(&cover);
    layer().Draw(Def::IMG_SCREEN);
    layer().Capture(*sys().m_Parent);
    EXPECT_TRUE(layer().IsCapture());
    const uint32_t tinted = 0xFF282823;  // 40, 40, 35
    EXPECT_EQ(canvas().m_pBack->m_Screen.GetPixel(0, 0), tinted);
    EXPECT_EQ(canvas().m_pBack->m_Screen.GetPixel(291, 349), tinted);
    EXPECT_EQ(canvas().m_Screen.GetPixel(150, 200), tinted) << "written onto the canvas at once";

    // While captured a redraw shows the capture under the windows instead of the wallpaper.
    sys().m_Parent->RemoveChild(&cover);
    canvas().Clear(MARK);
    layer().Update();
    EXPECT_EQ(canvas().m_Screen.GetPixel(150, 200), tinted);
    layer().ResetCapture(true);
    EXPECT_FALSE(layer().IsCapture());
    EXPECT_NE(canvas().m_Screen.GetPixel(150, 200), tinted) << "the wallpaper is back";
}

// On a phone the band above the game area is left out and the bottom 50 rows stay clear.
TEST_F(BmpWallLqTest, ThePhoneCaptureStartsBelowTheBand) {
    Begin(pf::Mode::Android);
    pf::Bitmap band(450, 100, 0xFFFFFFFF), field(450, 700, 0xFF000000);
    pf::BitmapNode bandNode(&band), fieldNode(&field);
    fieldNode.y = 100;
    sys().m_Parent->AddChild(&bandNode);
    sys().m_Parent->AddChild(&fieldNode);
    layer().Capture(*sys().m_Parent);
    const pf::Bitmap& back = canvas().m_pBack->m_Screen;
    EXPECT_EQ(back.GetPixel(100, 0), 0xFF000000u) << "the band is above the capture";
    EXPECT_EQ(back.GetPixel(100, 349), 0xFF000000u);
    EXPECT_EQ(back.GetPixel(100, 350) >> 24, 0u) << "clipped to the height less half the band";
}

}  // namespace
