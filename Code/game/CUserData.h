#pragma once
// The user record: the player's progress (counters, stages, party, upgrade levels, gold, flags).
#include <string>

#include "GAME.h"
#include "PObj/CPObj_Flag.h"
#include "base/CBaseSave.h"
#include "game/CClickNumber.h"

class CUserData : public CBaseSave {
public:
    // First-play small values and big numbers.
    static constexpr int INIT_BYTE_PRM[GAME::BYTEPRM_COUNT] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1,
                                                               1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    static constexpr int INIT_SAVE_CLK[GAME::SAVECLK_COUNT] = {100, 0};

    CUserData();

    // First-play values; nothing is written.
    void Init();
    void SetFirstPlay();
    // The storage key of this file: main, or the backup that is only ever read.
    void SetFileName(bool backup);
    // True when storage took the record. The first write after a main record that could not be
    // read first keeps that record whole beside it (never under the backup key, which the game
    // may be playing from: CBaseSave::_Save); while that fails nothing is written.
    bool SaveCookie(bool backup = false);
    // True when stored values were taken; otherwise the record holds first-play values.
    bool LoadCookie(bool backup = false, bool skipRead = false);

    bool GetFlag(int n) const { return m_Flag.GetFlag(n); }
    void SetFlag(int n) { m_Flag.SetFlag(n); }
    void ResetFlag(int n) { m_Flag.ResetFlag(n); }
    int GetFlagCount(int a, int b) const { return m_Flag.GetSetCount(a, b); }

    // Counters hold 0 to SAVESIZE_DWORD; out-of-range indexes read 0 and are ignored.
    int GetPrm(int i) const { return IsPrm(i) ? m_asumPrm[i] : 0; }
    void SetPrm(int i, int v);
    void AddPrmLimit(int i, int amount, int maximum);
    // False, unchanged, when the counter is below the amount.
    bool SubPrm(int i, int amount);

    int GetByte(int i) const { return IsByte(i) ? m_abtPrm[i] : 0; }
    void SetByte(int i, int v);
    void AddByte(int i, int amount) { SetByte(i, GetByte(i) + amount); }

    // The record's own big number (an index out of range is clamped), so changes reach the record.
    CClickNumber& GetClick(int i);
    void SetClick(int i, const CClickNumber& n) { GetClick(i).Set(n); }
    void AddClick(int i, const CClickNumber& n) { GetClick(i).Add(n); }
    bool SubClick(int i, const CClickNumber& n) { return GetClick(i).Sub(n); }

    bool IsBackup() const { return m_bBackup; }
    // Storage could not be opened at start-up and the game went on: before the first write,
    // the main key is read again and a record found there is kept (a readable one under the
    // backup key, an unreadable one whole beside the main key).
    void RecheckStoredBeforeWrite() { m_bRecheckStored = true; }
    bool IsRecheckStored() const { return m_bRecheckStored; }
    int GetSaveVersion() const { return m_nSaveVer; }

private:
    static bool IsPrm(int i) { return i >= 0 && i < GAME::SAVEPRM_COUNT; }
    static bool IsByte(int i) { return i >= 0 && i < GAME::BYTEPRM_COUNT; }
    // Whether a stored small value can be used; others fall back to their first-play value.
    static bool IsValidByte(int i, int v);
    // False while the stored record could not be looked at or kept: the write must wait.
    bool KeepStoredRecord();
    std::string FileKey(bool backup) const;

    int m_nPlayTime = 0;
    int m_asumPrm[GAME::SAVEPRM_COUNT] = {};
    int m_abtPrm[GAME::BYTEPRM_COUNT] = {};
    CClickNumber m_aclkPrm[GAME::SAVECLK_COUNT];
    CPObj_Flag m_Flag;
    int m_nSaveVer = 0;
    bool m_bBackup = false;
    bool m_bRecheckStored = false;
};
