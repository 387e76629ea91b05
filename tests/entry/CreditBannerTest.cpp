// The credit banner of the entry script: shown on top while the system object asks
// for it, a press on it opens the maker's home page, and the game never sees that press.
#include <gtest/gtest.h>

#include "Code/CoreFixture.h"
#include "MouseLib.h"
#include "support/OpenedAddress.h"

namespace {

// A stand-in for the pack's banner clip: a 200 x 28 box, as the clip is.
struct StandInBanner : pf::Shape {
    StandInBanner() { AddRect({0, 0, 200, 28, true, 0x101020, 1, 0, 0, 0}); }
};

class CreditBannerTest : public CoreFixture {
protected:
    void StartWithBanner(pf::Mode mode) {
        Start(mode);
        lumora::UseCreditBanner(&banner);
        TickToTitle();
    }
    // The pointer moves as a host moves it: the sampled position and the move event.
    void Hover(double x, double y) {
        Move(x, y);
        platform.events.onPointerMove(x, y);
    }
    void HoverOnBanner() { Hover(banner.x + 100, banner.y + 14); }
    std::vector<OpenedAddress> Opened() { return OpenedAddresses(platform.trace.Lines()); }
    bool GameSawPress() { return sys().GetFlag(Def::SYS_MOUSE_DOWN) || MouseLib::IsDown(); }

    StandInBanner banner;
};

TEST_F(CreditBannerTest, ShownOnTopWhileTheFlagIsSet) {
    Start(pf::Mode::Web);
    lumora::UseCreditBanner(&banner);
    EXPECT_FALSE(banner.visible) << "hidden until the first tick";
    EXPECT_EQ(platform.stage.Children().front(), &banner) << "placed under every other layer";
    Tick();
    EXPECT_TRUE(banner.visible);
    EXPECT_EQ(platform.stage.Children().back(), &banner);
    pf::Shape sprite;  // something put on top later, as a new screen sprite is
    platform.stage.AddChild(&sprite);
    Tick();
    EXPECT_EQ(platform.stage.Children().back(), &banner);
    sys().ResetFlag(Def::SYS_DRAW_CREDIT);  // as the main menu does when it opens
    Tick();
    EXPECT_FALSE(banner.visible);
}

TEST_F(CreditBannerTest, APressOnTheBannerOpensTheHomePageInTheSameWindowAndNotTheGame) {
    StartWithBanner(pf::Mode::Web);
    HoverOnBanner();
    Tick();
    MouseDown();
    const std::vector<OpenedAddress> opened = Opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].url, Def::HOME_URL);
    EXPECT_EQ(opened[0].target, "_self");
    EXPECT_FALSE(GameSawPress());
    MouseUp();
    EXPECT_TRUE(sys().m_bDragScroll) << "releases still reach the game";

    Hover(100, 100);  // off the banner: presses are the game's again
    Tick();
    MouseDown();
    EXPECT_TRUE(GameSawPress());
    EXPECT_EQ(Opened().size(), 1u);
}

TEST_F(CreditBannerTest, AFingerOnTheBannerOnAPhone) {
    StartWithBanner(pf::Mode::Android);
    TouchDown(banner.x + 5, banner.y + 5);
    EXPECT_EQ(Opened().size(), 1u);
    EXPECT_FALSE(GameSawPress());
    TouchUp();
    Tick();
    TouchDown(200, 400);
    EXPECT_TRUE(GameSawPress());
    EXPECT_EQ(Opened().size(), 1u);
}

// Once the main menu has hidden it, the banner's place belongs to the game, even under a resting pointer.
TEST_F(CreditBannerTest, AHiddenBannerTakesNoPress) {
    StartWithBanner(pf::Mode::Web);
    HoverOnBanner();
    Tick();
    sys().ResetFlag(Def::SYS_DRAW_CREDIT);
    Tick();
    MouseDown();
    EXPECT_TRUE(GameSawPress());
    EXPECT_TRUE(Opened().empty());
}

TEST_F(CreditBannerTest, ARunWithoutABannerGoesOn) {
    Start(pf::Mode::IPhone);
    lumora::UseCreditBanner(nullptr);
    EXPECT_EQ(lumora::CreditBanner(), nullptr);
    TickToTitle();
    Hover(440, 790);
    Tick();
    MouseDown();
    EXPECT_TRUE(GameSawPress());
    EXPECT_TRUE(Opened().empty());
}

TEST_F(CreditBannerTest, ThePacksBannerStandsOnTheStage) {
    Start(pf::Mode::Web);
    const pf::DisplayObject* packBanner = lumora::CreditBanner();
    if (!packBanner) GTEST_SKIP() << "this asset pack has no credit banner";
    EXPECT_EQ(packBanner->Parent(), &platform.stage);
    EXPECT_GE(packBanner->x, 0);
    EXPECT_LE(packBanner->x + packBanner->Width(), platform.stage.stageWidth);
    EXPECT_LE(packBanner->y + packBanner->Height(), platform.stage.stageHeight);
}

}  // namespace
