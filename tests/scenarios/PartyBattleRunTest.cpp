// A run of the first stage played on the headless host with a whole, upgraded party:
// the party fires on its own, turns by the keys, fires its skills, and the bats of the
// stage fall with their gold; the battle screen shows the shots and the effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Scena/CScena_Game.h"
#include "Scena/CScena_MainMenu.h"
#include "base/CBChrManage.h"
#include "support/MenuRun.h"
#include "window/CWin_GameMenu.h"

namespace {

int LiveIn(Main& sys, int first, int last) {
    int n = 0;
    for (int i = first; i <= last; i++) n += sys.m_BChr->Get(i)->IsUse();
    return n;
}

TEST(PartyBattleRun, TheWholePartyFightsTheFirstStage) {
    MenuRun run;
    run.EnterMenu([](CUserData& user) {
        user.SetByte(GAME::BYTEPRM_JK_COUNT, 4);
        for (int m = 0; m < 4; m++)
            for (int column : {GAME::JKPRM_SHOT, GAME::JKPRM_SKILL_1})
                user.SetByte(GAME::BYTEPRM_JK_START + GAME::BYTEPRM_JK_SIZE * m + column, 9);
    });
    CScena_MainMenu::StartRun(run.sys(), 0);
    run.Step();
    ASSERT_EQ(run.Scene(), Def::SCENA_GAME);
    CScena_Game& game = *run.sys().m_Scena_Game;

    // A right turn and back, as a player would.
    run.Step(40);
    run.host->Press(pf::key::Right);
    run.Step(12);
    EXPECT_EQ(game.GetPlayerAngle(), 90);
    run.host->Press(pf::key::Left);
    run.Step(40);
    EXPECT_EQ(game.m_nActVect, 0);

    // Every member's skill once its gauge is full (member 3's fills first, after 240 ticks).
    for (int member : {3, 2, 1, 0}) {
        const int key = pf::key::Digit0 + 1 + member;
        run.StepUntil([&] { return game.m_winMenu->IsMaxGauge(member); }, 600);
        run.host->Press(key);
        run.Step(2);
        EXPECT_EQ(run.sys().m_BChr->Get(member)->m_nActMode, CScena_Game::JK_ACT_SKILL) << member;
    }
    run.Step(6);
    EXPECT_GT(LiveIn(run.sys(), Def::START_PMAGIC_BWORK, Def::END_PMAGIC_BWORK), 20) << "shots and the shield";
    EXPECT_GT(LiveIn(run.sys(), Def::START_EFFECT_BWORK, Def::END_EFFECT_BWORK), 0) << "trails, glows, explosions";
    run.Shot("lumora-party-battle");

    // Bats (stat row 2) fell and paid.
    int paid = 0;
    for (const std::string& kill : run.TraceOf("kill"))
        if (kill.rfind("kill 2 ", 0) == 0 && std::stoi(kill.substr(7)) > 0) paid++;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(run.Scene(), Def::SCENA_GAME);
    EXPECT_EQ(game.GetMode(), CScena_Game::MODE_MAIN);
}

}  // namespace
