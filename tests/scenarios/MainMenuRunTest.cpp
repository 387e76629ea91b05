// The main menu and its upgrade shop on the headless host, tapped like a player:
// the tutorial hand-over, the stage grid by progress and difficulty, purchases at
// the price edges with the stored record read back, a failed write during a
// purchase, the tutorial pointer, fresh layouts on every visit, and pictures of
// both pages in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UTF8.h"
#include "WinLib.h"
#include "Scena/CScena_Config.h"
#include "window/CWin_Config.h"
#include "platform/Assets.h"
#include "support/MenuRun.h"
#include "window/CWin_Box.h"

namespace {

using Menu = CWin_MainMenu;

// Adds the boolean answers up as 0 or 1 over the inclusive button range. The sum tells how many
// stage buttons are shown, not which ones, so the grid test also checks the buttons one by one.
int ShownStages(const Menu& menu) {
    int n = 0;
    for (int i = Menu::BTN_STAGE_START; i <= Menu::BTN_STAGE_END; i++) n += MenuRun::Shown(menu, i);
    return n;
}
// Bit i: stage i's cube mark is drawn.
int DrawnCubes(const Menu& menu) {
    int bits = 0;
    // Each answer becomes 0 or 1 and is shifted to its stage's place, so marks on stages 0 and 3
    // give 0b1001. One comparison then checks both the drawn marks and the absent ones.
    for (int i = 0; i < Menu::STAGE_COUNT; i++) bits |= MenuRun::Drawn(menu, Menu::BTN_CUBE_START + i) << i;
    return bits;
}
int ShownParty(const Menu& menu) {
    int n = 0;
    for (int i = Menu::BTN_JK_START; i <= Menu::BTN_JK_END; i++) n += MenuRun::Shown(menu, i);
    return n;
}
// A line without text reads "(none)" and a blanked line reads as an empty string, so a test that
// expects an empty string also proves that the line still exists.
std::u16string Text(const Menu& menu, int line) { return menu.GetText(line).value_or(u"(none)"); }
// The format is used without a null check, so the line asked for must have one.
uint32_t Color(const Menu& menu, int line) { return menu.GetFormat(line)->color; }
bool Disabled(const Menu& menu, int slot) { return menu.GetButton()->IsDisabled(slot); }
// The meter's filled cells: those that look like cell 0, which is filled from level 1 on.
int FilledCells(const Menu& menu, int item) {
    // The level is read from the pixels of the meter's own bitmap, not from the record, so the
    // result shows what the player sees. The slot must hold a drawn meter, as no pointer is
    // checked on the way.
    const pf::Bitmap& meter = *menu.GetButton()->GetWork(Menu::BTN_SHOT_METER + item)->m_Display->bitmap;
    const int half = Menu::METER_CELL / 2;
    int n = 0;
    // Samples the middle of each cell, at x = METER_CELL * c + half. Cell 0 is compared with
    // itself and so counts in every case: the result runs from 1 to MAX_JK_LV and can't report an
    // empty meter.
    for (int c = 0; c < GAME::MAX_JK_LV; c++)
        n += meter.GetPixel(Menu::METER_CELL * c + half, half) == meter.GetPixel(half, half);
    return n;
}

// The scene is started directly on an untouched record, without EnterMenu and without a tick. The
// checks therefore show that the hand-over to the game happens inside Start itself, before a menu
// window has been made.
TEST(MainMenuRun, AFirstPlayRecordGoesStraightIntoTheTutorialWithoutMusicSaveOrMenu) {
    MenuRun run;
    // The trace keeps growing during a run. The length taken here separates the lines written
    // before the scene change from those the change itself causes.
    const size_t from = pf::Get().trace.Lines().size();
    run.sys().m_Scena->Start(Def::SCENA_MAINMENU);
    EXPECT_EQ(run.Scene(), Def::SCENA_GAME);
    EXPECT_EQ(run.sys().m_nStartStage, GAME::TUTORIAL_STAGE);
    EXPECT_EQ(run.Menu(), nullptr);
    std::vector<std::string> after(pf::Get().trace.Lines().begin() + static_cast<long>(from),
                                   pf::Get().trace.Lines().end());
    for (const std::string& line : after) {
        // The spaces on both sides make this match the whole word for the kind of event, not a
        // part of some longer word.
        EXPECT_EQ(line.find(" store "), std::string::npos) << line;
        EXPECT_EQ(line.find(" music " + std::to_string(Def::SE_BGM_MENU)), std::string::npos) << line;
    }
}

TEST(MainMenuRun, EnteringWithTheTutorialSeenPlaysTheMenuMusicSavesAndOpensTheStagePage) {
    MenuRun run;
    // The flags are raised beforehand so that finding them down after the entry means something;
    // on a new run they might be down anyway.
    GameLib::SetSysFlag(Def::SYS_TUT_NO_CLOSE | Def::SYS_TUT_NO_ROTATE | Def::SYS_DRAW_CREDIT);
    run.EnterMenu();
    EXPECT_EQ(run.Scene(), Def::SCENA_MAINMENU);
    EXPECT_EQ(run.sys().m_Scena_MainMenu->GetMode(), CScena_MainMenu::MODE_MAIN);
    EXPECT_EQ(run.Menu()->m_nPage, Menu::PAGE_STAGE);
    EXPECT_FALSE(GameLib::GetSysFlag(Def::SYS_TUT_NO_CLOSE | Def::SYS_TUT_NO_ROTATE | Def::SYS_DRAW_CREDIT));
    // The whole list is compared, so a second start of the music during the entry would fail here
    // as well as a missing one.
    EXPECT_EQ(run.TraceOf("music"), std::vector<std::string>{"music " + std::to_string(Def::SE_BGM_MENU)});
    EXPECT_TRUE(run.StoredUser().GetFlag(EventFlag::FLAG_TUTORIAL));
    EXPECT_EQ(Text(*run.Menu(), Menu::TEXT_TITLE), u"Level Select");
    // The gold line is padded on the left to 24 characters: 20 spaces before "100G" here, 22
    // before "0G" once the gold is spent. A change of the padding breaks these comparisons.
    EXPECT_EQ(Text(*run.Menu(), Menu::TEXT_GOLD), u"                    100G");
}

TEST(MainMenuRun, AFailedSaveOnEntryShowsTheMessageAndTheMenuAfterIt) {
    MenuRun run;
    // Set before the scene starts, so that the write made on entry is the one that fails.
    run.host->memoryStorage().failFlush = true;
    // Without this flag the scene would pass straight on to the tutorial, and neither the save nor
    // the message would be reached.
    PlayerLib::GetSaveData().SetFlag(EventFlag::FLAG_TUTORIAL);
    run.sys().m_Scena->Start(Def::SCENA_MAINMENU);
    run.Step(6);
    EXPECT_EQ(run.sys().m_Scena_MainMenu->GetMode(), CScena_MainMenu::MODE_ERROR);
    ASSERT_TRUE(run.sys().m_winModalBox && run.sys().m_winModalBox->IsOpened());
    EXPECT_EQ(run.sys().m_winModalBox->GetText(0), UTF8::SAVE_ERROR[Def::LANG_EN][0]);
    // The menu window doesn't exist yet while the message stands. It is made only after the box
    // has been closed, which is why the wait below tests the pointer before asking whether the
    // window is open.
    EXPECT_EQ(run.Menu(), nullptr);
    run.Tap(*run.sys().m_winModalBox, CWin_Base::SYSBTN_CLOSE);
    ASSERT_TRUE(run.StepUntil([&] { return run.Menu() && run.Menu()->IsOpened(); }));
    EXPECT_EQ(run.sys().m_Scena_MainMenu->GetMode(), CScena_MainMenu::MODE_MAIN);
}

// Progress holds the highest stage reached, counted from 0, so the grid shows one button more than
// that number: 3 gives 4 buttons and 11 gives 12. While normal is not cleared, the hard choice
// shows a single stage, even with a hard progress of 5 in the record.
TEST(MainMenuRun, TheStageGridShowsTheStagesReachedInTheChosenDifficulty) {
    struct Row {
        const char* what;
        int normalTop, hardTop;
        bool normalCleared;
        int difficulty;
        int cubes;  // bit i: stage i's cube destroyed
        int party;
        int stages;  // buttons shown
        bool radios;
        int marks;  // bit i: stage i's mark drawn
    };
    const Row rows[] = {
        // what                                   N   H  clear  diff         cubes   party stages radios marks
        {"a fresh record",                         0,  0, false, GAME::DF_NORMAL, 0,      1,    1,     false, 0},
        {"stage 1 cleared in normal",              1,  0, false, GAME::DF_NORMAL, 0b11,   2,    2,     false, 0b11},
        {"hard progress before normal is cleared", 4,  5, false, GAME::DF_HARD,   0,      1,    1,     false, 0},
        {"normal cleared, on normal",              11, 0, true,  GAME::DF_NORMAL, 0b1001, 4,    12,    true,  0b1001},
        {"normal cleared, hard with no progress",  11, 0, true,  GAME::DF_HARD,   0b1001, 4,    1,     true,  0b1},
        {"normal cleared, hard at stage 3",        11, 3, true,  GAME::DF_HARD,   0b1001, 3,    4,     true,  0b1001},
    };
    // Each row gets a run of its own, so no progress, flag or purchase passes from one row to the
    // next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        MenuRun run;
        run.EnterMenu([&](CUserData& user) {
            user.SetByte(GAME::BYTEPRM_MAX_STAGE_N, row.normalTop);
            user.SetByte(GAME::BYTEPRM_MAX_STAGE_H, row.hardTop);
            user.SetByte(GAME::BYTEPRM_DIFFICULT, row.difficulty);
            user.SetByte(GAME::BYTEPRM_JK_COUNT, row.party);
            if (row.normalCleared) user.SetFlag(EventFlag::FLAG_CLEAR_NORMAL);
            // The shift binds tighter than the &, so this tests bit i: 0b1001 sets the flags of
            // stages 0 and 3 and no others.
            for (int i = 0; i < Menu::STAGE_COUNT; i++)
                if (row.cubes >> i & 1) user.SetFlag(EventFlag::FLAG_CUBE_START + i);
        });
        const Menu& menu = *run.Menu();
        EXPECT_EQ(ShownStages(menu), row.stages);
        // Together with the count above this proves that the shown buttons are the first ones,
        // without gaps.
        for (int i = 0; i < row.stages; i++) EXPECT_TRUE(MenuRun::Shown(menu, Menu::BTN_STAGE_START + i)) << i;
        // A mark needs both a destroyed cube and a shown stage. With cubes 0b1001 a grid of four
        // stages draws both marks, while a grid of one stage keeps only bit 0.
        EXPECT_EQ(DrawnCubes(menu), row.marks);
        EXPECT_EQ(MenuRun::Shown(menu, Menu::BTN_RAD_NORMAL), row.radios);
        EXPECT_EQ(MenuRun::Shown(menu, Menu::BTN_RAD_HARD), row.radios);
        // The selected button is found by adding the difficulty to the first radio's slot, so the
        // two radios must stay next to each other in the order of the difficulty values.
        if (row.radios)
            EXPECT_EQ(menu.GetButton()->GetSelectRadio(), Menu::BTN_RAD_NORMAL + row.difficulty);
        EXPECT_EQ(ShownParty(menu), row.party);
        // The close button and the shop's plus buttons belong to the other page and must not be
        // reachable from the grid.
        EXPECT_FALSE(MenuRun::Shown(menu, Menu::BTN_CLOSE));
        EXPECT_FALSE(MenuRun::Shown(menu, Menu::BTN_SHOT_PLUS));
    }
}

