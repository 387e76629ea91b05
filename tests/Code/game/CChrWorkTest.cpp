// Each sprite behaviour driven over ticks of the running program, in the system pool.
#include "game/CChrWork.h"

#include <gtest/gtest.h>

#include "Code/CoreFixture.h"
#include "GAME.h"
#include "GameLib.h"
#include "LiquidLib.h"
#include "Scena/CScena_Game.h"
#include "base/CBChrManage.h"

namespace {

class ChrMoves : public CoreFixture {
protected:
    void StartTitle(pf::Mode mode, int deviceWidth = 450) {
        Start(mode, deviceWidth, 800);
        TickToTitle();
    }
    CChrWork* Make(int prm, double x = 0, double y = 0) { return GameLib::CreateEfcCChrWork(prm, x, y); }
    // A sprite of a plain row running the given behaviour.
    CChrWork* MakeAlgo(int algo, double x = 0, double y = 0) {
        CChrWork* slot = Make(CChrPrm::PRM_BMPAREA, x, y);
        slot->m_nAlgo = algo;
        return slot;
    }
    void Face(int angle) { sys().m_Scena_Game->m_nActVect = angle; }
};

TEST_F(ChrMoves, StaffRollSlidesSixHundredEveryFourSeconds) {
    StartTitle(pf::Mode::Web);
    CChrWork* roll = Make(CChrPrm::PRM_STAFFROLL, 1240, 300);
    Tick();
    EXPECT_EQ(roll->GetXPos(), 1140);
    EXPECT_TRUE(roll->GetFlag(Def::CHR_TOP));  // above the windows
    Tick(27);
    EXPECT_EQ(roll->GetXPos(), 640);
    Tick(68);
    EXPECT_EQ(roll->GetXPos(), 640);
    Tick();
    EXPECT_EQ(roll->GetXPos(), 540);
    EXPECT_EQ(roll->GetYPos(), 300);

    // In the background it neither moves nor counts.
    sys().m_bBackMode = true;
    Tick(10);
    EXPECT_EQ(roll->GetXPos(), 540);
    sys().m_bBackMode = false;
    Tick();
    EXPECT_EQ(roll->GetXPos(), 440);
}

TEST_F(ChrMoves, LanguagePatternFollowsTheLanguageOnTheNextTick) {
    StartTitle(pf::Mode::Android);
    GameLib::SetLanguage(Def::LANG_JP);
    CChrWork* logo = Make(CChrPrm::PRM_TITLE);
    Tick();
    EXPECT_EQ(logo->GetChrL(), 0);
    ASSERT_NE(logo->GetClip(), nullptr);
    EXPECT_EQ(logo->GetClip()->CurrentFrame(), 1);
    GameLib::SetLanguage(Def::LANG_EN);
    EXPECT_EQ(logo->GetClip()->CurrentFrame(), 1);
    Tick();
    EXPECT_EQ(logo->GetClip()->CurrentFrame(), 2);
}

TEST_F(ChrMoves, PointerBobRisesSevenTicksAndDropsOnTheEighth) {
    StartTitle(pf::Mode::Web);
    CChrWork* pointer = Make(CChrPrm::PRM_EM_DOWN, 50, 100);
    const int expected[] = {99, 98, 97, 96, 95, 94, 93, 100, 99, 98};
    for (int y : expected) {
        Tick();
        EXPECT_EQ(pointer->GetYPos(), y);
    }
    EXPECT_EQ(pointer->GetXPos(), 50);
}

// Phones: the hint follows the inner edge of the right turn area; the web variant stays.
TEST_F(ChrMoves, RightTurnHintLeavesOnceThePartyFacesRight) {
    StartTitle(pf::Mode::Android, 600);
    Face(0);
    CChrWork* phone = Make(CChrPrm::PRM_TUT_RIGHT_BUTTON, 5, 5);
    CChrWork* web = Make(75, 5, 5);
    Tick();
    EXPECT_EQ(phone->GetXPos(), GameLib::GetRotateArea_RightX() + LiquidLib::GetOffsetX());
    EXPECT_EQ(phone->GetYPos(), 0);
    EXPECT_EQ(web->GetXPos(), 5);
    EXPECT_EQ(web->GetYPos(), 5);
    Face(90);
    Tick();
    EXPECT_FALSE(phone->IsUse());
    EXPECT_FALSE(web->IsUse());
    EXPECT_FALSE(GameLib::GetSysFlag(Def::SYS_TUT_NO_ROTATE));
}

TEST_F(ChrMoves, LeftTurnHintLeavesAndLocksTurningOnceThePartyFacesUp) {
    StartTitle(pf::Mode::IPhone);
    Face(90);
    CChrWork* hint = Make(CChrPrm::PRM_TUT_LEFT_BUTTON);
    Tick(2);
    EXPECT_EQ(hint->GetXPos(),
              GameLib::GetRotateArea_LeftX() + LiquidLib::GetOffsetX() + GameLib::GetRotateArea_Width());
    EXPECT_TRUE(hint->IsUse());
    Face(450);  // 90 again after a full turn
    Tick();
    EXPECT_TRUE(hint->IsUse());
    Face(360);
    Tick();
    EXPECT_FALSE(hint->IsUse());
    EXPECT_TRUE(GameLib::GetSysFlag(Def::SYS_TUT_NO_ROTATE));
    EXPECT_FALSE(GameLib::GetSysFlag(Def::SYS_TUT_NO_CLOSE));
}

// Full gauge: the hint stands 1 above its base on seven ticks of eight and 7 below it on the eighth.
TEST_F(ChrMoves, SkillHintBobsUntilTheSkillFires) {
    StartTitle(pf::Mode::Web);
    CBChrWork* member = GameLib::NewBChrWork(Def::START_PLAYER_BWORK, 0, 0, 0, 0);
    member->m_nWork1 = member->m_nWork2 = 480;
    CChrWork* hint = Make(50);
    const int x = ((LiquidLib::GetLeftButtonX() + LiquidLib::GetRightButtonX()) >> 1) + 42 + LiquidLib::GetOffsetX();
    const int base = ((GAME::GAMEAREA_HEIGHT + LiquidLib::GetGameHeight() - 94) >> 1) - 20;
    for (int t = 1; t <= 16; t++) {
        Tick();
        EXPECT_EQ(hint->GetXPos(), x);
        EXPECT_EQ(hint->GetYPos(), t % 8 == 0 ? base + 7 : base - 1) << t;
    }
    member->m_nWork1 = 0;
    Tick();
    EXPECT_FALSE(hint->IsUse());
}

TEST_F(ChrMoves, LastHintStandsBelowThePauseButton) {
    StartTitle(pf::Mode::Android);
    CChrWork* hint = Make(CChrPrm::PRM_BTN_EQUIP);
    Tick(8);
    EXPECT_EQ(hint->GetXPos(), LiquidLib::GetRightButtonX() + LiquidLib::GetOffsetX() + 42);
    EXPECT_EQ(hint->GetYPos(), 147);
    Tick(100);
    EXPECT_TRUE(hint->IsUse());  // until the effect range is cleared
    GameLib::ClearEfcCChrWork();
    EXPECT_FALSE(hint->IsUse());
}

TEST_F(ChrMoves, PushButtonRowInTheSystemPoolKeepsItsPattern) {
    StartTitle(pf::Mode::Web);
    CChrWork* picture = Make(CChrPrm::PRM_ADV_TITLE_ORV);
    Tick(3);
    EXPECT_EQ(picture->GetChrL(), 0);
    picture->m_nMode = 2;  // a press: pattern 2 for four ticks
    Tick(4);
    EXPECT_EQ(picture->GetChrL(), 2);
    picture->m_nMode = 1;
    Tick();
    EXPECT_EQ(picture->GetChrL(), 1);
}

// The behaviours that no screen of this game starts, each after a number of ticks.
TEST_F(ChrMoves, OtherBehavioursOverTicks) {
    struct Case {
        int algo, work1, ticks;
        double x, y, alpha;
        int pattern;
        bool used;
    };
    const Case cases[] = {
        {2, 0, 5, 50, 60, 100, 0, true},      // stands still
        {4, 0, 10, 50, 60, 20, 0, true},      // fades in, 2 a tick
        {9, 0, 8, 50, 60, 100, 0, true},      // sinks 1 a tick, back up 7 on the eighth
        {10, 10, 60, 50, 60, 100, 0, true},   // holds after its fade-in
        {10, 10, 110, 50, 60, 0, 0, false},   // faded out and gone
        {12, 5, 4, 50, 60, 100, 0, true},     // gone on its fifth tick
        {12, 5, 5, 50, 60, 100, 0, false},
        {19, 0, 1, 0, 0, 100, 0, true},       // stands at (work 1, work 2) for a tick
        {19, 0, 2, 0, 0, 100, 0, false},
        {24, 0, 4, 50, 60, 20, 0, true},      // fades out by 20 a tick
        {24, 0, 5, 50, 60, 20, 0, false},
        {25, 0, 9, 50, 60, 100, 1, true},     // patterns 0 and 1 every 8 ticks
        {26, 0, 8, 50, 60, 100, 1, true},     // patterns 0 to 5
        {28, 0, 3, 47, 60, 100, 0, true},     // sideways bob, left
        {29, 0, 8, 50, 60, 100, 0, true},     // and its mirror, back after 8
        {100, 0, 3, 80, 60, 100, 0, true},    // slides right 10 a tick
    };
    StartTitle(pf::Mode::Web);
    for (const Case& c : cases) {
        GameLib::ClearEfcCChrWork();
        CChrWork* slot = MakeAlgo(c.algo, 50, 60);
        slot->m_nWork1 = c.work1;
        if (c.algo == 4 || c.algo == 24) slot->SetAlpha(c.algo == 4 ? 0 : 100);
        Tick(c.ticks);
        EXPECT_EQ(slot->IsUse(), c.used) << "behaviour " << c.algo << " after " << c.ticks;
        if (!c.used) continue;
        EXPECT_EQ(slot->GetXPos(), c.x) << "behaviour " << c.algo;
        EXPECT_EQ(slot->GetYPos(), c.y) << "behaviour " << c.algo;
        EXPECT_EQ(slot->GetAlpha(), c.alpha) << "behaviour " << c.algo;
        EXPECT_EQ(slot->GetChrL(), c.pattern) << "behaviour " << c.algo;
    }
}

TEST_F(ChrMoves, BlinkEndsAtFullOpacity) {
    StartTitle(pf::Mode::Web);
    CChrWork* slot = Make(CChrPrm::PRM_LINE);
    slot->m_nMuteki = 3;
    Tick();
    EXPECT_EQ(slot->GetAlpha(), 20);
    Tick();
    EXPECT_EQ(slot->GetAlpha(), 80);
    Tick();
    EXPECT_EQ(slot->GetAlpha(), 100);
}

}  // namespace
