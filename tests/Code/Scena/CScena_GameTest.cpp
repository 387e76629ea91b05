// The play scene: the order of a battle tick, what ends a tick (game over, an event,
// the ending), the pause that freezes the run, the story-event hand-off, game over,
// the staff roll and the ending dialog, driven through the whole game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Code/CoreFixture.h"
#include "EventFlag.h"
#include "GAME.h"
#include "DefLib.h"
#include "GameLib.h"
#include "PlayerLib.h"
#include "table/CEnemyTable.h"
#include "Scena/CScenaManage.h"
#include "Scena/CScena_Game.h"
#include "base/CBChrManage.h"
#include "base/CBmpButton.h"
#include "base/CButtonManage.h"
#include "game/CChrWork.h"
#include "window/CWin_Event.h"
#include "window/CWin_GameMenu.h"
#include "window/CWin_Pause.h"
#include "window/CWin_Tweet.h"

namespace {

using G = CScena_Game;

class PlayScene : public CoreFixture {
protected:
    // The game after its load, in a run of the stage.
    void StartRun(int stage = 0, pf::Mode mode = pf::Mode::Web, int party = 1) {
        Start(mode, 450, 800, 1, lumora::PlayStart{stage, false});
        TickToTitle();
        // A player who has seen the tutorial, so leaving a run lands on the menu itself.
        PlayerLib::SetFlag(EventFlag::FLAG_TUTORIAL);
        if (party != PlayerLib::GetJKCount()) {
            PlayerLib::SetByte(GAME::BYTEPRM_JK_COUNT, party);
            sys().m_Scena->Start(Def::SCENA_GAME);
        }
    }
    G& game() { return *sys().m_Scena_Game; }
    int Scene() { return sys().m_Scena->GetID(); }
    bool Traced(const std::string& kind) {
        const auto& lines = platform.trace.Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.substr(l.find(' ') + 1).rfind(kind, 0) == 0; });
    }
    // The steps the play scene took in the next tick, without the system's own.
    std::vector<std::string> SceneSteps() {
        const std::vector<std::string> all = StepsOfTick();
        auto first = std::find(all.begin(), all.end(), "scene");
        auto last = std::find(first, all.end(), "image cache");
        if (first == all.end()) return {};
        return {first + 1, last};
    }
    // A tap on a screen sprite of a window (game-area pixels, top-left corner), at its middle.
    void TapSprite(const CChrWork* sprite) {
        ASSERT_TRUE(sprite);
        Move(sprite->GetXPos() + 42, sprite->GetYPos() + 42 + DefLib::GetTopPadding());
        MouseDown();
        Tick();
        MouseUp();
    }
    void Press(int code) {
        KeyDown(code);
        Tick();
        KeyUp(code);
    }
};

const std::vector<std::string> kMainTick = {"game count",   "potion timers", "regeneration", "schedule", "input",
                                            "placement",    "party attack",  "battle pool",  "draw"};

TEST_F(PlayScene, ABattleTickRunsItsStepsInOrder) {
    StartRun();
    ASSERT_EQ(Scene(), Def::SCENA_GAME);
    ASSERT_EQ(game().GetMode(), G::MODE_MAIN);
    EXPECT_EQ(SceneSteps(), kMainTick);
    EXPECT_EQ(SceneSteps(), kMainTick);
}

// What the schedule (step 4) and the battle (step 8) did decides how the tick ends.
TEST_F(PlayScene, GameOverBeatsAnEventWhichBeatsTheEnding) {
    struct Case {
        bool hpZero, event, ending;
        int mode;
        const char* trace;  // the line the tick ends with, or null
    };
    const Case cases[] = {
        // hpZero event  ending  mode               trace
        {true,    true,  true,   G::MODE_GAMEOVER,  "gameover"},
        {true,    false, false,  G::MODE_GAMEOVER,  "gameover"},
        {false,   true,  true,   G::MODE_EVENT,     nullptr},
        {false,   false, true,   G::MODE_STAFFROLL, "staffroll"},
        {false,   false, false,  G::MODE_MAIN,      nullptr},
    };
    for (const Case& c : cases) {
        StartRun();
        std::vector<std::string> seen;
        StepLog::SetSink([&](std::string_view step) {
            seen.emplace_back(step);
            if (step == "schedule" && c.event) GameLib::ReqEvent(1, EventFlag::FLAG_STAGE1_END);
            if (step == "schedule" && c.ending) GameLib::SetGameEndMode(GAME::ENDMODE_ENDING);
            if (step == "battle pool" && c.hpZero) sys().m_nPlayerHP = 0;
        });
        platform.trace.Clear();
        Tick();
        EXPECT_EQ(game().GetMode(), c.mode) << c.hpZero << c.event << c.ending;
        // Whatever comes, the party acted and the canvas was drawn first.
        EXPECT_NE(std::find(seen.begin(), seen.end(), "draw"), seen.end());
        for (const char* kind : {"gameover", "staffroll"})
            EXPECT_EQ(Traced(kind), c.trace && std::string(c.trace) == kind) << kind;
        if (c.mode == G::MODE_EVENT) {
            ASSERT_TRUE(game().m_winEvent);
            EXPECT_EQ(sys().m_nReqEvent, -1) << "the event window took the request";
        }
        Stop();
    }
}

