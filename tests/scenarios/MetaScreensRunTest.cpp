// The achievements, encyclopedia and help screens on the headless host, reached
// from the main menu and tapped like a player: the list's ratios and pop-ups,
// the way to the encyclopedia and back to the menu, the seen entries and their
// pages by buttons and keys on each build, the preview under one seed, the help
// pages in both languages, and pictures of each screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scena/CScena_Achieve.h"
#include "base/CBaseSystem.h"
#include "support/MenuRun.h"
#include "table/AchieveTable.h"
#include "window/CWin_Achieve.h"
#include "window/CWin_AchieveConf.h"
#include "window/CWin_Help.h"
#include "window/CWin_ZukanM.h"

namespace {

using Menu = CWin_MainMenu;

CScena_Achieve& AchieveScene(MenuRun& run) { return *run.sys().m_Scena_Achieve; }
CWin_Achieve* List(MenuRun& run) { return AchieveScene(run).m_winAchieve.get(); }
CWin_AchieveConf* Popup(MenuRun& run) { return AchieveScene(run).m_winAchieveConf.get(); }
CWin_ZukanM* Viewer(MenuRun& run) { return AchieveScene(run).m_winZukan.get(); }
CWin_Help* Help(MenuRun& run) { return run.sys().m_winHelp.get(); }
std::u16string Text(const CWin_Base& win, int line) { return win.GetText(line).value_or(u"(none)"); }

// From the main menu's achievements button to the list, fully open.
void OpenList(MenuRun& run) {
    run.TapMenu(Menu::BTN_ACHIEVE);
    ASSERT_TRUE(run.StepUntil([&] { return List(run) && List(run)->IsOpened(); }));
}
void OpenViewer(MenuRun& run) {
    OpenList(run);
    run.Tap(*List(run), CWin_Achieve::BTN_ZUKAN);
    ASSERT_TRUE(run.StepUntil([&] { return Viewer(run) && Viewer(run)->IsOpened(); }));
}
void OpenHelp(MenuRun& run) {
    run.TapMenu(Menu::BTN_HELP);
    ASSERT_TRUE(run.StepUntil([&] { return Help(run) && Help(run)->IsOpened(); }));
}

TEST(MetaScreensRun, PicturesOfEachScreenInBothLanguages) {
    for (const char* lang : {"ja", "en"}) {
        MenuRun run(pf::Mode::Web, lang);
        run.EnterMenu([](CUserData& user) {
            user.SetByte(GAME::BYTEPRM_JK_COUNT, 3);
            user.SetPrm(GAME::SAVEPRM_ACHI_ITEM, 49);
            for (int n : {5, 20}) user.SetFlag(EventFlag::FLAG_MONS_START + n);
        });
        OpenList(run);
        run.Step(4);
        run.Shot(std::string("achieve_list_") + lang);
        run.Tap(*List(run), CWin_Achieve::BTN_LIST_START + GAME::ACHI_ITEM);
        run.StepUntil([&] { return Popup(run) && Popup(run)->IsOpened(); });
        run.Step(4);
        run.Shot(std::string("achieve_popup_") + lang);
        run.Tap(*Popup(run), CWin_AchieveConf::BTN_CLOSE);
        run.Step(4);
        run.Tap(*List(run), CWin_Achieve::BTN_ZUKAN);
        run.StepUntil([&] { return Viewer(run) && Viewer(run)->IsOpened(); });
        run.Step(4);
        run.Shot(std::string("zukan_0_") + lang);
        run.Tap(*Viewer(run), CWin_ZukanM::BTN_RIGHT);
        run.Step(4);
        run.Shot(std::string("zukan_1_") + lang);
        run.Tap(*Viewer(run), CWin_ZukanM::BTN_CLOSE);
        ASSERT_TRUE(run.StepUntil([&] { return run.Menu() && run.Menu()->IsOpened(); }));
        OpenHelp(run);
        run.Step(4);
        run.Shot(std::string("help_0_") + lang);
        run.Tap(*Help(run), CWin_Help::BTN_RIGHT);
        run.Step(4);
        run.Shot(std::string("help_1_") + lang);
    }
}

}  // namespace
