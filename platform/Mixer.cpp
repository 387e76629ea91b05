#include "platform/Mixer.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {
// A handle carries the channel index in its low bits and the channel's
// generation above them, so a handle kept after its sound ended misses.
constexpr int kIndexBits = 7;
static_assert(Mixer::kMaxChannels <= (1 << kIndexBits));
constexpr uint32_t kGenerationMask = (1u << 23) - 1;

double ClampGain(double g) { return g > 0 ? std::min(g, 1.0) : 0.0; }  // NaN gives 0

// Output frames of one repetition: every n with start + n * ratio < length.
int64_t RepetitionFrames(double start, size_t length, double ratio) {
    double n = std::ceil((double(length) - start) / ratio);
    return n > 0 ? int64_t(n) : 0;
}
}  // namespace

Mixer::Mixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 44100), channels_(kMaxChannels) {}

Mixer::Channel* Mixer::Find(int handle) {
    if (handle < 0) return nullptr;
    size_t index = size_t(handle) & ((1u << kIndexBits) - 1);
    if (index >= channels_.size()) return nullptr;
    Channel& c = channels_[index];
    bool same = c.sound && (uint32_t(handle) >> kIndexBits) == c.generation;
    return same ? &c : nullptr;
}

const Mixer::Channel* Mixer::Find(int handle) const { return const_cast<Mixer*>(this)->Find(handle); }

int Mixer::Play(const SoundData* sound, double startMs, int loops, double gain) {
    if (!sound || sound->Frames() == 0 || sound->sampleRate <= 0) return -1;
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < channels_.size(); ++i) {
        Channel& c = channels_[i];
        if (c.sound) continue;
        c.sound = sound;
        c.startFrame = std::isfinite(startMs) && startMs > 0 ? startMs * sound->sampleRate / 1000.0 : 0;
        c.played = 0;
        c.playsLeft = std::max(loops, 1) - 1;
        c.gain = ClampGain(gain);
        c.generation = (c.generation + 1) & kGenerationMask;
        c.stream = sound->Streamed() ? std::make_unique<SoundStream>(*sound) : nullptr;
        Run(c, nullptr, 0);  // a start past the end moves on at once
        return c.sound ? int((c.generation << kIndexBits) | i) : -1;
    }
    return -1;
}

void Mixer::Stop(int channel) {
    std::lock_guard lock(mutex_);
    if (Channel* c = Find(channel)) c->sound = nullptr;
}

void Mixer::StopAll() {
    std::lock_guard lock(mutex_);
    for (Channel& c : channels_) c.sound = nullptr;
}

bool Mixer::IsPlaying(int channel) const {
    std::lock_guard lock(mutex_);
    return Find(channel) != nullptr;
}

double Mixer::Position(int channel) const {
    std::lock_guard lock(mutex_);
    const Channel* c = Find(channel);
    if (!c) return 0;
    double ratio = double(c->sound->sampleRate) / outputRate_;
    return (c->startFrame + double(c->played) * ratio) * 1000.0 / c->sound->sampleRate;
}

void Mixer::SetGain(int channel, double gain) {
    std::lock_guard lock(mutex_);
    if (Channel* c = Find(channel)) c->gain = ClampGain(gain);
}

double Mixer::Gain(int channel) const {
    std::lock_guard lock(mutex_);
    const Channel* c = Find(channel);
    return c ? c->gain : 0;
}

void Mixer::PauseAll() {
    std::lock_guard lock(mutex_);
    paused_ = true;
}

void Mixer::ResumeAll() {
    std::lock_guard lock(mutex_);
    paused_ = false;
}

bool Mixer::IsPaused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

int Mixer::ActiveChannels() const {
    std::lock_guard lock(mutex_);
    return int(std::count_if(channels_.begin(), channels_.end(), [](const Channel& c) { return c.sound; }));
}

// Plays `frames` output frames of one channel, adding them into `out` when it
// is not null. Positions are computed from the frame count, not accumulated,
// so they stay exact however the frames are split.
void Mixer::Run(Channel& c, float* out, int frames) {
    int done = 0;
    while (c.sound) {
        const SoundData& s = *c.sound;
        const size_t length = s.Frames();
        const double ratio = double(s.sampleRate) / outputRate_;
        const int64_t end = RepetitionFrames(c.startFrame, length, ratio);
        if (c.played >= end) {
            if (c.playsLeft == 0) {
                c.sound = nullptr;
                break;
            }
            --c.playsLeft;
            c.startFrame = 0;
            c.played = 0;
            continue;
        }
        if (done == frames) break;
        const int segment = int(std::min<int64_t>(end - c.played, frames - done));
        if (out) {
            const int step = s.channels;
            const int right = s.channels > 1 ? 1 : 0;
            const float scale = float(c.gain / 32768.0);
            auto at = [&](size_t frame, int channel) -> float {
                return c.stream ? c.stream->At(frame, channel) : s.Samples()[frame * step + channel];
            };
            for (int i = 0; i < segment; ++i) {
                // Linear interpolation between neighbouring source frames.
                double p = c.startFrame + double(c.played + i) * ratio;
                size_t i0 = std::min(size_t(p), length - 1);
                size_t i1 = std::min(i0 + 1, length - 1);
                float f = float(p - double(i0));
                float a0 = at(i0, 0), b0 = at(i1, 0), a1 = at(i0, right), b1 = at(i1, right);
                float* o = out + 2 * (done + i);
                o[0] += (a0 + (b0 - a0) * f) * scale;
                o[1] += (a1 + (b1 - a1) * f) * scale;
            }
        }
        c.played += segment;
        done += segment;
    }
}

void Mixer::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    std::fill(out, out + 2 * size_t(frames), 0.0f);
    std::lock_guard lock(mutex_);
    if (paused_) return;
    for (Channel& c : channels_) Run(c, out, frames);
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::Advance(int frames) {
    if (frames <= 0) return;
    std::lock_guard lock(mutex_);
    if (paused_) return;
    for (Channel& c : channels_) Run(c, nullptr, frames);
}

}  // namespace pf