TEST_F(PlayScene, PauseFreezesTheRunAndResumeGoesOnWhereItStopped) {
    StartRun();
    sys().m_nItemGoldFrame = 100;
    sys().m_nItemPowerFrame = 50;
    CBChrWork* enemy = GameLib::GetBChrManage()->NewChr(Def::START_ENEMY_BWORK, 0, 100, 100);
    enemy->m_nHPCount = 60;
    Tick(5);
    Press(CBaseSystem::KEYCODE_ESC);
    ASSERT_EQ(game().GetMode(), G::MODE_PAUSE);
    EXPECT_TRUE(Traced("pause"));
    const int gold = sys().m_nItemGoldFrame, power = sys().m_nItemPowerFrame, count = game().m_nGameCount;
    const int hp = sys().m_nPlayerHP, bar = enemy->m_nHPCount;
    EXPECT_EQ(gold, 94);
    for (int t = 0; t < 30; t++) {
        EXPECT_EQ(SceneSteps(), std::vector<std::string>{}) << "no battle step while paused";
        if (t == 10) KeyDown(CBaseSystem::KEYCODE_ESC);  // no key closes the dialog
        if (t == 11) KeyUp(CBaseSystem::KEYCODE_ESC);
    }
    EXPECT_EQ(game().GetMode(), G::MODE_PAUSE);
    EXPECT_EQ(sys().m_nItemGoldFrame, gold);
    EXPECT_EQ(sys().m_nItemPowerFrame, power);
    EXPECT_EQ(game().m_nGameCount, count);
    EXPECT_EQ(enemy->m_nHPCount, bar);

    // Resume: back to the battle without a new start; the timers run on from where they stood.
    sys().m_nPlayerHP = hp - 7;
    ASSERT_TRUE(game().m_winPause->IsDrawBody());
    TapSprite(game().m_winPause->GetButton()->GetWork(CWin_Pause::BTN_CLOSE));
    int ticks = 0;
    while (game().GetMode() == G::MODE_PAUSE && ticks++ < 10) Tick();
    ASSERT_EQ(game().GetMode(), G::MODE_MAIN);
    EXPECT_TRUE(Traced("resume"));
    EXPECT_EQ(Scene(), Def::SCENA_GAME);
    EXPECT_EQ(sys().m_nPlayerHP, hp - 7) << "no new run";
    EXPECT_EQ(sys().m_nItemGoldFrame, gold);
    EXPECT_EQ(SceneSteps(), kMainTick);
    EXPECT_EQ(sys().m_nItemGoldFrame, gold - 1);
    EXPECT_EQ(game().m_nGameCount, count + 1);
}

TEST_F(PlayScene, ThePauseDialogsMenuButtonEndsTheRun) {
    StartRun();
    Press(CBaseSystem::KEYCODE_ESC);
    Tick(4);
    TapSprite(game().m_winPause->GetButton()->GetWork(CWin_Pause::BTN_HOME));
    Tick(8);
    EXPECT_EQ(Scene(), Def::SCENA_MAINMENU);
    EXPECT_FALSE(Traced("resume"));
    EXPECT_TRUE(game().m_winMenu->IsClose()) << "leaving closes the control window";
}

// The tutorial offers one way at a time: resume while leaving is locked, then only the menu.
TEST_F(PlayScene, OnTheTutorialThePauseDialogOffersOneWay) {
    struct Case {
        int stage;
        bool noClose;
        bool resume, menu;  // usable
    };
    const Case cases[] = {
        // stage                  noClose resume menu
        {GAME::TUTORIAL_STAGE,    true,   true,  false},
        {GAME::TUTORIAL_STAGE,    false,  false, true},
        {3,                       true,   true,  true},
    };
    for (const Case& c : cases) {
        StartRun(c.stage);
        // The tutorial's own stream sets and clears the lock; here each case says how it stands.
        static const int quiet[] = {CEnemyTable::_END};
        CEnemyTable::SetStream(quiet);
        if (c.noClose)
            GameLib::SetSysFlag(Def::SYS_TUT_NO_CLOSE);
        else
            GameLib::ResetSysFlag(Def::SYS_TUT_NO_CLOSE);
        Press(CBaseSystem::KEYCODE_ESC);  // Esc pauses even while the menu button is locked
        ASSERT_EQ(game().GetMode(), G::MODE_PAUSE) << c.stage;
        const CButtonManage& buttons = *game().m_winPause->GetButton();
        EXPECT_EQ(!buttons.IsDisabled(CWin_Pause::BTN_CLOSE), c.resume) << c.stage << c.noClose;
        EXPECT_EQ(!buttons.IsDisabled(CWin_Pause::BTN_HOME), c.menu) << c.stage << c.noClose;
        Stop();
    }
}

