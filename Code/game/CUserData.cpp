/*
 * Keeps the player's record in memory and moves it to and from storage as one fixed sequence:
 * version, play time, counters, small values, big numbers, flags. SaveCookie pushes and LoadCookie
 * pops in that same order, so a field added to one must be added to the other at the same place.
 * Both choose the main or backup key before touching storage. A load that finds no record, or one
 * with too low a version, ends in first-play values.
 */
#include "game/CUserData.h"

#include <algorithm>

#include "Def.h"
#include "EventFlag.h"
#include "platform/Platform.h"

namespace {

// One row covers a run of neighbouring indexes with the same limits; both ends of the run and both
// limits are included.
struct ByteRange {
    int first, last;  // indexes of the small values
    int low, high;    // the values the game can use
};

// Stored small values are outside input: each is checked before the game indexes by it.
constexpr ByteRange kByteRanges[] = {
    // first                     last                      low              high
    {GAME::BYTEPRM_MAX_STAGE_N,  GAME::BYTEPRM_MAX_STAGE_H, 0,               GAME::MAX_STAGE - 1},
    {GAME::BYTEPRM_DIFFICULT,    GAME::BYTEPRM_DIFFICULT,   GAME::DF_NORMAL, GAME::DF_HARD},
    {GAME::BYTEPRM_STAGE,        GAME::BYTEPRM_STAGE,       0,               GAME::TUTORIAL_STAGE},
    {GAME::BYTEPRM_JK_COUNT,     GAME::BYTEPRM_JK_COUNT,    1,               GAME::MAX_JK},
    {GAME::BYTEPRM_PL1_SHOT_LV,  GAME::BYTEPRM_UPG_GOLD,    1,               GAME::MAX_JK_LV},
};

}  // namespace

CUserData::CUserData() : CBaseSave(GAME::COOKIE_NAME) { Init(); }

// Leaves the save version, the backup mark and the recheck request alone, so a failed LoadCookie
// still tells which key it tried and a pending recheck survives the reset.
void CUserData::Init() {
    m_nPlayTime = 0;
    m_Flag.Init();
    m_Flag.SetFlag(GAME::FLAG_TRUE);
    if (Def::DEBUG_MODE) m_Flag.SetFlag(GAME::FLAG_DEBUG);
    if (Def::EXECMODE == Def::EXECMODE_WEB) m_Flag.SetFlag(GAME::FLAG_WEBMODE);
    m_Flag.SetFlag(EventFlag::FLAG_MONS_START);
    std::fill(std::begin(m_asumPrm), std::end(m_asumPrm), 0);
    std::copy(std::begin(INIT_BYTE_PRM), std::end(INIT_BYTE_PRM), m_abtPrm);
    for (int i = 0; i < GAME::SAVECLK_COUNT; ++i) m_aclkPrm[i].SetInt(INIT_SAVE_CLK[i]);
}

void CUserData::SetFirstPlay() {
    SetNotExist();
    Init();
}

// For file number 0 the main key is COOKIE_NAME followed by "0_", and the backup key ends in
// "0__bak", with two underscores.
std::string CUserData::FileKey(bool backup) const {
    std::string name = std::string(GAME::COOKIE_NAME) + std::to_string(m_nFileNo) + "_";
    if (backup) name += "_bak";
    return name;
}

void CUserData::SetFileName(bool backup) { SetCookieName(FileKey(backup)); }

bool CUserData::SaveCookie(bool backup) {
    SetErrorAddress("CUserData::SaveCookie");
    if (!backup && m_bRecheckStored && !KeepStoredRecord()) {
        SetFileName(false);
        pf::Get().trace.Line("store", GetCookieName() + " fail");
        return false;
    }
    SetFileName(backup);
    _SaveStart();
    _Push(GAME::SAVE_VERSION);
    _PushDW(m_nPlayTime);
    for (int v : m_asumPrm) _PushDW(v);
    for (int v : m_abtPrm) _Push(v);
    for (const CClickNumber& n : m_aclkPrm) _PushClickNumber(n);
    m_Flag.Save(*this);
    m_bBackup = false;
    return _Save();
}

