// The config screen on the headless host, reached from the main menu and tapped
// like a player: the volume steps applied and stored in the config record, a
// failed config write, the tweet and banner links and their boxes around the
// back-to-title question, the way back to the title with its save, and Esc
// back to the menu with the music going on. Also the help and volume calls of
// the window facade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LinkSettings.h"
#include "LiquidLib.h"
#include "Scena/CScena_Config.h"
#include "UTF8.h"
#include "WinLib.h"
#include "sound/CSoundList.h"
#include "support/MenuRun.h"
#include "window/CWin_Box.h"
#include "window/CWin_Config.h"
#include "window/CWin_Help.h"
#include "window/CWin_SysYesNo.h"
#include "window/CWin_Volume.h"

namespace {

// Plays the config screen through MenuRun, which owns the game and its host for the length of one
// test. EnterConfig must come before the mode and config window are read; from there the tests tap
// buttons, wait with StepUntil for windows to finish opening or closing, and compare scene, mode,
// trace and stored record. The waits matter because windows take several ticks to open, and a tap
// is meant for one that is ready.
class ConfigRun : public ::testing::Test {
protected:
    // The main menu, then its config button, until both windows are open.
    void EnterConfig(int volume = -1) {
        // Set before the menu is entered so that the volume window opens with this step already
        // chosen; a negative value keeps the step in force.
        if (volume >= 0) GameLib::SetSysVolume(volume);
        run.EnterMenu();
        run.TapMenu(CWin_MainMenu::BTN_CONFIG);
        ASSERT_EQ(run.Scene(), Def::SCENA_CONFIG);
        // The two windows open side by side, and the tests tap both, so both must be ready.
        ASSERT_TRUE(run.StepUntil([&] { return Config().IsOpened() && Volume().IsOpened(); }));
    }
    CWin_Config& Config() { return *run.sys().m_Scena_Config->m_winConfig; }
    CWin_Volume& Volume() { return *run.sys().m_winVol; }
    CWin_SysYesNo& YesNo() { return *run.sys().m_winYesNo; }
    int Mode() { return run.sys().m_Scena_Config->GetMode(); }
    size_t Opened() { return run.host->opened().size(); }
    // A tap where a button of the config window stands, whether or not the window is still there.
    void TapAt(double x, double y) {
        // Nothing checks that a button is there, unlike a tap by window and button, so this can
        // also show that a tap has no effect.
        run.host->Tap(x, y);
        run.Step(CButtonManage::PUSH_COUNT + 3);
    }
    // The mode changes before the question has finished opening, so the helper waits for the
    // window; a test can then tap an answer at once.
    void AskForTheTitle() {
        run.Tap(Config(), CWin_Config::BTN_TITLE);
        ASSERT_EQ(Mode(), CScena_Config::MODE_TITLE);
        ASSERT_TRUE(run.StepUntil([&] { return YesNo().IsOpened(); }));
    }

