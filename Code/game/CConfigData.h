#pragma once
// The config record: volume level, language and a flag word.
#include "base/CBaseSave.h"
#include "base/CFlag.h"

class CConfigData : public CBaseSave {
public:
    static constexpr int DEF_VOLUME = 3;
    static constexpr int START_VOLUME = 0;
    static constexpr int END_VOLUME = 4;
    static constexpr int CFG_SAVE_VER = 1;

    CConfigData();
    // Default volume, flags clear, the language of the system ("ja" is Japanese).
    void Init();

    int GetVolume() const { return m_nVolume; }
    int GetLanguage() const { return m_nLang; }
    // Clamps to 0..4; writes the record and returns true only when the level changes.
    bool SetVolume(int v);
    // Stores the index and writes the record, also when it is unchanged.
    void SetLanguage(int index);

    // True when storage took the record. A stored record whose save text did not decode at the
    // load is kept whole beside it before the first write over it, as the user record's is.
    bool SaveCookie();
    // Whether storage took the last write (true before any).
    bool IsStored() const { return m_bStored; }
    // False when nothing readable is stored; the values set before stand.
    bool LoadCookie();

    void SetFlag(int bits) { m_Flag.SetFlag(bits); }
    bool GetFlag(int bits) const { return m_Flag.GetFlag(bits); }
    void ResetFlag(int bits) { m_Flag.ResetFlag(bits); }

private:
    static int SystemLanguage();

    int m_nVolume = DEF_VOLUME;
    int m_nLang = 0;
    CFlag m_Flag;
    bool m_bStored = true;
};
