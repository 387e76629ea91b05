// One tick of game audio: the mixer mixes 12 sounding channels into the
// 1,838 stereo frames that a tick takes at 44.1 kHz (the budget is 0.2 ms).
// LockWait: the longest the game's thread waits on the mixer's lock while the
// device's thread mixes the three music loops, each looping (goal: under 50 us).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/Assets.h"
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

// The desktop's device: 1,024 frames a call, paced as the device asks for them, for four
// seconds. Each music loop starts a second before its end, so all three loop while it runs,
// and the game starts one of them again each second (a scene change, a new decoder). The
// game's thread meanwhile makes the calls a tick makes (IsPlaying, SetGain, Position, an
// effect's Play and Stop) and times each: a call that waits is a call that took long.
void LockWait(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kDeviceFrames = 1024;
    constexpr double kGoalUs = 50;
    const pf::Assets& pack = pf::Assets::Embedded();
    const pf::SoundData* music[3] = {pack.Sound("se_0021.wav"), pack.Sound("se_0022.wav"), pack.Sound("se_0023.wav")};
    const pf::SoundData* effect = pack.Sound("se_0003.wav");
    for (const pf::SoundData* s : music)
        if (!s || !s->Streamed()) return state.SkipWithError("the pack's music is missing or not streamed");
    if (!effect) return state.SkipWithError("the pack's effects are missing");
    for (auto _ : state) {
        pf::Mixer mixer(44100);
        int channels[3];
        for (int i = 0; i < 3; ++i) channels[i] = mixer.Play(music[i], music[i]->LengthMs() - 1000, 9999, 0.65);
        std::atomic<bool> done{false};
        std::thread device([&] {
            std::vector<float> out(2 * kDeviceFrames);
            const auto period = std::chrono::duration<double>(double(kDeviceFrames) / mixer.OutputRate());
            const auto start = Clock::now();
            for (int call = 0; call * period < std::chrono::seconds(4); ++call) {
                std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(call * period));
                mixer.Mix(out.data(), kDeviceFrames);
            }
            done = true;
        });
        std::vector<double> waits;
        auto nextRestart = Clock::now() + std::chrono::seconds(1);
        for (int n = 0; !done; ++n) {
            if (Clock::now() >= nextRestart) {
                int i = n % 3;
                mixer.Stop(channels[i]);
                channels[i] = mixer.Play(music[i], music[i]->LengthMs() - 1000, 9999, 0.65);
                nextRestart += std::chrono::seconds(1);
            }
            auto t0 = Clock::now();
            switch (n % 4) {
                case 0: benchmark::DoNotOptimize(mixer.IsPlaying(channels[n % 3])); break;
                case 1: mixer.SetGain(channels[n % 3], 0.65); break;
                case 2: benchmark::DoNotOptimize(mixer.Position(channels[n % 3])); break;
                case 3: mixer.Stop(mixer.Play(effect, 0, 1, 0.65)); break;
            }
            waits.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
        device.join();
        std::sort(waits.begin(), waits.end());
        const double longest = waits.back(), rare = waits[waits.size() * 999 / 1000];
        std::printf("longest wait on the mixer's lock: %.1f us over %zu calls (goal: under %.0f us, %s); "
                    "99.9th percentile %.1f us\n",
                    longest, waits.size(), kGoalUs, longest < kGoalUs ? "met" : "NOT MET", rare);
        state.counters["longest_us"] = longest;
        state.counters["p999_us"] = rare;
        state.counters["goal_us"] = kGoalUs;
    }
}
BENCHMARK(LockWait)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
