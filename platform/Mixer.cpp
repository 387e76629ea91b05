#include "platform/Mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pf {

namespace {
// A handle carries the channel index in its low bits and the channel's
// generation above them, so a handle kept after its sound ended misses.
constexpr int kIndexBits = 7;
static_assert(Mixer::kMaxChannels <= (1 << kIndexBits));
constexpr uint32_t kGenerationMask = (1u << 23) - 1;

// Mix works through its buffer in pieces of this many output frames: between
// them the lock is let go, and the decoders fill their buffers outside it.
constexpr int kChunkFrames = 512;
constexpr size_t kStreamFrames = 4096;  // at least, decoded ahead per music channel

double ClampGain(double g) { return g > 0 ? std::min(g, 1.0) : 0.0; }  // NaN gives 0

// Output frames of one repetition: every n with start + n * ratio < length.
int64_t RepetitionFrames(double start, size_t length, double ratio) {
    double n = std::ceil((double(length) - start) / ratio);
    return n > 0 ? int64_t(n) : 0;
}

// The resampling filter: an output frame at source place i0 + f (0 <= f < 1) is the sum of the
// frames i0 - 7 .. i0 + 8, each weighted by a sinc cut at the source's half rate under a Kaiser
// window. Linear interpolation left the images of a tone (at the source rate minus the tone)
// 20 to 50 dB down, a hiss above the music; this filter puts them some 60 dB down for tones
// up to 0.38 of the source rate. Weights are tabled at 256 places between two frames and
// interpolated; each row sums to 1, so a constant stays constant, and at f = 0 the frame
// itself is the output (a sound at the output rate passes as it is).
constexpr int kTaps = 16;
constexpr int kTapsBefore = kTaps / 2 - 1;
constexpr int kPhases = 256;
constexpr double kKaiserBeta = 5.65;  // about 60 dB down in the stopband

double BesselI0(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 40; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

class Kernel {
public:
    Kernel() {
        constexpr double kPi = 3.14159265358979323846;
        for (int p = 0; p <= kPhases; ++p) {
            const double f = double(p) / kPhases;
            double row[kTaps], sum = 0;
            for (int j = 0; j < kTaps; ++j) {
                const double x = double(j - kTapsBefore) - f;  // from the output's place to frame j
                const double u = x / (kTaps / 2.0);
                const double window = std::fabs(u) < 1 ? BesselI0(kKaiserBeta * std::sqrt(1 - u * u)) / BesselI0(kKaiserBeta) : 0;
                row[j] = (x == 0 ? 1 : std::sin(kPi * x) / (kPi * x)) * window;
                sum += row[j];
            }
            for (int j = 0; j < kTaps; ++j) weights_[p][j] = float(row[j] / sum);
        }
    }
    void At(double f, float* w) const {
        const double t = f * kPhases;
        const int p = std::min(int(t), kPhases - 1);
        const float a = float(t - p);
        const float* w0 = weights_[p];
        const float* w1 = weights_[p + 1];
        for (int j = 0; j < kTaps; ++j) w[j] = w0[j] + (w1[j] - w0[j]) * a;
    }

private:
    float weights_[kPhases + 1][kTaps];
};

const Kernel& TheKernel() {
    static const Kernel kernel;
    return kernel;
}

float SoftLimit(float x) {
    const float a = std::fabs(x);
    if (a <= Mixer::kKnee) return x;
    const float room = Mixer::kCeiling - Mixer::kKnee;
    return std::copysign(Mixer::kKnee + room * std::tanh((a - Mixer::kKnee) / room), x);
}
}  // namespace

Mixer::Mixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 44100), channels_(kMaxChannels) {
    TheKernel();  // built here, not on the audio thread
}

Mixer::Channel* Mixer::Find(int handle) {
    if (handle < 0) return nullptr;
    size_t index = size_t(handle) & ((1u << kIndexBits) - 1);
    if (index >= channels_.size()) return nullptr;
    Channel& c = channels_[index];
    bool same = c.sound && (uint32_t(handle) >> kIndexBits) == c.generation;
    return same ? &c : nullptr;
}