TEST_F(PlayScene, OpeningThePauseDialogClearsTheEffectSprites) {
    StartRun();
    ASSERT_TRUE(GameLib::CreateEfcCChrWork(53, 100, 100));
    Press(CBaseSystem::KEYCODE_ESC);
    for (int slot = Def::CHRCLEAR_START; slot <= Def::CHRCLEAR_END; slot++)
        EXPECT_FALSE(sys().m_Char->Get(slot)->IsUse()) << slot;
}

TEST_F(PlayScene, AStoryEventClearsTheBattleAndTheRunGoesOnWithTheWholeParty) {
    StartRun(1, pf::Mode::Web, 2);
    Tick(3);
    for (int i = 0; i < 2; i++) G::GetPlayer(i)->m_nWork1 = 50;
    sys().m_nItemGoldFrame = 100;
    game().m_nActVect = 90;
    GameLib::GetBChrManage()->NewChr(Def::START_ENEMY_BWORK, 0, 50, 50);
    GameLib::ReqEvent(1, EventFlag::FLAG_STAGE1_END);
    Tick();
    ASSERT_EQ(game().GetMode(), G::MODE_EVENT);
    EXPECT_FALSE(GameLib::IsExistEnemy()) << "an event clears the battle";
    const int gold = sys().m_nItemGoldFrame;
    // A record that already has a third member keeps it through the event, which never shrinks the party.
    PlayerLib::SetByte(GAME::BYTEPRM_JK_COUNT, 3);
    platform.trace.Clear();
    int ticks = 0;
    while (game().GetMode() == G::MODE_EVENT && ticks++ < 200) {
        // A tap before every tick ends each of the event's waits as soon as it can.
        Move(292, 300);
        MouseDown();
        MouseUp();
        EXPECT_EQ(SceneSteps(), std::vector<std::string>{});
    }
    ASSERT_EQ(game().GetMode(), G::MODE_MAIN);
    EXPECT_TRUE(Traced("store")) << "saved after the event";
    for (int i = 0; i < 3; i++) {
        const CBChrWork* member = G::GetPlayer(i);
        EXPECT_TRUE(member->IsUse()) << i;
        EXPECT_EQ(member->m_nWork1, 0) << "empty gauge " << i;
        EXPECT_EQ(member->m_nActMode, G::JK_ACT_SHOT) << i;
    }
    EXPECT_EQ(game().m_winMenu->GetBmpButton()->GetCount(), CWin_GameMenu::BTN_PL1_SKILL + 3);
    EXPECT_EQ(sys().m_nItemGoldFrame, gold) << "the timers stood still";
    EXPECT_EQ(game().GetPlayerAngle(), 90) << "the facing carries over";
}

TEST_F(PlayScene, GameOverBlowsThePartyUpAndGoesToTheMenuAfter72Ticks) {
    StartRun(0, pf::Mode::Web, 4);
    Tick(2);
    sys().m_nItemPowerFrame = 40;
    game().m_nActVect = 180;
    sys().m_nPlayerHP = 0;
    Tick();
    ASSERT_EQ(game().GetMode(), G::MODE_GAMEOVER);
    for (int i = 0; i < 4; i++) EXPECT_FALSE(G::GetPlayer(i)->IsUse()) << i;
    EXPECT_TRUE(GameLib::GetBChrManage()->IsExistArea(Def::BSEARCH_EFFECT)) << "the explosions";
    Tick(71);
    EXPECT_EQ(Scene(), Def::SCENA_GAME);
    Tick();
    EXPECT_EQ(Scene(), Def::SCENA_MAINMENU);

    // The next run starts afresh.
    sys().m_Scena->Start(Def::SCENA_GAME);
    EXPECT_EQ(game().GetMode(), G::MODE_MAIN);
    EXPECT_EQ(sys().m_nPlayerHP, PlayerLib::GetMaxHP());
    EXPECT_EQ(sys().m_nItemPowerFrame, 0);
    EXPECT_EQ(game().GetPlayerAngle(), 0);
    EXPECT_EQ(game().m_nCtrlStack, -1);
    EXPECT_TRUE(G::GetPlayer(3)->IsUse());
}

