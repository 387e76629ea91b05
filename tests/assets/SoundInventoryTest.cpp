// The 25 sounds: every one decodes, as the generator made them but for the
// codec's loss; effects are short and end in silence; the three music loops are
// whole bars long and repeat without a click.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <span>

#include "AssetTestSupport.h"
#include "platform/Mixer.h"
#include "platform/SoundStream.h"

namespace {

const pf::SoundData* Sound(int id) {
    char name[16];
    std::snprintf(name, sizeof name, "se_%04d.wav", id);
    return assettest::Pack().Sound(name);
}

// Every sample of a sound; a streamed one read through the mixer's decoder a buffer at a time.
std::vector<int16_t> Decoded(const pf::SoundData& s) {
    if (!s.Streamed()) return s.samples;
    pf::SoundStream stream(s, 0, 4096);
    std::vector<int16_t> out;
    for (int64_t k = 0; k < int64_t(s.Frames()); ++k) {
        if (k >= stream.End()) stream.Fill(k);
        for (int c = 0; c < s.channels; ++c) out.push_back(stream.At(k, c));
    }
    return out;
}

int Peak(const std::vector<int16_t>& v, size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < to && i < v.size(); ++i) peak = std::max(peak, std::abs(int(v[i])));
    return peak;
}

TEST(Sounds, AllTwentyFiveDecodeAsAudibleMono) {
    for (int id = 0; id < 25; ++id) {
        const pf::SoundData* s = Sound(id);
        ASSERT_NE(s, nullptr) << id;
        EXPECT_EQ(s->channels, 1);
        EXPECT_EQ(s->sampleRate, id >= 21 && id <= 23 ? 22050 : 16000) << id;
        std::vector<int16_t> v = Decoded(*s);
        EXPECT_GT(Peak(v, 0, v.size()), 32767 / 10) << "sound " << id << " is almost silent";
    }
    EXPECT_EQ(Sound(25), nullptr);
}

TEST(Sounds, AreCentredAndKeepADecibelOfHeadroom) {
    // An offset is no sound at all, yet it takes headroom and thumps where a sound starts
    // and stops; a sample at full scale clips once sounds add up.
    const int ceiling = int(32768 * std::pow(10.0, -1 / 20.0));  // -1 dBFS
    for (int id = 0; id < 25; ++id) {
        std::vector<int16_t> v = Decoded(*Sound(id));
        double sum = 0;
        for (int16_t x : v) sum += x;
        EXPECT_LE(std::fabs(sum / double(v.size()) / 32768), 0.01) << "sound " << id << " sits off centre";
        EXPECT_LE(Peak(v, 0, v.size()), ceiling) << "sound " << id << " peaks over -1 dBFS";
    }
}

TEST(Sounds, EffectsAreShortAndEndQuietly) {
    // Effects rotate through three channels: a loud last sample would click.
    for (int id = 0; id < 25; ++id) {
        if (id >= 21 && id <= 23) continue;
        const pf::SoundData* s = Sound(id);
        EXPECT_GE(s->LengthMs(), 50) << id;
        EXPECT_LE(s->LengthMs(), 1100) << id;
        size_t tail = size_t(s->sampleRate / 200);  // the last 5 ms
        std::vector<int16_t> v = Decoded(*s);
        EXPECT_LT(Peak(v, v.size() - tail, v.size()), 32767 / 50) << "effect " << id;
    }
    for (int id : {3, 4, 9, 14, 17}) EXPECT_LE(Sound(id)->LengthMs(), 300) << "frequent effect " << id;
}

TEST(Music, LoopsAreWholeBarsAndTensOfSeconds) {
    struct Loop {
        int id, bpm, bars;
    };
    const Loop loops[] = {{21, 147, 12}, {22, 105, 8}, {23, 126, 12}};
    for (const Loop& l : loops) {
        const pf::SoundData* s = Sound(l.id);
        double expected = l.bars * 4 * 60.0 / l.bpm * s->sampleRate;
        EXPECT_NEAR(double(s->Frames()), expected, 1) << "music " << l.id;
        EXPECT_GE(s->LengthMs(), 15000) << l.id;
    }
}

