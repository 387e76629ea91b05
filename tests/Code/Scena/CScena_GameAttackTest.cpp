// The party in a run: attack scripts and their volleys, the aim, turning with its lock and
// queue, skill gauges and skills, regeneration and the potion timers, driven tick by tick.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Code/CoreFixture.h"
#include "DefLib.h"
#include "EventFlag.h"
#include "GAME.h"
#include "GameLib.h"
#include "Main.h"
#include "PlayerLib.h"
#include "Scena/CScenaManage.h"
#include "Scena/CScena_Game.h"
#include "base/CBChrManage.h"
#include "base/Calc3D.h"
#include "base/StepLog.h"
#include "table/CAttackTable.h"
#include "table/CEnemyTable.h"
#include "window/CWin_GameMenu.h"

namespace {

using G = CScena_Game;
using T = CAttackTable;
constexpr int SHOT = 0;
constexpr int SKILL = 1;
constexpr int PLAIN_ROW = 44;

class PartyRun : public CoreFixture {
protected:
    void TearDown() override {
        StepLog::SetSink({});
        CoreFixture::TearDown();
    }

    // A run of the stage with the party and the record as `setUp` leaves it, on a field the
    // schedule leaves empty; only the
    // members in `keep` stay on the field, so what is fired is theirs.
    void StartRun(int party, const std::function<void()>& setUp = {}, std::vector<int> keep = {}, int stage = 0) {
        Start(pf::Mode::Web, 450, 800, 1, lumora::PlayStart{stage, false});
        TickToTitle();
        PlayerLib::SetFlag(EventFlag::FLAG_TUTORIAL);
        PlayerLib::SetByte(GAME::BYTEPRM_JK_COUNT, party);
        if (setUp) setUp();
        sys().m_Scena->Start(Def::SCENA_GAME);
        // No enemy comes: what is on the field is the test's.
        static const int quiet[] = {CEnemyTable::_FRAME, 1000000};
        CEnemyTable::SetStream(quiet);
        if (!keep.empty())
            for (int i = 0; i < party; i++)
                if (std::find(keep.begin(), keep.end(), i) == keep.end()) pool().Get(i)->Delete();
        platform.trace.Clear();
    }
    static void SetLevel(int member, int column, int level) {
        PlayerLib::SetByte(GAME::BYTEPRM_JK_START + GAME::BYTEPRM_JK_SIZE * member + column, level);
    }
    G& game() { return *sys().m_Scena_Game; }
    CBChrManage& pool() { return *sys().m_BChr; }
    CBChrWork* Member(int i) { return pool().Get(i); }