bool CUserData::LoadCookie(bool backup, bool skipRead) {
    m_bBackup = backup;
    SetFileName(backup);
    if (!skipRead) _LoadStart();
    if (!IsExistSaveData()) {
        SetFirstPlay();
        return false;
    }
    m_nSaveVer = _Pop();
    // Tested before the other fields are popped, so a rejected record cannot leave a mix of old
    // and new values.
    if (m_nSaveVer <= GAME::SAVE_ERR_VERSION) {
        SetFirstPlay();
        return false;
    }
    m_nPlayTime = _PopDW();
    for (int& v : m_asumPrm) v = _PopDW();
    for (int i = 0; i < GAME::BYTEPRM_COUNT; ++i) {
        int v = _Pop();
        // The value is popped before it is judged, so a bad one costs only its own slot and later
        // reads stay aligned. A stored BYTEPRM_JK_COUNT of 0 is below its minimum of 1 and gives
        // way to the first-play value.
        m_abtPrm[i] = IsValidByte(i, v) ? v : INIT_BYTE_PRM[i];
    }
    for (int i = 0; i < GAME::SAVECLK_COUNT; ++i)
        if (!_PopClickNumber(m_aclkPrm[i])) m_aclkPrm[i].SetInt(INIT_SAVE_CLK[i]);
    // A wrong flag header costs only the flags: they keep the values they had (first play at start-up).
    m_Flag.Load(*this);
    return true;
}

bool CUserData::KeepStoredRecord() {
    // A readable record goes where the game looks when the main one fails; an unreadable one
    // must not go over that key, which may hold a readable record: it is kept aside whole.
    std::string readable;
    if (!KeepUnreadable(FileKey(false), &readable)) return false;
    if (!readable.empty()) {
        const std::string backupKey = FileKey(true);
        if (!StoreText(backupKey, readable)) return false;
        pf::Get().system.DebugLine("kept the stored user record under " + backupKey + " before overwriting it");
    }
    // Reached only when the steps above succeeded; after a failure the request stands and the next
    // main save tries again.
    m_bRecheckStored = false;
    return true;
}

// The first row that covers the index decides; an index in no row accepts any value.
bool CUserData::IsValidByte(int i, int v) {
    for (const ByteRange& r : kByteRanges)
        if (i >= r.first && i <= r.last) return v >= r.low && v <= r.high;
    return true;
}

void CUserData::SetPrm(int i, int v) {
    if (IsPrm(i)) m_asumPrm[i] = std::clamp(v, 0, Def::SAVESIZE_DWORD);
}

// The sum is made in 64 bits because a large counter plus the amount can pass the int range before
// the limit applies. With 90 stored, an amount of 20 and a maximum of 100, 110 is cut to 100. A
// counter already above the maximum is pulled down to it.
void CUserData::AddPrmLimit(int i, int amount, int maximum) {
    if (IsPrm(i)) SetPrm(i, static_cast<int>(std::min<long long>(static_cast<long long>(m_asumPrm[i]) + amount, maximum)));
}

bool CUserData::SubPrm(int i, int amount) {
    // An amount equal to the counter is allowed and leaves 0.
    if (!IsPrm(i) || m_asumPrm[i] < amount) return false;
    SetPrm(i, m_asumPrm[i] - amount);
    return true;
}

void CUserData::SetByte(int i, int v) {
    if (IsByte(i)) m_abtPrm[i] = std::clamp(v, 0, Def::SAVESIZE_BYTE);
}

CClickNumber& CUserData::GetClick(int i) { return m_aclkPrm[std::clamp(i, 0, GAME::SAVECLK_COUNT - 1)]; }
