// The thirteen stage streams as data: their sizes and counts, their shape, and the waves
// that the schedule makes of them, run with every wave's enemies cleared as it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Code/CoreFixture.h"
#include "Def.h"
#include "EventFlag.h"
#include "GameLib.h"
#include "PlayerLib.h"
#include "base/CBChrManage.h"
#include "table/CEnemyTable.h"
#include "Code/table/StageDesign.h"

namespace {

using T = CEnemyTable;

struct Command {
    int code;
    std::vector<int> operands;
};

// Splits a stream into its commands by the opcodes' operand lists; a value that is no
// opcode fails the test.
std::vector<Command> Commands(int stream) {
    std::vector<Command> list;
    const auto data = T::DATA[stream];
    for (size_t i = 0; i < data.size();) {
        const int code = data[i++];
        EXPECT_TRUE(T::IsOpCode(code) && code != T::_END && code != T::_IFRM)
            << "stream " << stream << " value " << i - 1 << " is " << code;
        Command c{code, {}};
        for (int n = T::OperandCount(T::GetOperands(code)); n > 0 && i < data.size(); n--) c.operands.push_back(data[i++]);
        EXPECT_EQ(static_cast<int>(c.operands.size()), T::OperandCount(T::GetOperands(code)))
            << "stream " << stream << " ends inside a command";
        list.push_back(c);
    }
    return list;
}

TEST(StageData, EachStreamHoldsTheCountsOfItsDesign) {
    for (int stream = 0; stream < T::STREAM_COUNT; stream++) {
        StageCounts got{static_cast<int>(T::DATA[stream].size()), 0, 0, 0, 0, 0};
        for (const Command& c : Commands(stream)) {
            got.commands++;
            got.waits += c.code == T::_WAIT;
            got.items += c.code == T::_ITEM;
            if (const T::SpawnRow* row = T::FindSpawn(c.code)) {
                got.normal += row->mode != T::HARD_ONLY;
                got.hard += row->mode != T::NORMAL_ONLY;
            }
        }
        if (stream == GAME::TUTORIAL_STAGE) got.normal = got.hard = -1;
        EXPECT_EQ(got, STAGE_DESIGN[stream]) << "stream " << stream << ": " << got.values << " " << got.commands << " "
                                         << got.waits << " " << got.items << " " << got.normal << " " << got.hard;
    }
}

TEST(StageData, TheShapeOfTheStreams) {
    const std::map<int, std::vector<int>> events = {
        {1, {1, EventFlag::FLAG_STAGE1_END}},
        {3, {2, EventFlag::FLAG_STAGE3_END}},
        {6, {3, EventFlag::FLAG_STAGE6_END}},
        {GAME::TUTORIAL_STAGE, {4, EventFlag::FLAG_TUTORIAL}},
    };
    for (int stream = 0; stream < T::STREAM_COUNT; stream++) {
        const std::vector<Command> list = Commands(stream);
        ASSERT_FALSE(list.empty());
        const bool tutorial = stream == GAME::TUTORIAL_STAGE;
        // A stage ends when its last enemy is gone; the tutorial ends on its last hint.
        EXPECT_EQ(list.back().code, tutorial ? T::_CHR : T::_WAIT) << stream;
        int cubes = 0, spawned = 0;
        bool spawner = false;
        std::vector<std::vector<int>> asked;
        for (size_t i = 0; i < list.size(); i++) {
            const Command& c = list[i];
            cubes += c.code == T::_CUBE;
            const T::SpawnRow* row = T::FindSpawn(c.code);
            // No delay or pause of 1: it would never stop reading.
            if (row || c.code == T::_ITEM || c.code == T::_FRAME) {
                EXPECT_NE(c.operands.back(), 1) << stream << ":" << i;
            }
            if (c.code == T::_EVENT) {
                asked.push_back(c.operands);
                EXPECT_EQ(spawned, 0) << "an event clears the field, so it comes first: " << stream;
            }
            if (row) spawned++;
            if (row && row->remember == T::KEEP_ASTEROID) spawner = true;
            if (c.code == T::_STOP) {
                EXPECT_TRUE(spawner) << "a stop with no spawner running in stream " << stream << ":" << i;
                spawner = false;
            }
            // A large core belongs to the covered core made just before it, in the same tick.
            if (c.code == T::_COAL || c.code == T::_HCAL) {
                ASSERT_GT(i, 0u);
                const Command& core = list[i - 1];
                EXPECT_EQ(core.code, c.code == T::_COAL ? T::_COVR : T::_HCVR) << stream << ":" << i;
                EXPECT_EQ(core.operands.back(), 0) << stream << ":" << i;
            }
        }
        EXPECT_EQ(cubes, tutorial ? 0 : 1) << stream;
        EXPECT_FALSE(spawner) << "stream " << stream << " leaves a spawner running into the next stage";
        const auto event = events.find(stream);
        EXPECT_EQ(asked, event == events.end() ? std::vector<std::vector<int>>{}
                                               : std::vector<std::vector<int>>{event->second})
            << stream;
    }
}

// The streams given command by command, written out from their listing with the opcodes' own
// numbers, so that a swapped operand or a wrong delay shows where the counts alone would not.
namespace listed {
constexpr int FRAME = 1, WAIT = 2, EVENT = 3, ITEM = 5, CHR = 60, CHRS = 61, CHRW = 62, SKIL = 71, SETF = 72,
              RESF = 73, BATT = 80, MIRT = 81, BUTA = 91, BAT1 = 92, BAT2 = 93, MIRL = 94, BAZU = 108, MAJO = 120,
              CUBE = 122, HBUT = 200, HCNS = 201, HMNL = 203, HVNS = 206, HCRC = 216;
constexpr int NO_CLOSE = 8388608;  // the system flag that locks the menu button

// clang-format off
const std::vector<int> STAGE_0 = {
    FRAME, 48, HVNS, 90, 0, BAT1, 315, 6, BAT1, 315, 6, BAT1, 315, 6, WAIT,
    FRAME, 12, BAT1, 45, 6, BAT1, 45, 6, BAT1, 45, 6, ITEM, 40, 0, WAIT,
    FRAME, 12, BAT1, 315, 6, BAT1, 315, 6, BAT1, 315, 6, WAIT,
    FRAME, 12, BAT1, 45, 6, BAT1, 45, 6, BAT1, 45, 6, WAIT,
    FRAME, 12, MIRL, 0, ITEM, -40, 0, WAIT,
    BUTA, 315, 24, BUTA, 45, 24, BUTA, 135, 24, BUTA, 225, 0, WAIT,
    ITEM, -40, 0,
    HMNL, 40, 0, BAT2, 330, 3, HMNL, -30, 0, BAT2, 330, 3, HMNL, 10, 0, BAT2, 330, 3, HMNL, -70, 0, BAT2, 330, 3,
    ITEM, 40, 0,
    HMNL, -30, 3, HMNL, 50, 3, HMNL, 70, 3, HMNL, 0, 3, HMNL, -50, 3, HMNL, -20, 3, HMNL, 20, 3, HMNL, 60, 3,
    HMNL, -60, 3, HMNL, 30, 3, HMNL, -40, 3, HMNL, 10, 3, HMNL, -10, 3, HMNL, 40, 3, HMNL, -20, 3,
    ITEM, 40, 0, BAT2, 240, 3, BAT2, 240, 3, BAT2, 240, 3, BAT2, 240, 3,
    CUBE, 50, 45,
    ITEM, -40, 0, BAT2, 150, 3, BAT2, 150, 3, BAT2, 150, 3, BAT2, 150, 3, WAIT,
    HCNS, 50, 0, 0, HCNS, -50, 180, 0, FRAME, 24,
    BAT1, 315, 6, BAT1, 315, 6, BAT1, 315, 6, BAT1, 315, 6, BAT1, 315, 6, WAIT,
    ITEM, -40, 0, BAT1, 45, 6, BAT1, 45, 6, BAT1, 45, 6, BAT1, 45, 6, BAT1, 45, 6, WAIT,
    FRAME, 24, HBUT, 315, 0, HBUT, 45, 0, HBUT, 135, 0, HBUT, 225, 0, FRAME, 24, BAZU, 315, 0, WAIT,
};
const std::vector<int> STAGE_11 = {
    FRAME, 48, ITEM, -40, 0, ITEM, 40, 0, FRAME, 48, HCRC, 0, WAIT,
    ITEM, -40, 0, ITEM, 40, 0, FRAME, 48, MAJO, 120, CUBE, -50, 0, WAIT,
};
const std::vector<int> TUTORIAL = {
    SETF, NO_CLOSE, FRAME, 48, EVENT, 4, 4, BATT, 315, 6, BATT, 315, 6, BATT, 315, 6, WAIT,
    BATT, 45, 6, BATT, 45, 6, BATT, 45, 6, CHRS, 48, CHRW, 75, WAIT,
    BATT, 315, 6, BATT, 315, 6, BATT, 315, 6, CHRS, 49, CHRW, 76, WAIT,
    MIRT, 0, FRAME, 48, SKIL, CHR, 50, WAIT,
    RESF, NO_CLOSE, CHR, 51,
};
// clang-format on
}  // namespace listed

TEST(StageData, TheListedStreamsHoldTheirCommandsValueByValue) {
    const std::pair<int, const std::vector<int>*> streams[] = {
        {0, &listed::STAGE_0}, {11, &listed::STAGE_11}, {GAME::TUTORIAL_STAGE, &listed::TUTORIAL}};
    for (const auto& [stream, want] : streams) {
        const auto got = T::DATA[stream];
        const size_t common = std::min(got.size(), want->size());
        size_t same = 0;
        while (same < common && got[same] == (*want)[same]) same++;
        EXPECT_EQ(same, want->size()) << "stream " << stream << " differs first at value " << same << ": "
                                      << (same < got.size() ? std::to_string(got[same]) : "its end") << " for "
                                      << (same < want->size() ? std::to_string((*want)[same]) : "the end");
        EXPECT_EQ(got.size(), want->size()) << "stream " << stream;
    }
}

// Runs the schedule over the real streams; every wave's enemies are cleared on the tick
// after its wait began, so each wave starts on the tick after the one before ended.
class StageRun : public CoreFixture {
protected:
    struct Spawn {
        int wave;
        long tick;  // counted from the wave's first tick
        std::string name;
    };
    void SetUp() override { Start(pf::Mode::Web); }
    void TearDown() override {
        T::SetStage(0);
        CoreFixture::TearDown();
    }
    // Runs stream `stage` until the schedule leaves it or the ticks run out.
    std::vector<Spawn> RunStage(int stage, bool hard, int ticks = 6000) {
        PlayerLib::SetDifficult(hard ? GAME::DF_HARD : GAME::DF_NORMAL);
        T::SetStage(stage);
        std::vector<Spawn> spawns;
        m_nWave = 0;
        m_aStart = {0};
        long start = 0;
        for (long tick = 0; tick < ticks && T::GetStage() == stage && sys().m_nGameEndMode == GAME::ENDMODE_NONE;
             tick++) {
            if (T::m_bWait) {
                m_aAlive.push_back(Alive());
                GameLib::ClearAllBChrWork();
                m_nWave++;
                start = tick;
                m_aStart.push_back(tick);
            }
            platform.trace.Clear();
            T::Frame();
            for (const std::string& line : platform.trace.Lines())
                if (const size_t at = line.find(" spawn "); at != std::string::npos)
                    spawns.push_back({m_nWave, tick - start, line.substr(at + 7)});
        }
        return spawns;
    }
    // The battle sprite rows in the enemy range, by row.
    std::map<int, int> Alive() {
        std::map<int, int> rows;
        for (int i = Def::START_ENEMY_BWORK; i <= Def::END_ENEMY_BWORK; i++) {
            const CBChrWork* a = GameLib::GetBChrWork(i);
            if (a->IsUse()) rows[a->m_nPrmNo]++;
        }
        return rows;
    }
    static std::vector<Spawn> OfWave(const std::vector<Spawn>& all, int wave) {
        std::vector<Spawn> in;
        for (const Spawn& s : all)
            if (s.wave == wave) in.push_back(s);
        return in;
    }

