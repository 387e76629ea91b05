#pragma once
// A software mixer of sound channels. Backends hand it their output buffers;
// headless runs advance it by exact sample counts, so positions are exact.
#include <cstdint>
#include <vector>

#include "platform/Assets.h"

namespace pf {

class Mixer {
public:
    static constexpr int kMaxChannels = 32;
    explicit Mixer(int outputRate = 44100);

    // Start a sound at `startMs` with `loops` extra repetitions (0: once) and a gain 0..1.
    // Returns a channel handle, or -1 when the sound is null or every channel is busy.
    int Play(const SoundData* sound, double startMs = 0, int loops = 0, double gain = 1);
    void Stop(int channel);
    bool IsPlaying(int channel) const;
    // Position in ms within the current repetition; 0 for a finished or unknown channel.
    double Position(int channel) const;
    void SetGain(int channel, double gain);
    double Gain(int channel) const;
    // Pause every channel keeping its position; resume them where they were.
    void PauseAll();
    void ResumeAll();
    bool IsPaused() const { return paused_; }

    // Mix `frames` stereo frames into `out` (interleaved L R, overwritten), advancing every channel.
    void Mix(float* out, int frames);
    // Advance without producing output (headless).
    void Advance(int frames);
    int OutputRate() const { return outputRate_; }
    int ActiveChannels() const;

private:
    struct Channel {
        const SoundData* sound = nullptr;
        double pos = 0;  // in source frames
        int loopsLeft = 0;
        double gain = 1;
        uint32_t generation = 0;
    };
    int outputRate_;
    bool paused_ = false;
    std::vector<Channel> channels_;
};

}  // namespace pf