TEST(MainMenuRun, TheDifficultyRadiosSwitchTheGridOnTheTickOfThePress) {
    MenuRun run;
    // Hard progress is left alone, so hard offers one stage and normal twelve. Of the cubes on
    // stages 0 and 7, hard can then draw only the first, and switching back must bring out both,
    // 0b10000001.
    run.EnterMenu([](CUserData& user) {
        user.SetByte(GAME::BYTEPRM_MAX_STAGE_N, 11);
        user.SetFlag(EventFlag::FLAG_CLEAR_NORMAL);
        user.SetFlag(EventFlag::FLAG_CUBE_START + 0);
        user.SetFlag(EventFlag::FLAG_CUBE_START + 7);
    });
    const size_t sounds = run.TraceOf("sound").size();
    double x = 0, y = 0;
    // The radio is pressed through the host with just two ticks after it, so that a switch which
    // waited for a longer button animation would be caught.
    ASSERT_TRUE(MenuRun::Centre(*run.Menu(), Menu::BTN_RAD_HARD, x, y));
    run.host->Tap(x, y);
    run.Step(2);
    EXPECT_EQ(PlayerLib::GetDifficult(), GAME::DF_HARD);
    EXPECT_EQ(ShownStages(*run.Menu()), 1);
    EXPECT_EQ(DrawnCubes(*run.Menu()), 0b1);
    run.Step(4);
    run.TapMenu(Menu::BTN_RAD_NORMAL);
    EXPECT_EQ(PlayerLib::GetDifficult(), GAME::DF_NORMAL);
    EXPECT_EQ(ShownStages(*run.Menu()), 12);
    EXPECT_EQ(DrawnCubes(*run.Menu()), 0b10000001);
    EXPECT_EQ(run.TraceOf("sound").size(), sounds) << "the radios play no sound";
    // The choice goes with the next save: the menu writes it on its next entry.
    EXPECT_EQ(run.StoredUser().GetByte(GAME::BYTEPRM_DIFFICULT), GAME::DF_NORMAL);
}

