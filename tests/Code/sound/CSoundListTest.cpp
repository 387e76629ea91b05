#include "sound/CSoundList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Code/sound/SoundTestKit.h"

namespace {

// A list that lets a test set where the play ids stand.
class TestList : public CSoundList {
public:
    using CSoundList::m_nPlayID;
};

class CSoundListTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.storage = &memory;
        pf::Install(&platform);
        list.Create(Def::MAX_SE_LIST, sys, sounds.Source());
    }
    void TearDown() override { pf::Install(nullptr); }

    // The rest of a tick after the scene step: the list's step, then one tick of audio.
    void Tick(int count = 1) {
        for (int i = 0; i < count; i++) {
            list.Frame();
            platform.mixer.Advance(TICK_FRAMES);
            platform.trace.SetTick(platform.trace.Tick() + 1);
        }
    }
    void SetLevel(int level) {
        sys.SetVolume(level);
        list.UpdateVolume();
    }
    int Channel(int id, int slot = 0) const { return list.GetSound(id)->GetChannel(slot); }
    bool Sounding(int id, int slot = 0) const { return platform.mixer.IsPlaying(Channel(id, slot)); }
    double Gain(int id, int slot = 0) const { return platform.mixer.Gain(Channel(id, slot)); }
    // Positions in ms of every sounding instance of a sound.
    std::multiset<double> Positions(int id) const {
        std::multiset<double> out;
        for (int slot = 0; slot < CSoundObj::BUFFER_COUNT; slot++)
            if (Sounding(id, slot)) out.insert(platform.mixer.Position(Channel(id, slot)));
        return out;
    }

    pf::Platform platform;
    pf::MemoryStorage memory;
    TestSounds sounds;
    SoundSystem sys;
    TestList list;
};

constexpr double kLevel3 = 0.65;  // the default volume level

TEST_F(CSoundListTest, GuardRefusesARetriggerForThreeTicksAndIdsCountOverAllSounds) {
    EXPECT_EQ(list.Play(Def::SE_SHOT), 0);
    EXPECT_EQ(list.Play(Def::SE_SHOT), -1);  // same tick
    EXPECT_EQ(list.Play(Def::SE_EXPL), 1);   // another sound has its own guard
    Tick();
    EXPECT_EQ(list.Play(Def::SE_SHOT), -1);
    Tick();
    EXPECT_EQ(list.Play(Def::SE_SHOT), -1);
    Tick();
    EXPECT_EQ(list.Play(Def::SE_SHOT), 2);  // the third tick after
    EXPECT_EQ(list.Play(-1), -1);
    EXPECT_EQ(list.Play(Def::MAX_SE_LIST), -1);
    EXPECT_EQ(list.Play(Def::SE_GOLD), 3);  // refusals use up no id

    // Play ids are 24 bits: the last one is followed by 0.
    list.m_nPlayID = CSoundList::MAX_PLAY_ID;
    EXPECT_EQ(list.Play(Def::SE_HEAL), CSoundList::MAX_PLAY_ID);
    EXPECT_EQ(list.Play(Def::SE_CURE), 0);

    CSoundList unused;
    EXPECT_EQ(unused.Play(Def::SE_SHOT), -1);  // before Create
}

TEST_F(CSoundListTest, FourthInstanceStopsTheFirstAndTakesItsSlot) {
    int ids[4];
    int channels[4];
    for (int i = 0; i < 4; i++) {
        ids[i] = list.Play(Def::SE_SHOT);
        channels[i] = Channel(Def::SE_SHOT, i % 3);
        Tick(3);
    }
    EXPECT_FALSE(platform.mixer.IsPlaying(channels[0]));
    for (int i = 1; i < 4; i++) EXPECT_TRUE(platform.mixer.IsPlaying(channels[i])) << i;
    EXPECT_EQ(list.GetSound(Def::SE_SHOT)->GetPlayID(0), ids[3]);
    EXPECT_EQ(list.GetSound(Def::SE_SHOT)->GetPtr(), 1);
    EXPECT_EQ(SoundLines(platform.trace),
              (std::vector<std::string>{"0 sound 3", "3 sound 3", "6 sound 3", "9 stop 3", "9 sound 3"}));

    // The replaced instance's id stops nothing; a live one stops its own instance only.
    list.StopSoundID(ids[0]);
    EXPECT_EQ(platform.mixer.ActiveChannels(), 3);
    list.StopSoundID(ids[1]);
    EXPECT_FALSE(platform.mixer.IsPlaying(channels[1]));
    EXPECT_EQ(platform.mixer.ActiveChannels(), 2);
}