// A click in the first 72 ticks of the staff roll is swallowed; from then on the first
// click opens the ending dialog; without one it comes after 720 ticks.
TEST_F(PlayScene, TheStaffRollGivesWayToTheEndingDialog) {
    struct Case {
        int difficulty;
        int clickAt;  // staff roll tick of the click, -1 none
        int endingAt;
    };
    const Case cases[] = {
        // difficulty     clickAt endingAt
        {GAME::DF_NORMAL, 10,     720},
        {GAME::DF_NORMAL, 72,     72},
        {GAME::DF_HARD,   -1,     720},
    };
    for (const Case& c : cases) {
        StartRun(11);
        PlayerLib::SetDifficult(c.difficulty);
        GameLib::SetGameEndMode(GAME::ENDMODE_ENDING);
        platform.trace.Clear();
        Tick();
        ASSERT_EQ(game().GetMode(), G::MODE_STAFFROLL);
        EXPECT_TRUE(Traced("staffroll"));
        EXPECT_TRUE(Traced("music 23"));
        EXPECT_TRUE(Traced("store"));
        const int flag = c.difficulty == GAME::DF_NORMAL ? EventFlag::FLAG_CLEAR_NORMAL : EventFlag::FLAG_CLEAR_HARD;
        EXPECT_TRUE(PlayerLib::GetFlag(flag));
        EXPECT_TRUE(game().m_winMenu->IsClose());
        while (game().GetMode() == G::MODE_STAFFROLL && game().m_nStaffCount < 800) {
            if (game().m_nStaffCount == c.clickAt) {
                Move(100, 100);
                MouseDown();
                MouseUp();
            }
            Tick();
        }
        EXPECT_EQ(game().GetMode(), G::MODE_TWITTER);
        EXPECT_EQ(game().m_nStaffCount, c.endingAt) << c.clickAt;
        EXPECT_TRUE(Traced("ending"));
        Stop();
    }
}

TEST_F(PlayScene, TheEndingDialogsMenuButtonLeavesAndItsLinkBoxesGo) {
    StartRun(11);
    GameLib::SetGameEndMode(GAME::ENDMODE_ENDING);
    Tick();
    Tick(720);
    ASSERT_EQ(game().GetMode(), G::MODE_TWITTER);
    Tick(4);
    const CChrWork* tweet = game().m_winTweet->GetButton()->GetWork(CWin_Tweet::BTN_TWEET);
    ASSERT_TRUE(tweet);
    EXPECT_EQ(sys().m_nTwitterXPos, int(tweet->GetXPos()));
    EXPECT_EQ(sys().m_nTwitterWidth, 84);
    EXPECT_GT(sys().m_nAdvertiseWidth, 0);
    // A tweet is sent through the box and changes nothing of the scene.
    TapSprite(tweet);
    Tick(8);
    EXPECT_EQ(game().GetMode(), G::MODE_TWITTER);
    EXPECT_TRUE(Traced("open"));
    TapSprite(game().m_winTweet->GetButton()->GetWork(CWin_Tweet::BTN_HOME));
    Tick(8);
    EXPECT_EQ(Scene(), Def::SCENA_MAINMENU);
    EXPECT_EQ(sys().m_nTwitterWidth, 0);
    EXPECT_EQ(sys().m_nAdvertiseWidth, 0);
}

// A start stage outside the schedule is refused; the menu comes instead of a run.
TEST_F(PlayScene, AStartStageOutsideTheScheduleIsRefused) {
    for (int stage : {-1, GAME::TUTORIAL_STAGE + 1, 1000}) {
        StartRun(0);
        sys().m_nStartStage = stage;
        sys().m_Scena->Start(Def::SCENA_GAME);
        EXPECT_EQ(Scene(), Def::SCENA_MAINMENU) << stage;
        Stop();
    }
}

// A record holding a party size outside 1 to 4 plays with the nearest size.
TEST_F(PlayScene, APartySizeOutsideItsRangeIsNeverIndexed) {
    struct Case {
        int stored, members;
    };
    const Case cases[] = {{0, 1}, {-3, 1}, {9, 4}};
    for (const Case& c : cases) {
        StartRun(0, pf::Mode::Web, c.stored);
        Tick(2);
        for (int i = 0; i < GAME::MAX_JK; i++) EXPECT_EQ(G::GetPlayer(i)->IsUse(), i < c.members) << c.stored << i;
        EXPECT_EQ(game().m_winMenu->GetBmpButton()->GetCount(), CWin_GameMenu::BTN_PL1_SKILL + c.members);
        EXPECT_EQ(G::GetPlayer(-1), nullptr);
        EXPECT_EQ(G::GetPlayer(GAME::MAX_JK), nullptr);
        Stop();
    }
}

}  // namespace