const Mixer::Channel* Mixer::Find(int handle) const { return const_cast<Mixer*>(this)->Find(handle); }

// Enough for one piece of Mix with the filter's reach on both sides.
size_t Mixer::StreamCapacity(const SoundData& sound) const {
    const double ratio = double(sound.sampleRate) / outputRate_;
    return std::max(kStreamFrames, size_t(std::ceil(kChunkFrames * ratio)) + 2 * kTaps + 2);
}

int Mixer::Play(const SoundData* sound, double startMs, int loops, double gain) {
    if (!sound || sound->Frames() == 0 || sound->sampleRate <= 0) return -1;
    const double start = std::isfinite(startMs) && startMs > 0 ? startMs * sound->sampleRate / 1000.0 : 0;
    // A streamed sound's stream is made before the lock is taken (the mixing opens its decoder
    // and decodes, outside the lock); declared first, the reference is let go after the lock.
    std::shared_ptr<SoundStream> stream;
    if (sound->Streamed()) {
        const int64_t first = std::max<int64_t>(0, int64_t(std::min(start, double(sound->Frames()))) - kTapsBefore);
        stream = std::make_shared<SoundStream>(*sound, first, StreamCapacity(*sound));
    }
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < channels_.size(); ++i) {
        Channel& c = channels_[i];
        if (c.sound) continue;
        c.sound = sound;
        c.startFrame = start;
        c.played = 0;
        c.playsLeft = std::max(loops, 1) - 1;
        c.repetition = 0;
        c.gain = ClampGain(gain);
        c.generation = (c.generation + 1) & kGenerationMask;
        c.stream = stream;
        Run(c, nullptr, 0);  // a start past the end moves on at once
        return c.sound ? int((c.generation << kIndexBits) | i) : -1;
    }
    return -1;
}

void Mixer::Stop(int channel) {
    std::shared_ptr<SoundStream> freed;  // the decoder is closed after the lock is let go
    std::lock_guard lock(mutex_);
    if (Channel* c = Find(channel)) {
        c->sound = nullptr;
        freed = std::move(c->stream);
    }
}

void Mixer::StopAll() {
    std::array<std::shared_ptr<SoundStream>, kMaxChannels> freed;
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < channels_.size(); ++i) {
        channels_[i].sound = nullptr;
        freed[i] = std::move(channels_[i].stream);
    }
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
        const double ratio = double(s.sampleRate) / outputRate_;
        const int64_t end = RepetitionFrames(c.startFrame, s.Frames(), ratio);
        if (c.played >= end) {
            if (c.playsLeft == 0) {
                c.sound = nullptr;
                c.stream.reset();
                break;
            }
            --c.playsLeft;
            ++c.repetition;
            c.startFrame = 0;
            c.played = 0;
            continue;
        }
        if (done == frames) break;
        const int segment = int(std::min<int64_t>(end - c.played, frames - done));
        if (out) Render(c, out + 2 * done, segment);
        c.played += segment;
        done += segment;
    }
}

// Frame k of the play (frame k % length of the sound, in repetition k / length), or 0
// before the sound's start, after its last repetition, or where a stream holds nothing.
float Mixer::Source(const Channel& c, int64_t k, int channel) const {
    const SoundData& s = *c.sound;
    const int64_t length = int64_t(s.Frames());
    if (k < 0 || k >= length * (c.repetition + 1 + c.playsLeft)) return 0;
    if (c.stream) return c.stream->At(k, channel);
    return s.samples[size_t(k % length) * s.channels + channel];
}

// The lowest frame of the play that the channel's next output frame reads.
int64_t Mixer::FirstNeeded(const Channel& c) const {
    const double ratio = double(c.sound->sampleRate) / outputRate_;
    const int64_t at = int64_t(c.startFrame + double(c.played) * ratio);
    return std::max<int64_t>(0, c.repetition * int64_t(c.sound->Frames()) + at - kTapsBefore);
}