    MenuRun run;
};

// The bars drawn into a radio's canvas, counted at their places from the bottom up.
int Bars(const CWin_Volume& volume, int radio) {
    const pf::Bitmap& canvas = *volume.GetButton()->GetWork(radio)->m_Display->bitmap;
    int n = 0;
    // Bar 0 is sampled at y = 3 * VOL_IMG_SIZE + 3 and each further bar one VOL_IMG_SIZE higher,
    // in the middle column. A pixel with any alpha means that the bar is drawn.
    for (int bar = 0; bar < CWin_Volume::MAX_VOLUME - 1; bar++)
        n += (canvas.GetPixel(CWin_Volume::BAR_AREA_SIZE / 2,
                              3 * CWin_Volume::VOL_IMG_SIZE - CWin_Volume::VOL_IMG_SIZE * bar + 3) >> 24) != 0;
    return n;
}

TEST_F(ConfigRun, TheVolumeWindowShowsTheStepInForceAndEachChoiceIsAppliedAndStored) {
    EnterConfig(3);
    // The first radio stands for step 0 and shows no bar, the next shows one, and so on up to the
    // last.
    for (int radio = CWin_Volume::BTN_LIST_START; radio <= CWin_Volume::BTN_LIST_END; radio++)
        EXPECT_EQ(Bars(Volume(), radio), radio - CWin_Volume::BTN_LIST_START) << radio;
    EXPECT_EQ(Volume().GetButton()->GetSelectRadio(), 3);
    EXPECT_TRUE(Volume().GetFlag(CWin_Base::F_BMPFRAME));
    EXPECT_EQ(Volume().m_nDstY + CWin_Volume::WIN_HEIGHT / 2, 633);
    const std::string select = "sound " + std::to_string(Def::SE_SELECT);
    const std::string configWritten = "store " + std::string(GAME::CONFIG_NAME) + " ok";
    // Compares whole trace lines, so a failed write or another sound does not count.
    auto count = [&](const std::string& kind, const std::string& wanted) {
        int n = 0;
        for (const std::string& line : run.TraceOf(kind)) n += line == wanted;
        return n;
    };
    auto selects = [&] { return count("sound", select); };
    auto configWrites = [&] { return count("store", configWritten); };
    EXPECT_EQ(selects(), 0) << "opening plays no sound";
    // Starts below any real gain so that the gain of 0 at step 0 still passes the check for a
    // rise.
    double gain = -1;
    // Step 3 is left out because it is already in force and tapping it would change nothing. The
    // rest go upwards, so each must be louder than the one before.
    for (int step : {0, 1, 2, 4}) {
        SCOPED_TRACE(step);
        const int before = selects();
        const int written = configWrites();
        run.Tap(Volume(), CWin_Volume::BTN_LIST_START + step);
        EXPECT_EQ(GameLib::GetSysVolume(), step);
        EXPECT_EQ(run.StoredConfig().GetVolume(), step);
        // The count is compared as well as the value, so a step written twice would fail.
        EXPECT_EQ(configWrites(), written + 1) << "one write a step";
        // The select sound comes at the new step: at step 0 nothing is heard.
        EXPECT_EQ(selects(), before + (step == 0 ? 0 : 1));
        const double now = run.sys().m_Sound->_GetVol();
        if (step == 0) EXPECT_EQ(now, 0);
        EXPECT_GT(now, gain);
        gain = now;
    }
    // The step already in force: nothing written, nothing played.
    const int stores = run.StoreCount("ok");
    const int before = selects();
    run.Tap(Volume(), CWin_Volume::BTN_LIST_START + 4);
    EXPECT_EQ(run.StoreCount("ok"), stores);
    EXPECT_EQ(selects(), before);
}

TEST_F(ConfigRun, AFailedConfigWriteAfterAVolumeChangeIsTold) {
    EnterConfig(3);
    // Makes the write fail while the game's own setting still changes: the volume in force becomes
    // 1 and the stored record keeps 3.
    run.host->memoryStorage().failFlush = true;
    run.Tap(Volume(), CWin_Volume::BTN_LIST_START + 1);
    EXPECT_EQ(GameLib::GetSysVolume(), 1) << "the step is in force anyway";
    EXPECT_EQ(run.StoredConfig().GetVolume(), 3);
    CWin_Box* box = run.sys().m_winModalBox.get();
    ASSERT_TRUE(box && box->IsOpen());
    EXPECT_EQ(box->GetText(0), UTF8::SAVE_ERROR[Def::LANG_EN][0]);
    // Storage works again before the box is closed, so that the next step chosen can be stored.
    run.host->memoryStorage().failFlush = false;
    ASSERT_TRUE(run.StepUntil([&] { return box->IsOpened(); }));
    run.Tap(*box, CWin_Base::SYSBTN_CLOSE);
    // The message box takes control away from the volume window; a tap before it is back would be
    // lost.
    ASSERT_TRUE(run.StepUntil([&] { return Volume().IsShow() && Volume().IsControl(); }));
    run.Tap(Volume(), CWin_Volume::BTN_LIST_START + 2);
    EXPECT_EQ(run.StoredConfig().GetVolume(), 2);
}

TEST_F(ConfigRun, TheTweetAndBannerOpenTheirLinksExceptWhileTheQuestionIsUp) {
    EnterConfig();
    double tweetX = 0, tweetY = 0, bannerX = 0, bannerY = 0;
    // The places are noted while the window is open, since the same spots are tapped later with
    // the question in front.
    ASSERT_TRUE(MenuRun::Centre(Config(), CWin_Config::BTN_TWITTER, tweetX, tweetY));
    ASSERT_TRUE(MenuRun::Centre(Config(), CWin_Config::BTN_ADVERTISE, bannerX, bannerY));
    TapAt(tweetX, tweetY);
    ASSERT_EQ(Opened(), 1u);
    EXPECT_NE(run.host->opened().back().find(LinkSettings::TWEET_HOST), std::string::npos)
        << run.host->opened().back();
    EXPECT_EQ(Mode(), CScena_Config::MODE_MAIN) << "the tweet push is only taken";
    TapAt(bannerX, bannerY);
    ASSERT_EQ(Opened(), 2u);
    // The banner is only required to lead somewhere other than the tweet page.
    EXPECT_EQ(run.host->opened().back().find(LinkSettings::TWEET_HOST), std::string::npos);

    AskForTheTitle();
    TapAt(tweetX, tweetY);
    TapAt(bannerX, bannerY);
    // Still two: both taps fell on the places of the buttons and opened nothing while the question
    // was up.
    EXPECT_EQ(Opened(), 2u);
    run.Tap(YesNo(), CWin_SysYesNo::BTN_CLOSE);
    EXPECT_EQ(Mode(), CScena_Config::MODE_MAIN);
    // Closing the question only brings the mode back at once; the config window has to be shown
    // again before its links can take taps.
    ASSERT_TRUE(run.StepUntil([&] { return Config().IsShow() && YesNo().IsClosed(); }));
    TapAt(tweetX, tweetY);
    TapAt(bannerX, bannerY);
    EXPECT_EQ(Opened(), 4u);
    EXPECT_EQ(run.Scene(), Def::SCENA_CONFIG);
}

TEST_F(ConfigRun, YesToTheQuestionSavesTheUserRecordAndStartsTheTitle) {
    EnterConfig();
    const int stores = run.StoreCount("ok");
    AskForTheTitle();
    EXPECT_EQ(YesNo().GetText(CWin_SysYesNo::TEXT_MESS_START), UTF8::CONFIG_TITLE_CHECK_EN[0]);
    run.Tap(YesNo(), CWin_SysYesNo::BTN_OK);
    EXPECT_EQ(run.Scene(), Def::SCENA_TITLE);
    EXPECT_EQ(run.StoreCount("ok"), stores + 1) << "saved although nothing changed";
    EXPECT_TRUE(Config().IsClose());
    // The tweet link's width goes to 0 when the screen is left, so no clickable area stays behind
    // on the title.
    EXPECT_EQ(run.sys().m_nTwitterWidth, 0);
}

TEST_F(ConfigRun, AFailedSaveOnTheWayToTheTitleIsToldBeforeTheTitleStarts) {
    EnterConfig();
    AskForTheTitle();
    // Set only once the question is up, so that the save after the yes is the one that fails.
    run.host->memoryStorage().failFlush = true;
    run.Tap(YesNo(), CWin_SysYesNo::BTN_OK);
    EXPECT_EQ(run.Scene(), Def::SCENA_CONFIG);
    EXPECT_EQ(Mode(), CScena_Config::MODE_ERROR);
    CWin_Box* box = run.sys().m_winModalBox.get();
    ASSERT_TRUE(box);
    ASSERT_TRUE(run.StepUntil([&] { return box->IsOpened(); }));
    EXPECT_EQ(box->GetText(0), UTF8::SAVE_ERROR[Def::LANG_EN][0]);
    // Time alone must not move the scene on; only closing the message does.
    run.Step(24);
    EXPECT_EQ(run.Scene(), Def::SCENA_CONFIG) << "the title waits for the player";
    // Storage still fails at this point, so the title starts without needing a successful save.
    run.Tap(*box, CWin_Base::SYSBTN_CLOSE);
    EXPECT_EQ(run.Scene(), Def::SCENA_TITLE);
}

TEST_F(ConfigRun, EscAndTheCloseButtonGoBackToTheMenuWithTheMusicGoingOn) {
    // Both ways out are tried in one game, one after the other, so the second round also shows
    // that the screen can be entered again.
    for (bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "close button");
        EnterConfig();
        if (esc) {
            run.host->Press(CBaseSystem::KEYCODE_ESC);
            run.Step(2);
        } else {
            run.Tap(Config(), CWin_Config::BTN_CLOSE);
        }
        EXPECT_EQ(run.Scene(), Def::SCENA_MAINMENU);
        EXPECT_FALSE(WinLib::IsOpenVolume());
        EXPECT_EQ(run.sys().m_nTwitterWidth, 0);
        // The next round taps the menu, which has to be open first.
        ASSERT_TRUE(run.StepUntil([&] { return run.Menu()->IsOpened(); }));
    }
    // One music line for both rounds together: the menu's music is started once and neither
    // entering nor leaving the config screen starts it again.
    EXPECT_EQ(run.TraceOf("music"), std::vector<std::string>{"music " + std::to_string(Def::SE_BGM_MENU)});
}

