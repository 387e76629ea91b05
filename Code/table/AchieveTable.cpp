/*
 * Describes the achievements in a fixed table and measures their progress on demand through
 * PlayerLib. One id serves as the row in DATA, the case in GetStatus and the offset of the
 * completion flag, so these orders must agree. GetRatio only reports a percentage: a caller acts
 * on it by calling Complete, whose flag IsComplete then reads.
 */
#include "table/AchieveTable.h"

#include <algorithm>
#include <cstdint>

#include "Def.h"
#include "EventFlag.h"
#include "GameLib.h"
#include "PlayerLib.h"

// clang-format off
const AchieveTable::Row AchieveTable::DATA[GAME::MAX_ACHIEVE] = {
    // nameJP              icon  target    infoJP                        nameEN          infoEN
    {u"   仲間   ",         21,   4,        u"仲間を全員あつめる",          u"  Party   ",   u"Collect all of my friends."},
    {u"合計獲得金",          6,    1000000,  u"合計獲得金１００万Ｇ",        u"   Gold   ",   u"Earn 1 million G."},
    {u"ポーション",          17,   50,       u"ポーションを５０個取る",      u"  Potion  ",   u"Take 50 Potions."},
    {u"図鑑コンプ",          7,    38,       u"図鑑を全部そろえる",          u" Library  ",   u"Align all the libraries."},
    {u" キューブ ",          8,    12,       u"キューブを１２個破壊",        u"   Cube   ",   u"Destroy 12 Cubes"},
    {u"  必殺技  ",          12,   100,      u"必殺技を１００回使用",        u"  Skill   ",   u"Use skills 100 times."},
    {u"   強化   ",         9,    50,       u"５０回強化する",              u" Upgrade  ",   u"Upgrade 50 times."},
    {u"\u3000クリア\u3000",  11,   12,       u"ゲームをクリアする",          u" Complete ",   u"Complete the normal mode."},
    {u"\u3000ハード\u3000",  10,   12,       u"ハードモードでクリアする",    u" HardMode ",   u"Complete the hard mode."},
};
// clang-format on

std::u16string AchieveTable::GetName(int id) {
    if (!IsID(id)) return {};
    // Any language other than LANG_JP gets the English text.
    return std::u16string(GameLib::GetLanguage() == Def::LANG_JP ? DATA[id].nameJP : DATA[id].nameEN);
}

std::u16string AchieveTable::GetInfo(int id) {
    if (!IsID(id)) return {};
    return std::u16string(GameLib::GetLanguage() == Def::LANG_JP ? DATA[id].infoJP : DATA[id].infoEN);
}

int AchieveTable::GetIcon(int id) { return IsID(id) ? DATA[id].icon : 0; }

int AchieveTable::GetMax(int id) { return IsID(id) ? DATA[id].target : 0; }

// The raw progress, which may run past the target; GetRatio does the limiting.
int AchieveTable::GetStatus(int id) {
    switch (id) {
        case GAME::ACHI_PARTY: return PlayerLib::GetJKCount();
        case GAME::ACHI_GOLD: return PlayerLib::GetTotalGoldInt();
        case GAME::ACHI_ITEM: return PlayerLib::GetItemCount();
        case GAME::ACHI_ZUKAN: return PlayerLib::GetFlagCount(EventFlag::FLAG_MONS_START, EventFlag::FLAG_MONS_END);
        case GAME::ACHI_CUBE: return PlayerLib::GetFlagCount(EventFlag::FLAG_CUBE_START, EventFlag::FLAG_CUBE_END);
        case GAME::ACHI_SKILL: return PlayerLib::GetSkillCount();
        case GAME::ACHI_UPGRADE: return PlayerLib::GetUpgradeCount();
        case GAME::ACHI_STAGE:
            // The clear flag supplies the last unit. Against the target of 12, a top stage of 11
            // gives 91 %, and the flag makes it 12 and 100 %.
            return PlayerLib::GetTopStage(GAME::DF_NORMAL) + (PlayerLib::GetFlag(EventFlag::FLAG_CLEAR_NORMAL) ? 1 : 0);
        case GAME::ACHI_HARD:
            // Hard mode has its own top stage and clear flag, so progress in normal mode does not
            // count here.
            return PlayerLib::GetTopStage(GAME::DF_HARD) + (PlayerLib::GetFlag(EventFlag::FLAG_CLEAR_HARD) ? 1 : 0);
        default: return 0;
    }
}

int AchieveTable::GetRatio(int id) {
    // GetMax gives 0 for an unknown id, so such an id has to leave before the division.
    if (!IsID(id)) return 0;
    // The lifetime gold may be 2,147,000,000: the product needs 64 bits.
    int64_t ratio = int64_t(std::max(GetStatus(id), 0)) * 100 / GetMax(id);
    // The division rounds down, so 100 appears only once the target is really met: 999,999 G of
    // 1,000,000 gives 99.
    return static_cast<int>(std::min<int64_t>(ratio, 100));
}

// Reads the stored flag and not the ratio, so a reached target counts as incomplete until Complete
// is called, and a status that falls later does not undo it.
bool AchieveTable::IsComplete(int id) { return IsID(id) && PlayerLib::GetFlag(EventFlag::FLAG_ACHIEVE_START + id); }

// Progress is not checked here; the caller has to do that first.
void AchieveTable::Complete(int id) {
    if (IsID(id)) PlayerLib::SetFlag(EventFlag::FLAG_ACHIEVE_START + id);
}
