// The game facade's screen half in the running program: the banner start and
// its scenes, the wallpaper, the draw mode and the capture.
#include <gtest/gtest.h>

#include "Code/CoreFixture.h"
#include "GameLib.h"
#include "PlayerLib.h"
#include "Scena/CScenaManage.h"
#include "game/CDrawDisplay.h"

namespace {

class GameLibScreen : public CoreFixture {
protected:
    void SetUp() override {
        Start(pf::Mode::Web);
        // The tests need the title scene as their starting point and the loaded pictures for the
        // wallpaper, so the load has to be over first.
        TickToTitle();
    }
    CClearEffect& banner() { return sys().m_ClearEfc; }
};

// A request made during the title is dropped, not queued. Once the play scene has started, the
// first request shows at once and the second waits in m_anPush.
TEST_F(GameLibScreen, ABannerAskedForDuringTheTitleIsLost) {
    ASSERT_EQ(sys().m_Scena->GetID(), Def::SCENA_TITLE);
    GameLib::StartClearEffect(CClearEffect::MODE_CLEAR);
    EXPECT_FALSE(banner().IsActive());
    sys().m_Scena->Start(Def::SCENA_GAME);
    EXPECT_FALSE(banner().IsActive()) << "not even later";
    GameLib::StartClearEffect(CClearEffect::MODE_CLEAR);
    GameLib::StartClearEffect(CClearEffect::MODE_CLEAR_EN);
    EXPECT_EQ(banner().m_nMode, CClearEffect::MODE_CLEAR);
    EXPECT_EQ(banner().m_anPush.size(), 1u);
}

TEST_F(GameLibScreen, AnAchievementReachingItsTargetStartsItsBanner) {
    sys().m_Scena->Start(Def::SCENA_GAME);
    // The target is 50 items: 49 leave the banner off, the 50th starts it and the 51st must not
    // queue it again.
    for (int i = 0; i < 49; i++) PlayerLib::IncItemCount();
    EXPECT_FALSE(banner().IsActive());
    PlayerLib::IncItemCount();
    EXPECT_EQ(banner().m_nMode, CClearEffect::MODE_ACHIEVE + GAME::ACHI_ITEM);
    PlayerLib::IncItemCount();
    EXPECT_TRUE(banner().m_anPush.empty()) << "once for good";
}

TEST_F(GameLibScreen, WallpaperScaleAndDrawMode) {
    CDrawDisplay* screen = GameLib::GetScreen();
    ASSERT_EQ(screen, &sys().m_WallPaper.m_Display);
    GameLib::StartGame();
    EXPECT_EQ(sys().m_WallPaper.m_nBmpNo, Def::IMG_SCREEN);
    EXPECT_EQ(screen->scaleX, Def::DOT_SCALE_SIZE);
    EXPECT_EQ(screen->scaleY, Def::DOT_SCALE_SIZE);
    const uint32_t wall = screen->m_Screen.GetPixel(100, 100);
    EXPECT_EQ(wall >> 24, 0xFFu) << "the wallpaper covers the canvas";

    // A marker pixel over the wallpaper shows whether UpdateWallPaper repainted: it survives in
    // the game draw mode and gives way to the wallpaper colour in the other.
    screen->FillRect(100, 100, 1, 1, 0xFF123456);
    GameLib::SetDrawMapMode(GAME::DRAWMAP_GAME);
    GameLib::UpdateWallPaper();
    EXPECT_EQ(screen->m_Screen.GetPixel(100, 100), 0xFF123456u) << "the play scene owns the canvas";
    GameLib::SetDrawMapMode(GAME::DRAWMAP_NONE);
    GameLib::UpdateWallPaper();
    EXPECT_EQ(screen->m_Screen.GetPixel(100, 100), wall);
}

// ResetCapture drops the capture in both draw modes; the mode decides only whether the wallpaper
// is drawn again.
TEST_F(GameLibScreen, TheCaptureIsDroppedWithARedrawOnlyOutsideTheGameMode) {
    GameLib::SetWallPaper(Def::IMG_SCREEN);
    CDrawDisplay* screen = GameLib::GetScreen();
    const uint32_t wall = screen->m_Screen.GetPixel(100, 100);
    GameLib::ScreenCapture();
    EXPECT_TRUE(sys().m_WallPaper.IsCapture());
    screen->FillRect(100, 100, 1, 1, 0xFF123456);
    GameLib::SetDrawMapMode(GAME::DRAWMAP_GAME);
    GameLib::ResetCapture();
    EXPECT_FALSE(sys().m_WallPaper.IsCapture());
    EXPECT_EQ(screen->m_Screen.GetPixel(100, 100), 0xFF123456u);
    // The first reset used up the capture, so a second one is taken. The marker pixel is still on
    // the canvas, so finding the wallpaper colour there proves the redraw.
    GameLib::ScreenCapture();
    GameLib::SetDrawMapMode(GAME::DRAWMAP_NONE);
    GameLib::ResetCapture();
    EXPECT_EQ(screen->m_Screen.GetPixel(100, 100), wall);
}

}  // namespace
