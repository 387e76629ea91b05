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

// Every sample of a sound; a streamed one read through the mixer's decoder.
std::vector<int16_t> Decoded(const pf::SoundData& s) {
    if (!s.Streamed()) return {s.Samples().begin(), s.Samples().end()};
    pf::SoundStream stream(s);
    std::vector<int16_t> out(s.Frames() * s.channels);
    for (size_t f = 0; f < s.Frames(); ++f)
        for (int c = 0; c < s.channels; ++c) out[f * s.channels + c] = stream.At(f, c);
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
        EXPECT_GE(s->sampleRate, 11025);
        std::vector<int16_t> v = Decoded(*s);
        EXPECT_EQ(v.size(), s->Frames()) << id;
        EXPECT_GT(Peak(v, 0, v.size()), 32767 / 10) << "sound " << id << " is almost silent";
    }
    EXPECT_EQ(Sound(25), nullptr);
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
    // The pack holds Vorbis, which spends its bits on what is heard: at its quality the tones
    // and the music measure 19 to 35 dB, the noise-like storm and explosions 13 to 16 dB. 10 dB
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
    std::vector<int16_t> whole = Decoded(s);
    pf::SoundStream stream(s);
    // Forward into the middle, back to an earlier frame, then on across a block's end.
    for (size_t from : {size_t(100000), size_t(1234), size_t(150000)})
        for (size_t f = from; f < from + 9000; ++f) ASSERT_EQ(stream.At(f, 0), whole[f]) << f;
    EXPECT_EQ(stream.At(s.Frames(), 0), 0);  // past the end
}

TEST(Music, PlaysThroughTheMixerAcrossItsLoop) {
    // At the music's own rate the mixer gives each sample as it is: from about a second
    // before the end (a start of whole 40 ms steps, 441 frames each at 11025 Hz, so it falls
    // on a frame) through the loop back to the start, the decoded samples in order.
    const pf::SoundData& s = *Sound(21);
    ASSERT_EQ(s.sampleRate, 11025);
    std::vector<int16_t> whole = Decoded(s);
    pf::Mixer mixer(s.sampleRate);
    size_t steps = (s.Frames() - 11025) / 441;
    ASSERT_GE(mixer.Play(&s, 40.0 * double(steps), 2), 0);
    std::vector<float> out(2 * 22050);
    for (size_t at = 0; at < out.size(); at += 2 * 1000) mixer.Mix(out.data() + at, int(std::min<size_t>(1000, (out.size() - at) / 2)));
    for (size_t i = 0; i < out.size() / 2; ++i) {
        size_t frame = (steps * 441 + i) % s.Frames();
        ASSERT_EQ(out[2 * i], whole[frame] / 32768.0f) << i;
        ASSERT_EQ(out[2 * i + 1], out[2 * i]) << i;
    }
}

}  // namespace
