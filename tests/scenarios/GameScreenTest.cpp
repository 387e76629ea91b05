// The game screen on the headless host: after the load the run goes to the play
// scene, actors stand in the battle pool, the control panel's buttons and the
// status block are up, a stage-clear banner runs; the game screen pass draws
// each tick, and the frame is written to game_screen.png and checked at pixels.
#include <gtest/gtest.h>

#include <optional>

#include "Code/game/GameScreen.h"
#include "GameLib.h"
#include "LiquidLib.h"
#include "Main.h"
#include "PlayerLib.h"
#include "Scena/CScenaManage.h"
#include "entry/Entry.h"
#include "platform/backend/headless/HeadlessHost.h"

namespace {

// The frame pixel at stage (x, y) shows canvas pixel (x / 2, y / 2) on the web build.
class GameScreen : public ::testing::Test {
protected:
    void SetUp() override {
        host.Start([] { lumora::EntryScript(pf::Mode::Web); });
        host.Step(70);  // past the load and the title's fade
        sys = lumora::EntryMain();
        // The gold completes an achievement; on the title its banner is dropped.
        gamescreen::SetStatus(*sys);
        // What the main menu does, then the play scene's run with the numbers and the cast of
        // the picture; member 2's gauge is charging.
        GameLib::StartGame();
        sys->m_Scena->Start(Def::SCENA_GAME);
        gamescreen::SetRunStatus(*sys, TICKS);
        gamescreen::PlaceActors(*GameLib::GetBChrManage(), gamescreen::SCENARIO);
        for (int i = 0; i < 4; i++)
            GameLib::GetBChrWork(Def::START_PLAYER_BWORK + i)->m_nWork1 = i == 2 ? 120 : PlayerLib::GetSkillFrame(i);
        panel.emplace(*sys);
        GameLib::StartClearEffect(CClearEffect::MODE_CLEAR_EN);
    }
    void TearDown() override {
        panel.reset();
        lumora::ResetEntry();
        CEnemyTable::SetStage(0);
    }
    CDrawDisplay& canvas() { return *GameLib::GetScreen(); }
    // One tick of the play scene: the actors move and the pass draws.
    void PlayTick() { host.Step(1); }
    static constexpr int TICKS = 30;  // the banner holds from its 16th step
    // A picture's pixel: pattern `pattern` of image `img` at (x, y) inside the pattern.
    uint32_t Picture(int img, int pattern, int x, int y) {
        return sys->m_Bmp->GetBmpData(img)->GetPixel(x, sys->m_Bmp->GetImgHeight(img) * pattern + y);
    }

