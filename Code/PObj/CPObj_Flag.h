#pragma once
// The game flags: 0 to 99 saved with the user record, 100 to 109 in memory only.
#include "PObj/CPObj_Base.h"
#include "base/CFlag2.h"

class CPObj_Flag : public CPObj_Base {
public:
    CPObj_Flag() { Init(); }
    void Init();

    bool GetFlag(int n) const;
    // True when n is a saved flag, false for an in-memory one (or none).
    bool SetFlag(int n);
    bool ResetFlag(int n);
    // Counts saved flags only.
    int GetSetCount(int a, int b) const { return m_Flag.GetSetCount(a, b); }

    // The header word, then the saved flags; the in-memory ones are never written.
    bool Save(CBaseSave& record) override;
    // False, flags unchanged, when the header word is wrong ("Save Error" on the debug console).
    bool Load(CBaseSave& record) override;

private:
    CFlag2 m_Flag;
    CFlag2 m_NoSaveFlag;
};
