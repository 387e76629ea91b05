/*
 * Checks the attack scripts, which keep two parallel rows per mode, member and level: a pose and
 * an action for each step, closed by the marker _ED. GetPattern reads the pose, GetAttack the
 * action, and GetVolley turns an action into the shots it fires, or into null when it fires none.
 * The helpers walk a script step by step until they read _ED, so they depend on that value also
 * coming back for arguments outside the table. Modes and members count from 0, levels from 1.
 */
#include "table/CAttackTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using T = CAttackTable;
constexpr int SHOT = 0;
constexpr int SKILL = 1;

// Walks the script to its marker and returns the ticks of a full run. Member 0's shot script at
// level 1 has the marker at step 17, which gives 18. Arguments outside the table give 1, since the
// first pose read is then _ED.
int Length(int member, int mode, int level) {
    int step = 0;
    while (T::GetPattern(member, mode, level, step) != T::_ED) step++;
    return step + 1;  // the end marker's tick counts
}

// Adds up the shots of the volleys in one run. Actions without a volley come back as null and add
// nothing, which is why the shield script counts 0.
int ShotsPerRun(int member, int mode, int level) {
    int shots = 0;
    for (int step = 0; T::GetPattern(member, mode, level, step) != T::_ED; step++)
        if (const T::Volley* volley = T::GetVolley(T::GetAttack(member, mode, level, step)))
            shots += static_cast<int>(volley->shots.size());
    return shots;
}

// "step:row@offset,row@offset step:..." for every step that fires.
std::string Volleys(int member, int mode, int level) {
    // Steps and shots are joined in table order, so a changed firing order shows up as a
    // difference even when the totals agree.
    std::string out;
    for (int step = 0; T::GetPattern(member, mode, level, step) != T::_ED; step++) {
        const T::Volley* volley = T::GetVolley(T::GetAttack(member, mode, level, step));
        if (!volley) continue;
        out += (out.empty() ? "" : " ") + std::to_string(step) + ":";
        for (size_t i = 0; i < volley->shots.size(); i++)
            out += (i ? "," : "") + std::to_string(volley->shots[i].row) + "@" + std::to_string(volley->shots[i].offset);
    }
    return out;
}

