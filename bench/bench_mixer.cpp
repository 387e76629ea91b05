// One tick of game audio: the mixer mixes 12 sounding channels into the
// 1,838 stereo frames that a tick takes at 44.1 kHz (the budget is 0.2 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/Mixer.h"

namespace {

constexpr int kRate = 44100;
constexpr int kTickFrames = kRate / 24 + 1;

// A tone of `seconds` at the given rate and channel count.
pf::SoundData Tone(int rate, int channels, double seconds, double hz) {
    pf::SoundData s;
    s.sampleRate = rate;
    s.channels = channels;
    size_t frames = size_t(seconds * rate);
    s.samples.resize(frames * channels);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s.samples[i * channels + c] = int16_t(8000 * std::sin(2 * M_PI * hz * double(i) / rate));
    return s;
}

// Effects at the output rate and a looping music track, as the game mixes them; with
// `resample` some sounds run at 22.05 kHz and so take the interpolating path at a fraction.
void Mix12(benchmark::State& state) {
    const bool resample = state.range(0) != 0;
    std::vector<pf::SoundData> sounds;
    sounds.push_back(Tone(kRate, 2, 30, 220));  // the music
    for (int i = 1; i < 12; i++)
        sounds.push_back(Tone(resample && i % 2 ? kRate / 2 : kRate, i % 3 == 0 ? 2 : 1, 2, 300 + 40 * i));
    pf::Mixer mixer(kRate);
    for (size_t i = 0; i < sounds.size(); i++) mixer.Play(&sounds[i], 0, i == 0 ? 9999 : 1000, 0.65);
    std::vector<float> out(2 * kTickFrames);
    for (auto _ : state) {
        mixer.Mix(out.data(), kTickFrames);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["channels"] = mixer.ActiveChannels();
    state.SetItemsProcessed(state.iterations() * kTickFrames * 12);
}
BENCHMARK(Mix12)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
