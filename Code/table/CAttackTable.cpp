/*
 * Builds the attack timelines: for each mode, member and level, one row of poses and one row of
 * actions, both indexed by step. They are written as compact scripts, which Expand unrolls once at
 * start-up into DATA; GetPattern and GetAttack then only look up a step. An action code from
 * GetAttack can be passed to GetVolley for the shots it makes. The scripts must stay above DATA,
 * because objects in one source file are built in order of definition and Expand reads them.
 */
#include "table/CAttackTable.h"

#include <initializer_list>

namespace {

using T = CAttackTable;

// A script is written as runs of poses and the steps each action falls on; the rows of DATA
// are expanded from it. Where two entries name the same step the later one wins, which lets a
// script say "this action on every odd step, that one on a few of them".
struct Run {
    int pose;
    int count;
};
// Steps count from 0 at the first pose. In Cast(7, 8), step 0 is half raised, 1 to 7 are raised, 8
// is half raised and 9 to 16 are at rest, so an action on step 2 falls on the second raised tick.
struct At {
    int action;
    std::vector<int> steps;
};
// The poses alone set the length; an action placed beyond them is dropped and does not extend the
// script. Shortening a run can therefore silence a late action.
struct Script {
    std::vector<Run> poses;
    std::vector<At> actions;
};

// The common shape: half raised, `raised` ticks raised, half raised, `rest` ticks at rest.
std::vector<Run> Cast(int raised, int rest) { return {{T::_ar, 1}, {T::_AR, raised}, {T::_ar, 1}, {T::_NO, rest}}; }

// The same, then `held` further ticks raised.
std::vector<Run> CastHeld(int raised, int rest, int held) {
    std::vector<Run> runs = Cast(raised, rest);
    // The extra run follows the rest, so the member is raised again at the end. For the shield,
    // Cast(73, 5) lasts 80 ticks and 12 held ticks make 92, halfway to the 104 of Cast(97, 5);
    // this keeps every shield level 12 ticks longer than the one before.
    runs.push_back({T::_AR, held});
    return runs;
}

// Steps from `first` to `last`, `stride` apart.
std::vector<int> Steps(int first, int last, int stride = 2) {
    // Both ends are included when the stride lands on them: Steps(11, 43, 8) gives 11, 19, 27, 35
    // and 43. The stride must be above 0 or the loop would not advance.
    std::vector<int> steps;
    for (int s = first; s <= last; s += stride) steps.push_back(s);
    return steps;
}

// Member 3's shot: aims on the first `aims` steps, the beams, then the turn to the kept aim.
std::vector<At> Aimed(int aims, int beam) { return {{T::_vt, Steps(0, aims - 1, 1)}, {beam, {aims}}, {T::___, {aims + 1}}}; }

// Prefixes every script of a list with the same actions.
std::vector<At> With(std::initializer_list<At> first, std::vector<At> rest) {
    // The shared actions go in front so that a script's own action wins if both name the same
    // step.
    std::vector<At> all(first);
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
}

// Steps 0 and 4 belong to the shared actions, which is why the star volleys begin at step 5 or
// later.
std::vector<At> StarStorm(std::vector<At> volleys) { return With({{T::_IV, {0}}, {T::seL, {4}}}, std::move(volleys)); }
// Shares only step 0. The fan scripts place seS themselves, because it moves from step 4 to 3 at
// level 6 and to 2 from level 7 on, and the volleys move forward with it.
std::vector<At> Storm(std::vector<At> volleys) { return With({{T::_IV, {0}}}, std::move(volleys)); }
// Acts on the first three steps only; the remaining ticks of a shield script are poses without
// actions.
std::vector<At> Shield() { return {{T::_IV, {0}}, {T::__r, {1}}, {T::_SH, {2}}}; }

using Scripts = std::vector<Script>;  // levels 1 to 10

// clang-format off
const Scripts SHOT_STARS = {
    /*  1 */ {Cast(7, 8), {{T::_s1, {2}}}},
    /*  2 */ {Cast(7, 8), {{T::_s1, {2, 6}}}},
    /*  3 */ {Cast(7, 8), {{T::_S1, {2, 6}}}},
    /*  4 */ {Cast(7, 6), {{T::_S1, {1, 6}}, {T::_s2, {2, 7}}}},
    /*  5 */ {Cast(7, 4), {{T::_SL, {1, 6}}, {T::_S1, {2, 7}}, {T::_s2, {3, 8}}}},
    /*  6 */ {Cast(6, 5), {{T::_SL, {1, 5}}, {T::_S2, {2, 6}}, {T::_s3, {3, 7}}}},
    /*  7 */ {Cast(7, 4), {{T::_SL, {1, 4, 7}}, {T::_S4, {2, 5, 8}}}},
    /*  8 */ {Cast(7, 4), {{T::_SL, {1, 3, 5, 7}}, {T::_S4, {2, 4, 6, 8}}}},
    /*  9 */ {Cast(7, 3), {{T::_SS, {1, 3, 5, 7}}, {T::_S4, {2, 4, 6, 8}}}},
    /* 10 */ {{{T::_ar, 1}, {T::_AR, 7}, {T::_ar, 1}, {T::_AR, 2}, {T::_ar, 1}, {T::_NO, 3}},
              {{T::_SS, {1, 3, 5, 7, 9, 11}}, {T::_S4, {2, 4, 6, 8, 10}}}},
};

// Up to level 5 the cast also gets shorter: 21, 19, 17, 15, then 12 ticks. From there the length
// stays at 12 and only the volleys grow. Step 9, used from level 7 on, is the half raised tick
// after the raised run.
const Scripts SHOT_FANS = {
    /*  1 */ {Cast(10, 9), {{T::_a3, {2}}}},
    /*  2 */ {Cast(9, 8),  {{T::_a4, {2}}, {T::_a3, {6}}}},
    /*  3 */ {Cast(8, 7),  {{T::_a5, {2}}, {T::_a4, {5}}, {T::_a3, {8}}}},
    /*  4 */ {Cast(7, 6),  {{T::_a5, {1, 5}}, {T::_a4, {3, 7}}}},
    /*  5 */ {Cast(8, 2),  {{T::_A5, {1, 5}}, {T::_a4, {3, 7}}}},
    /*  6 */ {Cast(8, 2),  {{T::_A5, {1, 5}}, {T::_A4, {3, 7}}}},
    /*  7 */ {Cast(8, 2),  {{T::_A7, {1}}, {T::_A4, {3, 7}}, {T::_A5, {5}}, {T::_A3, {9}}}},
    /*  8 */ {Cast(8, 2),  {{T::_A7, {1, 5}}, {T::_A6, {3, 7}}, {T::_A5, {9}}}},
    /*  9 */ {Cast(8, 2),  {{T::_AW, {1, 3, 5, 7, 9}}}},
    /* 10 */ {Cast(8, 2),  {{T::_W7, {1}}, {T::_W6, {3}}, {T::_AW, {5, 7, 9}}}},
};

// Each level lasts 30 ticks: what the raised run loses, the rest gains. Shots do not depend on the
// pose, so steps 13 and 16 of the higher levels fire while the member is already at rest. Level 1
// fires a single shot, level 10 fires 3 x 3 + 2 x 2 + 4 = 17.
const Scripts SHOT_HOMING = {
    /*  1 */ {Cast(13, 15), {{T::_k1, {2}}}},
    /*  2 */ {Cast(12, 16), {{T::_k1, {2, 7}}}},
    /*  3 */ {Cast(11, 17), {{T::_k2, {2}}, {T::_k1, {7}}}},
    /*  4 */ {Cast(10, 18), {{T::_k2, {1, 7}}, {T::_k1, {4}}}},
    /*  5 */ {Cast(10, 18), {{T::_K1, {1}}, {T::_k2, {4, 7}}, {T::_k1, {10}}}},
    /*  6 */ {Cast(10, 18), {{T::_K1, {1, 7, 13}}, {T::_k2, {4, 10}}}},
    /*  7 */ {Cast(10, 18), {{T::_K1, {1, 7, 13}}, {T::_K2, {4, 10}}}},
    /*  8 */ {Cast(10, 18), {{T::_K2, {1, 4, 7, 10, 13}}}},
    /*  9 */ {Cast(10, 18), {{T::_K3, {1, 4, 7}}, {T::_K2, {10, 13}}}},
    /* 10 */ {Cast(10, 18), {{T::_K3, {1, 4, 7}}, {T::_K2, {10, 13}}, {T::_k4, {16}}}},
};

// Aimed(4, ...) aims on steps 0 to 3, fires on 4 and turns on 5; fewer aiming steps bring the beam
// forward. The whole cycle shrinks from 55 ticks at level 1 to 33, then 21 from level 7 and 15 at
// level 10.
const Scripts SHOT_BEAMS = {
    /*  1 */ {Cast(44, 9), Aimed(4, T::_l1)},
    /*  2 */ {Cast(22, 9), Aimed(4, T::_l1)},
    /*  3 */ {Cast(22, 9), Aimed(4, T::_L1)},
    /*  4 */ {Cast(22, 9), Aimed(4, T::_l3)},
    /*  5 */ {Cast(22, 9), Aimed(4, T::_L3)},
    /*  6 */ {Cast(22, 9), Aimed(4, T::_Ls)},
    /*  7 */ {Cast(14, 5), Aimed(3, T::_Ls)},
    /*  8 */ {Cast(14, 5), Aimed(3, T::_Lm)},
    /*  9 */ {Cast(14, 5), Aimed(3, T::_Ll)},
    /* 10 */ {Cast(10, 3), Aimed(2, T::_Ll)},
};

// The order inside the braces matters where steps overlap. At level 2, _S1 is set on the odd steps
// 5 to 35, then _SL replaces it on 5, 11, 17, 23, 29 and 35. From level 7 on, the second action
// takes the even steps instead, so nothing is replaced and each step from 5 to 46 has a volley.
const Scripts SKILL_STARS = {
    /*  1 */ {Cast(33, 7), StarStorm({{T::_S1, Steps(5, 33)}})},
    /*  2 */ {Cast(35, 5), StarStorm({{T::_S1, Steps(5, 35)}, {T::_SL, Steps(5, 35, 6)}})},
    /*  3 */ {Cast(43, 6), StarStorm({{T::_SL, Steps(5, 43)}, {T::_S1, Steps(11, 43, 8)}})},
    /*  4 */ {Cast(45, 6), StarStorm({{T::_SL, Steps(5, 45)}, {T::_SS, Steps(5, 41, 6)}})},
    /*  5 */ {Cast(41, 6), StarStorm({{T::_SS, Steps(5, 41)}})},
    /*  6 */ {Cast(45, 6), StarStorm({{T::_SS, Steps(5, 45)}, {T::_SL, Steps(6, 42, 6)}})},
    /*  7 */ {Cast(46, 5), StarStorm({{T::_SS, Steps(5, 45)}, {T::_SL, Steps(6, 46)}})},
    /*  8 */ {Cast(46, 5), StarStorm({{T::_SS, Steps(5, 45)}, {T::_ZL, Steps(6, 46)}})},
    /*  9 */ {Cast(46, 5), StarStorm({{T::_ZS, Steps(5, 45)}, {T::_ZL, Steps(6, 46)}})},
    /* 10 */ {Cast(46, 5), StarStorm({{T::_ZS, Steps(5, 45)}, {T::_ZL, Steps(6, 46)}})},
};

// The strides are chosen so that the volleys interleave without replacing each other. At level 9,
// _T8 falls on 3, 8, 13, 18 and 23, _T7 two steps after each, and _T1 one step after that. Level
// 10 keeps these steps but fires 8 + 7 + 4 shots per round instead of 8 + 7 + 1, or 95 in all
// instead of 80.
const Scripts SKILL_FANS = {
    /*  1 */ {Cast(16, 6), Storm({{T::seS, {4}}, {T::_T5, {5}}, {T::_T4, {9}}})},
    /*  2 */ {Cast(16, 6), Storm({{T::seS, {4}}, {T::_T6, {5}}, {T::_T5, {9}}, {T::_T4, {13}}})},
    /*  3 */ {Cast(17, 6), Storm({{T::seS, {4}}, {T::_T7, {5}}, {T::_T6, {9}}, {T::_T5, {13}}, {T::_T4, {17}}})},
    /*  4 */ {Cast(21, 6), Storm({{T::seS, {4}}, {T::_T8, {5}}, {T::_T7, {9}}, {T::_T6, {13}}, {T::_T5, {17}},
                                  {T::_T4, {21}}})},
    /*  5 */ {Cast(21, 6), Storm({{T::seS, {4}}, {T::_T8, {5, 11}}, {T::_T7, {8, 14}}, {T::_T6, {17}}, {T::_T5, {20}}})},
    /*  6 */ {Cast(22, 6), Storm({{T::seS, {3}}, {T::_T8, {4, 10, 16}}, {T::_T7, {7, 13, 19}}, {T::_T6, {22}}})},
    /*  7 */ {Cast(24, 5), Storm({{T::seS, {2}}, {T::_T8, Steps(3, 21, 6)}, {T::_T7, Steps(6, 24, 6)}})},
    /*  8 */ {Cast(24, 5), Storm({{T::seS, {2}}, {T::_T8, Steps(3, 21, 6)}, {T::_T7, Steps(6, 24, 6)},
                                  {T::_T1, Steps(7, 25, 6)}})},
    /*  9 */ {Cast(26, 5), Storm({{T::seS, {2}}, {T::_T8, Steps(3, 23, 5)}, {T::_T7, Steps(5, 25, 5)},
                                  {T::_T1, Steps(6, 26, 5)}})},
    /* 10 */ {Cast(26, 5), Storm({{T::seS, {2}}, {T::_T8, Steps(3, 23, 5)}, {T::_T7, Steps(5, 25, 5)},
                                  {T::_T4, Steps(6, 26, 5)}})},
};

// The level changes nothing here: the poison's strength comes from the stored skill level.
const Script POISON = {Cast(8, 5), {{T::_IV, {0}}, {T::_PS, {2}}}};
// Repeats the one script for each level so that Expand can index this list like the others. POISON
// is copied here, so it has to be defined first.
const Scripts SKILL_POISON(T::LEVEL_COUNT, POISON);

// Only the length changes: it keeps the member in skill mode while its shield lasts.
const Scripts SKILL_SHIELD = {
    /*  1 */ {Cast(73, 5),          Shield()},
    /*  2 */ {CastHeld(73, 5, 12),  Shield()},
    /*  3 */ {Cast(97, 5),          Shield()},
    /*  4 */ {CastHeld(97, 5, 12),  Shield()},
    /*  5 */ {Cast(121, 5),         Shield()},
    /*  6 */ {Cast(133, 5),         Shield()},
    /*  7 */ {Cast(145, 5),         Shield()},
    /*  8 */ {Cast(157, 5),         Shield()},
    /*  9 */ {Cast(169, 5),         Shield()},
    /* 10 */ {Cast(181, 5),         Shield()},
};

using M = T::Maker;
// One entry per action, since GetVolley stops at the first match. The offsets mirror around the
// heading: an odd number of shots includes 0, an even number leaves the middle open, as in 30, 10,
// -10, -30. A volley may mix rows: _SS sends row 30 straight ahead with row 8 at 7 to either side.
const std::vector<T::Volley> VOLLEYS = {
    // action  maker            extra  shots (row, heading offset)
    {T::_S1, M::MAKER_SHOT,   0, {{8, 0}}},
    {T::_S2, M::MAKER_SHOT,   0, {{8, 5}, {8, -5}}},
    {T::_S4, M::MAKER_SHOT,   0, {{8, 14}, {8, 7}, {8, -7}, {8, -14}}},
    {T::_s1, M::MAKER_SHOT,   0, {{29, 0}}},
    {T::_s2, M::MAKER_SHOT,   0, {{29, 7}, {29, -7}}},
    {T::_s3, M::MAKER_SHOT,   0, {{29, 7}, {29, 0}, {29, -7}}},
    {T::_SL, M::MAKER_SHOT,   0, {{30, 0}}},
    {T::_SS, M::MAKER_SHOT,   0, {{30, 0}, {8, 7}, {8, -7}}},
    {T::_ZL, M::MAKER_SHOT,   0, {{118, 0}}},
    {T::_ZS, M::MAKER_SHOT,   0, {{118, 0}, {8, 7}, {8, -7}}},
    {T::_a3, M::MAKER_SHOT,   0, {{17, 20}, {17, 0}, {17, -20}}},
    {T::_a4, M::MAKER_SHOT,   0, {{17, 30}, {17, 10}, {17, -10}, {17, -30}}},
    {T::_a5, M::MAKER_SHOT,   0, {{17, 40}, {17, -40}, {17, 20}, {17, 0}, {17, -20}}},
    {T::_A3, M::MAKER_SHOT,   0, {{45, 20}, {45, 0}, {45, -20}}},
    {T::_A4, M::MAKER_SHOT,   0, {{45, 30}, {45, 10}, {45, -10}, {45, -30}}},
    {T::_A5, M::MAKER_SHOT,   0, {{45, 40}, {45, -40}, {45, 20}, {45, 0}, {45, -20}}},
    {T::_A6, M::MAKER_SHOT,   0, {{45, 50}, {45, -50}, {45, 30}, {45, 10}, {45, -10}, {45, -30}}},
    {T::_A7, M::MAKER_SHOT,   0, {{45, 60}, {45, -60}, {45, 40}, {45, -40}, {45, 20}, {45, 0}, {45, -20}}},
    {T::_W1, M::MAKER_SHOT,   0, {{46, 0}}},
    {T::_W3, M::MAKER_SHOT,   0, {{46, 20}, {46, -20}, {46, 0}}},
    {T::_W4, M::MAKER_SHOT,   0, {{46, 30}, {46, 10}, {46, -10}, {46, -30}}},
    {T::_W5, M::MAKER_SHOT,   0, {{46, 40}, {46, -40}, {46, 20}, {46, -20}, {46, 0}}},
    {T::_W6, M::MAKER_SHOT,   0, {{46, 50}, {46, -50}, {46, 30}, {46, 10}, {46, -10}, {46, -30}}},
    {T::_W7, M::MAKER_SHOT,   0, {{46, 60}, {46, -60}, {46, 40}, {46, -40}, {46, 20}, {46, -20}, {46, 0}}},
    {T::_AW, M::MAKER_SHOT,   0, {{46, 0}, {45, 60}, {45, 40}, {45, 20}, {45, -20}, {45, -40}, {45, -60}}},
    {T::_T1, M::MAKER_SHOT,   0, {{64, 0}}},
    {T::_T4, M::MAKER_SHOT,   0, {{64, 30}, {64, 10}, {64, -10}, {64, -30}}},
    {T::_T5, M::MAKER_SHOT,   0, {{64, 40}, {64, -40}, {64, 20}, {64, -20}, {64, 0}}},
    {T::_T6, M::MAKER_SHOT,   0, {{64, 50}, {64, -50}, {64, 30}, {64, 10}, {64, -10}, {64, -30}}},
    {T::_T7, M::MAKER_SHOT,   0, {{64, 60}, {64, -60}, {64, 40}, {64, -40}, {64, 20}, {64, -20}, {64, 0}}},
    {T::_T8, M::MAKER_SHOT,   0, {{64, 70}, {64, -70}, {64, 50}, {64, -50}, {64, 30}, {64, 10}, {64, -10}, {64, -30}}},
    {T::_k1, M::MAKER_SHOT,   2, {{23, 0}}},
    {T::_k2, M::MAKER_SHOT,   2, {{23, 30}, {23, -30}}},
    {T::_k4, M::MAKER_SHOT,   2, {{23, 50}, {23, -50}, {23, 30}, {23, -30}}},
    {T::_K1, M::MAKER_SHOT,   2, {{77, 0}}},
    {T::_K2, M::MAKER_SHOT,   2, {{77, 30}, {77, -30}}},
    {T::_K3, M::MAKER_SHOT,   2, {{77, 40}, {77, -40}, {77, 0}}},
    {T::_PS, M::MAKER_POISON, 0, {{36, 0}}},
    {T::_l1, M::MAKER_LASER,  0, {{56, 0}}},
    {T::_l3, M::MAKER_LASER,  0, {{56, 20}, {56, -20}, {56, 0}}},
    {T::_L1, M::MAKER_LASER,  0, {{57, 0}}},
    {T::_L3, M::MAKER_LASER,  0, {{56, 20}, {56, -20}, {57, 0}}},
    {T::_Ls, M::MAKER_LASER,  0, {{56, 20}, {56, -20}, {58, 0}}},
    {T::_Lm, M::MAKER_LASER,  0, {{57, 20}, {57, -20}, {58, 0}}},
    {T::_Ll, M::MAKER_LASER,  0, {{58, 20}, {58, -20}, {58, 0}}},
};
// clang-format on

// [mode][member]
const Scripts* const SCRIPTS[T::MODE_COUNT][T::MEMBER_COUNT] = {
    {&SHOT_STARS, &SHOT_FANS, &SHOT_HOMING, &SHOT_BEAMS},
    {&SKILL_STARS, &SKILL_FANS, &SKILL_POISON, &SKILL_SHIELD},
};

// Each level takes two neighbouring rows, poses then actions: level 1 uses rows 0 and 1, level 10
// uses 18 and 19. The getters repeat this arithmetic and must change with it.
T::Table Expand() {
    T::Table table;
    for (int mode = 0; mode < T::MODE_COUNT; mode++)
        for (int member = 0; member < T::MEMBER_COUNT; member++)
            for (int level = 1; level <= T::LEVEL_COUNT; level++) {
                // The index is not checked, so each list in SCRIPTS needs a script for every level
                // up to LEVEL_COUNT.
                const Script& script = (*SCRIPTS[mode][member])[level - 1];
                T::Row& poses = table[mode][member][(level - 1) * 2];
                T::Row& actions = table[mode][member][(level - 1) * 2 + 1];
                for (const Run& run : script.poses) poses.insert(poses.end(), run.count, run.pose);
                poses.push_back(T::_ED);
                // Gives both rows the same length, which GetAttack relies on; 0 stands for a step
                // without an action. The first star shot script has 17 poses and the end marker,
                // so 18 entries, and 16 is the last step that can act.
                actions.assign(poses.size(), 0);
                // Nothing may fall on the end marker's step: that tick never acts.
                for (const At& at : script.actions)
                    for (int step : at.steps)
                        if (step >= 0 && step + 1 < static_cast<int>(actions.size())) actions[step] = at.action;
            }
    return table;
}

// Modes and members count from 0, levels from 1. The arguments name the member first, while the
// table is indexed by mode first.
bool IsScript(int member, int mode, int level) {
    return mode >= 0 && mode < T::MODE_COUNT && member >= 0 && member < T::MEMBER_COUNT && level >= 1 &&
           level <= T::LEVEL_COUNT;
}

}  // namespace

// Filled during start-up, so global objects in other source files must not read it while they are
// being built: the order between source files is not fixed.
const CAttackTable::Table CAttackTable::DATA = Expand();

// A step past the end keeps giving _ED, so a caller that counts on beyond the marker still sees
// the end.
int CAttackTable::GetPattern(int member, int mode, int level, int step) {
    if (!IsScript(member, mode, level) || step < 0) return _ED;
    const Row& poses = DATA[mode][member][(level - 1) * 2];
    return step < static_cast<int>(poses.size()) ? poses[step] : _ED;
}

int CAttackTable::GetAttack(int member, int mode, int level, int step) {
    // Doubles as the range check: bad arguments and steps from the end marker on all come back as
    // _ED, so the lookup below stays inside the row.
    if (GetPattern(member, mode, level, step) == _ED) return 0;
    return DATA[mode][member][(level - 1) * 2 + 1][step];
}

// Null for an action without an entry, such as _IV or _SH, so the caller has to test the result.
// The pointer leads into the constant table and is not the caller's to free.
const CAttackTable::Volley* CAttackTable::GetVolley(int action) {
    for (const Volley& volley : VOLLEYS)
        if (volley.action == action) return &volley;
    return nullptr;
}
