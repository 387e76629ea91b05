#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace gen {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Correction for the step of a band-limited edge (polyBLEP), t = phase, dt = phase step.
double Blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

Synth::Synth(int rate, double seconds, bool wrap)
    : rate_(rate), wrap_(wrap), buf_(size_t(std::llround(seconds * rate)), 0.0) {}

void Synth::Add(const Voice& v) {
    long first = std::lround(v.start * rate_);
    long count = std::lround(v.length * rate_);
    std::vector<double> wave(size_t(std::max(count, 0L))), envelope(wave.size());
    double phase = 0, held = 0;
    long sinceStep = 0;
    for (long i = 0; i < count; ++i) {
        double t = double(i) / rate_;
        double f = v.freqEnd > 0 ? v.freq * std::pow(v.freqEnd / v.freq, t / v.length) : v.freq;
        if (v.vibratoHz > 0) f *= std::pow(2.0, v.vibratoCents / 1200 * std::sin(kTwoPi * v.vibratoHz * t));
        double dt = std::min(0.5, f / rate_);
        double s = 0;
        switch (v.wave) {
            case Wave::Square: {
                s = phase < v.duty ? 1 : -1;
                s += Blep(phase, dt);
                s -= Blep(std::fmod(phase + 1 - v.duty, 1.0), dt);
                break;
            }
            case Wave::Saw: s = 2 * phase - 1 - Blep(phase, dt); break;
            case Wave::Triangle: s = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; break;
            case Wave::Sine: s = std::sin(kTwoPi * phase); break;
            case Wave::Noise: {
                // A new random level at the voice's frequency, like a hardware noise channel.
                if (sinceStep == 0 || sinceStep >= long(rate_ / std::max(1.0, f))) {
                    uint32_t bit = (noise_ ^ (noise_ >> 1)) & 1;
                    noise_ = (noise_ >> 1) | (bit << 14);
                    held = (noise_ & 1) ? 1 : -1;
                    sinceStep = 0;
                }
                ++sinceStep;
                s = held;
                break;
            }
        }
        phase += dt;
        if (phase >= 1) phase -= 1;
        double env = v.volume;
        if (v.attack > 0 && t < v.attack) env *= t / v.attack;
        double left = v.length - t;
        if (v.release > 0 && left < v.release) env *= std::max(0.0, left / v.release);
        if (v.decay > 0) env *= std::exp(-v.decay * t);
        wave[size_t(i)] = s;
        envelope[size_t(i)] = env;
    }
    // A narrow pulse, a sine kick that starts on its rising half, a run of noise all lean to
    // one side. The voice's wave is moved by the level it averages under its own envelope
    // (over the part that lands in the buffer), so the voice adds no offset to the sound,
    // and it still starts and ends at silence.
    auto at = [&](long i) {
        long a = first + i;
        if (wrap_) a %= long(buf_.size());
        return a >= 0 && a < long(buf_.size()) ? a : -1L;
    };
    double weighted = 0, weight = 0;
    for (long i = 0; i < count; ++i)
        if (at(i) >= 0) weighted += wave[size_t(i)] * envelope[size_t(i)], weight += envelope[size_t(i)];
    const double centre = weight > 0 ? weighted / weight : 0;
    for (long i = 0; i < count; ++i)
        if (long a = at(i); a >= 0) buf_[size_t(a)] += (wave[size_t(i)] - centre) * envelope[size_t(i)];
}

std::vector<int16_t> Synth::ToPcm(double gain) const {
    std::vector<int16_t> out(buf_.size());
    for (size_t i = 0; i < buf_.size(); ++i) {
        double x = buf_[i] * gain, a = std::fabs(x);
        if (a > 0.8) x = std::copysign(0.8 + 0.2 * std::tanh((a - 0.8) / 0.2), x);
        out[i] = int16_t(std::lround(x * 32767));
    }
    return out;
}

double NoteHz(const char* name) {
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (!name || name[0] < 'A' || name[0] > 'G') return 0;
    int semis = kSemitone[name[0] - 'A'];
    const char* p = name + 1;
    if (*p == '#') semis += 1, ++p;
    else if (*p == 'b') semis -= 1, ++p;
    if (*p < '0' || *p > '9') return 0;
    int octave = *p - '0';
    int midi = (octave + 1) * 12 + semis;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace gen