    // The party shots made in one tick, in the order made: "row@heading".
    struct Made {
        std::vector<CBChrWork*> shots;
        std::string text;
    };
    Made TickAndCollect() {
        std::set<int> before;
        Made made;
        StepLog::SetSink([&](std::string_view step) {
            if (step == "party attack")
                for (int i = Def::START_PMAGIC_BWORK; i <= Def::END_PMAGIC_BWORK; i++)
                    if (pool().Get(i)->IsUse()) before.insert(i);
            if (step == "battle pool")
                for (int i = Def::START_PMAGIC_BWORK; i <= Def::END_PMAGIC_BWORK; i++)
                    if (pool().Get(i)->IsUse() && !before.count(i)) made.shots.push_back(pool().Get(i));
        });
        Tick();
        StepLog::SetSink({});
        // Shots are made in the lowest free slots, so slot order is the order made.
        for (CBChrWork* s : made.shots)
            made.text += (made.text.empty() ? "" : ",") + std::to_string(s->m_nPrmNo) + "@" + std::to_string(s->m_nVect);
        return made;
    }
    // "tick:row@heading,... tick:..." over the next `ticks` ticks, counted from 1.
    std::string Volleys(int ticks) {
        std::string out;
        for (int t = 1; t <= ticks; t++) {
            const Made made = TickAndCollect();
            if (!made.text.empty()) out += (out.empty() ? "" : " ") + std::to_string(t) + ":" + made.text;
        }
        return out;
    }
    // A still target of the enemy side.
    CBChrWork* Target(int category, double x, double y, int hp) {
        CBChrWork* actor = pool().CreateWork(category, PLAIN_ROW, x, y, 0);
        actor->SetFlagValue(Def::BCHR_WORKUSE);
        actor->m_nAlgo = actor->m_nAnim = 0;
        actor->m_nHP = actor->m_nMaxHP = hp;
        actor->m_nStr = 0;
        actor->m_fHitSize = 1;
        return actor;
    }
    void Press(int code) {
        KeyDown(code);
        Tick();
        KeyUp(code);
    }
};

// Ring angles at facing 0: member 0 up-left, 1 up-right, 2 down-left, 3 down-right.
constexpr int RING[4] = {315, 45, 225, 135};

TEST_F(PartyRun, VolleysAtLevelFiveHaveTheirHeadingsAndTiming) {
    struct Case {
        int member;
        const char* volleys;  // tick:row@heading over one run of the script
    };
    const Case cases[] = {
        {0, "2:30@315 3:8@315 4:29@322,29@308 7:30@315 8:8@315 9:29@322,29@308"},
        {1, "2:45@85,45@5,45@65,45@45,45@25 4:17@75,17@55,17@35,17@15 "
            "6:45@85,45@5,45@65,45@45,45@25 8:17@75,17@55,17@35,17@15"},
        {2, "2:77@225 5:23@255,23@195 8:23@255,23@195 11:23@225"},
        // No target anywhere: the beams go along the ring heading.
        {3, "5:56@155,56@115,57@135"},
    };
    for (const Case& c : cases) {
        StartRun(4, [] { for (int m = 0; m < 4; m++) SetLevel(m, GAME::JKPRM_SHOT, 5); }, {c.member});
        EXPECT_EQ(Volleys(T::GetPattern(c.member, SHOT, 5, 0) == T::_ED ? 0 : 14), c.volleys) << "member " << c.member;
        Stop();
    }
}

// The scene fires exactly what the scripts say, on the tick of each step, around the member's heading.
TEST_F(PartyRun, EveryShotScriptFiresItsTableAtLevelsOneFiveNine) {
    for (int member : {0, 1, 2}) {
        for (int level : {1, 5, 9}) {
            StartRun(4, [&] { SetLevel(member, GAME::JKPRM_SHOT, level); }, {member});
            int length = 0;
            while (T::GetPattern(member, SHOT, level, length) != T::_ED) length++;
            length++;
            std::string expect;
            for (int t = 1; t <= 2 * length; t++) {
                const T::Volley* volley = T::GetVolley(T::GetAttack(member, SHOT, level, (t - 1) % length));
                if (!volley) continue;
                expect += (expect.empty() ? "" : " ") + std::to_string(t) + ":";
                for (size_t i = 0; i < volley->shots.size(); i++)
                    expect += (i ? "," : "") + std::to_string(volley->shots[i].row) + "@" +
                              std::to_string(Calc3D::Mod360(RING[member] + volley->shots[i].offset));
            }
            EXPECT_EQ(Volleys(2 * length), expect) << "member " << member << " level " << level;
            Stop();
        }
    }
}

TEST_F(PartyRun, ShotsStartAboveTheMemberAndAhead) {
    // Member 0 at facing 0 stands at (126.5, 146.5), heading 315: height 12, then 20 ahead.
    StartRun(1);
    Tick(2);
    const Made made = TickAndCollect();
    ASSERT_EQ(made.shots.size(), 1u);
    const CBChrWork* star = made.shots[0];
    EXPECT_EQ(star->m_nPrmNo, G::_STAR_S);
    const double ahead = 20 * std::sin(45 * M_PI / 180);
    EXPECT_NEAR(star->GetXPos(), 126 - ahead, 1e-6);
    EXPECT_NEAR(star->GetYPos(), 134 - ahead, 1e-6);
    // One star every 18 ticks, the end marker's tick firing nothing.
    int fired = 0;
    for (int t = 0; t < 18 * 5; t++) fired += static_cast<int>(TickAndCollect().shots.size());
    EXPECT_EQ(fired, 5);
}

TEST_F(PartyRun, AMemberWithNoTargetLocksStraightUpAndFansAroundZero) {
    // Level 6 beams: 20 and -20 around the heading, then the big one straight on.
    StartRun(4, [] { SetLevel(3, GAME::JKPRM_SHOT, 6); }, {3});
    EXPECT_EQ(Volleys(34), "5:56@155,56@115,58@135");
    EXPECT_TRUE(Member(3)->GetFlag(Def::BCHR_SET_VECT));
    EXPECT_EQ(Member(3)->m_nVect, 0);
    // The second run fans about heading 0: -20 is 340, and nothing reads before a table.
    Made made;
    for (int t = 0; t < 34 && made.shots.empty(); t++) made = TickAndCollect();
    EXPECT_EQ(made.text, "56@20,56@340,58@0");
    // A beam at 340 starts 10 above the member (its entry of the height table), then two
    // steps of its speed (1) and 16 pixels on.
    const CBChrWork* m = Member(3);
    const CBChrWork* left = made.shots[1];
    const double x0 = std::trunc(m->GetXPos()), y0 = std::trunc(m->GetYPos() - 10);
    EXPECT_NEAR(left->GetXPos(), x0 + std::sin(340 * M_PI / 180) * 18, 1e-6);
    EXPECT_NEAR(left->GetYPos(), y0 - std::cos(340 * M_PI / 180) * 18, 1e-6);
    EXPECT_EQ(left->m_nWork1, 5);
    EXPECT_EQ(made.shots[2]->m_nWork1, 11);
    // Turning the party moves it on its ring but leaves the locked heading alone.
    Press(CBaseSystem::KEYCODE_RIGHT);
    Tick(30);
    EXPECT_EQ(Member(3)->m_nVect, 0);
}

TEST_F(PartyRun, TheAimPicksTheStrongestTargetFirstOfEquals) {
    struct Spot {
        int category;
        double x, y;
        int hp;
    };
    struct Case {
        const char* what;
        std::vector<Spot> spots;
        int chosen;  // index into spots, -1: none
    };
    const Case cases[] = {
        {"none at all", {}, -1},
        {"the one with more HP", {{Def::BSEARCH_ENEMY, 40, 40, 30}, {Def::BSEARCH_ENEMY, 240, 60, 80}}, 1},
        {"equals: the lower slot", {{Def::BSEARCH_ENEMY, 40, 40, 80}, {Def::BSEARCH_ENEMY, 240, 60, 80}}, 0},
        {"an enemy shot counts", {{Def::BSEARCH_ENEMY, 40, 40, 30}, {Def::BSEARCH_EMAGIC, 60, 250, 90}}, 1},
        {"at 0 HP it is no target", {{Def::BSEARCH_ENEMY, 40, 40, 0}}, -1},
    };
    for (const Case& c : cases) {
        StartRun(4, {}, {3});
        std::vector<CBChrWork*> targets;
        for (const Spot& s : c.spots) targets.push_back(Target(s.category, s.x, s.y, s.hp));
        const std::string volleys = Volleys(6);
        CBChrWork* m = Member(3);
        if (c.chosen < 0) {
            EXPECT_EQ(volleys, "5:56@135") << c.what;
            EXPECT_EQ(m->m_nWork3, 0) << c.what;
        } else {
            const int bearing = m->GetChrVect(*targets[c.chosen]);
            EXPECT_EQ(m->m_nWork3, bearing) << c.what;
            EXPECT_EQ(volleys, "5:56@" + std::to_string(bearing)) << c.what;
            EXPECT_EQ(m->m_nVect, bearing) << c.what;
        }
        // `___` locks the facing whatever the aims found.
        EXPECT_TRUE(m->GetFlag(Def::BCHR_SET_VECT)) << c.what;
        Stop();
    }
}

TEST_F(PartyRun, TheAttackPotionSwitchesRowsAtTheCurrentStep) {
    StartRun(1, [] { SetLevel(0, GAME::JKPRM_SHOT, 9); });
    Tick(12);  // steps 0 to 11 done; step 12 is level 9's end marker
    EXPECT_EQ(Member(0)->m_nCount, 12);
    GameLib::PowerItem();
    Tick();  // level 10: step 12 is a pose, the script goes on
    EXPECT_EQ(Member(0)->m_nCount, 13);
    Tick(3);  // steps 13 and 14, then level 10's end marker
    EXPECT_EQ(Member(0)->m_nCount, 0);
    // The potion ends: at step 13 of a 13-step row, the script ends at once.
    Tick(13);
    EXPECT_EQ(Member(0)->m_nCount, 13);
    sys().m_nItemPowerFrame = 1;  // counted down to 0 at the start of the next tick
    Tick();
    EXPECT_EQ(Member(0)->m_nCount, 0);
}

TEST_F(PartyRun, AFullShotRangeDropsShotsSilently) {
    StartRun(4, {}, {3});
    for (int i = Def::START_PMAGIC_BWORK; i <= Def::END_PMAGIC_BWORK; i++) Target(Def::BSEARCH_PMAGIC, 0, 0, 1);
    EXPECT_EQ(Volleys(6), "");
    // The beam's sound plays all the same.
    int holy = 0;
    for (const std::string& line : platform.trace.Lines()) holy += line.ends_with(" sound " + std::to_string(Def::SE_HOLY));
    EXPECT_EQ(holy, 1);
    // No shield is made, and the skill still runs its whole script.
    Tick();
    GameLib::HealSkill(false);
    Tick();
    Press(CBaseSystem::KEYCODE_4);
    int steps = 1;
    while (Member(3)->m_nActMode == G::JK_ACT_SKILL && steps < 200) {
        EXPECT_TRUE(TickAndCollect().shots.empty());
        steps++;
    }
    EXPECT_EQ(steps, 81);
}

// ---- Turning ----

TEST_F(PartyRun, ATurnLocksForTenTicksWithRoomForOneMore) {
    StartRun(1);
    Press(CBaseSystem::KEYCODE_RIGHT);  // tick T
    EXPECT_EQ(game().m_nActVect, 90);
    EXPECT_EQ(game().m_nActMode, G::ACT_ROTATE_R);
    Tick(2);
    Press(CBaseSystem::KEYCODE_LEFT);  // T + 3: queued
    Press(CBaseSystem::KEYCODE_RIGHT);  // T + 4: dropped
    EXPECT_EQ(game().m_nCtrlStack, G::ACT_ROTATE_L);
    EXPECT_EQ(game().m_nActVect, 90);
    Tick(4);  // T + 5 to T + 8
    EXPECT_EQ(game().m_nActMode, G::ACT_ROTATE_R);
    Tick();  // T + 9: the last placement of the lock
    EXPECT_EQ(game().m_nActMode, G::ACT_NONE);
    EXPECT_EQ(game().m_nActVect, 90);
    // T + 10: the queued turn goes first and a skill asked for on that tick is lost.
    GameLib::HealSkill(false);
    Tick();  // the gauges show full
    ASSERT_TRUE(game().m_winMenu->IsMaxGauge(0));
    EXPECT_EQ(game().m_nActVect, 0);
    Tick(9);
    Press(CBaseSystem::KEYCODE_1);
    EXPECT_EQ(Member(0)->m_nActMode, G::JK_ACT_SKILL);  // unlocked: the skill is taken
}

TEST_F(PartyRun, TheQueuedTurnReplacesThatTicksDecision) {
    StartRun(1);
    Press(CBaseSystem::KEYCODE_RIGHT);
    Press(CBaseSystem::KEYCODE_RIGHT);  // queued
    GameLib::HealSkill(false);
    Tick(7);  // T + 2 to T + 8
    ASSERT_TRUE(game().m_winMenu->IsMaxGauge(0));
    Tick();  // T + 9
    Press(CBaseSystem::KEYCODE_1);  // T + 10
    EXPECT_EQ(game().m_nActVect, 180);
    EXPECT_EQ(Member(0)->m_nActMode, G::JK_ACT_SHOT) << "the skill of the turn's tick is lost";
    EXPECT_EQ(PlayerLib::GetSkillCount(), 0);
}

TEST_F(PartyRun, LeftAndRightTogetherTurnLeftThenQueueRight) {
    StartRun(1);
    KeyDown(CBaseSystem::KEYCODE_LEFT);
    KeyDown(CBaseSystem::KEYCODE_RIGHT);
    Tick();
    EXPECT_EQ(game().m_nActVect, -90);
    EXPECT_EQ(game().m_nCtrlStack, -1);
    Tick();  // Right's fresh press is tested now, and queued
    EXPECT_EQ(game().m_nCtrlStack, G::ACT_ROTATE_R);
    KeyUp(CBaseSystem::KEYCODE_LEFT);
    KeyUp(CBaseSystem::KEYCODE_RIGHT);
    Tick(20);
    EXPECT_EQ(game().GetPlayerAngle(), 0);
}

TEST_F(PartyRun, TheShownFacingEasesAndSnapsOnThe28thPlacement) {
    StartRun(4);
    Press(CBaseSystem::KEYCODE_RIGHT);  // tick T
    EXPECT_DOUBLE_EQ(game().m_fJKVect, 22.5);
    Tick();
    EXPECT_DOUBLE_EQ(game().m_fJKVect, 22.5 + 16.875);
    Tick(25);  // T + 26
    EXPECT_LT(game().m_fJKVect, 90);
    EXPECT_GT(game().m_fJKVect, 89.9);
    Tick();  // T + 27
    EXPECT_EQ(game().m_fJKVect, 90);
    // Each member one quarter clockwise, facing outward; member 3 has locked its aim by now.
    for (int i = 0; i < 4; i++) {
        const int a = (RING[i] + 90) % 360;
        if (i != 3) EXPECT_EQ(Member(i)->m_nVect, a) << i;
        EXPECT_NEAR(Member(i)->GetXPos(), 135 + std::sin(a * M_PI / 180) * 12, 1e-6) << i;
        EXPECT_NEAR(Member(i)->GetYPos(), 155 - std::cos(a * M_PI / 180) * 12, 1e-6) << i;
    }
}

TEST_F(PartyRun, TheTargetFacingReadsBackInARightAngleAfterAnyTurns) {
    struct Case {
        const char* what;
        int key, turns;
        int angle;
    };
    const Case cases[] = {
        {"four right turns, no catch-up", CBaseSystem::KEYCODE_RIGHT, 4, 0},
        {"five right turns", CBaseSystem::KEYCODE_RIGHT, 5, 90},
        {"five left turns", CBaseSystem::KEYCODE_LEFT, 5, 270},
        {"seven left turns", CBaseSystem::KEYCODE_LEFT, 7, 90},
    };
    for (const Case& c : cases) {
        StartRun(1);
        for (int i = 0; i < c.turns; i++) {
            Press(c.key);
            Tick(9);
        }
        EXPECT_EQ(std::abs(game().m_nActVect), 90 * c.turns) << c.what << ": the target never caught up";
        EXPECT_EQ(game().GetPlayerAngle(), c.angle) << c.what;
        EXPECT_EQ(GameLib::GetPlayerAngle(), c.angle) << c.what;
        Tick(40);
        EXPECT_EQ(game().m_nActVect, c.angle) << c.what << ": caught up";
        Stop();
    }
}

TEST_F(PartyRun, TheTutorialsLockStopsEveryTurn) {
    StartRun(1);
    GameLib::SetSysFlag(Def::SYS_TUT_NO_ROTATE);
    Press(CBaseSystem::KEYCODE_RIGHT);
    Press(CBaseSystem::KEYCODE_D);
    Press(CBaseSystem::KEYCODE_A);
    EXPECT_EQ(game().m_nActVect, 0);
    EXPECT_EQ(game().m_nActMode, G::ACT_NONE);
    EXPECT_EQ(game().m_nCtrlStack, -1);
    GameLib::ResetSysFlag(Def::SYS_TUT_NO_ROTATE);
    Press(CBaseSystem::KEYCODE_D);
    EXPECT_EQ(game().m_nActVect, 90);
}

// ---- Skills ----

TEST_F(PartyRun, GaugesFillByTheSkillLevel) {
    struct Case {
        int member, level, stage;
        int ticks;  // to a full gauge
    };
    const Case cases[] = {
        // member level stage                  ticks
        {0,      1,    0,                      20 * 24},
        {0,      9,    0,                      16 * 24},
        {1,      9,    0,                      8 * 24},
        {2,      1,    0,                      14 * 24},
        {2,      9,    0,                      6 * 24},
        {3,      5,    0,                      10 * 24},
        {3,      1,    GAME::TUTORIAL_STAGE,   60},
    };
    for (const Case& c : cases) {
        StartRun(4, [&] { SetLevel(c.member, GAME::JKPRM_SKILL_1, c.level); }, {}, c.stage);
        Tick(c.ticks - 1);
        EXPECT_FALSE(game().m_winMenu->IsMaxGauge(c.member)) << c.member << " " << c.level;
        EXPECT_EQ(Member(c.member)->m_nWork1, c.ticks - 1);
        Tick();
        EXPECT_TRUE(game().m_winMenu->IsMaxGauge(c.member)) << c.member << " " << c.level;
        EXPECT_EQ(Member(c.member)->m_nWork2, c.ticks);
        Stop();
    }
}

TEST_F(PartyRun, AFillPastItsMaximumStillShowsFull) {
    StartRun(1);
    Member(0)->m_nWork1 = 10000.5;
    Tick();
    EXPECT_TRUE(game().m_winMenu->IsMaxGauge(0));
}

TEST_F(PartyRun, ADigitOnAnEmptyGaugeIsUsedUp) {
    StartRun(2);
    KeyDown(CBaseSystem::KEYCODE_2);
    Tick();  // the run's first tick: the gauges are empty already
    EXPECT_EQ(Member(1)->m_nActMode, G::JK_ACT_SHOT);
    GameLib::HealSkill(false);
    Tick(3);
    ASSERT_TRUE(game().m_winMenu->IsMaxGauge(1));
    EXPECT_EQ(Member(1)->m_nActMode, G::JK_ACT_SHOT) << "the held press does not count again";
    KeyUp(CBaseSystem::KEYCODE_2);
    Press(CBaseSystem::KEYCODE_2);
    EXPECT_EQ(Member(1)->m_nActMode, G::JK_ACT_SKILL);
    EXPECT_EQ(PlayerLib::GetSkillCount(), 1);
    EXPECT_EQ(Member(1)->m_nWork1, 1) << "emptied, and the fill goes on during the skill";
}

TEST_F(PartyRun, ASkillRunsOnceToItsEndThenTheShotScriptStartsAgain) {
    StartRun(1);
    Tick();  // the gauge's maximum is known from the first tick on
    GameLib::HealSkill(false);
    Tick();
    Press(CBaseSystem::KEYCODE_1);  // skill step 0: the casting glow
    int glows = 0;
    for (int i = Def::START_EFFECT_BWORK; i <= Def::END_EFFECT_BWORK; i++)
        glows += pool().Get(i)->IsUse() && pool().Get(i)->m_nPrmNo == 28;
    EXPECT_EQ(glows, 1);
    EXPECT_EQ(Member(0)->m_nChrL, T::_ar);
    // A second request during the skill is ignored.
    GameLib::HealSkill(false);
    Tick();
    Press(CBaseSystem::KEYCODE_1);
    EXPECT_EQ(PlayerLib::GetSkillCount(), 1);
    // 43 steps at level 1: 15 middle stars, on odd steps from 5.
    int stars = 0;
    for (int t = 0; t < 40; t++) stars += static_cast<int>(TickAndCollect().shots.size());
    EXPECT_EQ(stars, 15);
    EXPECT_EQ(Member(0)->m_nActMode, G::JK_ACT_SHOT);
    EXPECT_EQ(Member(0)->m_nCount, 0);
    EXPECT_EQ(TickAndCollect().shots.size(), 0u);  // shot step 0
    Tick();
    EXPECT_EQ(TickAndCollect().text, "29@315");  // shot step 2
}

TEST_F(PartyRun, TheShieldSkillReleasesTheLockAndGuards) {
    StartRun(4, [] { SetLevel(3, GAME::JKPRM_SKILL_1, 3); }, {3});
    Tick(6);  // the first beam and the lock at heading 0
    ASSERT_TRUE(Member(3)->GetFlag(Def::BCHR_SET_VECT));
    GameLib::HealSkill(false);
    Tick();
    Press(CBaseSystem::KEYCODE_4);  // step 0
    Tick();                         // step 1: the lock is released
    EXPECT_FALSE(Member(3)->GetFlag(Def::BCHR_SET_VECT));
    const Made made = TickAndCollect();  // step 2: the shield, ahead of the member along its ring heading
    ASSERT_EQ(made.shots.size(), 1u);
    const CBChrWork* shield = made.shots[0];
    EXPECT_EQ(shield->m_nPrmNo, G::PRM_SHIELD);
    EXPECT_EQ(shield->m_nHP, 900);
    EXPECT_EQ(shield->m_nMaxHP, 900);
    EXPECT_EQ(shield->m_nCount, (5 + 3) * 12);
    EXPECT_EQ(shield->m_nVect, RING[3]);
    // The member stays in skill mode for its 105 steps, while its shield lasts 96 ticks.
    Tick(101);
    EXPECT_EQ(Member(3)->m_nActMode, G::JK_ACT_SKILL);
    EXPECT_FALSE(shield->IsUse());
    Tick();
    EXPECT_EQ(Member(3)->m_nActMode, G::JK_ACT_SHOT);
}

// ---- Regeneration and potions ----

TEST_F(PartyRun, RegenerationByItsUpgradeLevel) {
    struct Case {
        int level;
        int ticks;
        int gained;
    };
    const Case cases[] = {
        {0, 100, 0}, {1, 100, 0}, {2, 47, 0}, {2, 48, 2}, {9, 1, 0}, {9, 2, 2}, {9, 11, 10},
    };
    for (const Case& c : cases) {
        StartRun(1, [&] { PlayerLib::SetByte(GAME::BYTEPRM_UPG_REJE, c.level); });
        sys().m_nPlayerHP = sys().m_nPlayerMaxHP - 50;
        Tick(c.ticks);
        EXPECT_EQ(sys().m_nPlayerHP, sys().m_nPlayerMaxHP - 50 + c.gained) << c.level << " " << c.ticks;
        Stop();
    }
    // Never above the maximum.
    StartRun(1, [] { PlayerLib::SetByte(GAME::BYTEPRM_UPG_REJE, 9); });
    sys().m_nPlayerHP = sys().m_nPlayerMaxHP - 1;
    Tick(10);
    EXPECT_EQ(sys().m_nPlayerHP, sys().m_nPlayerMaxHP);
}

TEST_F(PartyRun, APotionTakenAgainStartsOverAndDoesNotAddUp) {
    StartRun(1);
    GameLib::GoldItem();
    Tick(GAME::ITEM_FRAME - 10);
    EXPECT_EQ(sys().m_nItemGoldFrame, 10);
    GameLib::GoldItem();
    EXPECT_EQ(sys().m_nItemGoldFrame, GAME::ITEM_FRAME);
    Tick(GAME::ITEM_FRAME);
    EXPECT_EQ(sys().m_nItemGoldFrame, 0);
    EXPECT_FALSE(GameLib::IsGoldItem());
}

}  // namespace