TEST_F(CSoundListTest, FadeStepsTheGainDownAndHandsOverOnThe29thTick) {
    list.PlayBGM(Def::SE_BGM_MENU);
    int menu = Channel(Def::SE_BGM_MENU);
    platform.trace.Clear();
    list.FadeBGM(Def::SE_BGM_BATTLE);  // asked during the scene step of tick 0
    std::vector<double> gains;         // the menu track's gain after tick k
    for (int k = 0; k < 29; k++) {
        Tick();
        gains.push_back(platform.mixer.Gain(menu) / kLevel3);
    }
    struct Row {
        int tick;
        double share;
    };
    for (Row row : {Row{0, 1}, Row{1, 28 / 30.0}, Row{4, 28 / 30.0}, Row{5, 24 / 30.0}, Row{9, 20 / 30.0},
                    Row{25, 4 / 30.0}, Row{27, 4 / 30.0}})
        EXPECT_NEAR(gains[row.tick], row.share, 1e-9) << row.tick;
    EXPECT_TRUE(platform.mixer.IsPlaying(menu));

    Tick();  // the 29th tick after the request
    EXPECT_FALSE(platform.mixer.IsPlaying(menu));
    EXPECT_EQ(list.GetBGM(), Def::SE_BGM_BATTLE);
    EXPECT_NEAR(Gain(Def::SE_BGM_BATTLE), kLevel3, 1e-9);
    EXPECT_EQ(SoundLines(platform.trace), (std::vector<std::string>{"29 stop 22", "29 music 21"}));
}

TEST_F(CSoundListTest, AnotherTrackDuringAFadeSwitchesAtOnceAndAnotherFadeStartsOver) {
    list.PlayBGM(Def::SE_BGM_MENU);
    list.FadeBGM();
    Tick(5);
    list.PlayBGM(Def::SE_BGM_STAFF);
    EXPECT_FALSE(Sounding(Def::SE_BGM_MENU));
    EXPECT_EQ(list.GetFadeCount(), 0);
    Tick(40);
    EXPECT_TRUE(Sounding(Def::SE_BGM_STAFF));
    EXPECT_NEAR(Gain(Def::SE_BGM_STAFF), kLevel3, 1e-9);

    // A second fade request restarts the 30 ticks toward its own next track.
    list.FadeBGM(Def::SE_BGM_MENU);
    Tick(20);
    list.FadeBGM(Def::SE_BGM_BATTLE);
    Tick(29);
    EXPECT_EQ(list.GetBGM(), Def::SE_BGM_STAFF);
    Tick();
    EXPECT_EQ(list.GetBGM(), Def::SE_BGM_BATTLE);
    EXPECT_FALSE(Sounding(Def::SE_BGM_STAFF));
}

// Back to the title the music fades out; a quick start asks for the menu track again.
TEST_F(CSoundListTest, AskingForTheFadingTrackBringsItBack) {
    list.PlayBGM(Def::SE_BGM_MENU);
    platform.trace.Clear();
    list.PlayBGM(Def::SE_BGM_MENU);  // already playing: nothing happens
    EXPECT_TRUE(SoundLines(platform.trace).empty());

    list.FadeBGM();
    Tick(10);
    list.PlayBGM(Def::SE_BGM_MENU);
    EXPECT_EQ(list.GetFadeCount(), 0);
    EXPECT_NEAR(Gain(Def::SE_BGM_MENU), kLevel3, 1e-9);
    Tick(60);
    EXPECT_TRUE(Sounding(Def::SE_BGM_MENU));
    EXPECT_EQ(list.GetBGM(), Def::SE_BGM_MENU);
    EXPECT_EQ(SoundLines(platform.trace), (std::vector<std::string>{"10 stop 22", "10 music 22"}));
}

TEST_F(CSoundListTest, FadeWithoutATrackStartsTheNextAtOnce) {
    list.FadeBGM();
    EXPECT_EQ(list.GetBGM(), -1);
    EXPECT_EQ(list.GetFadeCount(), 0);
    list.FadeBGM(Def::SE_BGM_MENU);
    EXPECT_EQ(list.GetBGM(), Def::SE_BGM_MENU);
    EXPECT_EQ(list.GetFadeCount(), 0);
    EXPECT_NEAR(Gain(Def::SE_BGM_MENU), kLevel3, 1e-9);
    list.FadeBGM(Def::SE_BGM_MENU);  // the current track: nothing
    EXPECT_EQ(list.GetFadeCount(), 0);
}