// A purchase is allowed when the gold is at least the price of the next level: 100 buys level 2
// for 100 and leaves 0, while 99 is refused. The vehicle's item 2 at level 3 costs 750, so 1000
// gold leaves 250. Each row compares the memory, the screen, the storage and the trace.
TEST(MainMenuRun, PurchasesAtThePriceEdgesAreWrittenAtOnce) {
    struct Row {
        const char* what;
        bool vehicle;  // else member 0
        int item, level, gold;
        bool bought;
        int price;  // of the next level
    };
    const Row rows[] = {
        // what                                 vehicle item level gold    bought price
        {"exactly the price",                   false,  0,   1,    100,    true,  100},
        {"one short",                           false,  0,   1,    99,     false, 100},
        {"level 8 to 9 of a shot",              false,  0,   8,    500000, true,  500000},
        {"level 8 to 9 of a potion",            false,  2,   8,    100000, true,  100000},
        {"the vehicle's gold rate at level 3",  true,   2,   3,    1000,   true,  750},
        {"the vehicle's regeneration, short",   true,   1,   5,    19999,  false, 20000},
        {"level 9 already",                     false,  1,   9,    999999, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        MenuRun run;
        // The vehicle uses the same layout of levels as the members, under its own page number.
        // One index therefore serves for the record, for PlayerLib and for the trace.
        const int page = row.vehicle ? GAME::JKNO_TRAIN : 0;
        run.EnterMenu([&](CUserData& user) {
            // Levels lie in blocks of BYTEPRM_JK_SIZE bytes, one block for each page, with the
            // item as the offset inside the block.
            user.SetByte(GAME::BYTEPRM_JK_START + GAME::BYTEPRM_JK_SIZE * page + row.item, row.level);
            user.GetClick(GAME::SAVECLK_GOLD).SetInt(row.gold);
        });
        run.TapMenu(row.vehicle ? Menu::BTN_UPGRADE : Menu::BTN_JK_START);
        const Menu& menu = *run.Menu();
        ASSERT_EQ(menu.m_nPage, Menu::PAGE_JK);
        const int plus = Menu::BTN_SHOT_PLUS + row.item;
        // Each item owns TEXT_ITEM_LINES lines in a row, so its price line lies that many lines
        // after the price line of the item before it.
        const int priceLine = Menu::TEXT_SHOT_GOLD + Menu::TEXT_ITEM_LINES * row.item;
        // At the top level the button is disabled as it is for want of gold, but the price stays
        // white. The two cases must be told apart for the colour check.
        const bool top = row.level == GAME::MAX_JK_LV;
        EXPECT_EQ(Disabled(menu, plus), !row.bought);
        EXPECT_EQ(Color(menu, priceLine), !row.bought && !top ? 0xFF0000u : 0xFFFFFFu);
        // Counted after the page has opened, so the save made on entering the menu is left out and
        // a purchase must add exactly one write.
        const int stores = run.StoreCount("ok");
        // The button is tapped in the refused rows too: a disabled button must leave the level,
        // the gold, the storage and the trace as they were.
        run.TapMenu(plus);
        const int level = row.bought ? row.level + 1 : row.level;
        const int gold = row.bought ? row.gold - row.price : row.gold;
        EXPECT_EQ(PlayerLib::GetJKLV(page, row.item), level);
        EXPECT_EQ(PlayerLib::GetGold().GetInt(), gold);
        EXPECT_EQ(FilledCells(menu, row.item), level);
        EXPECT_EQ(run.StoreCount("ok"), stores + (row.bought ? 1 : 0));
        // Read back from storage without another save in between, so a purchase held only in
        // memory would fail. In a refused row the storage must still hold what the menu's entry
        // wrote.
        const CUserData stored = run.StoredUser();
        EXPECT_EQ(stored.GetByte(GAME::BYTEPRM_JK_START + GAME::BYTEPRM_JK_SIZE * page + row.item), level);
        EXPECT_EQ(const_cast<CUserData&>(stored).GetClick(GAME::SAVECLK_GOLD).GetInt(), gold);
        EXPECT_EQ(stored.GetPrm(GAME::SAVEPRM_ACHI_UPGRADE), row.bought ? 1 : 0);
        // The trace names the page, the item and the level reached, not the level left. The first
        // row gives "buy 0 0 2".
        const std::vector<std::string> bought = run.TraceOf("buy");
        if (row.bought)
            EXPECT_EQ(bought, std::vector<std::string>{"buy " + std::to_string(page) + " " +
                                                       std::to_string(row.item) + " " + std::to_string(level)});
        else
            EXPECT_TRUE(bought.empty());
        // Reached both by the rows that buy level 9 and by the row that starts there, so the two
        // ways to the top must end in the same display.
        if (level == GAME::MAX_JK_LV) {
            EXPECT_EQ(Text(menu, priceLine), u"---,---,---G");
            EXPECT_EQ(Color(menu, priceLine), 0xFFFFFFu);
            EXPECT_TRUE(Disabled(menu, plus));
        }
        if (top) {
            // Even asked directly, the top level's price of 0 buys nothing and counts nothing.
            run.Menu()->LevelUp(row.item);
            EXPECT_EQ(PlayerLib::GetUpgradeCount(), 0);
            EXPECT_EQ(run.StoreCount("ok"), stores);
            EXPECT_TRUE(run.TraceOf("buy").empty());
        }
    }
}

TEST(MainMenuRun, RaisingAnItemFromOneToNineCostsTheWholeLadder) {
    struct Row {
        int item;
        int total;  // gold for levels 2 to 9
    };
    // The starting gold equals the whole cost. If a price rose, a later purchase would be refused.
    // If one fell, gold would be left over. Either way the checks after the loop fail.
    for (Row row : {Row{GAME::JKPRM_SHOT, 777600}, Row{GAME::JKPRM_SKILL_1, 777600}, Row{GAME::JKPRM_SKILL_2, 163100}}) {
        SCOPED_TRACE(row.item);
        MenuRun run;
        run.EnterMenu([&](CUserData& user) {
            // The fourth member's button is shown only with a party of four, and the tap below
            // needs it.
            user.SetByte(GAME::BYTEPRM_JK_COUNT, 4);
            user.GetClick(GAME::SAVECLK_GOLD).SetInt(row.total);
        });
        run.TapMenu(Menu::BTN_JK_START + 3);
        // Eight taps, for the steps from 1 to 2 up to 8 to 9. The page stays open throughout, so
        // the button must become ready again after each purchase.
        for (int level = 1; level < GAME::MAX_JK_LV; level++) run.TapMenu(Menu::BTN_SHOT_PLUS + row.item);
        EXPECT_EQ(PlayerLib::GetJKLV(3, row.item), GAME::MAX_JK_LV);
        EXPECT_EQ(PlayerLib::GetGold().GetInt(), 0);
        EXPECT_EQ(PlayerLib::GetUpgradeCount(), GAME::MAX_JK_LV - 1);
        EXPECT_TRUE(Disabled(*run.Menu(), Menu::BTN_SHOT_PLUS + row.item));
        // The stored level is found by adding the item number to the fourth member's first level,
        // so the three levels must follow one another in the record.
        EXPECT_EQ(run.StoredUser().GetByte(GAME::BYTEPRM_PL4_SHOT_LV + row.item), GAME::MAX_JK_LV);
    }
}

// A fresh record holds 100 gold and every first upgrade costs 100. One purchase therefore empties
// the purse, and the two items that were not bought must be repainted along with the one that was.
TEST(MainMenuRun, AfterTheFirstPurchaseOfAFreshRecordEveryPriceTurnsRed) {
    MenuRun run;
    run.EnterMenu();
    run.TapMenu(Menu::BTN_JK_START);
    const Menu& menu = *run.Menu();
    for (int item = 0; item < Menu::ITEM_COUNT; item++) {
        const int priceLine = Menu::TEXT_SHOT_GOLD + Menu::TEXT_ITEM_LINES * item;
        EXPECT_EQ(Text(menu, priceLine), u"        100G");
        EXPECT_FALSE(Disabled(menu, Menu::BTN_SHOT_PLUS + item));
    }
    run.TapMenu(Menu::BTN_SKILL1_PLUS);
    EXPECT_EQ(Text(menu, Menu::TEXT_GOLD), u"                      0G");
    // The bought item moves on to the price of level 3. The other two keep 100G, which is now out
    // of reach as well, so all three are red and disabled.
    EXPECT_EQ(Text(menu, Menu::TEXT_SKILL1_GOLD), u"        500G");
    EXPECT_EQ(Text(menu, Menu::TEXT_SKILL1_LV), u"LV 2");
    for (int item = 0; item < Menu::ITEM_COUNT; item++) {
        EXPECT_EQ(Color(menu, Menu::TEXT_SHOT_GOLD + Menu::TEXT_ITEM_LINES * item), 0xFF0000u) << item;
        EXPECT_TRUE(Disabled(menu, Menu::BTN_SHOT_PLUS + item)) << item;
    }
    EXPECT_EQ(PlayerLib::GetUpgradeCount(), 1);
    // Only the last sound is compared, because the taps that led here may have left sounds of
    // their own.
    EXPECT_EQ(run.TraceOf("sound").back(), "sound " + std::to_string(Def::SE_GOLD));
}

TEST(MainMenuRun, AFailedWriteDuringAPurchaseIsToldAndThePurchaseKeptForTheNextSave) {
    MenuRun run;
    run.EnterMenu();
    run.TapMenu(Menu::BTN_JK_START);
    // Set after the menu has opened, so the entry's save succeeds and the purchase's write is the
    // one that fails.
    run.host->memoryStorage().failFlush = true;
    run.TapMenu(Menu::BTN_SHOT_PLUS);
    // The level and the gold have changed in memory although the write failed. The purchase is not
    // rolled back.
    EXPECT_EQ(PlayerLib::GetJKLV(0, GAME::JKPRM_SHOT), 2);
    EXPECT_EQ(PlayerLib::GetGold().GetInt(), 0);
    EXPECT_EQ(run.StoreCount("fail"), 1);
    // The system keeps the ownership of the box. This pointer serves just for waiting, reading and
    // closing it.
    CWin_Box* box = run.sys().m_winModalBox.get();
    ASSERT_TRUE(box);
    ASSERT_TRUE(run.StepUntil([&] { return box->IsOpened(); }));
    for (size_t i = 0; i < UTF8::SAVE_ERROR[Def::LANG_EN].size(); i++)
        EXPECT_EQ(box->GetText(static_cast<int>(i)), UTF8::SAVE_ERROR[Def::LANG_EN][i]);
    // Storage still holds what the entry wrote.
    EXPECT_EQ(run.StoredUser().GetByte(GAME::BYTEPRM_PL1_SHOT_LV), 1);
    // Storage works again before the box is closed, so the later save on entry can succeed.
    run.host->memoryStorage().failFlush = false;
    run.Tap(*box, CWin_Base::SYSBTN_CLOSE);
    // The menu is back and in control: its close button still works.
    ASSERT_TRUE(run.StepUntil([&] { return run.Menu()->IsShow() && run.Menu()->IsControl(); }));
    run.TapMenu(Menu::BTN_CLOSE);
    EXPECT_EQ(run.Menu()->m_nPage, Menu::PAGE_STAGE);
    // The next save point, the menu's entry, writes the purchase.
    run.EnterMenu();
    // A new read, since the copy taken earlier would still show the state before the purchase.
    CUserData stored = run.StoredUser();
    EXPECT_EQ(stored.GetByte(GAME::BYTEPRM_PL1_SHOT_LV), 2);
    EXPECT_EQ(stored.GetClick(GAME::SAVECLK_GOLD).GetInt(), 0);
}

// Where the pointer stands against its target: 1 above (within its bob), 2 below, 0 none or elsewhere.
int PointerAt(const Menu& menu, int target) {
    const CChrWork* pointer = menu.GetButton()->GetWork(Menu::BTN_TUTORIAL);
    const CChrWork* button = menu.GetButton()->GetWork(target);
    // An empty slot, an unused pointer or a missing target counts as no pointer. The horizontal
    // place must match exactly, because the pointer moves only up and down.
    if (!pointer || !pointer->IsUse() || !button || pointer->GetXPos() != button->GetXPos() + Menu::TUT_X) return 0;
    const double dy = pointer->GetYPos() - button->GetYPos();
    // The bob lifts the pointer by at most 7 pixels from its rest, so a window of 8 pixels takes
    // in each phase: offsets 0 to -7 from TUT_ABOVE_Y pass and -8 does not.
    if (dy <= Menu::TUT_ABOVE_Y && dy > Menu::TUT_ABOVE_Y - 8) return 1;
    if (dy <= Menu::TUT_BELOW_Y && dy > Menu::TUT_BELOW_Y - 8) return 2;
    return 0;
}

TEST(MainMenuRun, ThePointerLeadsThroughTheFirstPurchase) {
    MenuRun run;
    // Enough gold for the first upgrades, so the plus button that the pointer leads to can really
    // be used.
    run.EnterMenu([](CUserData& user) { user.GetClick(GAME::SAVECLK_GOLD).SetInt(1000); });
    const Menu& menu = *run.Menu();
    EXPECT_EQ(PointerAt(menu, Menu::BTN_JK_START), 1);
    // It bobs: a pixel up each tick, seven down on the eighth.
    const CChrWork* pointer = menu.GetButton()->GetWork(Menu::BTN_TUTORIAL);
    const double y0 = pointer->GetYPos();
    std::vector<double> steps;
    // Eight ticks are one whole period. Whatever the phase at the start, they hold seven steps up
    // and one step down by seven, so the sum is 0 and the pointer ends at y0.
    for (int i = 0; i < 8; i++) {
        const double before = pointer->GetYPos();
        run.Step();
        steps.push_back(pointer->GetYPos() - before);
    }
    EXPECT_EQ(std::count(steps.begin(), steps.end(), -1.0), 7);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), 7.0), 1);
    EXPECT_EQ(pointer->GetYPos(), y0);

    run.TapMenu(Menu::BTN_JK_START);
    EXPECT_EQ(PointerAt(menu, Menu::BTN_SHOT_PLUS), 1);
    run.TapMenu(Menu::BTN_SHOT_PLUS);
    EXPECT_EQ(PointerAt(menu, Menu::BTN_CLOSE), 2);
    // The purchase alone doesn't finish the tutorial. The flag is set by closing the page, and
    // from then on the pointer's slot stays empty.
    EXPECT_FALSE(PlayerLib::GetFlag(EventFlag::FLAG_TUTORIAL_CLOSE));
    run.TapMenu(Menu::BTN_CLOSE);
    EXPECT_EQ(menu.GetButton()->GetWork(Menu::BTN_TUTORIAL), nullptr);
    EXPECT_TRUE(PlayerLib::GetFlag(EventFlag::FLAG_TUTORIAL_CLOSE));
    // Never again, on either page.
    run.TapMenu(Menu::BTN_UPGRADE);
    EXPECT_EQ(menu.GetButton()->GetWork(Menu::BTN_TUTORIAL), nullptr);
}