    pf::HeadlessHost host;
    Main* sys = nullptr;
    std::optional<gamescreen::ControlPanel> panel;
};

TEST_F(GameScreen, AFrameWithActorsButtonsStatusAndTheBanner) {
    for (int tick = 0; tick < TICKS; tick++) PlayTick();
    const pf::Bitmap frame = host.Frame();
    ASSERT_EQ(frame.Width(), 584);
    ASSERT_EQ(frame.Height(), 700);
    EXPECT_TRUE(pf::HeadlessHost::WritePng(frame, "game_screen.png"));
    ::testing::Test::RecordProperty("picture", "game_screen.png");
    auto at = [&](int cx, int cy) { return frame.GetPixel(2 * cx, 2 * cy); };

    // The banner: both white lines across (25 to 267) beside the English picture assembled at (146, 160).
    ASSERT_EQ(sys->m_ClearEfc.m_nMode, CClearEffect::MODE_CLEAR_EN);
    for (int x : {25, 40, 255, 267}) {
        EXPECT_EQ(at(x, 140), Def::COLOR_WHITE) << x;
        EXPECT_EQ(at(x, 176), Def::COLOR_WHITE) << x;
    }
    const int bw = sys->m_Bmp->GetImgWidth(Def::IMG_BIG_FONT), bh = sys->m_Bmp->GetImgHeight(Def::IMG_BIG_FONT);
    int same = 0, opaque = 0;
    for (int y = 0; y < bh; y++)
        for (int x = 0; x < bw; x++) {
            const uint32_t p = Picture(Def::IMG_BIG_FONT, 1, x, y);
            if (p >> 24 != 0xFF) continue;
            opaque++;
            same += at(146 - (bw >> 1) + x, 160 - (bh >> 1) + y) == p;
        }
    EXPECT_GT(opaque, 200);
    EXPECT_EQ(same, opaque) << "every opaque pixel of the picture stands in its place";

    // The status block: the HP bar (84 of 120), the stage line, the gold in big digits.
    EXPECT_EQ(at(45, 255), Def::COLOR_WHITE);
    EXPECT_EQ(at(46, 258), Def::COLOR_YELLOW);
    EXPECT_EQ(at(46 + 137, 258), Def::COLOR_YELLOW);
    EXPECT_EQ(at(46 + 139, 258), Def::COLOR_RED);
    EXPECT_EQ(at(33 + 62 + 90, 16), Def::COLOR_WHITE);
    EXPECT_EQ(at(262 + 5, 225 + 14), Picture(Def::IMG_BIG_NUMBER, Def::IMG_BIG_NUM_G, 5, 14)) << "the G";
    // The potion timers: the gold one at (43, 235), the attack one, 3 ticks left, 20 higher and 60 wide.
    EXPECT_EQ(at(43 + 9, 235 + 9), Picture(Def::IMG_POTION_ICON, 0, 9, 9));
    EXPECT_EQ(at(43 + 9, 215 + 9), Picture(Def::IMG_POTION_ICON, 1, 9, 9));
    EXPECT_EQ(at(63 + 59, 220), Def::COLOR_WHITE);

    // The panel and its buttons: member 2's skill button charging, at half opacity with its gauge.
    EXPECT_EQ(at(5, 300), Picture(Def::IMG_BTN_BACK, 0, 5, 300 - 266));
    EXPECT_EQ(at(12 + 21, 288 + 21), Picture(14, 0, 21, 21)) << "the pause button";
    const int k2 = (CDrawDisplay::PLAYER_LIST[2] + panel->rotPos) & 3;
    const int sx = gamescreen::ControlPanel::SLOT_XY[k2][0] >> 1, sy = gamescreen::ControlPanel::SLOT_XY[k2][1] >> 1;
    EXPECT_EQ(at(sx, sy + 18), Def::COLOR_WHITE) << "gauge bar outline";
    EXPECT_EQ(at(sx + 1, sy + 19), Def::COLOR_YELLOW);
    EXPECT_EQ(at(sx + 40, sy + 19), Def::COLOR_BLACK);
    // Member 0's key hint left of its skill button.
    const int k0 = panel->rotPos & 3;
    const int hx = (gamescreen::ControlPanel::SLOT_XY[k0][0] >> 1) + CDrawDisplay::SKILL_X[k0];
    const int hy = (gamescreen::ControlPanel::SLOT_XY[k0][1] >> 1) + CDrawDisplay::SKILL_Y[k0];
    EXPECT_EQ(at(hx + 5, hy + 5), Picture(Def::IMG_KEY_ICON, 2, 5, 5));

    // An actor with its HP bar: the first enemy, its bar under it.
    const CBChrWork* enemy = GameLib::GetBChrWork(Def::START_ENEMY_BWORK);
    const int ex = int(enemy->m_nDispX) + LiquidLib::GetGameOffsetX(), ey = int(enemy->m_nDispY);
    EXPECT_EQ(at(ex - 16, ey + 8), Def::COLOR_WHITE);
    EXPECT_EQ(at(ex - 15, ey + 9), Def::COLOR_YELLOW);
    // Nothing on the screen is see-through: the field and the panel cover it.
    int seeThrough = 0;
    for (int y = 0; y < 700; y += 2)
        for (int x = 0; x < 584; x += 2) seeThrough += frame.GetPixel(x, y) == 0xFF000000u;
    EXPECT_LT(seeThrough, 600) << "only the darkest pixels of the pictures are black";
}

}  // namespace
