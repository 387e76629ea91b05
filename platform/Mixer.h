#pragma once
// A software mixer of sound channels. Backends hand it their output buffers;
// headless runs advance it by exact sample counts, so positions are exact.
//
// The audio device's thread calls Mix while the game's thread plays and stops
// sounds, so every public call takes the mixer's lock. The lock guards only the
// channels' bookkeeping, never more than a copy of it: Mix opens and runs the
// music's decoders outside it, and mixes its copy outside it too.
// So a sound must outlive its play and, when it is stopped, the Mix call that
// runs at that moment on the device's thread (the pack's sounds live as long as
// the program).
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Assets.h"
#include "platform/SoundStream.h"

namespace pf {

class Mixer {
public:
    // Enough for every sound of the game with three overlapping instances each.
    static constexpr int kMaxChannels = 96;
    explicit Mixer(int outputRate = 44100);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Start a sound at `startMs` with a gain 0..1. `loops` is how many times it
    // plays, as the game counts: 0 and 1 both play it once; later repetitions
    // start from the sound's beginning. Returns a channel handle, or -1 when the
    // sound is null or empty or every channel is busy. A play while paused waits
    // for ResumeAll. A start at or past the end uses up the first repetition.
    int Play(const SoundData* sound, double startMs = 0, int loops = 0, double gain = 1);
    void Stop(int channel);
    void StopAll();
    bool IsPlaying(int channel) const;
    // Position in ms within the current repetition; 0 for a finished or unknown channel.
    double Position(int channel) const;
    void SetGain(int channel, double gain);
    double Gain(int channel) const;  // 0 for a finished or unknown channel
    // Pause every channel keeping its position; resume them where they were.
    void PauseAll();
    void ResumeAll();
    bool IsPaused() const;

    // Mix `frames` stereo frames into `out` (interleaved L R, overwritten), advancing
    // every channel; silence while paused. A sound at another rate is resampled with
    // a windowed-sinc filter, so its images above its own band stay some 60 dB down.
    // Where sounds add up past kKnee the sum bends softly toward kCeiling: the output
    // never reaches full scale, and a single sound of the pack (peaks under -1 dBFS)
    // passes unchanged.
    void Mix(float* out, int frames);
    // Advance without producing output (headless): the same positions as Mix.
    void Advance(int frames);
    int OutputRate() const { return outputRate_; }
    int ActiveChannels() const;

    static constexpr float kKnee = 0.9f, kCeiling = 0.99f;

private:
    struct Channel {
        const SoundData* sound = nullptr;
        double startFrame = 0;   // source frame where the current repetition started
        int64_t played = 0;      // output frames played in the current repetition
        int playsLeft = 0;       // repetitions after the current one
        int64_t repetition = 0;  // repetitions finished: the current one starts at frame repetition * length of the play
        double gain = 1;
        uint32_t generation = 0; // makes stale handles miss a reused channel
        // The decoder of a streamed sound; shared so that Mix can run it outside the lock.
        std::shared_ptr<SoundStream> stream;
    };
    Channel* Find(int handle);
    const Channel* Find(int handle) const;
    void Run(Channel& c, float* out, int frames);
    void Render(const Channel& c, float* out, int frames) const;
    float Source(const Channel& c, int64_t k, int channel) const;
    int64_t FirstNeeded(const Channel& c) const;
    size_t StreamCapacity(const SoundData& sound) const;

    const int outputRate_;
    bool paused_ = false;
    std::vector<Channel> channels_;
    mutable std::mutex mutex_;
};

}  // namespace pf
