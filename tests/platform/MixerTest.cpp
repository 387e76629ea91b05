#include <gtest/gtest.h>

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
    s.samples = {0, 8192, 16384, 16384};
    int ch = m.Play(&s);
    std::vector<float> out = MixFrames(m, 4);
    // Every other output frame falls halfway between two source frames.
    const float expected[] = {0, 0.125f, 0.25f, 0.375f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(out[2 * i], expected[i]) << i;
        EXPECT_FLOAT_EQ(out[2 * i + 1], expected[i]) << i;
    }
    EXPECT_DOUBLE_EQ(m.Position(ch), 2 * 1000.0 / 22050);
    pf::SoundData second = Constant(22050, 1000);
    int ch2 = m.Play(&second);
    m.Advance(44100);
    EXPECT_FALSE(m.IsPlaying(ch2));  // one second of sound lasts one second of output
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

TEST(Mixer, ChannelsAddUpAndTheSumIsClamped) {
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
    m.Play(&s);
    m.Play(&s);
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 1.0f);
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
