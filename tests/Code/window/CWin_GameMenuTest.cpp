// The in-game control window inside a run: its ring of skill buttons and their turn
// animation, the tutorial's locks, the skill gauges, and presses read once by the play scene.
#include <gtest/gtest.h>

#include "Code/CoreFixture.h"
#include "GAME.h"
#include "DefLib.h"
#include "GameLib.h"
#include "LiquidLib.h"
#include "PlayerLib.h"
#include "Scena/CScenaManage.h"
#include "Scena/CScena_Game.h"
#include "base/CBmpButton.h"
#include "game/CBChrWork.h"
#include "window/CWin_GameMenu.h"

// Shown as (x, y) in failure messages.
void PrintTo(const CWin_GameMenu::Point& p, std::ostream* o) { *o << '(' << p.x << ", " << p.y << ')'; }

namespace {

using W = CWin_GameMenu;
using G = CScena_Game;

class GameMenu : public CoreFixture {
protected:
    void StartRun(int party, pf::Mode mode = pf::Mode::Web) {
        Start(mode, 450, 800, 1, lumora::PlayStart{0, false});
        TickToTitle();
        PlayerLib::SetByte(GAME::BYTEPRM_JK_COUNT, party);
        sys().m_Scena->Start(Def::SCENA_GAME);
        Tick(4);  // fully open
    }
    G& game() { return *sys().m_Scena_Game; }
    W& menu() { return *game().m_winMenu; }
    CBmpButton& buttons() { return *menu().GetBmpButton(); }
    W::Point At(int id) {
        const CBmpBtnObj* b = buttons().GetButton(id);
        return b ? W::Point{b->m_nXPos, b->m_nYPos} : W::Point{-1, -1};
    }
    // A click at a button's middle (game-area pixels), then ticks for it to be read.
    void TapButton(int id, int ticks = 5) {
        const CBmpBtnObj* b = buttons().GetButton(id);
        ASSERT_TRUE(b);
        Move(b->m_nXPos + LiquidLib::GetOffsetX() + 42, b->m_nYPos + 42 + DefLib::GetTopPadding());
        MouseDown();
        MouseUp();
        Tick(ticks);
    }
};


// The phone layout 450 pixels wide: the ring and its steps as the layout fixes them.
TEST_F(GameMenu, TheRingStandsInTheControlArea) {
    StartRun(4, pf::Mode::Android);
    const W::Point expected[4][4] = {
        {{183, 534}, {269, 559}, {183, 616}, {97, 591}},
        {{204, 540}, {247, 573}, {161, 609}, {118, 576}},
        {{226, 546}, {226, 587}, {140, 603}, {140, 562}},
        {{247, 552}, {204, 601}, {118, 597}, {161, 548}},
    };
    for (int s = 0; s < 4; s++)
        for (int p = 0; p < 4; p++) EXPECT_EQ(menu().GetRotPos(s, p), expected[s][p]) << s << " " << p;
    // Member 1 at the top, 2 right, 3 left, 4 at the bottom.
    EXPECT_EQ(At(W::BTN_PL1_SKILL), (W::Point{183, 534}));
    EXPECT_EQ(At(W::BTN_PL2_SKILL), (W::Point{269, 559}));
    EXPECT_EQ(At(W::BTN_PL3_SKILL), (W::Point{97, 591}));
    EXPECT_EQ(At(W::BTN_PL4_SKILL), (W::Point{183, 616}));
}

TEST_F(GameMenu, OnTheWebBuildTheRingCentresOnTheWiderScreenAndThereAreNoTapAreas) {
    StartRun(2);
    EXPECT_EQ(menu().GetRotPos(0, 0), (W::Point{250, 534}));
    EXPECT_EQ(At(W::BTN_MENU), (W::Point{490, 10}));
    for (int id : {W::BTN_SCR_L, W::BTN_SCR_R}) {
        EXPECT_EQ(buttons().GetButton(id)->m_nWidth, 0);
        EXPECT_EQ(buttons().GetButton(id)->m_nChrH, -1);
    }
}

// Each quarter turn takes four ticks after the tick that takes the request.
TEST_F(GameMenu, ARightTurnGlidesEveryButtonOnePlaceClockwise) {
    StartRun(4);
    const int id = W::BTN_PL2_SKILL;  // member 2 starts at place 1
    menu().SetRotete(W::ACTMODE_RIGHT);
    menu().SetRotete(W::ACTMODE_RIGHT);  // waits for the first
    const W::Point path[] = {menu().GetRotPos(0, 1), menu().GetRotPos(1, 1), menu().GetRotPos(2, 1),
                             menu().GetRotPos(3, 1), menu().GetRotPos(0, 2),
                             // the second turn: a tick to take it, then on to place 3
                             menu().GetRotPos(0, 2), menu().GetRotPos(1, 2), menu().GetRotPos(2, 2),
                             menu().GetRotPos(3, 2), menu().GetRotPos(0, 3)};
    for (const W::Point& p : path) {
        Tick();
        EXPECT_EQ(At(id), p);
    }
    EXPECT_EQ(menu().m_nRotPos, 2);
    menu().SetRotete(W::ACTMODE_RIGHT);
    menu().SetRotete(W::ACTMODE_RIGHT);
    Tick(10);
    EXPECT_EQ(menu().m_nRotPos, 0) << "four turns come round";
    EXPECT_EQ(At(id), menu().GetRotPos(0, 1));
}

TEST_F(GameMenu, ALeftTurnGlidesEveryButtonOnePlaceBack) {
    StartRun(4);
    const int id = W::BTN_PL1_SKILL;  // member 1 starts at place 0
    menu().SetRotete(W::ACTMODE_LEFT);
    const W::Point path[] = {menu().GetRotPos(0, 0), menu().GetRotPos(3, 3), menu().GetRotPos(2, 3),
                             menu().GetRotPos(1, 3), menu().GetRotPos(0, 3)};
    for (const W::Point& p : path) {
        Tick();
        EXPECT_EQ(At(id), p);
    }
    EXPECT_EQ(menu().m_nRotPos, 3);
}

// A lone button opens at the top place, goes to the middle on a rebuild and never turns.
TEST_F(GameMenu, APartyOfOneKeepsItsButtonInPlace) {
    StartRun(1);
    const W::Point top = menu().GetRotPos(0, 0);
    EXPECT_EQ(At(W::BTN_PL1_SKILL), top);
    EXPECT_EQ(buttons().GetCount(), W::BTN_PL1_SKILL + 1);
    menu().SetRotete(W::ACTMODE_RIGHT);
    EXPECT_TRUE(menu().m_anActList.empty());
    menu().BmpBtn_Create();
    EXPECT_EQ(At(W::BTN_PL1_SKILL), (W::Point{top.x, top.y + 41}));
    // The party turns; the button stays.
    KeyDown(CBaseSystem::KEYCODE_RIGHT);
    Tick(12);
    EXPECT_EQ(game().GetPlayerAngle(), 90);
    EXPECT_EQ(menu().m_nRotPos, 0);
    EXPECT_EQ(At(W::BTN_PL1_SKILL), (W::Point{top.x, top.y + 41}));
}

// The tutorial's flags lock the menu and turn buttons exactly while they are set.
TEST_F(GameMenu, TheTutorialLocksTheMenuAndTurnButtons) {
    StartRun(2);
    GameLib::SetSysFlag(Def::SYS_TUT_NO_CLOSE | Def::SYS_TUT_NO_ROTATE);
    Tick();
    for (int id : {W::BTN_MENU, W::BTN_ROT_L, W::BTN_ROT_R}) EXPECT_TRUE(buttons().IsDisabled(id)) << id;
    TapButton(W::BTN_MENU);
    EXPECT_EQ(game().GetMode(), G::MODE_MAIN);
    TapButton(W::BTN_ROT_R);
    EXPECT_EQ(game().m_nActVect, 0);

    GameLib::ResetSysFlag(Def::SYS_TUT_NO_CLOSE | Def::SYS_TUT_NO_ROTATE);
    Tick();
    for (int id : {W::BTN_MENU, W::BTN_ROT_L, W::BTN_ROT_R}) EXPECT_FALSE(buttons().IsDisabled(id)) << id;
    TapButton(W::BTN_ROT_R);
    EXPECT_EQ(game().m_nActVect, 90);
    TapButton(W::BTN_MENU);
    EXPECT_EQ(game().GetMode(), G::MODE_PAUSE);
}

// On the phones a tap on a half of the battle view is still reported under the lock; the
// play scene refuses the turn.
TEST_F(GameMenu, UnderTheTurnLockATapHalfIsReportedAndRefused) {
    StartRun(2, pf::Mode::Android);
    GameLib::SetSysFlag(Def::SYS_TUT_NO_ROTATE);
    Tick();
    Move(20, 200 + DefLib::GetTopPadding());
    MouseDown();
    MouseUp();
    bool reported = false;
    for (int t = 0; t < 6; t++) {
        Tick();
        reported |= menu().m_nDecide == W::BTN_SCR_L;
    }
    EXPECT_TRUE(reported);
    EXPECT_EQ(game().m_nActVect, 0);
    EXPECT_FALSE(buttons().IsDisabled(W::BTN_SCR_L));
}

// A skill button takes presses only at a full gauge; it shows its member's fill every tick.
TEST_F(GameMenu, ASkillButtonWorksOnlyAtAFullGauge) {
    StartRun(2);
    CBChrWork& member = *G::GetPlayer(0);
    const int full = PlayerLib::GetSkillFrame(0);
    EXPECT_EQ(member.m_nWork2, full);
    EXPECT_EQ(buttons().GetButton(W::BTN_PL1_SKILL)->m_nGauge, int(member.m_nWork1 * 100 / full));
    member.m_nWork1 = full - 2;
    Tick();
    EXPECT_EQ(buttons().GetButton(W::BTN_PL1_SKILL)->m_nGauge, 99);
    EXPECT_FALSE(menu().IsMaxGauge(0));
    member.m_nWork1 = full - 2;
    TapButton(W::BTN_PL1_SKILL, 1);
    member.m_nWork1 = full - 2;
    Tick(4);
    EXPECT_EQ(member.m_nActMode, G::JK_ACT_SHOT) << "no skill below a full gauge";

    member.m_nWork1 = full;
    Tick();
    EXPECT_TRUE(menu().IsMaxGauge(0));
    TapButton(W::BTN_PL1_SKILL);
    EXPECT_EQ(member.m_nActMode, G::JK_ACT_SKILL);
    EXPECT_LT(member.m_nWork1, 10) << "the gauge starts over";
    EXPECT_EQ(PlayerLib::GetSkillCount(), 1);
}

TEST_F(GameMenu, AMemberOutsideThePanelIsRefused) {
    StartRun(2);
    for (int member : {-1, 2, 3, 4, 100}) {
        EXPECT_FALSE(menu().IsMaxGauge(member)) << member;
        menu().SetSkillGauge(member, 50);
    }
    EXPECT_TRUE(buttons().IsMaxGauge(W::BTN_SCR_R)) << "member -1 is not the tap area before the skills";
    EXPECT_EQ(buttons().GetCount(), W::BTN_PL1_SKILL + 2);
}

// Between two reads only the last press counts, and each is read once.
TEST_F(GameMenu, ADecisionIsReadOnce) {
    StartRun(2);
    menu().m_nDecide = W::BTN_ROT_L;
    menu().m_nDecide = W::BTN_MENU;
    EXPECT_EQ(menu().GetDecide(), W::BTN_MENU);
    EXPECT_EQ(menu().GetDecide(), W::SELECT_NONE);
}

}  // namespace