TEST_F(CSoundListTest, VolumeZeroStartsNoEffectAndARaiseReachesWhatPlays) {
    SetLevel(0);
    EXPECT_EQ(list.Play(Def::SE_SHOT), 0);  // the id is used up
    EXPECT_EQ(Channel(Def::SE_SHOT), -1);
    list.PlayBGM(Def::SE_BGM_MENU);  // music runs silently
    EXPECT_TRUE(Sounding(Def::SE_BGM_MENU));
    EXPECT_EQ(Gain(Def::SE_BGM_MENU), 0);
    EXPECT_EQ(SoundLines(platform.trace), std::vector<std::string>{"0 music 22"});

    SetLevel(2);
    EXPECT_NEAR(Gain(Def::SE_BGM_MENU), 0.3, 1e-9);
    EXPECT_EQ(list.Play(Def::SE_EXPL), 1);
    EXPECT_NEAR(Gain(Def::SE_EXPL), 0.3, 1e-9);

    // During a fade the effects follow at once, the fading track at its next step.
    SetLevel(4);
    list.FadeBGM();
    Tick(2);
    EXPECT_NEAR(Gain(Def::SE_BGM_MENU), 28 / 30.0, 1e-9);
    SetLevel(1);
    EXPECT_NEAR(Gain(Def::SE_EXPL), 0.1, 1e-9);
    EXPECT_NEAR(Gain(Def::SE_BGM_MENU), 28 / 30.0, 1e-9);
    Tick(4);
    EXPECT_NEAR(Gain(Def::SE_BGM_MENU), 0.1 * 24 / 30.0, 1e-9);
}

TEST_F(CSoundListTest, PauseKeepsPositionsAndResumeBringsEveryInstanceBackOnce) {
    list.Play(Def::SE_SHOT);
    Tick(3);
    list.Play(Def::SE_SHOT);
    list.PlayBGM(Def::SE_BGM_MENU);
    Tick(3);
    const std::multiset<double> before = Positions(Def::SE_SHOT);
    ASSERT_EQ(before.size(), 2u);

    sys.paused = true;
    list.Pause();
    EXPECT_EQ(platform.mixer.ActiveChannels(), 0);
    Tick(10);
    // Sounds started in the background wait at once: an effect at its start, a third
    // instance beside the two waiting ones, and a music switch.
    int expl = list.Play(Def::SE_EXPL);
    EXPECT_NE(expl, -1);
    list.Play(Def::SE_SHOT);
    list.PlayBGM(Def::SE_BGM_STAFF);
    EXPECT_EQ(platform.mixer.ActiveChannels(), 0);
    EXPECT_EQ(SoundLines(platform.trace), (std::vector<std::string>{"0 sound 3", "3 sound 3", "3 music 22",
                                                                    "6 stop 3", "6 stop 3", "6 stop 22",
                                                                    "16 sound 9", "16 stop 9", "16 sound 3",
                                                                    "16 stop 3", "16 music 23", "16 stop 23"}));

    sys.paused = false;
    list.Restart();
    std::multiset<double> after = Positions(Def::SE_SHOT);
    std::multiset<double> expected = before;
    expected.insert(0);
    ASSERT_EQ(after.size(), expected.size());
    for (auto a = after.begin(), e = expected.begin(); a != after.end(); ++a, ++e) EXPECT_NEAR(*a, *e, 1e-6);
    EXPECT_EQ(Positions(Def::SE_EXPL), std::multiset<double>{0});
    EXPECT_EQ(list.GetSound(Def::SE_EXPL)->GetPlayID(0), expl);  // under its own play id
    // The music comes back from its beginning; the track it replaced stays stopped.
    EXPECT_EQ(list.GetBGM(), Def::SE_BGM_STAFF);
    EXPECT_EQ(Positions(Def::SE_BGM_STAFF), std::multiset<double>{0});
    EXPECT_FALSE(Sounding(Def::SE_BGM_MENU));
    EXPECT_EQ(platform.mixer.ActiveChannels(), 5);

    list.Restart();  // nothing waits any more
    EXPECT_EQ(platform.mixer.ActiveChannels(), 5);
}

TEST_F(CSoundListTest, APlayWithoutAChannelLeavesTheListConsistent) {
    list.Create(Def::MAX_SE_LIST, sys, [](const std::string&) { return nullptr; });  // no sound anywhere
    EXPECT_EQ(list.Play(Def::SE_SHOT), 0);
    EXPECT_EQ(list.Play(Def::SE_EXPL), 1);
    list.PlayBGM(Def::SE_BGM_MENU);
    EXPECT_EQ(list.GetBGM(), Def::SE_BGM_MENU);
    list.FadeBGM(Def::SE_BGM_BATTLE);
    SetLevel(1);
    list.StopSoundID(0);
    sys.paused = true;
    list.Pause();
    list.Play(Def::SE_GOLD);
    sys.paused = false;
    list.Restart();
    Tick(40);
    EXPECT_EQ(list.GetBGM(), Def::SE_BGM_BATTLE);
    EXPECT_EQ(list.Play(Def::SE_SHOT), 3);
    EXPECT_EQ(platform.mixer.ActiveChannels(), 0);
    EXPECT_TRUE(SoundLines(platform.trace).empty());
}

}  // namespace
