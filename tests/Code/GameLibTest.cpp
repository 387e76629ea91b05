/*
 * Drives the game facade and reads the outcome from Main's fields, the actor pool, the platform
 * trace and the in-memory storage. The fixture does not start the game by itself, because the
 * tests need different builds and one needs none. A test therefore calls Start before it touches
 * sys(), and those that loop over builds or devices call Stop between rounds. Background changes
 * go in through the platform's event hooks, the same route a host uses.
 */
#include "GameLib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "Code/CoreFixture.h"
#include "GAME.h"
#include "Scena/CScena_Game.h"
#include "base/CBChrManage.h"
#include "table/CEnemyTable.h"

namespace {

// The enemy table's stage is static and outlives a run, so it is set back to 0 on both sides of a
// test; otherwise the tutorial stage set by the damage test could reach the next one.
class GameLibTest : public CoreFixture {
protected:
    void SetUp() override { CEnemyTable::SetStage(0); }
    void TearDown() override {
        CEnemyTable::SetStage(0);
        CoreFixture::TearDown();
    }
    // Counts the trace lines that record a write of this key. The blanks around the key make it
    // match whole, so a write of the user key with "_bak" added is not counted as one of the user
    // key.
    int StoreWrites(const std::string& key) {
        const auto& lines = platform.trace.Lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(" store " + key + " ") != std::string::npos;
        }));
    }
};

const std::string kUserKey = "_pivanu_mivvelad2_0_";
const std::string kConfigKey = "_config_pivanu_mivvelad2_";

// The sound follows the HP before it is clamped: 10 - 10 is 0 and gives the normal explosion,
// while 10 - 11 is -1 and gives the big one. The INT_MAX and INT_MIN rows guard the arithmetic at
// its limits, since 5 - INT_MIN does not fit in an int and must still end at the maximum of 10.
TEST_F(GameLibTest, DamageKeepsTheHPWithinZeroAndTheMaximum) {
    struct Case {
        int stage, hp, max, damage, left, sound;
    };
    const Case cases[] = {
        {0, 10, 10, 4, 6, Def::SE_EXPL},
        {0, 10, 10, 10, 0, Def::SE_EXPL},  // exactly 0 is not the big explosion
        {0, 10, 10, 11, 0, Def::SE_BIG_EXPL},
        {0, 10, 10, INT_MAX, 0, Def::SE_BIG_EXPL},
        {GAME::TUTORIAL_STAGE, 10, 10, 100, 10, Def::SE_EXPL},  // the tutorial never hurts
        {0, 5, 10, -3, 8, Def::SE_EXPL},                          // a negative damage heals...
        {0, 5, 10, -20, 10, Def::SE_EXPL},                        // ...but never past the maximum
        {0, 5, 10, INT_MIN, 10, Def::SE_EXPL},
    };
    Start(pf::Mode::Web);
    for (const Case& c : cases) {
        Tick(3);  // past the sound's retrigger guard
        // Drops the lines of earlier cases and ticks, so that the counts below cover this one hit.
        platform.trace.Clear();
        CEnemyTable::SetStage(c.stage);
        sys().m_nPlayerHP = c.hp;
        sys().m_nPlayerMaxHP = c.max;
        GameLib::PlayerDamage(c.damage);
        EXPECT_EQ(sys().m_nPlayerHP, c.left) << c.hp << " - " << c.damage << " on stage " << c.stage;
        EXPECT_EQ(GameLib::IsGameOver(), c.left <= 0);
        const auto& lines = platform.trace.Lines();
        // A sound is traced as the tick, the word and the sound's number. The two counts together
        // say that one sound was played and that it was the expected one.
        const std::string sound = std::to_string(platform.tick) + " sound " + std::to_string(c.sound);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find(" sound ") != l.npos; }), 1);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), sound), 1) << c.hp << " - " << c.damage;
    }
}

// Half of 7 is cut to 3, so 1 becomes 4, while 6 + 3 would be 9 and stops at 7.
TEST_F(GameLibTest, HealAddsHalfTheMaximumUpToIt) {
    Start(pf::Mode::Android);
    sys().m_nPlayerMaxHP = 7;
    sys().m_nPlayerHP = 1;
    GameLib::PlayerHeal();
    EXPECT_EQ(sys().m_nPlayerHP, 4);
    sys().m_nPlayerHP = 6;
    GameLib::PlayerHeal();
    EXPECT_EQ(sys().m_nPlayerHP, 7);
}

