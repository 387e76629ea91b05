// The stage schedule's interpreter on small streams of its own: pauses and delays, waits,
// story events, flags, hint sprites, the advance from stage to stage and the ends of a run.
#include "table/CEnemyTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Code/CoreFixture.h"
#include "Def.h"
#include "EventFlag.h"
#include "GameLib.h"
#include "PlayerLib.h"
#include "base/CBChrManage.h"
#include "base/CChrManage.h"
#include "game/CChrWork.h"
#include "game/CClearEffect.h"

namespace {

using T = CEnemyTable;

// The schedule keeps its state in static members. Run puts a stage and a stream in place, Step
// moves them on tick by tick, and the tests read the outcome from the trace, the work pools and
// those members.
class EnemyTable : public CoreFixture {
protected:
    void SetUp() override { Start(pf::Mode::Web); }
    void TearDown() override {
        T::SetStage(0);
        CoreFixture::TearDown();
    }
    // Runs a stream of the test's own as stage `stage`.
    void Run(const std::vector<int>& stream, int stage = 0) {
        // SetStage has to come first: it clears the position, the count, the wait and the
        // remembered spawner and loads the stage's own data, which SetStream then replaces. The
        // stage number stays and decides what happens at the stream's end.
        T::SetStage(stage);
        m_Stream = stream;
        T::SetStream(m_Stream);
        // Leftover enemies would hold a wait open and leftover sprites would be counted, so both
        // pools start empty.
        GameLib::ClearAllBChrWork();
        GameLib::ClearEfcCChrWork();
        // Step increments before use, so -1 makes the first tick 0.
        m_nTick = -1;
        platform.trace.Clear();
    }
    // One tick of the schedule, numbered from 0 on the stream's first tick.
    void Step(int count = 1) {
        for (int i = 0; i < count; i++) {
            platform.trace.SetTick(++m_nTick);
            T::Frame();
        }
    }
    // The ticks of the trace lines of that kind, in order.
    std::vector<long> TicksOf(const std::string& kind) {
        std::vector<long> ticks;
        for (const std::string& line : platform.trace.Lines())
            if (line.find(" " + kind + " ") != std::string::npos || line.ends_with(" " + kind))
                ticks.push_back(std::stol(line));
        return ticks;
    }
    // Returns the matching lines without their tick, so "3 clear 4" becomes "clear 4".
    std::vector<std::string> Lines(const std::string& kind) {
        std::vector<std::string> found;
        for (const std::string& line : platform.trace.Lines())
            if (line.find(" " + kind) != std::string::npos) found.push_back(line.substr(line.find(' ') + 1));
        return found;
    }
    CBChrManage& pool() { return *GameLib::GetBChrManage(); }
    int Used(int first, int last) {
        int n = 0;
        for (int i = first; i <= last; i++) n += pool().Get(i)->IsUse();
        return n;
    }
    void KillEnemies() {
        for (int i = Def::START_ENEMY_BWORK; i <= Def::END_ENEMY_BWORK; i++) pool().Get(i)->Delete();
    }