TEST_F(ConfigRun, TheTitlesVolumeWindowStandsHigherWithAPlainFrame) {
    ASSERT_TRUE(run.StepUntil([] { return WinLib::IsOpenVolume(); })) << "the title opens it";
    // The middle stands at 563 on the title and at 633 on the config screen, 70 higher up.
    EXPECT_EQ(Volume().m_nDstY + CWin_Volume::WIN_HEIGHT / 2, 563);
    EXPECT_EQ(Volume().m_nDstX + CWin_Volume::WIN_WIDTH / 2, LiquidLib::GetCenterWidth());
    EXPECT_FALSE(Volume().GetFlag(CWin_Base::F_BMPFRAME));
    WinLib::OpenVolume(true, 0);  // open already: left as it is
    EXPECT_EQ(Volume().m_nDstY + CWin_Volume::WIN_HEIGHT / 2, 563);
    WinLib::CloseVolume();
    EXPECT_FALSE(WinLib::IsOpenVolume());
}

TEST_F(ConfigRun, TheHelpWindowOpensOnceAndClosesThroughTheFacade) {
    EXPECT_TRUE(WinLib::IsCloseHelp());
    WinLib::CloseHelp();  // never made: nothing happens
    WinLib::OpenHelp(0, false, true, true);
    // Asks for page 1 while page 0 is showing; the checks below expect the page to stay and the
    // trace to hold one opening.
    WinLib::OpenHelp(1, false, true, true);
    EXPECT_FALSE(WinLib::IsCloseHelp());
    EXPECT_EQ(run.sys().m_winHelp->m_nPageNo, 0) << "a second opening while open changes nothing";
    EXPECT_EQ(run.TraceOf("window CWin_Help open").size(), 1u);
    EXPECT_TRUE(run.sys().m_winHelp->GetFlag(CWin_Base::F_BMPFRAME));
    ASSERT_TRUE(run.StepUntil([&] { return run.sys().m_winHelp->IsOpened(); }));
    run.host->Press(CBaseSystem::KEYCODE_ESC);
    run.Step(2);
    EXPECT_TRUE(WinLib::IsCloseHelp());
    // After a close the window can be opened again, and this time the facade closes it instead of
    // the Esc key.
    WinLib::OpenHelp(1, false, false, false);
    EXPECT_FALSE(WinLib::IsCloseHelp());
    WinLib::CloseHelp();
    EXPECT_TRUE(WinLib::IsCloseHelp());
}

TEST_F(ConfigRun, PicturesOfTheConfigScreenInBothLanguages) {
    EnterConfig(2);
    run.Step(10);
    run.Shot("config_en");
    // The language changes while the window is open, so the window is closed and opened again
    // before its Japanese text is checked and pictured.
    GameLib::SetLanguage(Def::LANG_JP);
    run.Tap(Config(), CWin_Config::BTN_CLOSE);
    run.Step(4);
    run.TapMenu(CWin_MainMenu::BTN_CONFIG);
    ASSERT_TRUE(run.StepUntil([&] { return Config().IsOpened() && Volume().IsOpened(); }));
    // A few ticks more after opening, as for the English picture, so that both are taken in the
    // same state.
    run.Step(10);
    run.Shot("config_ja");
    EXPECT_EQ(Config().GetText(CWin_Config::TEXT_TITLE), UTF8::CFG_TITLE);
}

}  // namespace
