// The main menu and its upgrade shop on the headless host, tapped like a player:
// the tutorial hand-over, the stage grid by progress and difficulty, purchases at
// the price edges with the stored record read back, a failed write during a
// purchase, the tutorial pointer, fresh layouts on every visit, and pictures of
// both pages in both languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TABLE.h"
#include "UTF8.h"
#include "WinLib.h"
#include "support/MenuRun.h"
#include "window/CWin_Box.h"

namespace {

using Menu = CWin_MainMenu;

TEST(MainMenuRun, PicturesOfTheStagePageAndTheShopInBothLanguages) {
    for (const char* lang : {"ja", "en"}) {
        MenuRun run(pf::Mode::Web, lang);
        run.EnterMenu([](CUserData& user) {
            user.SetByte(GAME::BYTEPRM_MAX_STAGE_N, 5);
            user.SetByte(GAME::BYTEPRM_JK_COUNT, 3);
            user.SetFlag(EventFlag::FLAG_CUBE_START + 2);
            user.SetFlag(EventFlag::FLAG_CLEAR_NORMAL);
            user.GetClick(GAME::SAVECLK_GOLD).SetInt(1234567);
        });
        run.Step(10);
        run.Shot(std::string("mainmenu_stage_") + lang);
        run.TapMenu(Menu::BTN_JK_START + 0);
        run.Step(10);
        run.Shot(std::string("mainmenu_shop_") + lang);
        run.TapMenu(Menu::BTN_UPGRADE);
        run.Step(10);
        run.Shot(std::string("mainmenu_vehicle_") + lang);
    }
}

}  // namespace