// The play scene counts the timers down; taking a potion again starts it over.
TEST_F(GameLibTest, PotionTimersRunTwelveSecondsAndStartOver) {
    Start(pf::Mode::Web);
    EXPECT_FALSE(GameLib::IsGoldItem());
    EXPECT_FALSE(GameLib::IsPowerItem());
    GameLib::GoldItem();
    // Twelve seconds at 24 frames a second make 288.
    EXPECT_EQ(sys().m_nItemGoldFrame, 288);
    sys().m_nItemGoldFrame = 5;
    GameLib::GoldItem();
    EXPECT_EQ(sys().m_nItemGoldFrame, 288);
    GameLib::PowerItem();
    // The test counts down by hand in place of the play scene. After 287 steps one frame is left
    // and the potion still works; the next step ends it, while the gold potion keeps its own
    // count.
    for (int t = 0; t < 287; t++) sys().m_nItemPowerFrame--;
    EXPECT_TRUE(GameLib::IsPowerItem());
    sys().m_nItemPowerFrame--;
    EXPECT_FALSE(GameLib::IsPowerItem());
    EXPECT_TRUE(GameLib::IsGoldItem());
}

// ReqEvent takes the event and the user flag that marks it as seen. A set flag refuses the request
// and leaves the pending one alone; a clear flag lets the newest request win.
TEST_F(GameLibTest, EventRequestNeedsAClearFlag) {
    Start(pf::Mode::Web);
    EXPECT_FALSE(GameLib::IsReqEvent());
    GameLib::ReqEvent(3, 1);
    EXPECT_EQ(sys().m_nReqEvent, 3);
    EXPECT_EQ(sys().m_nReqEventFlag, 1);
    GameLib::GetUserData()->SetFlag(2);
    GameLib::ReqEvent(5, 2);  // already seen: the earlier request stays
    EXPECT_EQ(sys().m_nReqEvent, 3);
    GameLib::ReqEvent(6, 4);  // a later clear one replaces it
    EXPECT_EQ(sys().m_nReqEvent, 6);
    GameLib::InitEvent();
    EXPECT_FALSE(GameLib::IsReqEvent());
    EXPECT_EQ(sys().m_nReqEventFlag, -1);

    // Starting a game drops a pending request as well, together with the credit flag, so neither
    // carries over into the new run.
    GameLib::ReqEvent(7, 5);
    sys().SetFlag(Def::SYS_DRAW_CREDIT);
    GameLib::StartGame();
    EXPECT_FALSE(GameLib::IsReqEvent());
    EXPECT_FALSE(sys().GetFlag(Def::SYS_DRAW_CREDIT));
}

// The counter is stepped before it is handed out, so a fresh run begins at 1. The id 0 turns up
// only after the wrap from 9999.
TEST_F(GameLibTest, CreationIdsWrapAfter9999) {
    Start(pf::Mode::Web);
    EXPECT_EQ(GameLib::GetBChrCreateID(), 1);
    sys().m_nBChrCreateID = 9998;
    EXPECT_EQ(GameLib::GetBChrCreateID(), 9999);
    EXPECT_EQ(GameLib::GetBChrCreateID(), 0);
    EXPECT_EQ(GameLib::GetBChrCreateID(), 1);
}

TEST_F(GameLibTest, VolumeIsClampedAndEveryChangeWritesTheConfig) {
    Start(pf::Mode::Web);
    // Writes are compared with this count, so any made during start-up do not matter.
    const int before = StoreWrites(kConfigKey);
    GameLib::SetSysVolume(7);
    EXPECT_EQ(GameLib::GetSysVolume(), 4);
    EXPECT_EQ(StoreWrites(kConfigKey), before + 1) << "one write a change";
    // Clamped from -2 to 0, a real change from 4 and so the second write. Setting 0 again reports
    // success without a third.
    GameLib::SetSysVolume(-2);
    EXPECT_EQ(GameLib::GetSysVolume(), 0);
    EXPECT_TRUE(GameLib::SetSysVolume(0)) << "unchanged: nothing to write";
    EXPECT_EQ(StoreWrites(kConfigKey), before + 2);

    GameLib::SetLanguage(Def::LANG_EN);
    EXPECT_EQ(GameLib::GetLanguage(), Def::LANG_EN);
    GameLib::SetLanguage(Def::LANG_EN);  // the same language is written again, once
    EXPECT_EQ(StoreWrites(kConfigKey), before + 4);
}