// Adds `frames` output frames of the current repetition. Frames read from one run of
// samples at hand (the sound's own, or what its stream holds) are read there directly;
// near the ends of a repetition they come one by one through Source.
void Mixer::Render(const Channel& c, float* out, int frames) const {
    const SoundData& s = *c.sound;
    const int64_t length = int64_t(s.Frames());
    const double ratio = double(s.sampleRate) / outputRate_;
    const int step = s.channels;
    const int right = s.channels > 1 ? 1 : 0;
    const float scale = float(c.gain / 32768.0);
    const int64_t base = c.repetition * length;
    const int16_t* run = c.stream ? c.stream->Data() : s.samples.data();
    const int64_t runFirst = c.stream ? c.stream->First() : base;
    const int64_t runEnd = c.stream ? std::min(c.stream->End(), length * (c.repetition + 1 + c.playsLeft)) : base + length;
    const Kernel& kernel = TheKernel();
    float w[kTaps];
    double weighed = -1;  // the place between frames that w holds: at a rate ratio of 1/2 it recurs
    for (int i = 0; i < frames; ++i) {
        const double p = c.startFrame + double(c.played + i) * ratio;
        const int64_t k = base + int64_t(p);
        const double f = p - std::floor(p);
        float l = 0, r = 0;
        if (f == 0) {
            if (k >= runFirst && k < runEnd) {
                const int16_t* x = run + size_t(k - runFirst) * step;
                l = x[0], r = x[right];
            } else {
                l = Source(c, k, 0), r = Source(c, k, right);
            }
        } else {
            if (f != weighed) kernel.At(f, w), weighed = f;
            const int64_t k0 = k - kTapsBefore;
            if (k0 >= runFirst && k0 + kTaps <= runEnd) {
                const int16_t* x = run + size_t(k0 - runFirst) * step;
                for (int j = 0; j < kTaps; ++j) l += w[j] * x[j * step];
                if (right)
                    for (int j = 0; j < kTaps; ++j) r += w[j] * x[j * step + 1];
            } else {
                for (int j = 0; j < kTaps; ++j) l += w[j] * Source(c, k0 + j, 0);
                if (right)
                    for (int j = 0; j < kTaps; ++j) r += w[j] * Source(c, k0 + j, 1);
            }
            if (!right) r = l;
        }
        out[2 * i] += l * scale;
        out[2 * i + 1] += r * scale;
    }
}

void Mixer::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    std::fill(out, out + 2 * size_t(frames), 0.0f);
    std::array<Channel, kMaxChannels> playing;
    for (int done = 0; done < frames; done += kChunkFrames) {
        const int n = std::min(kChunkFrames, frames - done);
        // Under the lock only the bookkeeping: each sounding channel is copied as it
        // stands and moved on by the piece. The copies are then decoded for and mixed
        // outside it; a copy keeps its decoder alive, so a decoder whose sound ends or
        // is stopped meanwhile is closed here, after the lock is let go.
        int count = 0;
        {
            std::lock_guard lock(mutex_);
            if (paused_) break;
            for (Channel& c : channels_) {
                if (!c.sound) continue;
                playing[size_t(count++)] = c;
                Run(c, nullptr, n);
            }
        }
        for (int i = 0; i < count; ++i) {
            Channel& c = playing[size_t(i)];
            if (c.stream) c.stream->Fill(FirstNeeded(c));
            Run(c, out + 2 * size_t(done), n);
            c.stream.reset();
        }
    }
    for (int i = 0; i < 2 * frames; ++i) out[i] = SoftLimit(out[i]);
}

void Mixer::Advance(int frames) {
    if (frames <= 0) return;
    std::lock_guard lock(mutex_);
    if (paused_) return;
    for (Channel& c : channels_) Run(c, nullptr, frames);
}

}  // namespace pf
