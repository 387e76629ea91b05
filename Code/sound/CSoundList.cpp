/*
 * Holds one CSoundObj per id and decides when it may sound; the objects keep the mixer channels
 * and ask the list back for gain and pause state. Effects pass a retrigger guard and receive a
 * play id, while music is a single current track that PlayBGM switches and FadeBGM hands over.
 * Create has to run first: until then no id is in range. Frame drives both the guards and the
 * fade, so without it a played effect stays blocked and a fade never reaches its next track.
 */
#include "sound/CSoundList.h"

#include <algorithm>

#include "base/CBaseSystem.h"
#include "platform/Platform.h"

namespace {
const pf::SoundData* PackSound(const std::string& name) {
    const pf::Assets* assets = pf::Get().assets ? pf::Get().assets : &pf::Assets::Embedded();
    return assets->Sound(name);
}
}  // namespace

void CSoundList::Create(int count, CBaseSystem& sys, const SoundSource& source) {
    // Must come before the objects are replaced: they hold the channel numbers, and without those
    // a sound could no longer be stopped.
    for (CSoundObj& sound : m_aArray) sound.Stop();
    m_pSys = &sys;
    m_nCount = std::max(count, 0);
    m_aArray.assign(m_nCount, CSoundObj());
    for (int id = 0; id < m_nCount; id++) {
        std::string name = CSoundObj::GetName(id);
        m_aArray[id].Create(this, id, source ? source(name) : PackSound(name));
    }
    m_aFlag.assign(m_nCount, 0);
    m_nBGM = -1;
    m_nFadeCount = 0;
    m_nNextBGM = -1;
    m_nPlayID = 0;
    m_bUse = true;
}

double CSoundList::_GetVol() const {
    int level = m_pSys ? m_pSys->GetVolume() : CConfigData::DEF_VOLUME;
    return PLAY_VOLUME[std::clamp(level, 0, 4)];
}

bool CSoundList::IsPauseSound() const { return m_pSys && m_pSys->IsPauseSound(); }

int CSoundList::Play(int id) {
    if (!m_bUse || !IsID(id)) return -1;
    if (m_aFlag[id] != 0) return -1;
    // With THROUGH_TIME at 3, the same id is refused until three Frame calls have counted the
    // guard down to 0.
    m_aFlag[id] = THROUGH_TIME;
    // The id counts even when nothing can be heard (gain 0, a missing sound, no free channel).
    int playId = m_nPlayID;
    m_aArray[id].Play(playId);
    // The mask turns the id after 0xFFFFFF into 0, so ids stay non-negative and -1 remains free to
    // mean no instance.
    m_nPlayID = (m_nPlayID + 1) & MAX_PLAY_ID;
    return playId;
}

void CSoundList::PlayBGM(int id, double pos) {
    if (!IsID(id)) return;
    // Asking for the track that fades out brings it back instead of letting the fade end in silence.
    if (id == m_nBGM && pos == 0 && m_nFadeCount == 0) return;
    m_nFadeCount = 0;
    m_nNextBGM = -1;
    StopBGM();
    m_nBGM = id;
    if (m_bUse) m_aArray[id].PlayBGM(pos);
}

// Leaves the fade count and the queued track as they are: Frame still reads the queued track after
// this call.
void CSoundList::StopBGM() {
    if (m_nBGM == -1) return;
    if (IsID(m_nBGM)) m_aArray[m_nBGM].Stop();
    m_nBGM = -1;
}

void CSoundList::FadeBGM(int next) {
    if (next == m_nBGM && m_nBGM != -1) return;
    if (m_nBGM != -1) {
        // A second request during a fade starts the count again toward its own next track.
        m_nFadeCount = FADE_COUNT;
        m_aArray[m_nBGM].SetFade();
        m_nNextBGM = next;
    } else if (next != -1) {
        PlayBGM(next);
        m_nNextBGM = -1;
    }
}

void CSoundList::StopSoundID(int playId) {
    if (playId < 0) return;
    for (CSoundObj& sound : m_aArray) sound.StopID(playId);
}

void CSoundList::Frame() {
    for (int& guard : m_aFlag)
        if (guard > 0) guard--;
    if (m_nFadeCount <= 0) return;
    m_nFadeCount--;
    if (m_nFadeCount == 0) {
        StopBGM();
        int next = m_nNextBGM;
        m_nNextBGM = -1;
        if (next != -1) PlayBGM(next);
    } else if (m_nFadeCount % 4 == 0 && m_bUse && IsID(m_nBGM)) {
        // The steps fall on counts 28, 24 and so on down to 4. At level gain 1 that is 28 / 30,
        // about 0.93, falling to about 0.13 before the stop at 0.
        m_aArray[m_nBGM].SetVolume(m_nFadeCount * _GetVol() / FADE_COUNT);
    }
}

void CSoundList::UpdateVolume() {
    double gain = _GetVol();
    if (m_nFadeCount == 0 && IsID(m_nBGM) && m_aArray[m_nBGM].IsPlayBGM()) m_aArray[m_nBGM].SetVolume(gain);
    // The current track is left out here too, or a volume change would lift a fading track back to
    // full gain.
    for (int id = 0; id < m_nCount; id++)
        if (id != m_nBGM) m_aArray[id].SetVolume(gain);
}

void CSoundList::Pause() {
    for (CSoundObj& sound : m_aArray) sound.Pause();
}

void CSoundList::Restart() {
    for (CSoundObj& sound : m_aArray) sound.Restart();
}