// The labels are compared letter by letter, including the Android one, which has no colon.
TEST_F(GameLibTest, VersionLabelPerBuild) {
    const std::pair<pf::Mode, const char*> cases[] = {
        {pf::Mode::Web, "Web:1.0.1"}, {pf::Mode::Android, "Android1.0.1"}, {pf::Mode::IPhone, "iPhone:1.0.1"}};
    for (const auto& [mode, label] : cases) {
        Start(mode);
        EXPECT_EQ(GameLib::GetVersion(), label);
        Stop();
    }
}

// On the web, losing focus neither saves, pauses the sound nor asks to exit, and getting it back
// is enough to leave back mode.
TEST_F(GameLibTest, BackgroundOnTheWebOnlyMarksBackMode) {
    Start(pf::Mode::Web);
    platform.events.onDeactivate();
    EXPECT_TRUE(GameLib::IsBackMode());
    EXPECT_FALSE(GameLib::IsPauseSound());
    EXPECT_EQ(StoreWrites(kUserKey), 0);
    EXPECT_FALSE(platform.system.exitRequested);
    platform.events.onFocusIn();
    EXPECT_FALSE(GameLib::IsBackMode());
}

// A phone build saves once on the way to the background. It needs the activate event to come back,
// which also lets the sound go on.
TEST_F(GameLibTest, BackgroundOnAPhoneSavesAndPausesSound) {
    Start(pf::Mode::IPhone);
    platform.events.onDeactivate();
    EXPECT_TRUE(GameLib::IsBackMode());
    EXPECT_TRUE(GameLib::IsPauseSound());
    EXPECT_EQ(StoreWrites(kUserKey), 1);
    EXPECT_TRUE(GameLib::IsExistSaveData(0));
    platform.events.onFocusIn();  // focus alone does not bring a phone build back
    EXPECT_TRUE(GameLib::IsBackMode());
    platform.events.onActivate();
    EXPECT_FALSE(GameLib::IsBackMode());
    EXPECT_FALSE(GameLib::IsPauseSound());
}

// No Start here, so the facade has no system behind it. Queries must answer with null or false,
// and commands must return without touching a game.
TEST_F(GameLibTest, UnboundFacadeDoesNothing) {
    EXPECT_EQ(GameLib::GetSystem(), nullptr);
    EXPECT_FALSE(GameLib::AppDeactivate());
    GameLib::AppActivate();
    GameLib::WebActivate();
    GameLib::PlayerDamage(5);
    EXPECT_FALSE(GameLib::IsBackMode());
    EXPECT_EQ(GameLib::GetBChrWork(0), nullptr);
    EXPECT_EQ(GameLib::CreateEfcCChrWork(5, 0, 0), nullptr);
}

TEST_F(GameLibTest, SaveWritesTheMainKeyOnly) {
    Start(pf::Mode::Web);
    sys().SetFlag(Def::SYS_SAVE_MODIFIED);
    EXPECT_TRUE(GameLib::Save());
    // A successful save clears the modified mark.
    EXPECT_FALSE(sys().GetFlag(Def::SYS_SAVE_MODIFIED));
    EXPECT_EQ(memory.records.count(kUserKey), 1u);
    EXPECT_EQ(memory.records.count(kUserKey + "_bak"), 0u);
    // From here on the storage reports a failed flush, and Save has to pass that on as false.
    memory.failFlush = true;
    EXPECT_FALSE(GameLib::Save());
    GameLib::InitSaveData(0);
    EXPECT_FALSE(GameLib::IsExistSaveData(0));
    EXPECT_FALSE(GameLib::IsExistSaveData(1));  // there is one save file
}

