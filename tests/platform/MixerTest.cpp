#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Mixer.h"

namespace {

// A mono sound whose every frame holds `value`, `ms` long.
pf::SoundData Constant(int rate, double ms, int16_t value = 16384) {
    pf::SoundData s;
    s.sampleRate = rate;
    s.samples.assign(size_t(rate * ms / 1000), value);
    return s;
}

std::vector<float> MixFrames(pf::Mixer& m, int frames) {
    std::vector<float> out(2 * size_t(frames), 99.0f);
    m.Mix(out.data(), frames);
    return out;
}

}  // namespace

TEST(Mixer, PositionsAreExactWhenAdvancedBySampleCounts) {
    pf::Mixer m(44100);
    pf::SoundData s = Constant(44100, 1000);
    int ch = m.Play(&s, 250);
    ASSERT_GE(ch, 0);
    EXPECT_DOUBLE_EQ(m.Position(ch), 250);
    m.Advance(441);
    EXPECT_DOUBLE_EQ(m.Position(ch), 260);
    // Mixing and advancing move positions alike, however the frames are split.
    MixFrames(m, 1000);
    m.Advance(3410);
    EXPECT_DOUBLE_EQ(m.Position(ch), 360);
}

TEST(Mixer, ResamplesFromTheSoundsRate) {
    pf::Mixer m(44100);
    pf::SoundData s;
    s.sampleRate = 22050;
    for (int i = 0; i < 200; ++i) s.samples.push_back(int16_t(i % 7 * 3000 - 9000));
    int ch = m.Play(&s);
    std::vector<float> out = MixFrames(m, 300);
    // Every other output frame falls on a source frame: that frame, as it is.
    for (int i = 0; i < 150; ++i) ASSERT_EQ(out[4 * i], s.samples[size_t(i)] / 32768.0f) << i;
    EXPECT_DOUBLE_EQ(m.Position(ch), 150 * 1000.0 / 22050);
    // Between them a level stays that level: the filter's weights add up to one.
    pf::SoundData level = Constant(22050, 100);
    m.Play(&level);
    m.Stop(ch);
    out = MixFrames(m, 2000);
    for (int i = 20; i < 2000; ++i) ASSERT_NEAR(out[2 * i], 0.5f, 1e-5f) << i;
    pf::SoundData second = Constant(22050, 1000);
    int ch2 = m.Play(&second);
    m.Advance(44100);
    EXPECT_FALSE(m.IsPlaying(ch2));  // one second of sound lasts one second of output
}

// What is left of the output when the best-fitting sine at `hz` is taken out, against
// that sine, in dB: the images of a resampled tone and any other error.
double ResidueDb(const std::vector<float>& out, int rate, double hz) {
    double ss = 0, sc = 0, cc = 0, ys = 0, yc = 0;
    for (size_t i = 0; i < out.size() / 2; ++i) {
        double a = 2 * M_PI * hz * double(i) / rate, sn = std::sin(a), cs = std::cos(a), y = out[2 * i];
        ss += sn * sn, sc += sn * cs, cc += cs * cs, ys += y * sn, yc += y * cs;
    }
    double det = ss * cc - sc * sc, b0 = (ys * cc - yc * sc) / det, b1 = (yc * ss - ys * sc) / det;
    double tone = 0, rest = 0;
    for (size_t i = 0; i < out.size() / 2; ++i) {
        double a = 2 * M_PI * hz * double(i) / rate, fit = b0 * std::sin(a) + b1 * std::cos(a);
        tone += fit * fit;
        rest += (out[2 * i] - fit) * (out[2 * i] - fit);
    }
    return 10 * std::log10(rest / tone);
}

TEST(Mixer, ResamplingLeavesNoAudibleImagesOfATone) {
    // A tone resampled up to the device rate comes with images at the source rate minus the
    // tone and beyond: interpolating straight between frames left the upper tones' images
    // only 13 to 17 dB down, a hiss. A low tone must come through as clean.
    struct Case {
        int sourceRate, outputRate;
        double hz;
    };
    const Case cases[] = {{22050, 44100, 5000}, {16000, 44100, 5000}, {22050, 48000, 7000}, {16000, 44100, 440}};
    for (const Case& c : cases) {
        pf::SoundData tone;
        tone.sampleRate = c.sourceRate;
        for (int i = 0; i < c.sourceRate; ++i) tone.samples.push_back(int16_t(std::lround(20000 * std::sin(2 * M_PI * c.hz * i / c.sourceRate))));
        pf::Mixer m(c.outputRate);
        m.Play(&tone);
        m.Advance(c.outputRate / 4);  // the middle of the tone, away from its ends
        double db = ResidueDb(MixFrames(m, c.outputRate / 2), c.outputRate, c.hz);
        EXPECT_LT(db, -50) << c.hz << " Hz from " << c.sourceRate << " to " << c.outputRate;
    }
}

