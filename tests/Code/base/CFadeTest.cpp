// The screen fade over ticks of the running program.
#include "base/CFade.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Code/CoreFixture.h"
#include "WinLib.h"
#include "window/CWinManage.h"
#include "window/CWin_Slip.h"

namespace {

class Fade : public CoreFixture {
protected:
    CFade& fade() { return *sys().m_Fade; }
    double Alpha() { return fade().GetFilter() ? fade().GetFilter()->GetAlpha() : -1; }
};

// The title fades out over 20 ticks: full cover and 95 in its first tick, then 5 less a tick.
TEST_F(Fade, TitleComesOutFromUnderTheOverlay) {
    Start(pf::Mode::Web);
    TickToTitle();
    EXPECT_TRUE(fade().IsFade());
    EXPECT_EQ(Alpha(), 95);
    for (int left = 90; left >= 5; left -= 5) {
        Tick();
        EXPECT_EQ(Alpha(), left);
        EXPECT_TRUE(fade().IsFade());
    }
    Tick();  // 19 ticks after the first
    EXPECT_EQ(fade().GetFilter(), nullptr);
    EXPECT_FALSE(fade().IsFade());
    EXPECT_EQ(fade().GetMode(), CFade::FADE_NONE);
}

TEST_F(Fade, FadeInCoversAndKeepsTheOverlay) {
    Start(pf::Mode::Android);
    TickToTitle();
    Tick(20);
    fade().FadeIn(1);
    EXPECT_FALSE(fade().IsFade());
    EXPECT_EQ(Alpha(), 100);

    fade().None();
    fade().FadeIn(4);
    const double steps[] = {50, 75, 100};
    EXPECT_EQ(Alpha(), 25);
    for (double a : steps) {
        Tick();
        EXPECT_EQ(Alpha(), a);
    }
    EXPECT_FALSE(fade().IsFade());
    Tick(3);
    EXPECT_EQ(Alpha(), 100);  // it stays, covering the screen
}

// The end of a fade-in takes the place-name slip away with it; the steps before leave it open.
TEST_F(Fade, TheEndOfAFadeInRemovesThePlaceNameSlip) {
    Start(pf::Mode::Web);
    TickToTitle();
    Tick(20);
    WinLib::OpenPlace(u"STAGE 1");
    CWin_Slip& slip = *sys().m_winPlace;
    fade().FadeIn(3);
    Tick();
    EXPECT_TRUE(fade().IsFade());
    EXPECT_TRUE(sys().m_Window->IsEntry(&slip));
    Tick();
    EXPECT_FALSE(fade().IsFade());
    EXPECT_TRUE(slip.IsClosed());
    EXPECT_FALSE(sys().m_Window->IsEntry(&slip));
}

TEST_F(Fade, FadeOutReusesAnOverlayThatIsThere) {
    Start(pf::Mode::Web);
    TickToTitle();
    Tick(20);
    fade().FadeIn(2);
    Tick();
    const CChrWork* overlay = fade().GetFilter();
    ASSERT_NE(overlay, nullptr);
    fade().FadeOut(2);
    EXPECT_EQ(fade().GetFilter(), overlay);
    EXPECT_EQ(Alpha(), 100);
    Tick();
    EXPECT_EQ(Alpha(), 50);
    Tick();
    EXPECT_EQ(fade().GetFilter(), nullptr);
}

TEST_F(Fade, NoneDuringAFadeRemovesTheOverlayAtOnce) {
    Start(pf::Mode::IPhone);
    TickToTitle();
    Tick(3);
    fade().None();
    EXPECT_FALSE(fade().IsFade());
    EXPECT_EQ(fade().GetFilter(), nullptr);
    EXPECT_EQ(sys().m_WFade->GetFilter(), nullptr);  // the white fade never runs in this game
}

// On a wide phone the logical screen starts left of the layout; the overlay covers it all.
TEST_F(Fade, OverlayCoversTheWholeLogicalScreen) {
    const std::pair<pf::Mode, int> cases[] = {{pf::Mode::Web, 584}, {pf::Mode::Android, 600}, {pf::Mode::Android, 369}};
    for (const auto& [mode, deviceWidth] : cases) {
        Start(mode, deviceWidth, 800);
        TickToTitle();
        const CChrWork* overlay = fade().GetFilter();
        ASSERT_NE(overlay, nullptr);
        ASSERT_NE(overlay->GetClip(), nullptr);
        const pf::Clip& clip = *overlay->GetClip();
        double l, t, r, b;
        clip.ContentBounds(l, t, r, b);
        double x0, y0, x1, y1;
        clip.LocalToGlobal(l, t, x0, y0);
        clip.LocalToGlobal(r, b, x1, y1);
        const int left = std::min(0, sys().m_nScreenOffsX);
        EXPECT_LE(x0, left) << deviceWidth;
        EXPECT_GE(x1, sys().m_nScreenOffsX + sys().m_nDotWidth) << deviceWidth;
        EXPECT_LE(y0, 0) << deviceWidth;
        EXPECT_GE(y1, sys().m_nDotHeight) << deviceWidth;
        // Raised over every window in the window layer, which is on top of the stage; only the
        // credit banner goes above it, after the tick.
        const auto& layer = sys().m_Window->Children();
        EXPECT_EQ(layer.back(), &clip);
        const auto& children = platform.stage.Children();
        const bool bannerOnTop = children.back() == lumora::CreditBanner();
        EXPECT_EQ(children[children.size() - (bannerOnTop ? 2 : 1)], sys().m_Window.get());
        Stop();
    }
}

}  // namespace
