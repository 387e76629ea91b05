#pragma once
// Test kit for the sound list: sounds made up on the spot (the asset pack may have none),
// a system whose volume level and background state the test decides, and one tick of audio.
#include <map>
#include <string>
#include <vector>

#include "Def.h"
#include "base/CBaseSystem.h"
#include "platform/Platform.h"
#include "sound/CSoundList.h"
#include "sound/CSoundObj.h"

// Effects last one second, the music tracks ten.
class TestSounds {
public:
    static constexpr int RATE = 44100;
    TestSounds() {
        for (int id = 0; id < Def::MAX_SE_LIST; id++) {
            bool music = id >= Def::SE_BGM_BATTLE && id <= Def::SE_BGM_STAFF;
            pf::SoundData& s = sounds_[CSoundObj::GetName(id)];
            s.sampleRate = RATE;
            s.samples.assign(static_cast<size_t>(music ? 10 * RATE : RATE), int16_t(1000 + id));
        }
    }
    CSoundList::SoundSource Source() const {
        return [this](const std::string& name) -> const pf::SoundData* {
            auto it = sounds_.find(name);
            return it == sounds_.end() ? nullptr : &it->second;
        };
    }

private:
    std::map<std::string, pf::SoundData> sounds_;
};

class SoundSystem : public CBaseSystem {
public:
    bool IsPauseSound() const override { return paused; }
    bool paused = false;
};

// The mixer frames of one tick (44100 / 24, rounded down; the hosts carry the half).
constexpr int TICK_FRAMES = TestSounds::RATE / Def::SYSTEM_FRAME;

// The trace lines of the sound list, "TICK KIND ID".
inline std::vector<std::string> SoundLines(const pf::Trace& trace) {
    std::vector<std::string> out;
    for (const std::string& line : trace.Lines()) {
        auto at = line.find(' ');
        std::string kind = line.substr(at + 1, line.find(' ', at + 1) - at - 1);
        if (kind == "sound" || kind == "music" || kind == "stop") out.push_back(line);
    }
    return out;
}
