#pragma once
// The player's progress in the current user record, and the battle numbers that
// follow from the upgrade levels. Changes stay in memory until the record is written.
#include <vector>

#include "GAME.h"
#include "game/CClickNumber.h"
#include "game/CUserData.h"

class Main;

class PlayerLib {
public:
    // Poison strength and duration in frames at member 2's skill level L (index L - 1).
    static constexpr int POISON_STR[10] = {2, 2, 3, 4, 5, 7, 9, 12, 16, 20};
    static constexpr int POISON_FRM[10] = {100, 150, 150, 168, 202, 216, 253, 284, 320, 384};
    // Shield hit points at member 3's skill level itself.
    static constexpr int SHIELD_HP[11] = {400, 400, 600, 900, 1300, 1800, 2400, 3100, 3900, 4800, 5800};
    // The banner number of achievement 0; achievement a shows banner ACHIEVE_BANNER + a.
    static constexpr int ACHIEVE_BANNER = 1000;

    static void Init(Main* sys) { m_Sys = sys; }
    static Main* GetSystem() { return m_Sys; }
    static bool IsInited() { return m_Sys != nullptr; }

    // Record. -1 names the current save file.
    static CUserData& GetSaveData(int file = -1);
    // Resets the record to first-play values and writes it; false when storage refused the write.
    static bool DeleteSaveData(int file = -1);
    static void Continue(int file = -1);

    // Flags and small values.
    static bool GetFlag(int n) { return GetSaveData().GetFlag(n); }
    static void SetFlag(int n) { GetSaveData().SetFlag(n); }
    static int GetFlagCount(int a, int b) { return GetSaveData().GetFlagCount(a, b); }
    static int GetByte(int i) { return GetSaveData().GetByte(i); }
    static void SetByte(int i, int v) { GetSaveData().SetByte(i, v); }
    static int GetJKCount() { return GetByte(GAME::BYTEPRM_JK_COUNT); }
    static int GetDifficult() { return GetByte(GAME::BYTEPRM_DIFFICULT); }
    static void SetDifficult(int d) { SetByte(GAME::BYTEPRM_DIFFICULT, d); }
    // The highest stage index reached; hard counts only once normal mode is cleared.
    static int GetTopStage(int difficulty = -1);
    static void SetTopStage(int stage);

    // Upgrades: member 0 to 3, or the vehicle JKNO_TRAIN; column 0 to 2. 0 outside them.
    static int GetJKLV(int member, int column);
    static void IncJKLV(int member, int column);
    // The price of the level after `level`, the same for every member; 0 at the top level.
    static int GetLVUpGold(int member, int column, int level);

    // Gold: the spendable gold itself, and the lifetime gold, which never goes down.
    static CClickNumber& GetGold() { return GetSaveData().GetClick(GAME::SAVECLK_GOLD); }
    static int GetTotalGoldInt();
    static void AddGold(int n);
    static void AddGoldC(const CClickNumber& n);
    // False, nothing changed, when the spendable gold is smaller.
    static bool SubGold(const CClickNumber& n) { return GetGold().Sub(n); }

    // Counters, each at most 16,777,215.
    static int GetItemCount() { return GetSaveData().GetPrm(GAME::SAVEPRM_ACHI_ITEM); }
    static int GetSkillCount() { return GetSaveData().GetPrm(GAME::SAVEPRM_ACHI_SKILL); }
    static int GetUpgradeCount() { return GetSaveData().GetPrm(GAME::SAVEPRM_ACHI_UPGRADE); }
    static void IncItemCount() { IncCount(GAME::SAVEPRM_ACHI_ITEM, GAME::ACHI_ITEM); }
    static void IncSkillCount() { IncCount(GAME::SAVEPRM_ACHI_SKILL, GAME::ACHI_SKILL); }
    static void IncUpgradeCount() { IncCount(GAME::SAVEPRM_ACHI_UPGRADE, GAME::ACHI_UPGRADE); }

    // Battle numbers from the upgrade levels.
    static int GetMaxHP();
    static int GetGoldRatio();  // percent
    static int GetSkillFrame(int member);
    static int GetPoisonStr();
    static int GetPoisonFrame();
    static int GetShieldFrame();
    static int GetShieldHP();
    // A potion kind from the members' potion levels, or POTION_NONE.
    static int GetAppearPotion();

    // Completes an achievement that reached 100 % and asks for its banner, once for good.
    static void UpdateAchieve(int id);
    // Marks an encyclopedia entry seen; nothing outside the entries' flags.
    static void SetZukanFlag(int entry);
    static void UpdateZukanCount();
    static const std::vector<int>& GetZukanList();

private:
    static void IncCount(int counter, int achievement);
    // A level of the record kept inside the tables' rows.
    static int Level(int member, int column);
    static inline Main* m_Sys = nullptr;
};