TEST(MainMenuRun, ASecondPurchaseBeforeClosingTakesTheClosePointerAway) {
    MenuRun run;
    // Exactly enough for two first upgrades at 100 each. With less, the second plus button would
    // be disabled and the pointer would stay.
    run.EnterMenu([](CUserData& user) { user.GetClick(GAME::SAVECLK_GOLD).SetInt(200); });
    run.TapMenu(Menu::BTN_JK_START);
    run.TapMenu(Menu::BTN_SHOT_PLUS);
    EXPECT_EQ(PointerAt(*run.Menu(), Menu::BTN_CLOSE), 2);
    run.TapMenu(Menu::BTN_SKILL2_PLUS);
    EXPECT_EQ(run.Menu()->GetButton()->GetWork(Menu::BTN_TUTORIAL), nullptr);
}

TEST(MainMenuRun, PartyButtonsAndTheShopButtonSwitchPagesDirectly) {
    MenuRun run;
    run.EnterMenu([](CUserData& user) { user.SetByte(GAME::BYTEPRM_JK_COUNT, 2); });
    const Menu& menu = *run.Menu();
    EXPECT_EQ(ShownParty(menu), 2);
    run.TapMenu(Menu::BTN_JK_START + 0);
    EXPECT_EQ(Text(menu, Menu::TEXT_TITLE), u"★Aoi");
    // Goes from one member straight to another without closing the page, so title and member
    // number must change while the shop is open.
    run.TapMenu(Menu::BTN_JK_START + 1);
    EXPECT_EQ(Text(menu, Menu::TEXT_TITLE), u"★Hazuki");
    EXPECT_EQ(menu.m_nJK, 1);
    EXPECT_EQ(ShownStages(menu), 0);
    // The party buttons stay on the shop page while the stage buttons go, and that makes the
    // direct switch possible.
    EXPECT_EQ(ShownParty(menu), 2);
    run.TapMenu(Menu::BTN_UPGRADE);
    EXPECT_EQ(Text(menu, Menu::TEXT_TITLE), u"★Tovari Go");
    EXPECT_EQ(Text(menu, Menu::TEXT_SHOT_HELP), u"Increase Hit point.");
    // In English the potion item's help takes the level line too.
    EXPECT_EQ(Text(menu, Menu::TEXT_SKILL2_LV), u"You find more money");
    EXPECT_EQ(Text(menu, Menu::TEXT_SKILL2_HELP), u"than usual.");
    EXPECT_EQ(FilledCells(menu, GAME::JKPRM_SKILL_2), 1);
}

