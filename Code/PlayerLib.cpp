/*
 * Reads and changes the player's progress in the stored user record, and turns member levels into
 * game figures through tables and formulas. Changes that can finish an achievement are written
 * first and followed by UpdateAchieve, which judges by the ratio at that moment. GetJKLV answers 0
 * for a bad member or column, so the figure getters go through Level, which clamps to 1 to
 * MAX_JK_LV before a table is indexed.
 */
#include "PlayerLib.h"

#include <algorithm>
#include <string>

#include "Def.h"
#include "DefLib.h"
#include "EventFlag.h"
#include "GameLib.h"
#include "Main.h"
#include "TABLE.h"
#include "platform/Platform.h"
#include "table/AchieveTable.h"
#include "table/CEnemyTable.h"

namespace {
// The upper bound is inclusive: JKNO_TRAIN has its own row of levels, which feeds the maximum HP
// and the gold ratio.
bool IsMember(int member) { return member >= 0 && member <= GAME::JKNO_TRAIN; }
bool IsColumn(int column) { return column >= GAME::JKPRM_SHOT && column <= GAME::JKPRM_SKILL_2; }
}  // namespace

CUserData& PlayerLib::GetSaveData(int file) {
    if (m_Sys) return m_Sys->GetSaveData(file);
    // Unbound (before start-up): a first-play record of its own, so nothing reaches a null.
    static CUserData unbound;
    return unbound;
}

bool PlayerLib::DeleteSaveData(int file) {
    CUserData& user = GetSaveData(file);
    // The record is not removed but reset to its first-play state and stored over the old one; the
    // result is that of the store.
    user.SetFirstPlay();
    return user.SaveCookie();
}

void PlayerLib::Continue(int) {
    DefLib::ResetFlag(Def::SYS_NEW_GAME);
    if (m_Sys) m_Sys->StartGame();
}

int PlayerLib::GetTopStage(int difficulty) {
    if (difficulty == -1) difficulty = GetDifficult();
    if (difficulty != GAME::DF_HARD) return GetByte(GAME::BYTEPRM_MAX_STAGE_N);
    // Hard reads as 0 until the normal-clear flag is set, whatever the record holds.
    return GetFlag(EventFlag::FLAG_CLEAR_NORMAL) ? GetByte(GAME::BYTEPRM_MAX_STAGE_H) : 0;
}

void PlayerLib::SetTopStage(int stage) {
    int difficulty = GetDifficult();
    // The top stage only rises; an equal or lower stage also skips the achievement check.
    if (stage <= GetTopStage(difficulty)) return;
    bool hard = difficulty == GAME::DF_HARD;
    SetByte(hard ? GAME::BYTEPRM_MAX_STAGE_H : GAME::BYTEPRM_MAX_STAGE_N, stage);
    UpdateAchieve(hard ? GAME::ACHI_HARD : GAME::ACHI_STAGE);
}

int PlayerLib::GetJKLV(int member, int column) {
    if (!IsMember(member) || !IsColumn(column)) return 0;
    // Each member has a row of BYTEPRM_JK_SIZE bytes, so member 2's row starts 2 * BYTEPRM_JK_SIZE
    // after BYTEPRM_JK_START.
    return GetByte(GAME::BYTEPRM_JK_START + GAME::BYTEPRM_JK_SIZE * member + column);
}

// Stops at MAX_JK_LV. No gold is taken here; that is left to the caller.
void PlayerLib::IncJKLV(int member, int column) {
    if (!IsMember(member) || !IsColumn(column)) return;
    int level = std::min(GetJKLV(member, column) + 1, GAME::MAX_JK_LV);
    SetByte(GAME::BYTEPRM_JK_START + GAME::BYTEPRM_JK_SIZE * member + column, level);
}

int PlayerLib::GetLVUpGold(int, int column, int level) {
    if (!IsColumn(column) || level < 1 || level > GAME::MAX_JK_LV) return 0;
    // The cost depends on column and level alone, the same for every member; level 1 reads the
    // first entry.
    return TABLE::JK_LVUP_TABLE[column][level - 1];
}

int PlayerLib::GetTotalGoldInt() {
    int total = GetSaveData().GetClick(GAME::SAVECLK_TOTAL).GetInt();
    return total < 0 ? CClickNumber::MAX_INT : total;
}

void PlayerLib::AddGold(int n) {
    if (n <= 0) return;
    AddGoldC(CClickNumber(n));
}

void PlayerLib::AddGoldC(const CClickNumber& n) {
    CUserData& user = GetSaveData();
    user.AddClick(GAME::SAVECLK_GOLD, n);
    user.AddClick(GAME::SAVECLK_TOTAL, n);
    UpdateAchieve(GAME::ACHI_GOLD);
}