// Cases: logical width 450 with offset 0; 600 wide (584 shown, offset -67); 369 wide (offset 40).
TEST_F(GameLibTest, TurnAreasFollowTheRealWidth) {
    // In the 600 wide case 584 units are shown, which leaves 8 hidden on each side. The left area
    // starts at -8 and the right one ends at 322 + 270 = 592, so the two reach both real edges.
    struct Case {
        int deviceWidth, width, left, right;
    };
    const Case cases[] = {{450, 195, 0, 255}, {600, 270, -8, 322}, {369, 154, 1, 215}};
    for (const Case& c : cases) {
        Start(pf::Mode::Android, c.deviceWidth, 800);
        EXPECT_EQ(GameLib::GetRotateArea_Width(), c.width) << c.deviceWidth;
        EXPECT_EQ(GameLib::GetRotateArea_LeftX(), c.left) << c.deviceWidth;
        EXPECT_EQ(GameLib::GetRotateArea_RightX(), c.right) << c.deviceWidth;
        Stop();
    }
}

// The stage is drawn at twice the canvas size, so the 584 by 800 units shown become 292 by 400.
TEST_F(GameLibTest, ScreenGeometryIsHalvedForTheCanvas) {
    Start(pf::Mode::Android, 600, 800);
    EXPECT_EQ(GameLib::GetGameScreenWidth(), 292);
    EXPECT_EQ(GameLib::GetGameScreenHeight(), 400);
    EXPECT_EQ(GameLib::GetScreenX(), sys().m_nScreenX >> 1);
    EXPECT_EQ(GameLib::GetScreenY(), 0);
    GameLib::SetDrawMapMode(GAME::DRAWMAP_GAME);
    EXPECT_EQ(GameLib::GetDrawMapMode(), GAME::DRAWMAP_GAME);
}

// The target may run past a full turn either way and is brought into 0 to 359: -90 becomes 270,
// 630 loses one turn to give 270, and -360 gives 0.
TEST_F(GameLibTest, PlayerAngleIsThePlaySceneTarget) {
    Start(pf::Mode::Web);
    const std::pair<int, int> cases[] = {{0, 0}, {90, 90}, {-90, 270}, {450, 90}, {-360, 0}, {630, 270}};
    for (const auto& [target, angle] : cases) {
        sys().m_Scena_Game->m_nActVect = target;
        EXPECT_EQ(GameLib::GetPlayerAngle(), angle) << target;
    }
}

TEST_F(GameLibTest, BattleActorLookupsStayInsideThePool) {
    Start(pf::Mode::Web);
    EXPECT_EQ(GameLib::GetBChrWork(-1), nullptr);
    EXPECT_EQ(GameLib::GetBChrWork(Def::MAX_BCHAR), nullptr);
    ASSERT_NE(GameLib::GetBChrWork(Def::MAX_BCHAR - 1), nullptr);
    EXPECT_EQ(GameLib::GetBChrWork(7)->m_nWorkNo, 7);
    EXPECT_EQ(GameLib::GetBChrManage(), sys().m_BChr.get());

    EXPECT_FALSE(GameLib::IsExistEnemy());
    CBChrWork* enemy = GameLib::CreateBChrWork(Def::BSEARCH_ENEMY, 5, 10.7, 20.2, Def::NO_VECT);
    ASSERT_NE(enemy, nullptr);
    // The search kind picks a range of slots, and the first free one in it is taken. The position
    // 10.7 reads back as 10.
    EXPECT_EQ(enemy->m_nWorkNo, Def::START_ENEMY_BWORK);
    EXPECT_EQ(enemy->GetXPos(), 10);
    EXPECT_TRUE(GameLib::IsExistEnemy());  // live, whatever its HP
    GameLib::ClearAllBChrWork();
    EXPECT_FALSE(GameLib::IsExistEnemy());
    // A negative character number and an unknown search kind both give null.
    EXPECT_EQ(GameLib::NewBChrWork(0, -1, 0, 0, 0), nullptr);
    EXPECT_EQ(GameLib::CreateBChrWork(99, 5, 0, 0, 0), nullptr);
}