TEST(MainMenuRun, JapaneseItemLinesShowTheLevelAndOneHelpLine) {
    MenuRun run(pf::Mode::Web, "ja");
    run.EnterMenu();
    run.TapMenu(Menu::BTN_JK_START);
    const Menu& menu = *run.Menu();
    EXPECT_EQ(Text(menu, Menu::TEXT_TITLE), u"★あおい");
    EXPECT_EQ(Text(menu, Menu::TEXT_SKILL2_LV), u"LV 1");
    // The indexes of the help table are the language, the page and the item: the third item of the
    // first member.
    EXPECT_EQ(Text(menu, Menu::TEXT_SKILL2_HELP), UTF8::UPGRADE_HELP[Def::LANG_JP][0][2]);
    run.TapMenu(Menu::BTN_CLOSE);
    EXPECT_EQ(Text(menu, Menu::TEXT_TITLE), UTF8::STAGE_SELECT[Def::LANG_JP]);
}

TEST(MainMenuRun, EveryPageIsLaidOutAfreshAfterAVisit) {
    MenuRun run;
    run.EnterMenu([](CUserData& user) {
        // Progress 3 gives four stages, and the cube on stage 1 gives the mask 0b10. Both must
        // come out the same after every way back to this page.
        user.SetByte(GAME::BYTEPRM_MAX_STAGE_N, 3);
        user.SetFlag(EventFlag::FLAG_CUBE_START + 1);
    });
    auto expectStagePage = [&](const char* when) {
        SCOPED_TRACE(when);
        // The menu is fetched anew on each call, so the check looks at the window that is open
        // now, not at one held from before a scene change.
        const Menu& menu = *run.Menu();
        EXPECT_EQ(menu.m_nPage, Menu::PAGE_STAGE);
        EXPECT_EQ(ShownStages(menu), 4);
        EXPECT_EQ(DrawnCubes(menu), 0b10);
        for (int slot : {Menu::BTN_CLOSE, Menu::BTN_SHOT_PLUS, Menu::BTN_SKILL1_PLUS, Menu::BTN_SKILL2_PLUS})
            EXPECT_FALSE(MenuRun::Shown(menu, slot)) << slot;
        // Runs over all the item lines, which must stay consecutive from the first level line to
        // the last price line. Leftovers of the shop would show up here as text.
        for (int line = Menu::TEXT_SHOT_LV; line <= Menu::TEXT_SKILL2_GOLD; line++) EXPECT_EQ(Text(menu, line), u"");
        for (int item = 0; item < Menu::ITEM_COUNT; item++) {
            EXPECT_FALSE(MenuRun::Drawn(menu, Menu::BTN_SHOT_IMAGE + item));
            EXPECT_FALSE(MenuRun::Drawn(menu, Menu::BTN_SHOT_METER + item));
        }
        EXPECT_FALSE(MenuRun::Drawn(menu, Menu::BTN_JK_IMAGE));
    };
    run.TapMenu(Menu::BTN_UPGRADE);
    // The cube marks must go while the shop is open. Otherwise finding them after the return would
    // not prove that they were drawn again.
    EXPECT_EQ(DrawnCubes(*run.Menu()), 0);
    EXPECT_TRUE(MenuRun::Drawn(*run.Menu(), Menu::BTN_JK_IMAGE));
    run.TapMenu(Menu::BTN_CLOSE);
    expectStagePage("back by the close button");
    // Leaving from the member page for the config screen and coming back.
    run.TapMenu(Menu::BTN_JK_START);
    run.TapMenu(Menu::BTN_CONFIG);
    ASSERT_EQ(run.Scene(), Def::SCENA_CONFIG);
    ASSERT_TRUE(run.StepUntil([&] { return run.sys().m_Scena_Config->m_winConfig->IsOpened(); }));
    run.host->Press(CBaseSystem::KEYCODE_ESC);
    // Both conditions are needed, because the scene changes before the menu window has finished
    // opening.
    ASSERT_TRUE(run.StepUntil([&] { return run.Scene() == Def::SCENA_MAINMENU && run.Menu()->IsOpened(); }));
    expectStagePage("after the config screen");
}

