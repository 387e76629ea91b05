// The whole game plays sound: a scene of the test's own plays effects and music through
// the game's facade, tick by tick, and the trace shows what started and stopped.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "Code/CoreFixture.h"
#include "Code/sound/SoundTestKit.h"
#include "DefLib.h"
#include "Scena/CScenaManage.h"
#include "Scena/CScena_Base.h"

namespace {

constexpr int SCENA_SOUND_TEST = 1099;

// Runs the step given for each of its ticks, counted from its first Frame.
class SoundScene : public CScena_Base {
public:
    SoundScene() : CScena_Base(SCENA_SOUND_TEST) {}
    void Frame(Main&) override {
        auto it = script.find(frame++);
        if (it != script.end()) it->second();
    }
    std::map<int, std::function<void()>> script;
    int frame = 0;
};

class SoundRunTest : public CoreFixture {
protected:
    // Starts the game up to the title, with the test's sounds, and enters the sound scene.
    void StartScene(pf::Mode mode) {
        Start(mode);
        TickToTitle();
        sys().m_Sound->Create(Def::MAX_SE_LIST, sys(), sounds.Source());
        sys().m_Scena->Entry(&scene);
        sys().m_Scena->Start(SCENA_SOUND_TEST);
        first = platform.tick + 1;
        platform.trace.Clear();
    }
    // Ticks as a host runs them: the game's tick, then one tick of audio.
    void Run(int count) {
        for (int i = 0; i < count; i++) {
            Tick();
            platform.mixer.Advance(TICK_FRAMES);
        }
    }
    // The sound lines with their ticks counted from the scene's first Frame.
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (const std::string& line : SoundLines(platform.trace)) {
            auto at = line.find(' ');
            out.push_back(std::to_string(std::stol(line.substr(0, at)) - first) + line.substr(at));
        }
        return out;
    }

    TestSounds sounds;
    SoundScene scene;
    long first = 0;
};

TEST_F(SoundRunTest, EffectsAndMusicTickByTick) {
    StartScene(pf::Mode::Web);
    std::vector<int> ids;
    auto play = [&](int id) { return [&ids, id] { ids.push_back(DefLib::PlaySound(id)); }; };
    scene.script = {
        {0, [&] { play(Def::SE_SELECT)(); DefLib::PlayBGM(Def::SE_BGM_MENU); }},
        {1, [&] { play(Def::SE_SELECT)(); play(Def::SE_GOLD)(); }},  // the first is refused
        {2, play(Def::SE_SELECT)},                                      // still refused
        {3, play(Def::SE_SELECT)},
        {4, [] { DefLib::FadeBGM(Def::SE_BGM_BATTLE); }},
        {40, [] { DefLib::PlayBGM(Def::SE_BGM_BATTLE); }},  // already current: nothing
        {41, [] { DefLib::FadeBattleBGM(); }},
    };
    Run(80);
    EXPECT_EQ(ids, (std::vector<int>{0, -1, 1, -1, 2}));
    // Effects last a second and end by themselves; only the fades stop a channel.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"0 sound 17", "0 music 22", "1 sound 0", "3 sound 17",
                                                 "33 stop 22", "33 music 21", "70 stop 21"}));
    EXPECT_EQ(DefLib::GetBGM(), -1);
}

TEST_F(SoundRunTest, PhoneBackgroundPausesEverySoundAndTheMusicRestarts) {
    StartScene(pf::Mode::Android);
    scene.script = {{0, [] { DefLib::PlaySound(Def::SE_SHOT); DefLib::PlayBGM(Def::SE_BGM_MENU); }}};
    Run(6);
    const CSoundObj* shot = sys().m_Sound->GetSound(Def::SE_SHOT);
    double at = platform.mixer.Position(shot->GetChannel(0));

    platform.events.onDeactivate();  // after tick 5, so its lines carry tick 5
    EXPECT_EQ(platform.mixer.ActiveChannels(), 0);
    Run(4);
    scene.script = {{10, [] { DefLib::PlaySound(Def::SE_GOLD); }}};  // waits at once
    Run(1);
    EXPECT_EQ(platform.mixer.ActiveChannels(), 0);
    platform.events.onActivate();
    // Each effect lands in the next slot of its rotation, from where it was.
    EXPECT_NEAR(platform.mixer.Position(shot->GetChannel(1)), at, 1e-6);
    EXPECT_TRUE(platform.mixer.IsPlaying(sys().m_Sound->GetSound(Def::SE_GOLD)->GetChannel(1)));
    EXPECT_EQ(platform.mixer.Position(sys().m_Sound->GetSound(Def::SE_GOLD)->GetChannel(1)), 0);
    EXPECT_EQ(sys().m_Sound->GetSound(Def::SE_BGM_MENU)->GetBGMPos(), 0);
    EXPECT_EQ(platform.mixer.ActiveChannels(), 3);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"0 sound 3", "0 music 22", "5 stop 3", "5 stop 22",
                                                 "10 sound 0", "10 stop 0", "10 sound 0", "10 sound 3",
                                                 "10 music 22"}));
}

TEST_F(SoundRunTest, TheWebPageKeepsPlayingWhenItLosesTheApplication) {
    StartScene(pf::Mode::Web);
    scene.script = {{0, [] { DefLib::PlaySound(Def::SE_SHOT); DefLib::PlayBGM(Def::SE_BGM_MENU); }}};
    Run(3);
    platform.events.onDeactivate();
    DefLib::PlaySound(Def::SE_GOLD);
    EXPECT_EQ(platform.mixer.ActiveChannels(), 3);
    platform.events.onActivate();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"0 sound 3", "0 music 22", "2 sound 0"}));
}

}  // namespace