    int m_nWave = 0;
    std::vector<long> m_aStart;                // each wave's first tick
    std::vector<std::map<int, int>> m_aAlive;  // the enemy range as each wave ended
};

TEST_F(StageRun, EveryStageRunsToItsClearWithTheSpawnsOfItsDifficulty) {
    for (bool hard : {false, true}) {
        for (int stage = 0; stage < GAME::MAX_STAGE; stage++) {
            sys().m_nGameEndMode = GAME::ENDMODE_NONE;
            m_aAlive.clear();
            const auto spawns = RunStage(stage, hard);
            EXPECT_EQ(static_cast<int>(spawns.size()), hard ? STAGE_DESIGN[stage].hard : STAGE_DESIGN[stage].normal)
                << "stage " << stage << (hard ? " hard" : " normal");
            EXPECT_EQ(m_nWave, STAGE_DESIGN[stage].waits) << stage;
            if (stage < GAME::MAX_STAGE - 1) EXPECT_EQ(T::GetStage(), stage + 1);
            else EXPECT_EQ(sys().m_nGameEndMode, GAME::ENDMODE_ENDING);
        }
    }
}

TEST_F(StageRun, TheFirstStageOpensWithThreeBatsSevenTicksApart) {
    for (bool hard : {false, true}) {
        const auto wave = OfWave(RunStage(0, hard, 80), 0);
        std::vector<std::string> expect;
        if (hard) expect.push_back("49 _HVNS");
        for (int t : {49, 56, 63}) expect.push_back(std::to_string(t) + " _BAT1");
        std::vector<std::string> got;
        for (const Spawn& s : wave) got.push_back(std::to_string(s.tick) + " " + s.name);
        EXPECT_EQ(got, expect) << hard;
    }
}

// Twelve spiralling bats (row 9) and the cube in both difficulties, over 154 ticks;
// hard mode adds nineteen sunfish from the right.
TEST_F(StageRun, TheSeventhWaveOfTheFirstStage) {
    for (bool hard : {false, true}) {
        m_aAlive.clear();
        const auto all = RunStage(0, hard);
        const auto wave = OfWave(all, 6);
        std::map<std::string, int> kinds;
        for (const Spawn& s : wave) kinds[s.name]++;
        std::map<std::string, int> expect = {{"_BAT2", 12}, {"_CUBE", 1}};
        if (hard) expect["_HMNL"] = 19;
        EXPECT_EQ(kinds, expect) << hard;
        EXPECT_EQ(wave.front().tick, 0);
        EXPECT_EQ(wave.back().tick, 150) << "the last bats";
        // Wave 8 starts on the tick after wave 7's wait began, on its tick 154.
        ASSERT_GE(m_aStart.size(), 8u);
        EXPECT_EQ(m_aStart[7] - m_aStart[6], 155);
        ASSERT_GE(m_aAlive.size(), 7u);
        std::map<int, int> alive = {{9, 12}, {55, 1}};
        if (hard) alive[62] = 19;
        EXPECT_EQ(m_aAlive[6], alive) << hard;
    }
}

TEST_F(StageRun, WaveLengthsAreTheSameInBothDifficulties) {
    // The first spawn of stage 7's third wave: ten skipped hard fighters keep their delays.
    EXPECT_EQ(OfWave(RunStage(7, false), 2).front().tick, 94);
    const auto hard = OfWave(RunStage(7, true), 2);
    EXPECT_EQ(hard.front().tick, 0);
    EXPECT_EQ(hard.front().name, "_HFT2");
    EXPECT_EQ(hard[10].tick, 94);
}

TEST_F(StageRun, AStoryEventSeenBeforeStillCostsItsTick) {
    struct Case {
        int stage, flag;
    };
    for (Case c : {Case{1, EventFlag::FLAG_STAGE1_END}, Case{3, EventFlag::FLAG_STAGE3_END},
                   Case{6, EventFlag::FLAG_STAGE6_END}}) {
        for (bool seen : {false, true}) {
            GameLib::InitEvent();
            if (seen) PlayerLib::SetFlag(c.flag);
            const auto first = RunStage(c.stage, false, 100);
            ASSERT_FALSE(first.empty());
            EXPECT_EQ(first.front().tick, 82) << c.stage;
            EXPECT_EQ(sys().m_nReqEventFlag, seen ? -1 : c.flag) << c.stage;
        }
    }
}

TEST_F(StageRun, TheTutorialLocksTheMenuShowsItsHintsAndEnds) {
    struct Case {
        pf::Mode mode;
        int hints;  // the hints made by the end: two turn hints, the skill and the menu hints
    };
    for (Case c : {Case{pf::Mode::Web, 4}, Case{pf::Mode::Android, 4}}) {
        Stop();
        Start(c.mode);
        GameLib::ClearEfcCChrWork();
        CBChrWork* member = GameLib::NewBChrWork(Def::START_PLAYER_BWORK, 0, 135, 155, 0);
        member->m_nWork2 = 100;
        T::SetStage(GAME::TUTORIAL_STAGE);
        T::Frame();
        EXPECT_TRUE(GameLib::GetSysFlag(Def::SYS_TUT_NO_CLOSE));
        for (int tick = 1; tick < 49; tick++) T::Frame();
        EXPECT_EQ(sys().m_nReqEvent, -1);
        T::Frame();
        EXPECT_EQ(sys().m_nReqEvent, 4);
        EXPECT_EQ(sys().m_nReqEventFlag, EventFlag::FLAG_TUTORIAL);
        for (int tick = 0; tick < 400 && sys().m_nGameEndMode == GAME::ENDMODE_NONE; tick++) {
            if (T::m_bWait) {
                for (int i = Def::START_ENEMY_BWORK; i <= Def::END_ENEMY_BWORK; i++) GameLib::GetBChrWork(i)->Delete();
            }
            T::Frame();
        }
        EXPECT_EQ(sys().m_nGameEndMode, GAME::ENDMODE_TUTORIAL);
        EXPECT_FALSE(GameLib::GetSysFlag(Def::SYS_TUT_NO_CLOSE));
        EXPECT_EQ(member->m_nWork1, 100) << "the skill gauge was filled";
        int hints = 0;
        for (int i = Def::CHRWORK_EFC_START; i <= Def::CHRWORK_EFC_END; i++) hints += sys().m_Char->Get(i)->IsUse();
        EXPECT_EQ(hints, c.hints);
    }
}

}  // namespace