TEST(MainMenuRun, AStageButtonStartsTheRunAtThatStage) {
    // Stages count from 0, so these are the first, a middle and the last button. Progress 11 makes
    // all twelve available.
    for (int stage : {0, 5, 11}) {
        MenuRun run;
        run.EnterMenu([](CUserData& user) { user.SetByte(GAME::BYTEPRM_MAX_STAGE_N, 11); });
        run.TapMenu(Menu::BTN_STAGE_START + stage);
        EXPECT_EQ(run.Scene(), Def::SCENA_GAME);
        EXPECT_EQ(run.sys().m_nStartStage, stage);
        EXPECT_TRUE(run.Menu()->IsClose());
    }
}

// Title, main menu, one upgrade, stage 1, and back to the menu as a run's end does.
TEST(MainMenuRun, ABoughtUpgradeAndTheGoldLeftAreInTheStoredRecordAfterARun) {
    MenuRun run;
    run.EnterMenu([](CUserData& user) { user.GetClick(GAME::SAVECLK_GOLD).SetInt(350); });
    run.TapMenu(Menu::BTN_UPGRADE);
    // On the vehicle's page the third item is the gold rate. Its first upgrade takes 100 of the
    // 350 gold, and the 250 left are looked for in storage at the end.
    run.TapMenu(Menu::BTN_SKILL2_PLUS);
    run.TapMenu(Menu::BTN_CLOSE);
    run.TapMenu(Menu::BTN_STAGE_START);
    ASSERT_EQ(run.Scene(), Def::SCENA_GAME);
    EXPECT_EQ(run.sys().m_nStartStage, 0);
    run.Step(24);
    // The return is started by hand after a short stretch of play, and the menu's entry then
    // saves. The purchase and the gold must have come through the game scene unchanged.
    run.sys().m_Scena->Start(Def::SCENA_MAINMENU);
    ASSERT_TRUE(run.StepUntil([&] { return run.Menu()->IsOpened(); }));
    CUserData stored = run.StoredUser();
    EXPECT_EQ(stored.GetByte(GAME::BYTEPRM_UPG_GOLD), 2);
    EXPECT_EQ(stored.GetClick(GAME::SAVECLK_GOLD).GetInt(), 250);
    EXPECT_EQ(stored.GetPrm(GAME::SAVEPRM_ACHI_UPGRADE), 1);
    EXPECT_TRUE(stored.GetFlag(EventFlag::FLAG_TUTORIAL_CLOSE));
    // Page 4 is the vehicle, item 2 its gold rate and the last 2 the level reached. The single
    // entry shows that the run bought nothing more.
    EXPECT_EQ(run.TraceOf("buy"), std::vector<std::string>{"buy 4 2 2"});
}