void PlayerLib::IncCount(int counter, int achievement) {
    GetSaveData().AddPrmLimit(counter, 1, Def::SAVESIZE_DWORD);
    UpdateAchieve(achievement);
}

// Stored levels are checked when read, but a level set in play could still leave the tables.
int PlayerLib::Level(int member, int column) { return std::clamp(GetJKLV(member, column), 1, GAME::MAX_JK_LV); }

// Indexed by the level itself, unlike the skill and poison tables, which use level - 1.
int PlayerLib::GetMaxHP() { return TABLE::HP_TABLE[Level(GAME::JKNO_TRAIN, GAME::JKPRM_SHOT)]; }

// Level 1 gives 100, level 2 gives 120.
int PlayerLib::GetGoldRatio() { return 80 + 20 * Level(GAME::JKNO_TRAIN, GAME::JKPRM_SKILL_2); }

int PlayerLib::GetSkillFrame(int member) {
    if (member < 0 || member >= GAME::MAX_JK) return 0;
    int frames = TABLE::JK_SKILL_TABLE[member][Level(member, GAME::JKPRM_SKILL_1) - 1] * Def::SYSTEM_FRAME;
    // The tutorial stage fills the gauges four times as fast.
    bool tutorial = CEnemyTable::GetStage() == GAME::TUTORIAL_STAGE;
    // The shift divides by four and rounds down: 90 frames become 22.
    return tutorial ? frames >> 2 : frames;
}

int PlayerLib::GetPoisonStr() { return POISON_STR[Level(2, GAME::JKPRM_SKILL_1) - 1]; }
int PlayerLib::GetPoisonFrame() { return POISON_FRM[Level(2, GAME::JKPRM_SKILL_1) - 1]; }
// Level 1 gives 72 frames, and each further level adds 12.
int PlayerLib::GetShieldFrame() { return (5 + Level(3, GAME::JKPRM_SKILL_1)) * 12; }
int PlayerLib::GetShieldHP() { return SHIELD_HP[Level(3, GAME::JKPRM_SKILL_1)]; }

// Draws a potion kind by weight. A member at level 1 adds nothing; above that the weight is twice
// the level, taken out of 100, and what remains goes to no potion. Levels 1, 3 and 5 give weights
// 0, 6 and 10, leaving 84 for none.
int PlayerLib::GetAppearPotion() {
    std::vector<int> pairs;  // kind, weight, kind, weight, ...
    int rest = 100;
    int members = std::clamp(GetJKCount(), 0, GAME::MAX_JK);
    for (int m = 0; m < members; m++) {
        int level = Level(m, GAME::JKPRM_SKILL_2);
        if (level <= 1) continue;
        pairs.insert(pairs.end(), {GAME::POTION_START + m, 2 * level});
        rest -= 2 * level;
    }
    // Once the members use up the whole 100, the no-potion entry is left out, so no zero or
    // negative weight enters the table.
    if (rest > 0) pairs.insert(pairs.end(), {GAME::POTION_NONE, rest});
    return DefLib::GetRandTable(pairs);
}

// May be called after every change: an achievement already complete returns early, so its banner
// is not started again.
void PlayerLib::UpdateAchieve(int id) {
    if (id < 0 || id >= GAME::MAX_ACHIEVE) return;
    if (AchieveTable::IsComplete(id)) return;
    if (AchieveTable::GetRatio(id) != 100) return;
    AchieveTable::Complete(id);
    pf::Get().trace.Line("achieve", std::to_string(id));
    GameLib::StartClearEffect(ACHIEVE_BANNER + id);
}

void PlayerLib::SetZukanFlag(int entry) {
    int flag = EventFlag::FLAG_MONS_START + entry;
    if (entry < 0 || flag > EventFlag::FLAG_MONS_END) return;
    // Only the first sighting goes on to the achievement check.
    if (GetFlag(flag)) return;
    SetFlag(flag);
    UpdateAchieve(GAME::ACHI_ZUKAN);
}

// Rebuilds the list and its count from the flags. SetZukanFlag does not touch them, so call this
// before reading the list after new entries.
void PlayerLib::UpdateZukanCount() {
    if (!m_Sys) return;
    m_Sys->m_anZukanList.clear();
    for (int flag = EventFlag::FLAG_MONS_START; flag <= EventFlag::FLAG_MONS_END; flag++)
        if (GetFlag(flag)) m_Sys->m_anZukanList.push_back(flag - EventFlag::FLAG_MONS_START);
    m_Sys->m_nZukanCount = static_cast<int>(m_Sys->m_anZukanList.size());
}

const std::vector<int>& PlayerLib::GetZukanList() {
    static const std::vector<int> none;
    // This is the live list, not a copy: the next UpdateZukanCount changes it under whoever holds
    // the reference.
    return m_Sys ? m_Sys->m_anZukanList : none;
}