TEST(Music, RepeatsWithoutAClick) {
    // The step from the last sample back to the first is an ordinary step of the music:
    // no larger than all but the largest thousandth of its own steps.
    for (int id : {21, 22, 23}) {
        std::vector<int16_t> v = Decoded(*Sound(id));
        std::vector<int> steps;
        for (size_t i = 1; i < v.size(); ++i) steps.push_back(std::abs(v[i] - v[i - 1]));
        std::sort(steps.begin(), steps.end());
        EXPECT_LE(std::abs(v.front() - v.back()), steps[steps.size() * 999 / 1000]) << "music " << id;
    }
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// Signal to noise of `decoded` against `made`, in dB.
double SignalToNoise(std::span<const int16_t> made, std::span<const int16_t> decoded) {
    double signal = 0, noise = 0;
    for (size_t i = 0; i < made.size(); ++i) {
        double d = double(made[i]) - decoded[i];
        signal += double(made[i]) * made[i];
        noise += d * d;
    }
    return noise > 0 ? 10 * std::log10(signal / noise) : 999;
}

TEST(Sounds, DecodeAsTheGeneratorMadeThem) {
    if (!fs::exists(assettest::GeneratorPath())) GTEST_SKIP() << "no generator in this build tree";
    fs::path dir = fs::temp_directory_path() / ("lumora_sound_samples_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ASSERT_EQ(assettest::Run({assettest::GeneratorPath().string(), "--sound-samples", dir.string()}), 0);
    // The pack holds Vorbis, which spends its bits on what is heard: at its qualities the sounds
    // measure 13 dB (the noise-heavy storm and cube) to 32 dB, the music 20 to 25 dB. 10 dB
    // stays below them all, yet a sound at half its gain measures 6 dB, the wrong sound or a
    // shifted one about 0 dB; the lengths must match to the sample, as the mixer counts them.
    constexpr double kMinSignalToNoise = 10;
    for (int id = 0; id < 25; ++id) {
        char name[16];
        std::snprintf(name, sizeof name, "se_%04d.wav", id);
        std::vector<uint8_t> bytes = assettest::ReadFile(dir / (std::string(name) + ".pcm"));
        std::vector<int16_t> made(bytes.size() / 2);
        for (size_t i = 0; i < made.size(); ++i) made[i] = int16_t(uint16_t(bytes[2 * i] | bytes[2 * i + 1] << 8));
        const pf::SoundData* s = Sound(id);
        ASSERT_NE(s, nullptr) << name;
        ASSERT_FALSE(made.empty()) << name;
        std::vector<int16_t> decoded = Decoded(*s);
        ASSERT_EQ(decoded.size(), made.size()) << name;
        double snr = SignalToNoise(made, decoded);
        std::printf("%s: %zu samples, %.1f dB\n", name, made.size(), snr);
        EXPECT_GE(snr, kMinSignalToNoise) << name;
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

}  // namespace

namespace {

TEST(Music, IsDecodedAsItPlaysAndTheEffectsAtLoad) {
    for (int id = 0; id < 25; ++id) {
        bool music = id >= 21 && id <= 23;
        EXPECT_EQ(Sound(id)->Streamed(), music) << id;
        EXPECT_EQ(Sound(id)->samples.empty(), music) << id;
    }
}

TEST(Music, ReadsTheSameSamplesAfterAJump) {
    const pf::SoundData& s = *Sound(22);
    const int64_t length = int64_t(s.Frames());
    std::vector<int16_t> whole = Decoded(s);
    // Opened in the middle, then a jump forward past what it holds (a play advanced
    // without mixing), and on across the sound's end into its next repetition.
    pf::SoundStream stream(s, 100000, 4096);
    for (int64_t from : {int64_t(100000), int64_t(150000), length - 3000})
        for (int64_t k = from; k < from + 9000; ++k) {
            if (k >= stream.End()) stream.Fill(k);
            ASSERT_EQ(stream.At(k, 0), whole[size_t(k % length)]) << k;
        }
    EXPECT_EQ(stream.At(stream.First() - 1, 0), 0);  // dropped
    EXPECT_EQ(stream.At(stream.End(), 0), 0);        // not decoded yet
}

// The mixer at the output rate of the game's hosts, in pieces of their sizes.
std::vector<float> MixAll(pf::Mixer& mixer, size_t frames) {
    std::vector<float> out(2 * frames);
    for (size_t at = 0, piece = 0; at < frames; at += piece) {
        piece = std::min<size_t>(at % 3 ? 1024 : 1838, frames - at);
        mixer.Mix(out.data() + 2 * at, int(piece));
    }
    return out;
}

TEST(Music, PlaysThroughTheMixerAcrossItsLoop) {
    // At the music's own rate the mixer gives each sample as it is: from about a second
    // before the end (a start of whole 40 ms steps, 882 frames each at 22050 Hz, so it falls
    // on a frame) through the loop back to the start, the decoded samples in order.
    const pf::SoundData& s = *Sound(21);
    ASSERT_EQ(s.sampleRate, 22050);
    std::vector<int16_t> whole = Decoded(s);
    pf::Mixer mixer(s.sampleRate);
    size_t steps = (s.Frames() - 22050) / 882;
    ASSERT_GE(mixer.Play(&s, 40.0 * double(steps), 2), 0);
    std::vector<float> out = MixAll(mixer, 44100);
    for (size_t i = 0; i < out.size() / 2; ++i) {
        size_t frame = (steps * 882 + i) % s.Frames();
        ASSERT_EQ(out[2 * i], whole[frame] / 32768.0f) << i;
        ASSERT_EQ(out[2 * i + 1], out[2 * i]) << i;
    }
}

TEST(Music, StreamedSoundsAsTheSameSamplesHeldInMemory) {
    // Resampled to the device rate, a streamed loop reads across its end as one held in
    // memory does: the same output frame for frame, also after the host advanced it unmixed.
    for (int id : {21, 22, 23}) {
        const pf::SoundData& streamed = *Sound(id);
        pf::SoundData held;
        held.sampleRate = streamed.sampleRate;
        held.samples = Decoded(streamed);
        const double startMs = streamed.LengthMs() - 500;
        pf::Mixer a(44100), b(44100);
        ASSERT_GE(a.Play(&streamed, startMs, 3, 1), 0);
        ASSERT_GE(b.Play(&held, startMs, 3, 1), 0);
        std::vector<float> before = MixAll(a, 44100), expected = MixAll(b, 44100);
        ASSERT_EQ(before, expected) << "music " << id << " across its loop";
        a.Advance(300000), b.Advance(300000);
        ASSERT_EQ(MixAll(a, 20000), MixAll(b, 20000)) << "music " << id << " after a jump";
    }
}

}  // namespace