// The cube mark is drawn whole inside its 20 x 20 bitmap, and on the stage page every ink pixel of
// it reaches the screen in every column: neither its stage button's corner nor the window's frame
// covers any of it, on the web page and the phones.
TEST(MainMenuRun, TheCubeMarksShowWholeInEveryColumn) {
    pf::Bitmap mark;
    ASSERT_TRUE(pf::Assets::Embedded().DecodeImage(DefLib::GetGifFileName(Menu::IMG_CUBE), mark));
    ASSERT_EQ(mark.Width(), Menu::CUBE_SIZE);
    // The box of the ink, inclusive.
    int ink = 0, left = mark.Width(), top = mark.Height(), right = -1, bottom = -1;
    for (int y = 0; y < mark.Height(); y++)
        for (int x = 0; x < mark.Width(); x++)
            if (mark.GetPixel(x, y) >> 24) {
                ink++;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // Guards the checks below: a blank picture would have no ink to lose and would pass every
    // comparison with the screen.
    ASSERT_GT(ink, 100);
    constexpr int kMargin = 2;
    EXPECT_GE(left, kMargin);
    EXPECT_GE(top, kMargin);
    // The right and bottom edges are inclusive, so with a size of 20 and a margin of 2 the ink
    // must lie within columns and rows 2 to 17.
    EXPECT_LT(right, Menu::CUBE_SIZE - kMargin);
    EXPECT_LT(bottom, Menu::CUBE_SIZE - kMargin);
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android, pf::Mode::IPhone}) {
        SCOPED_TRACE(static_cast<int>(mode));
        MenuRun run(mode);
        // A full record shows every stage with its cube, so no column of the grid goes unchecked.
        run.EnterMenu(MenuRun::FullRecord);
        run.Step(10);
        const pf::Bitmap frame = run.host->Frame();
        for (int i = 0; i < Menu::STAGE_COUNT; i++) {
            const CChrWork* cube = run.Menu()->GetButton()->GetWork(Menu::BTN_CUBE_START + i);
            ASSERT_TRUE(cube);
            const int atX = static_cast<int>(cube->GetXPos());
            // The cube's own position doesn't include the padding at the top of the screen. It has
            // to be added to find the mark in the whole frame.
            const int atY = static_cast<int>(cube->GetYPos() + DefLib::GetTopPadding());
            // Counts the ink pixels whose colour on the screen differs from the picture. The
            // comparison is exact, so the ink must be opaque: a half-transparent pixel would blend
            // with what lies beneath it.
            int lost = 0;
            for (int y = 0; y < mark.Height(); y++)
                for (int x = 0; x < mark.Width(); x++)
                    if (mark.GetPixel(x, y) >> 24) lost += frame.GetPixel(atX + x, atY + y) != mark.GetPixel(x, y);
            EXPECT_EQ(lost, 0) << "ink pixels of stage " << i << "'s mark not on the screen";
        }
    }
}

TEST(MainMenuRun, PicturesOfTheStagePageAndTheShopInBothLanguages) {
    for (const char* lang : {"ja", "en"}) {
        MenuRun run(pf::Mode::Web, lang);
        run.EnterMenu([](CUserData& user) {
            user.SetByte(GAME::BYTEPRM_MAX_STAGE_N, 5);
            user.SetByte(GAME::BYTEPRM_JK_COUNT, 3);
            user.SetByte(GAME::BYTEPRM_PL1_SHOT_LV, 4);
            user.SetFlag(EventFlag::FLAG_CUBE_START + 2);
            // Clearing normal brings out the difficulty radios, so that they appear in the stage
            // picture too.
            user.SetFlag(EventFlag::FLAG_CLEAR_NORMAL);
            user.GetClick(GAME::SAVECLK_GOLD).SetInt(1234);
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
    // A phone build: the window stands below the advert band.
    MenuRun run(pf::Mode::Android, "en");
    run.EnterMenu();
    run.TapMenu(Menu::BTN_JK_START);
    run.Step(10);
    run.Shot("mainmenu_shop_android");
    EXPECT_EQ(run.Menu()->m_nPage, Menu::PAGE_JK);
}

}  // namespace