TEST_F(GameLibTest, HealSkillFillsTheGaugesOfThePartyOnly) {
    Start(pf::Mode::Web);
    // The party is three strong but four actors are made, so the one in slot 3 shows that the
    // count sets the limit and not which slots are in use. The gauge is m_nWork1, and m_nWork2
    // holds its full value.
    GameLib::GetUserData()->SetByte(GAME::BYTEPRM_JK_COUNT, 3);
    for (int i = 0; i < 4; i++) {
        CBChrWork* member = GameLib::NewBChrWork(i, 0, 100, 120, 0);
        member->m_nWork1 = 5;
        member->m_nWork2 = 480;
    }
    // With false the gauges are filled without creating effects.
    GameLib::HealSkill(false);
    for (int i = 0; i < 3; i++) EXPECT_EQ(GameLib::GetBChrWork(i)->m_nWork1, 480) << i;
    EXPECT_EQ(GameLib::GetBChrWork(3)->m_nWork1, 5);
    EXPECT_FALSE(GameLib::GetBChrWork(Def::START_EFFECT_BWORK)->IsUse());

    // With true each party member also gets an effect, tied to it through m_pParent and placed at
    // its position. They fill the first three effect slots in party order, and the fourth stays
    // free.
    GameLib::HealSkill(true);
    for (int i = 0; i < 3; i++) {
        CBChrWork* aura = GameLib::GetBChrWork(Def::START_EFFECT_BWORK + i);
        ASSERT_TRUE(aura->IsUse()) << i;
        EXPECT_EQ(aura->m_pParent, GameLib::GetBChrWork(i));
        EXPECT_EQ(aura->m_nCount, 20);
        EXPECT_EQ(aura->m_nPrmNo, 75);
        EXPECT_EQ(aura->GetXPos(), 100);
    }
    EXPECT_FALSE(GameLib::GetBChrWork(Def::START_EFFECT_BWORK + 3)->IsUse());
}

// Exploded shots leave their slots cooling down for two ticks of the battle pool.
TEST_F(GameLibTest, EnemyShotsExplodeAndTheirSlotsCoolDown) {
    Start(pf::Mode::Web);
    CBChrManage& pool = *sys().m_BChr;
    for (int i = 0; i < 3; i++) GameLib::CreateBChrWork(Def::BSEARCH_EMAGIC, 4, 50, 60, 0);
    // Marks the middle shot as big, so its explosion must differ from its neighbours'.
    pool.Get(Def::START_EMAGIC_BWORK + 1)->SetFlag(Def::BCHR_BIG);
    GameLib::FireExplEnemyShot();
    for (int i = 0; i < 3; i++) {
        const CBChrWork& shot = *pool.Get(Def::START_EMAGIC_BWORK + i);
        EXPECT_FALSE(shot.IsUse());
        EXPECT_EQ(shot.m_nDeadCount, Def::BCHR_DEAD_COUNT);
    }
    // A fire explosion each, the large one for the big shot.
    EXPECT_EQ(pool.Get(Def::START_EFFECT_BWORK)->m_nPrmNo, 7);
    EXPECT_EQ(pool.Get(Def::START_EFFECT_BWORK + 1)->m_nPrmNo, 41);
    EXPECT_EQ(pool.Get(Def::START_EFFECT_BWORK + 2)->m_nPrmNo, 7);

    // Slots 0 to 2 of the shot range are free but still cooling, so the new shot goes to slot 3.
    // After two moves of the pool the first slot can be taken again.
    EXPECT_EQ(GameLib::CreateBChrWork(Def::BSEARCH_EMAGIC, 4, 0, 0, 0)->m_nWorkNo, Def::START_EMAGIC_BWORK + 3);
    pool.Move();
    pool.Move();
    EXPECT_EQ(GameLib::CreateBChrWork(Def::BSEARCH_EMAGIC, 4, 0, 0, 0)->m_nWorkNo, Def::START_EMAGIC_BWORK);
}

TEST_F(GameLibTest, LinkBoxesAreTheSystemObjects) {
    Start(pf::Mode::Android);
    // Only a position is given; the width of 84 comes from the facade.
    GameLib::SetTwitterButton(300, 150);
    GameLib::SetAdvertiseButton(10, 20, 30, 40);
    GameLib::SetTopAdvertiseButton(0, -100, 450, 100);
    EXPECT_EQ(sys().m_nTwitterWidth, 84);
    EXPECT_EQ(sys().m_nAdvertiseHeight, 40);
    GameLib::ClearUrlButton();
    EXPECT_EQ(sys().m_nTwitterWidth, 0);
    EXPECT_EQ(sys().m_nAdvertiseWidth, 0);
    EXPECT_EQ(sys().m_nTopAdvWidth, 450);  // the top box stays
}

}  // namespace
