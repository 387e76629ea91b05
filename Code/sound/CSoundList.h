#pragma once
// The sound list: plays the game's sounds by id, with a retrigger guard and
// play ids for effects, one music track with fades, the player's volume level,
// and pause and resume while a phone build is in the background.
#include <functional>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "sound/CSoundObj.h"

class CBaseSystem;

class CSoundList {
public:
    static constexpr int FADE_COUNT = 30;
    static constexpr int THROUGH_TIME = 3;
    static constexpr double PLAY_VOLUME[5] = {0, 0.1, 0.3, 0.65, 1};
    static constexpr int MAX_PLAY_ID = 0xFFFFFF;

    // Finds a sound by its asset name; null when it is missing.
    using SoundSource = std::function<const pf::SoundData*(const std::string& name)>;

    CSoundList() = default;
    // The sound objects point back at their list.
    CSoundList(const CSoundList&) = delete;
    CSoundList& operator=(const CSoundList&) = delete;

    // Makes `count` sounds (ids 0 to count - 1) and clears the guards; a second call stops what
    // plays and starts over. The volume level and the background state come from the system;
    // sounds from the source, by default the asset pack.
    void Create(int count, CBaseSystem& sys, const SoundSource& source = {});

    // The gain of the player's volume level, read anew at every use.
    double _GetVol() const;
    // Whether a sound that starts now is to be paused at once.
    bool IsPauseSound() const;

    // One effect instance: its play id, or -1 for an id out of range or a guard still running.
    int Play(int id);
    void PlayBGM(int id, double pos = 0);
    void StopBGM();
    // Fades the current track out over FADE_COUNT ticks, then starts `next` (-1: silence).
    void FadeBGM(int next = -1);
    int GetBGM() const { return m_nBGM; }
    void StopSoundID(int playId);
    // Once a tick, after the scene step: the guards count down and the fade steps.
    void Frame();
    // Applies a changed volume level to what plays; a fading track waits for its next step.
    void UpdateVolume();
    void Pause();
    void Restart();

    bool IsUse() const { return m_bUse; }
    int GetCount() const { return m_nCount; }
    int GetFadeCount() const { return m_nFadeCount; }
    int GetNextBGM() const { return m_nNextBGM; }
    // The sound object of an id, null outside the list.
    const CSoundObj* GetSound(int id) const { return IsID(id) ? &m_aArray[id] : nullptr; }

protected:
    bool IsID(int id) const { return id >= 0 && id < m_nCount; }

    CBaseSystem* m_pSys = nullptr;
    bool m_bUse = false;
    int m_nCount = 0;
    std::vector<CSoundObj> m_aArray;
    std::vector<int> m_aFlag;
    int m_nBGM = -1;
    int m_nFadeCount = 0;
    int m_nNextBGM = -1;
    int m_nPlayID = 0;
};
