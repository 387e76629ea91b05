/*
 * Holds the settings in memory and stores them as one positional record: saving pushes version,
 * volume, language and flags, and loading must pop them in that same order. Flag changes alone
 * write nothing; they reach storage with the next save.
 */
#include "game/CConfigData.h"

#include <algorithm>

#include "Def.h"
#include "GAME.h"
#include "platform/Platform.h"

CConfigData::CConfigData() : CBaseSave(GAME::CONFIG_NAME) { Init(); }

// Resets memory only; a stored record stays until the next save.
void CConfigData::Init() {
    m_nVolume = DEF_VOLUME;
    m_Flag.ClearFlag();
    m_nLang = SystemLanguage();
}

int CConfigData::SystemLanguage() { return pf::Get().system.language == "ja" ? Def::LANG_JP : Def::LANG_EN; }

bool CConfigData::SetVolume(int v) {
    v = std::clamp(v, START_VOLUME, END_VOLUME);
    // Compared after clamping, so asking for 9 at level 4 writes nothing.
    if (v == m_nVolume) return false;
    m_nVolume = v;
    SaveCookie();
    return true;
}

void CConfigData::SetLanguage(int index) {
    m_nLang = index;
    SaveCookie();
}

bool CConfigData::SaveCookie() {
    _SaveStart();
    _Push(CFG_SAVE_VER);
    _Push(m_nVolume);
    _Push(m_nLang);
    _PushDW(m_Flag.GetFlagValue());
    m_bStored = _Save();
    return m_bStored;
}

bool CConfigData::LoadCookie() {
    _LoadStart();
    if (!IsExistSaveData()) return false;
    _Pop();  // the version; every version so far has this layout
    int volume = _Pop();
    int lang = _Pop();
    // Taken unchecked, unlike the volume and language.
    m_Flag.SetFlagValue(_PopDW());
    // Stored values are outside input: one the game cannot use takes its first-play value.
    m_nVolume = volume >= START_VOLUME && volume <= END_VOLUME ? volume : DEF_VOLUME;
    m_nLang = lang == Def::LANG_JP || lang == Def::LANG_EN ? lang : SystemLanguage();
    return true;
}
