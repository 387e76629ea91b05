// Every stage played through from --play by a party at its best, stored as a record
// through the save codec: each reaches its clear line with the spawns of its design, and
// the late stages' bosses came and were shot down. Nobody touches the controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Code/CoreFixture.h"
#include "Code/base/RecordTestKit.h"
#include "Code/table/StageDesign.h"
#include "EventFlag.h"
#include "GAME.h"
#include "game/CUserData.h"

namespace {

struct StageCase {
    int stage;
    bool hard;
    std::vector<std::string> spawns;  // boss commands that must come
    std::vector<int> kills;           // stat rows of bosses that must be shot down
};

std::string Name(const StageCase& c) { return "stage" + std::to_string(c.stage) + (c.hard ? "hard" : "normal"); }

class StageRun : public CoreFixture, public ::testing::WithParamInterface<StageCase> {
protected:
    // Four members and the vehicle at level 9, the tutorial and the story events seen.
    void StoreStrongRecord() {
        MemoryPlatform mp;
        CUserData user;
        user.SetFileNo(0);
        user.SetByte(GAME::BYTEPRM_JK_COUNT, GAME::MAX_JK);
        for (int i = GAME::BYTEPRM_PL1_SHOT_LV; i <= GAME::BYTEPRM_UPG_GOLD; ++i) user.SetByte(i, GAME::MAX_JK_LV);
        for (int flag : {EventFlag::FLAG_TUTORIAL, EventFlag::FLAG_STAGE1_END, EventFlag::FLAG_STAGE3_END,
                         EventFlag::FLAG_STAGE6_END})
            user.SetFlag(flag);
        ASSERT_TRUE(user.SaveCookie());
        memory.records = mp.storage.records;
    }
    bool Has(const std::string& line) {
        const auto lines = platform.trace.Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            const size_t at = l.find(' ');
            return at != std::string::npos && l.compare(at + 1, std::string::npos, line) == 0;
        });
    }
    std::vector<std::string> Starting(const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& l : platform.trace.Lines()) {
            const size_t at = l.find(' ');
            if (at != std::string::npos && l.compare(at + 1, prefix.size(), prefix) == 0) found.push_back(l.substr(at + 1));
        }
        return found;
    }
};

TEST_P(StageRun, ReachesItsClearLineWithItsBossesShotDown) {
    const StageCase& c = GetParam();
    StoreStrongRecord();
    Start(pf::Mode::Web, 450, 800, 1, lumora::PlayStart{c.stage, c.hard});
    const std::string clear = "clear " + std::to_string(c.stage);
    // Nobody uses a skill or a potion here, so the vehicle is mended each tick: without it
    // the swarms of the hard gel wear the party down on stage 9.
    for (int tick = 1; tick <= 20000; tick++) {
        Tick();
        sys().m_nPlayerHP = sys().m_nPlayerMaxHP;
        if (tick % 100 == 0 && (Has(clear) || Has("gameover"))) break;
    }
    ASSERT_TRUE(Has(clear)) << Name(c);
    EXPECT_FALSE(Has("gameover")) << Name(c);
    EXPECT_TRUE(Has(std::string("stage ") + std::to_string(c.stage) + (c.hard ? " hard" : " normal")));
    const auto spawns = Starting("spawn ");
    // The next stage starts on the clear line's tick, so its spawns are not counted.
    const auto stream = Starting("");
    const long before = std::count_if(stream.begin(), std::find(stream.begin(), stream.end(), clear),
                                      [](const std::string& l) { return l.rfind("spawn ", 0) == 0; });
    EXPECT_EQ(static_cast<int>(before), c.hard ? STAGE_DESIGN[c.stage].hard : STAGE_DESIGN[c.stage].normal)
        << Name(c) << ": the spawns before the clear line";
    for (const std::string& boss : c.spawns)
        EXPECT_NE(std::find(spawns.begin(), spawns.end(), "spawn " + boss), spawns.end()) << Name(c) << " " << boss;
    const auto kills = Starting("kill ");
    for (int row : c.kills) {
        const std::string kill = "kill " + std::to_string(row) + " ";
        EXPECT_TRUE(std::any_of(kills.begin(), kills.end(), [&](const std::string& k) { return k.rfind(kill, 0) == 0; }))
            << Name(c) << " stat row " << row;
    }
}

// Stat rows: turtle 31, gel 35, monkey ball 53, witch 37, demon 42, Hevens Door 44.
INSTANTIATE_TEST_SUITE_P(
    Stages, StageRun,
    ::testing::Values(
        StageCase{0,  false, {}, {}}, StageCase{0,  true,  {}, {}},
        StageCase{1,  false, {}, {}}, StageCase{1,  true,  {}, {}},
        StageCase{2,  false, {}, {}}, StageCase{2,  true,  {}, {}},
        StageCase{3,  false, {}, {}}, StageCase{3,  true,  {}, {}},
        StageCase{4,  false, {}, {}}, StageCase{4,  true,  {}, {}},
        StageCase{5,  false, {}, {}}, StageCase{5,  true,  {}, {}},
        StageCase{6,  false, {}, {}}, StageCase{6,  true,  {}, {}},
        StageCase{7,  false, {}, {}}, StageCase{7,  true,  {}, {}},
        StageCase{8,  false, {"_KAME"},                              {31}},
        StageCase{8,  true,  {"_KAME", "_HAKM", "_HVNS"},            {31}},
        StageCase{9,  false, {"_GERU"},                              {35}},
        StageCase{9,  true,  {"_HKMR", "_GERU", "_HAKM"},            {31, 53}},
        StageCase{10, false, {"_KAME", "_KAMR", "_GERU"},            {31, 35}},
        StageCase{10, true,  {"_KAME", "_KAMR", "_GERU", "_HAKM"},   {31, 53}},
        StageCase{11, false, {"_MAJO"},                              {37}},
        StageCase{11, true,  {"_HCRC", "_MAJO"},                     {37}}),
    [](const ::testing::TestParamInfo<StageCase>& info) { return Name(info.param); });

}  // namespace
