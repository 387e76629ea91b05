#include "sound/CSoundObj.h"

#include <string>

#include "DefLib.h"
#include "platform/Platform.h"
#include "sound/CSoundList.h"

void CSoundObj::Create(CSoundList* parent, int id, const pf::SoundData* sound) {
    m_pParent = parent;
    m_nID = id;
    m_Sound = sound;
    for (int slot = 0; slot < BUFFER_COUNT; slot++) {
        m_aChannel[slot] = -1;
        m_aPausePos[slot] = PAUSE_NONE;
        m_anPlayID[slot] = -1;
    }
    m_nPtr = 0;
    m_bPause = m_bPlay = m_bBGM = false;
}

// The game's own name, the pack's key; the entry holds Ogg Vorbis (see DefLib::GetGifFileName).
std::string CSoundObj::GetName(int id) { return DefLib::CreateMovieName("se_", id) + ".wav"; }

bool CSoundObj::IsPauseSound() const { return m_pParent && m_pParent->IsPauseSound(); }

bool CSoundObj::StartSlot(int slot, double pos, int loops, double gain) {
    int channel = pf::Get().mixer.Play(m_Sound, pos, loops, gain);
    if (channel < 0) return false;
    m_aChannel[slot] = channel;
    pf::Get().trace.Line(m_bBGM ? "music" : "sound", std::to_string(m_nID));
    return true;
}

void CSoundObj::StopSlot(int slot) {
    int channel = m_aChannel[slot];
    if (channel < 0) return;
    m_aChannel[slot] = -1;
    pf::Mixer& mixer = pf::Get().mixer;
    if (!mixer.IsPlaying(channel)) return;  // it ended by itself
    mixer.Stop(channel);
    pf::Get().trace.Line("stop", std::to_string(m_nID));
}

void CSoundObj::PauseSlot(int slot) {
    int channel = m_aChannel[slot];
    if (channel < 0) return;
    pf::Mixer& mixer = pf::Get().mixer;
    // An instance that already ended has nothing to come back to.
    m_aPausePos[slot] = mixer.IsPlaying(channel) ? mixer.Position(channel) : PAUSE_NONE;
    StopSlot(slot);
}

void CSoundObj::Play(int playId, double pos) {
    m_bBGM = false;
    m_bPlay = true;
    // The rotation takes this slot over, also from an instance waiting to resume.
    StopSlot(m_nPtr);
    m_anPlayID[m_nPtr] = -1;
    m_aPausePos[m_nPtr] = PAUSE_NONE;
    double gain = m_pParent ? m_pParent->_GetVol() : 1;
    // At gain 0 nothing starts; without a channel (a missing sound, a full mixer) neither.
    if (gain <= 0 || !StartSlot(m_nPtr, pos, EFFECT_LOOPS, gain)) return;
    m_anPlayID[m_nPtr] = playId;
    // Only this instance waits: the others of this sound keep their own saved positions.
    if (IsPauseSound()) {
        PauseSlot(m_nPtr);
        m_bPause = true;
    }
    m_nPtr = (m_nPtr + 1) % BUFFER_COUNT;
}

void CSoundObj::PlayBGM(double pos) {
    m_bBGM = true;
    m_bPlay = true;
    StopSlot(0);
    m_aPausePos[0] = PAUSE_NONE;
    StartSlot(0, pos, MUSIC_LOOPS, m_pParent ? m_pParent->_GetVol() : 1);
    if (IsPauseSound()) {
        PauseSlot(0);
        m_bPause = true;
    }
}

void CSoundObj::SetVolume(double gain) {
    for (int channel : m_aChannel)
        if (channel >= 0) pf::Get().mixer.SetGain(channel, gain);
}

void CSoundObj::Stop() {
    for (int slot = 0; slot < BUFFER_COUNT; slot++) {
        StopSlot(slot);
        m_anPlayID[slot] = -1;
        m_aPausePos[slot] = PAUSE_NONE;
    }
    m_bPlay = false;
    m_bPause = false;
}

bool CSoundObj::StopID(int playId) {
    if (playId < 0) return false;
    for (int slot = 0; slot < BUFFER_COUNT; slot++) {
        if (m_anPlayID[slot] != playId) continue;
        StopSlot(slot);
        m_anPlayID[slot] = -1;
        m_aPausePos[slot] = PAUSE_NONE;  // a stopped instance does not come back on resume
        return true;
    }
    return false;
}

void CSoundObj::Pause() {
    // Slots already waiting keep their positions; only sounding ones are saved now.
    for (int slot = 0; slot < BUFFER_COUNT; slot++) PauseSlot(slot);
    m_bPause = true;
}

void CSoundObj::Restart() {
    if (!m_bPause) return;
    m_bPause = false;
    // Take every saved position and play id first: the plays below land at the rotating
    // pointer and may overwrite a slot that has not been resumed yet.
    double pos[BUFFER_COUNT];
    int ids[BUFFER_COUNT];
    for (int slot = 0; slot < BUFFER_COUNT; slot++) {
        pos[slot] = m_aPausePos[slot];
        ids[slot] = m_anPlayID[slot];
        m_aPausePos[slot] = PAUSE_NONE;
    }
    for (int slot = 0; slot < BUFFER_COUNT; slot++) {
        if (pos[slot] == PAUSE_NONE) continue;
        // Music comes back from its beginning, effects from where they were.
        if (m_bBGM)
            PlayBGM(0);
        else
            Play(ids[slot], pos[slot]);
    }
}

double CSoundObj::GetBGMPos() const { return m_aChannel[0] >= 0 ? pf::Get().mixer.Position(m_aChannel[0]) : 0; }
