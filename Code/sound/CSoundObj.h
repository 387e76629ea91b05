#pragma once
// One sound of the list: up to three overlapping effect instances in rotating
// channel slots, or the looping music in slot 0, with pause and resume.
#include <string>

#include "platform/Assets.h"

class CSoundList;

class CSoundObj {
public:
    static constexpr int BUFFER_COUNT = 3;
    // A slot's saved position when there is nothing to resume. Below every real
    // position, so an instance paused at its very start (0 ms) still comes back.
    static constexpr double PAUSE_NONE = -1;
    static constexpr int EFFECT_LOOPS = 1;
    static constexpr int MUSIC_LOOPS = 9999;

    // The sound may be null (a missing asset): every play then starts nothing.
    void Create(CSoundList* parent, int id, const pf::SoundData* sound);

    // Starts one effect instance in the slot at the rotating pointer, replacing what plays there.
    void Play(int playId, double pos = 0);
    // Starts the sound as looping music in slot 0; it starts even at gain 0.
    void PlayBGM(double pos = 0);
    void SetFade() { m_bPlay = false; }
    bool IsPlayBGM() const { return m_bPlay; }
    void SetVolume(double gain);
    void Stop();
    // Stops the first slot that carries the play id; false when none does.
    bool StopID(int playId);
    // Stops every instance keeping its position; Restart plays each one again exactly once.
    void Pause();
    void Restart();
    // Position of slot 0 in ms, or 0.
    double GetBGMPos() const;
    static std::string GetName(int id);

    // The slots as they stand, for the list and for tests.
    int GetChannel(int slot) const { return IsSlot(slot) ? m_aChannel[slot] : -1; }
    int GetPlayID(int slot) const { return IsSlot(slot) ? m_anPlayID[slot] : -1; }
    double GetPausePos(int slot) const { return IsSlot(slot) ? m_aPausePos[slot] : PAUSE_NONE; }
    int GetPtr() const { return m_nPtr; }
    bool IsPause() const { return m_bPause; }
    bool IsBGM() const { return m_bBGM; }
    bool HasSound() const { return m_Sound != nullptr; }

private:
    static bool IsSlot(int slot) { return slot >= 0 && slot < BUFFER_COUNT; }
    // Starts the sound in a slot; false when the platform gave no channel.
    bool StartSlot(int slot, double pos, int loops, double gain);
    // Stops a slot's instance; the trace hears of it only when it was still sounding.
    void StopSlot(int slot);
    // Saves a sounding slot's position and stops it.
    void PauseSlot(int slot);
    bool IsPauseSound() const;

    CSoundList* m_pParent = nullptr;
    int m_nID = -1;
    const pf::SoundData* m_Sound = nullptr;
    int m_aChannel[BUFFER_COUNT] = {-1, -1, -1};
    int m_nPtr = 0;
    bool m_bPause = false;
    bool m_bPlay = false;
    bool m_bBGM = false;
    double m_aPausePos[BUFFER_COUNT] = {PAUSE_NONE, PAUSE_NONE, PAUSE_NONE};
    int m_anPlayID[BUFFER_COUNT] = {-1, -1, -1};
};