TEST(Mixer, LoopCountsAsTheGameCountsThem) {
    struct Case {
        int loops;
        int plays;
    };
    const Case cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}};
    for (const Case& c : cases) {
        pf::Mixer m(1000);
        pf::SoundData s = Constant(1000, 100);  // 100 frames
        int ch = m.Play(&s, 0, c.loops);
        m.Advance(100 * c.plays - 10);
        EXPECT_TRUE(m.IsPlaying(ch)) << c.loops;
        EXPECT_DOUBLE_EQ(m.Position(ch), 90) << c.loops;
        m.Advance(10);
        EXPECT_FALSE(m.IsPlaying(ch)) << c.loops;
    }
}

TEST(Mixer, LaterRepetitionsStartFromTheBeginning) {
    pf::Mixer m(1000);
    pf::SoundData s = Constant(1000, 100);
    int ch = m.Play(&s, 60, 2);
    m.Advance(40);
    EXPECT_DOUBLE_EQ(m.Position(ch), 0);
    m.Advance(99);
    EXPECT_DOUBLE_EQ(m.Position(ch), 99);
    // A start at the end uses up its repetition: alone it plays nothing.
    EXPECT_EQ(m.Play(&s, 100, 1), -1);
    int late = m.Play(&s, 500, 2);
    EXPECT_DOUBLE_EQ(m.Position(late), 0);
}

TEST(Mixer, GainScalesOutputAndIsClamped) {
    pf::Mixer m(1000);
    pf::SoundData s = Constant(1000, 100);  // 0.5 full scale
    int ch = m.Play(&s, 0, 1, 0.5);
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 0.25f);
    m.SetGain(ch, 0.1);
    EXPECT_DOUBLE_EQ(m.Gain(ch), 0.1);
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[1], 0.05f);
    m.SetGain(ch, 7);
    EXPECT_DOUBLE_EQ(m.Gain(ch), 1);
    m.SetGain(ch, -1);
    EXPECT_DOUBLE_EQ(m.Gain(ch), 0);
}

TEST(Mixer, ChannelsAddUpAndTheirSumStaysUnderFullScale) {
    pf::Mixer m(1000);
    pf::SoundData s = Constant(1000, 100);
    pf::SoundData stereo;
    stereo.sampleRate = 1000;
    stereo.channels = 2;
    stereo.samples = {8192, -8192};
    m.Play(&s);
    m.Play(&stereo);
    std::vector<float> out = MixFrames(m, 1);
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    EXPECT_FLOAT_EQ(out[1], 0.25f);
    // A sound peaking at -1 dBFS, as the pack's do, passes at full gain as it is; any number
    // of them together bend toward the ceiling, louder with each, and never reach full scale.
    const int16_t loud = 29204;
    for (int16_t sign : {1, -1}) {
        pf::SoundData peak = Constant(1000, 100, int16_t(sign * loud));
        pf::Mixer sum(1000);
        float before = 0;
        for (int n = 1; n <= 24; ++n) {
            sum.Play(&peak);
            float v = MixFrames(sum, 1)[0] * sign;
            if (n == 1) {
                EXPECT_EQ(v, loud / 32768.0f);
            }
            EXPECT_GE(v, before) << n;
            EXPECT_LE(v, pf::Mixer::kCeiling) << n;
            EXPECT_LT(v, 1.0f) << n;
            before = v;
        }
        EXPECT_GT(before, pf::Mixer::kKnee);
    }
}

TEST(Mixer, PauseAllKeepsPositionsAndResumeAllGoesOn) {
    pf::Mixer m(1000);
    pf::SoundData s = Constant(1000, 100);
    int ch = m.Play(&s);
    m.Advance(30);
    m.PauseAll();
    m.Advance(50);
    std::vector<float> silent = MixFrames(m, 20);
    for (float v : silent) EXPECT_EQ(v, 0.0f);
    EXPECT_DOUBLE_EQ(m.Position(ch), 30);
    int later = m.Play(&s);  // waits for the resume
    m.ResumeAll();
    m.Advance(10);
    EXPECT_DOUBLE_EQ(m.Position(ch), 40);
    EXPECT_DOUBLE_EQ(m.Position(later), 10);
}

TEST(Mixer, StopEndsOnlyItsOwnPlay) {
    pf::Mixer m(1000);
    pf::SoundData s = Constant(1000, 100);
    int first = m.Play(&s);
    m.Stop(first);
    EXPECT_FALSE(m.IsPlaying(first));
    EXPECT_EQ(m.Position(first), 0);
    int second = m.Play(&s);  // reuses the channel
    m.Stop(first);            // a stale handle misses it
    EXPECT_TRUE(m.IsPlaying(second));
    EXPECT_FALSE(m.IsPlaying(-1));
    EXPECT_EQ(m.Play(nullptr), -1);
}

TEST(Mixer, RefusesAPlayWhenEveryChannelIsBusy) {
    pf::Mixer m(1000);
    pf::SoundData s = Constant(1000, 100);
    for (int i = 0; i < pf::Mixer::kMaxChannels; ++i) ASSERT_GE(m.Play(&s), 0);
    EXPECT_EQ(m.Play(&s), -1);
    m.Advance(100);
    EXPECT_EQ(m.ActiveChannels(), 0);
    EXPECT_GE(m.Play(&s), 0);
}