TEST(CAttackTableTest, StepsAndShotsOfEveryScript) {
    struct Row {
        int mode, member;
        int steps[T::LEVEL_COUNT];
        int shots[T::LEVEL_COUNT];
    };
    const Row rows[] = {
        // mode  member  steps at levels 1 to 10                        shots per run at levels 1 to 10
        {SHOT,  0, {18, 18, 18, 16, 14, 14, 14, 14, 13, 16},           {1, 2, 2, 6, 8, 12, 15, 20, 28, 38}},
        {SHOT,  1, {22, 20, 18, 16, 13, 13, 13, 13, 13, 13},           {3, 7, 12, 18, 18, 18, 23, 31, 35, 34}},
        {SHOT,  2, {31, 31, 31, 31, 31, 31, 31, 31, 31, 31},           {1, 2, 3, 5, 6, 7, 7, 10, 13, 17}},
        {SHOT,  3, {56, 34, 34, 34, 34, 34, 22, 22, 22, 16},           {1, 1, 1, 3, 3, 3, 3, 3, 3, 3}},
        {SKILL, 0, {43, 43, 52, 54, 50, 54, 54, 54, 54, 54},           {15, 16, 20, 35, 57, 70, 84, 84, 84, 84}},
        {SKILL, 1, {25, 25, 26, 30, 30, 31, 32, 32, 34, 34},           {9, 15, 22, 30, 41, 51, 60, 64, 80, 95}},
        {SKILL, 2, {16, 16, 16, 16, 16, 16, 16, 16, 16, 16},           {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {SKILL, 3, {81, 93, 105, 117, 129, 141, 153, 165, 177, 189},   {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows)
        for (int level = 1; level <= T::LEVEL_COUNT; level++) {
            SCOPED_TRACE("mode " + std::to_string(row.mode) + " member " + std::to_string(row.member) + " level " +
                         std::to_string(level));
            EXPECT_EQ(Length(row.member, row.mode, level), row.steps[level - 1]);
            EXPECT_EQ(ShotsPerRun(row.member, row.mode, level), row.shots[level - 1]);
        }
}

TEST(CAttackTableTest, RowsArePairedAndEndOnce) {
    const std::set<int> others = {T::_IV, T::_vt, T::___, T::__r, T::_SH, T::seS, T::seL};
    for (int mode = 0; mode < T::MODE_COUNT; mode++)
        for (int member = 0; member < T::MEMBER_COUNT; member++)
            for (int level = 1; level <= T::LEVEL_COUNT; level++) {
                SCOPED_TRACE("mode " + std::to_string(mode) + " member " + std::to_string(member) + " level " +
                             std::to_string(level));
                // A level owns two neighbouring rows, poses first: level 3 has its poses at index
                // (3 - 1) * 2 = 4 and its actions at 5.
                const T::Row& poses = T::DATA[mode][member][(level - 1) * 2];
                const T::Row& actions = T::DATA[mode][member][(level - 1) * 2 + 1];
                // Equal, non-empty rows are asserted because the code below calls back() and
                // indexes both rows with the same step.
                ASSERT_EQ(poses.size(), actions.size());
                ASSERT_FALSE(poses.empty());
                EXPECT_EQ(poses.back(), T::_ED);
                EXPECT_EQ(actions.back(), 0) << "the end marker's tick acts";
                // Stops before the marker. As _ED is not among the poses allowed here, a marker in
                // the middle of a script fails the test. An action has to be 0, fire a volley or
                // be one of the listed others.
                for (size_t step = 0; step + 1 < poses.size(); step++) {
                    EXPECT_TRUE(poses[step] == T::_NO || poses[step] == T::_ar || poses[step] == T::_AR) << step;
                    int action = actions[step];
                    EXPECT_TRUE(action == 0 || T::GetVolley(action) || others.count(action)) << step;
                }
                // Every script opens with the half-raised pose.
                EXPECT_EQ(poses[0], T::_ar);
            }
}

TEST(CAttackTableTest, TwoScriptsInFull) {
    std::vector<int> poses, actions;
    // Member 0, shot, level 1: one small star every 18 ticks.
    for (int step = 0; step < 18; step++) {
        // Step 17 is the marker itself, with pose -1 and action 0, so the 18 steps cover the
        // script exactly.
        poses.push_back(T::GetPattern(0, SHOT, 1, step));
        actions.push_back(T::GetAttack(0, SHOT, 1, step));
    }
    EXPECT_EQ(poses, (std::vector<int>{1, 2, 2, 2, 2, 2, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1}));
    EXPECT_EQ(actions, (std::vector<int>{0, 0, T::_s1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // Member 1, skill, level 1.
    poses.clear();
    actions.clear();
    for (int step = 0; step < 25; step++) {
        poses.push_back(T::GetPattern(1, SKILL, 1, step));
        actions.push_back(T::GetAttack(1, SKILL, 1, step));
    }
    // The poses add up to 1 + 16 + 1 + 6 + 1 = 25, the length listed for this script in the first
    // test; ten actions and 15 zeros make 25 as well.
    std::vector<int> expectPoses = {1};
    expectPoses.insert(expectPoses.end(), 16, 2);
    expectPoses.push_back(1);
    expectPoses.insert(expectPoses.end(), 6, 0);
    expectPoses.push_back(-1);
    EXPECT_EQ(poses, expectPoses);
    std::vector<int> expectActions = {T::_IV, 0, 0, 0, T::seS, T::_T5, 0, 0, 0, T::_T4};
    expectActions.insert(expectActions.end(), 15, 0);
    EXPECT_EQ(actions, expectActions);
}

TEST(CAttackTableTest, ShotVolleysAtLevelsOneFiveNine) {
    struct Row {
        int member, level;
        const char* volleys;  // step:row@offset
    };
    // The volleys agree with the totals of the first test: member 0 at level 5 fires 1 + 1 + 2 + 1
    // + 1 + 2 = 8 shots, and member 1 at level 9 fires five volleys of 7, which is 35.
    const Row rows[] = {
        {0, 1, "2:29@0"},
        {0, 5, "1:30@0 2:8@0 3:29@7,29@-7 6:30@0 7:8@0 8:29@7,29@-7"},
        {0, 9, "1:30@0,8@7,8@-7 2:8@14,8@7,8@-7,8@-14 3:30@0,8@7,8@-7 4:8@14,8@7,8@-7,8@-14 "
               "5:30@0,8@7,8@-7 6:8@14,8@7,8@-7,8@-14 7:30@0,8@7,8@-7 8:8@14,8@7,8@-7,8@-14"},
        {1, 1, "2:17@20,17@0,17@-20"},
        {1, 5, "1:45@40,45@-40,45@20,45@0,45@-20 3:17@30,17@10,17@-10,17@-30 "
               "5:45@40,45@-40,45@20,45@0,45@-20 7:17@30,17@10,17@-10,17@-30"},
        {1, 9, "1:46@0,45@60,45@40,45@20,45@-20,45@-40,45@-60 3:46@0,45@60,45@40,45@20,45@-20,45@-40,45@-60 "
               "5:46@0,45@60,45@40,45@20,45@-20,45@-40,45@-60 7:46@0,45@60,45@40,45@20,45@-20,45@-40,45@-60 "
               "9:46@0,45@60,45@40,45@20,45@-20,45@-40,45@-60"},
        {2, 1, "2:23@0"},
        {2, 5, "1:77@0 4:23@30,23@-30 7:23@30,23@-30 10:23@0"},
        {2, 9, "1:77@40,77@-40,77@0 4:77@40,77@-40,77@0 7:77@40,77@-40,77@0 10:77@30,77@-30 13:77@30,77@-30"},
        {3, 1, "4:56@0"},
        {3, 5, "4:56@20,56@-20,57@0"},
        {3, 9, "3:58@20,58@-20,58@0"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Volleys(row.member, SHOT, row.level), row.volleys)
            << "member " << row.member << " level " << row.level;
}

TEST(CAttackTableTest, MakersAndAdvance) {
    struct Row {
        int action;
        T::Maker maker;
        int extra;
    };
    const Row rows[] = {
        {T::_S1, T::MAKER_SHOT, 0},   {T::_T8, T::MAKER_SHOT, 0}, {T::_k1, T::MAKER_SHOT, 2},
        {T::_K3, T::MAKER_SHOT, 2},   {T::_PS, T::MAKER_POISON, 0}, {T::_l1, T::MAKER_LASER, 0},
        {T::_Ll, T::MAKER_LASER, 0},
    };
    for (const Row& row : rows) {
        const T::Volley* volley = T::GetVolley(row.action);
        ASSERT_NE(volley, nullptr) << row.action;
        EXPECT_EQ(volley->maker, row.maker) << row.action;
        EXPECT_EQ(volley->extra, row.extra) << row.action;
    }
    // Null is how a step that fires nothing is told apart, so numbers that are no action at all
    // must give it too.
    for (int none : {0, T::_IV, T::_vt, T::___, T::__r, T::_SH, T::seS, T::seL, 99, -1})
        EXPECT_EQ(T::GetVolley(none), nullptr) << none;
}

TEST(CAttackTableTest, SkillScriptsOfPoisonAndShield) {
    for (int level = 1; level <= T::LEVEL_COUNT; level++) {
        SCOPED_TRACE(level);
        // Both scripts do their work in the first three steps: _IV opens at step 0, and the poison
        // or shield action follows at step 2, whatever the level.
        EXPECT_EQ(T::GetAttack(2, SKILL, level, 0), T::_IV);
        EXPECT_EQ(T::GetAttack(2, SKILL, level, 2), T::_PS);
        EXPECT_EQ(T::GetAttack(3, SKILL, level, 0), T::_IV);
        EXPECT_EQ(T::GetAttack(3, SKILL, level, 1), T::__r);
        EXPECT_EQ(T::GetAttack(3, SKILL, level, 2), T::_SH);
        // The rest of the shield's script only holds the pose.
        for (int step = 3; step < Length(3, SKILL, level); step++) EXPECT_EQ(T::GetAttack(3, SKILL, level, step), 0);
    }
}

TEST(CAttackTableTest, OutsideTheScriptsEnds) {
    struct Row {
        const char* what;
        int member, mode, level, step;
    };
    const Row rows[] = {
        {"the end marker", 0, SHOT, 1, 17},
        {"past the end", 0, SHOT, 1, 18},
        {"far past the end", 3, SKILL, 10, 100000},
        {"a negative step", 0, SHOT, 1, -1},
        {"level 0", 0, SHOT, 0, 0},
        {"level 11", 0, SHOT, 11, 0},
        {"member 4", 4, SHOT, 1, 0},
        {"member -1", -1, SHOT, 1, 0},
        {"mode 2", 0, 2, 1, 0},
    };
    // Reading past a script, or asking for a level, member or mode that does not exist, gives the
    // marker and no action, so a loop up to _ED ends there. The level 1 script has steps 0 to 17,
    // and the longest script has 189 steps, far fewer than 100000.
    for (const Row& row : rows) {
        EXPECT_EQ(T::GetPattern(row.member, row.mode, row.level, row.step), T::_ED) << row.what;
        EXPECT_EQ(T::GetAttack(row.member, row.mode, row.level, row.step), 0) << row.what;
    }
}

}  // namespace