    std::vector<int> m_Stream;
    long m_nTick = -1;
};

TEST_F(EnemyTable, DelaysPausesAndReadingOnTheTickTheyGive) {
    struct Case {
        const char* name;
        std::vector<int> stream;
        std::vector<long> spawns;
    };
    // A count above 1 lets the next command through count + 1 ticks later: 48 opens on tick 49,
    // and delay 6 gives ticks 0, 7 and 14. Counts of 0 and 1 hold nothing up, but a 1 stays
    // pending, so 1 + 2 = 3 opens on tick 4. _FRAME overwrites instead: its 3 opens on tick 4 too,
    // where adding the pending 1 would give 5.
    const Case cases[] = {
        {"a pause of 48 opens on tick 49", {T::_FRAME, 48, T::_BAT1, 0, 0}, {49}},
        {"delay 6 puts the next 7 ticks later", {T::_BAT1, 0, 6, T::_BAT1, 0, 6, T::_BAT1, 0, 0}, {0, 7, 14}},
        {"delay 0 reads on in the same tick", {T::_BAT1, 0, 0, T::_BAT1, 45, 0}, {0, 0}},
        {"delay 1 reads on in the same tick", {T::_BAT1, 0, 1, T::_BAT1, 45, 0}, {0, 0}},
        {"a pending 1 adds to the next delay", {T::_BAT1, 0, 1, T::_BAT1, 0, 2, T::_BAT1, 0, 0}, {0, 0, 4}},
        {"_FRAME replaces a pending count", {T::_BAT1, 0, 1, T::_FRAME, 3, T::_BAT1, 0, 0}, {0, 4}},
        {"a wait on an empty field costs one tick", {T::_WAIT, T::_BAT1, 0, 0}, {1}},
        {"a value that is no opcode is passed over", {7, 250, T::_BAT1, 0, 0}, {0}},
        {"the unused potion timer takes its operand", {T::_IFRM, T::_BAT1, T::_BAT1, 0, 0}, {0}},
        {"a skipped hard command keeps its delay", {T::_HVNS, 90, 9, T::_BAT1, 0, 0}, {10}},
    };
    for (const Case& c : cases) {
        Run(c.stream);
        Step(60);
        EXPECT_EQ(TicksOf("spawn"), c.spawns) << c.name;
    }
}

TEST_F(EnemyTable, AWaitHoldsOnlyForTheEnemyRange) {
    Run({T::_BAT1, 0, 0, T::_WAIT, T::_BAT1, 45, 0, T::_WAIT});
    Step();
    ASSERT_TRUE(T::m_bWait);
    // Enemy bullets and obstacle spawners live beyond the enemy range and hold nothing open.
    GameLib::NewBChrWork(Def::START_EMAGIC_BWORK, 18, 0, 0, 0);
    Step(5);
    EXPECT_EQ(TicksOf("spawn").size(), 1u) << "the bat is still there";
    KillEnemies();
    // Ticks 0 to 5 have run, so this is tick 6. The wait ends, the second bat appears with delay
    // 0, and the next _WAIT is read within the same tick.
    Step();
    EXPECT_EQ(TicksOf("spawn"), (std::vector<long>{0, 6})) << "read on the first tick the range is empty";
    EXPECT_TRUE(T::m_bWait);
}

TEST_F(EnemyTable, StoryEventsAreAskedForOnlyWhileTheirFlagIsClear) {
    for (bool seen : {false, true}) {
        // Clears the first pass's request, so that -1 in the second pass means no event was asked
        // for.
        GameLib::InitEvent();
        if (seen) PlayerLib::SetFlag(EventFlag::FLAG_STAGE1_END);
        Run({T::_EVENT, 1, EventFlag::FLAG_STAGE1_END, T::_BAT1, 0, 0}, 1);
        Step();
        EXPECT_EQ(sys().m_nReqEvent, seen ? -1 : 1) << seen;
        EXPECT_EQ(sys().m_nReqEventFlag, seen ? -1 : EventFlag::FLAG_STAGE1_END) << seen;
        EXPECT_TRUE(TicksOf("spawn").empty()) << "reading stops with the event either way";
        Step();
        EXPECT_EQ(TicksOf("spawn"), std::vector<long>{1}) << seen;
    }
}

TEST_F(EnemyTable, SystemFlagsSkillGaugesAndHintSprites) {
    Run({T::_SETF, Def::SYS_TUT_NO_CLOSE | Def::SYS_TUT_NO_ROTATE, T::_RESF, Def::SYS_TUT_NO_ROTATE, T::_SKIL,
         T::_FRAME, 5, T::_RESF, Def::SYS_TUT_NO_CLOSE},
        GAME::TUTORIAL_STAGE);
    // Made after Run, which clears the pool. _SKIL must bring m_nWork1 up to the 120 held in
    // m_nWork2.
    CBChrWork* member = GameLib::NewBChrWork(Def::START_PLAYER_BWORK, 0, 135, 155, 0);
    member->m_nWork2 = 120;
    Step();
    EXPECT_TRUE(GameLib::GetSysFlag(Def::SYS_TUT_NO_CLOSE));
    EXPECT_FALSE(GameLib::GetSysFlag(Def::SYS_TUT_NO_ROTATE));
    EXPECT_EQ(member->m_nWork1, 120) << "the skill gauge is full";
    // _FRAME 5 was read on tick 0 and opens on tick 6, which these six steps reach, so the last
    // _RESF has been read.
    Step(6);
    EXPECT_FALSE(GameLib::GetSysFlag(Def::SYS_TUT_NO_CLOSE));

    // Hint sprites by build: _CHR everywhere, _CHRS on the phones, _CHRW on the web build.
    struct Case {
        pf::Mode mode;
        int made;
    };
    for (Case c : {Case{pf::Mode::Web, 2}, Case{pf::Mode::Android, 3}, Case{pf::Mode::IPhone, 3}}) {
        // Another mode needs a fresh start. The web build makes one _CHR and one _CHRW, which is
        // 2; the phones make one _CHR and two _CHRS, which is 3.
        Stop();
        Start(c.mode);
        Run({T::_CHR, 50, T::_CHRS, 48, T::_CHRS, 49, T::_CHRW, 75}, GAME::TUTORIAL_STAGE);
        Step();
        int used = 0;
        for (int i = Def::CHRWORK_EFC_START; i <= Def::CHRWORK_EFC_END; i++) used += sys().m_Char->Get(i)->IsUse();
        EXPECT_EQ(used, c.made);
    }
}

TEST_F(EnemyTable, TheAdvanceExplodesTheBulletsShowsTheBannerAndSaves) {
    for (int lang : {Def::LANG_JP, Def::LANG_EN}) {
        Stop();
        Start(pf::Mode::Web);
        GameLib::SetLanguage(lang);
        Run({T::_BAT1, 0, 0, T::_AST1, 0, T::_COVR, 60, 0, T::_WAIT}, 4);
        Step();
        ASSERT_NE(T::m_pAsteroid, nullptr);
        ASSERT_NE(T::m_pCoverd, nullptr);
        CBChrWork* bullet = GameLib::NewBChrWork(Def::END_EMAGIC_BWORK, 11, 0, 0, 0);
        Step(3);
        EXPECT_EQ(T::GetStage(), 4);
        // From here the trace holds the advancing tick alone, so the counts below mean one save
        // and one clear line for the whole advance.
        platform.trace.Clear();
        KillEnemies();
        Step();
        // Waiting ended and the stream ran out on the same tick.
        EXPECT_EQ(T::GetStage(), 5);
        // Stage 5 comes from the real table, no longer from the test's stream, and is loaded
        // without running a command of it on this tick.
        EXPECT_EQ(T::GetStagePos(), 0);
        EXPECT_EQ(T::GetStageLength(), static_cast<int>(T::DATA[5].size()));
        EXPECT_FALSE(bullet->IsUse());
        EXPECT_EQ(Used(Def::START_EMAGIC_BWORK, Def::END_EMAGIC_BWORK), 0) << "the spawner exploded too";
        EXPECT_EQ(sys().m_ClearEfc.m_nMode, lang == Def::LANG_EN ? CClearEffect::MODE_CLEAR_EN
                                                                  : CClearEffect::MODE_CLEAR);
        EXPECT_EQ(PlayerLib::GetTopStage(), 5);
        EXPECT_EQ(Lines("store").size(), 1u);
        EXPECT_EQ(Lines("clear"), std::vector<std::string>{"clear 4"});
        EXPECT_EQ(Lines("stage"), std::vector<std::string>{"stage 5 normal"});
        // Their slots get reused: neither reference may reach a newcomer.
        EXPECT_EQ(T::m_pAsteroid, nullptr);
        EXPECT_EQ(T::m_pCoverd, nullptr);
        Step();
        EXPECT_GT(T::GetStagePos(), 0) << "the new stream starts on the next tick";
    }
}

TEST_F(EnemyTable, TheStopRemovesOnlyTheRememberedSpawner) {
    Run({T::_AST1, 0, T::_AST2, 0, T::_STOP, T::_STOP, T::_BAT1, 0, 0, T::_WAIT});
    Step();
    // The first spawner is forgotten by the second and keeps running.
    EXPECT_TRUE(pool().Get(Def::START_EMAGIC_BWORK)->IsUse());
    // The first _STOP frees the second spawner and clears m_pAsteroid; the second _STOP then finds
    // none and changes nothing. The three spawn lines are the two spawners and the bat.
    EXPECT_FALSE(pool().Get(Def::START_EMAGIC_BWORK + 1)->IsUse());
    EXPECT_EQ(T::m_pAsteroid, nullptr);
    EXPECT_EQ(TicksOf("spawn").size(), 3u);
}

TEST_F(EnemyTable, TheRunEndsAfterTheTutorialAndTheLastStage) {
    // The tutorial's end repeats every tick and changes nothing else.
    T::SetStage(GAME::TUTORIAL_STAGE);
    // This is the real tutorial stream, whose waits need an empty field, so enemies are removed
    // before each tick. 400 ticks are enough to reach its end.
    for (int tick = 0; tick < 400; tick++) {
        KillEnemies();
        Step();
    }
    EXPECT_EQ(sys().m_nGameEndMode, GAME::ENDMODE_TUTORIAL);
    EXPECT_EQ(T::GetStagePos(), T::GetStageLength());
    EXPECT_EQ(T::GetStageLength(), 57);
    // Taking the mode back shows that the next tick reads the end again and sets it once more.
    GameLib::SetGameEndMode(GAME::ENDMODE_NONE);
    Step();
    EXPECT_EQ(sys().m_nGameEndMode, GAME::ENDMODE_TUTORIAL);
    EXPECT_EQ(T::GetStage(), GAME::TUTORIAL_STAGE);

    // After the last stage: the ending, with one clear line however often the end is read.
    Run({T::_WAIT}, GAME::MAX_STAGE - 1);
    // The wait is read on tick 0 and ends on tick 1, so ticks 1 to 4 meet the stream's end, and
    // the clear line must come from the first of them alone.
    Step(5);
    EXPECT_EQ(sys().m_nGameEndMode, GAME::ENDMODE_ENDING);
    EXPECT_EQ(T::GetStage(), GAME::MAX_STAGE - 1);
    EXPECT_EQ(Lines("clear"), std::vector<std::string>{"clear 11"});
    EXPECT_EQ(T::GetStagePos(), 1);
}

TEST_F(EnemyTable, EntryLinesAndAnglesInWholePixels) {
    struct Case {
        char line;
        int arg, x, y;
    };
    // At 0 the 'F' line sits where angle 315 meets radius 250, and the 'R' line where angle 45
    // meets radius 200. Both run diagonally, so 40 along the line is about 28 pixels per axis: 'R'
    // goes from (276, -1) to (304, 27), while on 'F' x grows as y falls.
    const Case cases[] = {
        {'F', 0, -41, -36},  {'F', 40, -12, -64}, {'F', -40, -69, -7},  {'F', -80, -97, 20},
        {'F', 80, 15, -92},  {'F', -70, -90, 13}, {'R', 0, 276, -1},    {'R', -70, 226, -50},
        {'R', -40, 247, -29}, {'R', 40, 304, 27}, {'R', 70, 325, 48},   {'R', 10, 283, 6},
        {'R', 20, 290, 13},
    };
    for (const Case& c : cases) {
        const int x = c.line == 'F' ? T::GetFrontXPos(c.arg) : T::GetRightXPos(c.arg);
        const int y = c.line == 'F' ? T::GetFrontYPos(c.arg) : T::GetRightYPos(c.arg);
        EXPECT_EQ(x, c.x) << c.line << c.arg;
        EXPECT_EQ(y, c.y) << c.line << c.arg;
    }
    struct Angle {
        int a, r, x, y;
    };
    // Angles run clockwise from straight up around (135, 140), with y growing downward: 0 at
    // radius 250 gives (135, 140 - 250) = (135, -110). At 45 the offset is 250 * 0.707, 176 whole
    // pixels, which gives (311, -36).
    const Angle angles[] = {
        {315, 200, -6, -1},   {45, 200, 276, -1},  {90, 200, 335, 140}, {0, 250, 135, -110},
        {45, 250, 311, -36},  {135, 250, 311, 316}, {180, 250, 135, 390}, {225, 250, -41, 316},
        {315, 250, -41, -36}, {60, 250, 351, 14},  {360, 140, 135, 0},   {135, 235, 301, 306},
    };
    for (const Angle& a : angles) {
        EXPECT_EQ(T::GetAngleXPos(a.a, a.r), a.x) << a.a << "/" << a.r;
        EXPECT_EQ(T::GetAngleYPos(a.a, a.r), a.y) << a.a << "/" << a.r;
    }
}

TEST_F(EnemyTable, AStartForgetsTheEarlierRunAndBadStagesReadNothing) {
    Run({T::_AST1, 0, T::_FRAME, 30});
    Step();
    // The spawner and the pending count must exist first, or finding them cleared after SetStage
    // would prove nothing.
    ASSERT_NE(T::m_pAsteroid, nullptr);
    ASSERT_GT(T::m_nFrame, 0);
    T::SetStage(3);
    EXPECT_EQ(T::GetStagePos(), 0);
    EXPECT_EQ(T::m_nFrame, 0);
    EXPECT_FALSE(T::m_bWait);
    EXPECT_EQ(T::m_pAsteroid, nullptr);
    EXPECT_EQ(T::GetStageLength(), static_cast<int>(T::DATA[3].size()));
    // A stream cut short reads zeros for its missing operands and never runs past its end.
    Run({T::_BAT1, 0}, GAME::TUTORIAL_STAGE);
    // The tutorial stays in place at its end, so the position can still be read as 2; a stage such
    // as 4 would move on and start again at 0.
    Step();
    EXPECT_EQ(T::GetStagePos(), 2);
    for (int stage : {-1, 13, 99}) {
        T::SetStage(stage);
        EXPECT_EQ(T::GetStageLength(), 0);
        T::Frame();
        EXPECT_EQ(T::GetStagePos(), 0);
    }
}

}  // namespace
