// The achievements, encyclopedia and help screens on the headless host, reached
// from the main menu and tapped like a player: the list's ratios and pop-ups,
// the way to the encyclopedia and back to the menu, the seen entries and their
// pages by buttons and keys on each build, the preview under one seed, the help
// pages in both languages, and pictures of each screen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Scena/CScena_Achieve.h"
#include "Scena/CScena_Zukan.h"
#include "base/CBaseSystem.h"
#include "platform/Font.h"
#include "support/MenuRun.h"
#include "table/AchieveTable.h"
#include "window/CWin_Achieve.h"
#include "window/CWin_AchieveConf.h"
#include "window/CWin_Help.h"
#include "window/CWin_ZukanM.h"

namespace {

using Menu = CWin_MainMenu;

// The scene must already exist, as it is dereferenced here. The window helpers below return a null
// pointer until the scene has made its window, so the waits test the pointer first.
CScena_Achieve& AchieveScene(MenuRun& run) { return *run.sys().m_Scena_Achieve; }
CWin_Achieve* List(MenuRun& run) { return AchieveScene(run).m_winAchieve.get(); }
CWin_AchieveConf* Popup(MenuRun& run) { return AchieveScene(run).m_winAchieveConf.get(); }
CWin_ZukanM* Viewer(MenuRun& run) { return AchieveScene(run).m_winZukan.get(); }
CWin_Help* Help(MenuRun& run) { return run.sys().m_winHelp.get(); }
std::u16string Text(const CWin_Base& win, int line) { return win.GetText(line).value_or(u"(none)"); }

// From the main menu's achievements button to the list, fully open.
void OpenList(MenuRun& run) {
    // A failed ASSERT leaves only this helper, not the test that called it. It also requires a
    // function that returns void, so the helper can't hand back the window it opened.
    run.TapMenu(Menu::BTN_ACHIEVE);
    ASSERT_TRUE(run.StepUntil([&] { return List(run) && List(run)->IsOpened(); }));
}
void OpenViewer(MenuRun& run) {
    // The encyclopedia is reached through the list, so the main menu must be open when this is
    // called, as for the other two helpers.
    OpenList(run);
    run.Tap(*List(run), CWin_Achieve::BTN_ZUKAN);
    ASSERT_TRUE(run.StepUntil([&] { return Viewer(run) && Viewer(run)->IsOpened(); }));
}
void OpenHelp(MenuRun& run) {
    run.TapMenu(Menu::BTN_HELP);
    ASSERT_TRUE(run.StepUntil([&] { return Help(run) && Help(run)->IsOpened(); }));
}


// The filled pixels of a cell's progress bar: its inner band is 38 pixels wide.
int BarFill(const CWin_Achieve& list, int id) {
    const CChrWork* cell = list.GetButton()->GetWork(CWin_Achieve::BTN_LIST_START + id);
    // A missing cell or picture gives -1, which can't be mistaken for an empty bar with its count
    // of 0.
    if (!cell || !cell->m_Display || !cell->m_Display->bitmap) return -1;
    const pf::Bitmap& bmp = *cell->m_Display->bitmap;
    int n = 0;
    // Leaves out the frame pixel at each end and samples one row inside the bar. Only the exact
    // yellow of the filling counts.
    for (int x = 1; x <= GAME::ITEM_ICON_SIZE - 2; x++) n += bmp.GetPixel(x, CWin_Achieve::BAR_Y + 2) == Def::COLOR_YELLOW;
    return n;
}
// The trace lines of a kind since line `from`.
std::vector<std::string> TraceSince(size_t from, const std::string& kind) {
    std::vector<std::string> out;
    const std::vector<std::string>& lines = pf::Get().trace.Lines();
    for (size_t i = from; i < lines.size(); i++) {
        // Drops the first word of the line, so "12 sound 3" becomes "sound 3". In a line without a
        // space, find gives npos, npos + 1 wraps to 0 and the whole line is kept.
        const std::string rest = lines[i].substr(lines[i].find(' ') + 1);
        // rfind from position 0 tests for a prefix. The space after the kind keeps a longer word
        // with the same beginning from matching.
        if (rest.rfind(kind + " ", 0) == 0) out.push_back(rest);
    }
    return out;
}

// ---- Achievements ----

TEST(MetaScreensRun, TheListShowsEachAchievementsRatioForANewAndAFullRecord) {
    struct Row {
        const char* what;
        bool full;
        int fill[GAME::MAX_ACHIEVE];  // bar pixels out of 38
    };
    // The bar follows the percentage after it has been cut to a whole number. One friend of 4 is
    // 25 %, and 25 % of 38 pixels is 9.5, drawn as 9. One kind of 38 is 2 %, which is 0.76 pixels,
    // so that bar stays empty although the progress is not 0.
    const Row rows[] = {
        // what            full   party gold item zukan cube skill upgrade stage hard
        {"a new record",   false, {9,    0,   0,   0,    0,   0,    0,      0,    0}},
        {"a full record",  true,  {38,   38,  38,  38,   38,  38,   38,     38,   38}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        MenuRun run;
        run.EnterMenu([&](CUserData& user) {
            if (row.full) MenuRun::FullRecord(user);
        });
        OpenList(run);
        for (int id = 0; id < GAME::MAX_ACHIEVE; id++) {
            EXPECT_EQ(BarFill(*List(run), id), row.fill[id]) << id;
            EXPECT_TRUE(MenuRun::Shown(*List(run), CWin_Achieve::BTN_LIST_START + id)) << id;
        }
        EXPECT_EQ(Text(*List(run), CWin_Achieve::TEXT_TITLE), u"Achievements");
        // The spaces around the word are part of the label and bring it to ten characters, so the
        // comparison depends on them.
        EXPECT_EQ(Text(*List(run), CWin_Achieve::TEXT_LIST_START + GAME::ACHI_ZUKAN), u" Library  ");
        // The list only shows progress: nothing is granted by looking at it.
        EXPECT_EQ(PlayerLib::GetFlagCount(EventFlag::FLAG_ACHIEVE_START, EventFlag::FLAG_ACHIEVE_END), 0);
    }
}

TEST(MetaScreensRun, ACellOpensItsPopUpWithTheSelectSound) {
    struct Row {
        const char* lang;
        int id;
        std::function<void(CUserData&)> set;
        std::u16string title, info, ratio, status, target;
    };
    // The numbers are padded on the left to 23 characters: 20 blanks before a field of three, 16
    // before "123,456" and 14 before "1,000,000".
    const std::u16string blank20(20, u' ');
    // Ratios are cut, not rounded: 123,456 of 1,000,000 is 12.3 % and shows 12, and 1 of 38 is 2.6
    // % and shows 2. Clearing the game and clearing hard mode have no number to count, so both
    // number lines stay empty there.
    const Row rows[] = {
        {"en", GAME::ACHI_PARTY, {}, u"★Party", u"Collect all of my friends.", u"２５％", blank20 + u"  1", blank20 + u"  4"},
        {"ja", GAME::ACHI_ZUKAN, {}, u"★図鑑コンプ", u"図鑑を全部そろえる", u"２％", blank20 + u"  1", blank20 + u" 38"},
        {"en", GAME::ACHI_ITEM, [](CUserData& u) { u.SetPrm(GAME::SAVEPRM_ACHI_ITEM, 49); }, u"★Potion",
         u"Take 50 Potions.", u"９８％", blank20 + u" 49", blank20 + u" 50"},
        {"en", GAME::ACHI_GOLD, [](CUserData& u) { u.SetClick(GAME::SAVECLK_TOTAL, CClickNumber(123456)); },
         u"★Gold", u"Earn 1 million G.", u"１２％", std::u16string(16, u' ') + u"123,456",
         std::u16string(14, u' ') + u"1,000,000"},
        {"ja", GAME::ACHI_STAGE, [](CUserData& u) { MenuRun::FullRecord(u); }, u"★クリア", u"ゲームをクリアする",
         u"１００％", u"", u""},
        {"en", GAME::ACHI_HARD, [](CUserData& u) { MenuRun::FullRecord(u); }, u"★HardMode", u"Complete the hard mode.",
         u"１００％", u"", u""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.lang) + " " + std::to_string(row.id));
        MenuRun run(pf::Mode::Web, row.lang);
        // Rows without a setup pass an empty function and so run on the plain record.
        run.EnterMenu(row.set);
        OpenList(run);
        // Taken once the list is open, so the sounds of the way there are left out and the tap
        // must cause exactly one.
        const size_t from = pf::Get().trace.Lines().size();
        run.Tap(*List(run), CWin_Achieve::BTN_LIST_START + row.id);
        ASSERT_TRUE(run.StepUntil([&] { return Popup(run) && Popup(run)->IsOpened(); }));
        EXPECT_EQ(AchieveScene(run).GetMode(), CScena_Achieve::MODE_INFO);
        EXPECT_EQ(TraceSince(from, "sound"), std::vector<std::string>{"sound " + std::to_string(Def::SE_SELECT)});
        const CWin_AchieveConf& popup = *Popup(run);
        // The number kept by the window is checked as well as its texts, which shows that the
        // tapped cell and the opened achievement are the same.
        EXPECT_EQ(popup.m_nAchiNo, row.id);
        EXPECT_EQ(Text(popup, CWin_AchieveConf::TEXT_TITLE), row.title);
        EXPECT_EQ(Text(popup, CWin_AchieveConf::TEXT_INFO), row.info);
        EXPECT_EQ(Text(popup, CWin_AchieveConf::TEXT_RATIO), row.ratio);
        EXPECT_EQ(Text(popup, CWin_AchieveConf::TEXT_RAT_DST), row.status);
        EXPECT_EQ(Text(popup, CWin_AchieveConf::TEXT_RAT_MAX), row.target);
        EXPECT_TRUE(MenuRun::Drawn(popup, CWin_AchieveConf::BTN_IMAGE));
    }
}

TEST(MetaScreensRun, ThePopUpClosesBackToTheListByItsButtonOrEscOnTheWeb) {
    for (bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "close button");
        MenuRun run;
        run.EnterMenu([](CUserData& u) { u.SetPrm(GAME::SAVEPRM_ACHI_ITEM, 20); });
        OpenList(run);
        run.Tap(*List(run), CWin_Achieve::BTN_LIST_START + GAME::ACHI_ITEM);
        ASSERT_TRUE(run.StepUntil([&] { return Popup(run)->IsOpened(); }));
        if (esc) {
            // A pressed key takes effect only when ticks run, so the test steps on by itself after
            // it.
            run.host->Press(CBaseSystem::KEYCODE_ESC);
            run.Step(2);
        } else {
            run.Tap(*Popup(run), CWin_AchieveConf::BTN_CLOSE);
        }
        ASSERT_TRUE(run.StepUntil([&] { return Popup(run)->IsClosed(); }));
        // The window is closed first and the scene returns to its main mode after that, hence the
        // extra ticks before the mode is read.
        run.Step(2);
        EXPECT_EQ(run.Scene(), Def::SCENA_ACHIEVE);
        EXPECT_EQ(AchieveScene(run).GetMode(), CScena_Achieve::MODE_MAIN);
        EXPECT_TRUE(List(run)->IsOpened());
        EXPECT_EQ(BarFill(*List(run), GAME::ACHI_ITEM), 15);  // 40 %: the grid as it was
        // The list is live again: another cell opens its own pop-up.
        run.Tap(*List(run), CWin_Achieve::BTN_LIST_START + GAME::ACHI_CUBE);
        ASSERT_TRUE(run.StepUntil([&] { return Popup(run)->IsOpened(); }));
        // The same window is used for each achievement, so its number must follow the new cell and
        // not keep the one from the first visit.
        EXPECT_EQ(Popup(run)->m_nAchiNo, GAME::ACHI_CUBE);
    }
}

TEST(MetaScreensRun, TheListClosesToTheMainMenuByItsButtonOrEscOnTheWebOnly) {
    struct Row {
        pf::Mode mode;
        bool esc;
        bool closes;
    };
    // Esc leaves the list on the web build and does nothing on the phones, where the button on the
    // screen is the way out.
    const Row rows[] = {
        {pf::Mode::Web, false, true},
        {pf::Mode::Web, true, true},
        {pf::Mode::Android, false, true},
        {pf::Mode::Android, true, false},
        {pf::Mode::IPhone, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.mode)) + (row.esc ? " Esc" : " button"));
        MenuRun run(row.mode);
        run.EnterMenu();
        OpenList(run);
        if (row.esc) {
            run.host->Press(CBaseSystem::KEYCODE_ESC);
            run.Step(2);
        } else {
            run.Tap(*List(run), CWin_Achieve::BTN_CLOSE);
        }
        if (row.closes) {
            ASSERT_TRUE(run.StepUntil([&] { return run.Menu() && run.Menu()->IsOpened(); }));
            EXPECT_EQ(run.Scene(), Def::SCENA_MAINMENU);
        } else {
            // Nothing can be waited for when the key must be ignored. Ten ticks give a wrong close
            // time to show itself.
            run.Step(10);
            EXPECT_EQ(run.Scene(), Def::SCENA_ACHIEVE);
            EXPECT_TRUE(List(run)->IsOpened());
        }
    }
}

TEST(MetaScreensRun, TheBookLeadsToTheEncyclopediaWhoseClosingReturnsToTheMainMenu) {
    MenuRun run;
    run.EnterMenu();
    OpenViewer(run);
    EXPECT_EQ(AchieveScene(run).GetMode(), CScena_Achieve::MODE_ZUKAN);
    // Opening the encyclopedia closes the list behind it, so the way back leads to the main menu
    // and not to the list.
    EXPECT_TRUE(List(run)->IsClose());
    run.Tap(*Viewer(run), CWin_ZukanM::BTN_CLOSE);
    ASSERT_TRUE(run.StepUntil([&] { return run.Menu() && run.Menu()->IsOpened(); }));
    EXPECT_EQ(run.Scene(), Def::SCENA_MAINMENU);
    EXPECT_TRUE(List(run)->IsClosed());
    // A second visit opens the list afresh, and Esc closes the viewer too.
    OpenViewer(run);
    run.host->Press(CBaseSystem::KEYCODE_ESC);
    ASSERT_TRUE(run.StepUntil([&] { return run.Menu() && run.Menu()->IsOpened(); }));
    EXPECT_EQ(run.Scene(), Def::SCENA_MAINMENU);
}

// ---- Encyclopedia ----

TEST(MetaScreensRun, TheViewerListsTheSeenKindsOfTheRecord) {
    struct Row {
        const char* what;
        std::vector<int> set, clear;  // entries
        bool allFlags;                // every flag of the entries' range, 40 to 99
        std::vector<int> pages;
        std::u16string first;  // the number text opened on
    };
    std::vector<int> every(GAME::MAX_ZUKAN);
    for (int n = 0; n < GAME::MAX_ZUKAN; n++) every[static_cast<size_t>(n)] = n;
    // Entry 0 is already present on a first-play record, which is why it appears in rows that
    // never set it. The pages come in rising order of the entries whatever the order of setting:
    // 20 and 5 give 0, 5, 20. The number shown is the entry plus one, so entry 3 reads "No.
    // 04/38".
    const Row rows[] = {
        {"a first-play record", {}, {}, false, {0}, u"No. 01/38"},
        {"kinds 0, 5 and 20", {20, 5}, {}, false, {0, 5, 20}, u"No. 01/38"},
        {"entry 0 cleared", {3, 37}, {0}, false, {3, 37}, u"No. 04/38"},
        {"every kind", every, {}, false, every, u"No. 01/38"},
        {"flags past the last kind", {}, {}, true, every, u"No. 01/38"},
        {"no entry at all", {}, {0}, false, {}, u"No. 01/38"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        MenuRun run;
        run.EnterMenu([&](CUserData& user) {
            // Flags are set first and cleared afterwards, so a row can take away an entry that the
            // record brings with it.
            for (int n : row.set) user.SetFlag(EventFlag::FLAG_MONS_START + n);
            for (int n : row.clear) user.ResetFlag(EventFlag::FLAG_MONS_START + n);
            if (row.allFlags)
                for (int f = EventFlag::FLAG_MONS_START; f <= EventFlag::FLAG_MONS_END; f++) user.SetFlag(f);
        });
        OpenViewer(run);
        const CWin_ZukanM& viewer = *Viewer(run);
        EXPECT_EQ(viewer.m_anZukanList, row.pages);
        // With no entry at all the page list is empty, yet the viewer still stands at page 0 and
        // draws entry 0 instead of failing on an empty list.
        EXPECT_EQ(viewer.m_nPageNo, 0);
        EXPECT_EQ(Text(viewer, CWin_ZukanM::TEXT_NUM), row.first);
        EXPECT_TRUE(MenuRun::Drawn(viewer, CWin_ZukanM::BTN_IMAGE));
    }
}

TEST(MetaScreensRun, AnEntrysPageShowsItsNumbersNameAndTheDescriptionInJapaneseOnly) {
    struct Row {
        const char* lang;
        std::u16string name, help0, help2, title;
    };
    const Row rows[] = {
        {"ja", u"ハチ", u"群れで飛んでくる小さなハチ。", u"", u"所持金"},
        {"en", u"Bee", u"", u"", u"Gold"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lang);
        MenuRun run(pf::Mode::Web, row.lang);
        // With entry 0 present from the start, entry 5 becomes the second page, so one tap to the
        // right reaches it.
        run.EnterMenu([](CUserData& u) { u.SetFlag(EventFlag::FLAG_MONS_START + 5); });
        OpenViewer(run);
        run.Tap(*Viewer(run), CWin_ZukanM::BTN_RIGHT);
        const CWin_ZukanM& viewer = *Viewer(run);
        ASSERT_EQ(viewer.m_nZknNo, 5);
        EXPECT_EQ(Text(viewer, CWin_ZukanM::TEXT_NUM), u"No. 06/38");
        EXPECT_EQ(Text(viewer, CWin_ZukanM::TEXT_LV), u"LV 1");
        EXPECT_EQ(Text(viewer, CWin_ZukanM::TEXT_NAME), row.name);
        EXPECT_EQ(Text(viewer, CWin_ZukanM::TEXT_HP), u"HP 10");
        EXPECT_EQ(Text(viewer, CWin_ZukanM::TEXT_HELP1), row.help0);
        // The description takes several lines from TEXT_HELP1 on. Lines that the text doesn't fill
        // must be empty, and in English that goes for the first line too.
        EXPECT_EQ(Text(viewer, CWin_ZukanM::TEXT_HELP1 + 2), row.help2);
        EXPECT_EQ(Text(viewer, CWin_ZukanM::TEXT_HELP1 + 4), u"");
        EXPECT_EQ(Text(viewer, CWin_ZukanM::TEXT_GOLD_TITLE), row.title);
        // The gold is padded on the left to 24 characters, 22 blanks and then "5G".
        EXPECT_EQ(Text(viewer, CWin_ZukanM::TEXT_GOLD), std::u16string(22, u' ') + u"5G");
    }
}

TEST(MetaScreensRun, PagesTurnRoundByTheButtonsOnEveryBuild) {
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android, pf::Mode::IPhone}) {
        SCOPED_TRACE(static_cast<int>(mode));
        MenuRun run(mode);
        run.EnterMenu([](CUserData& u) {
            for (int n : {20, 5}) u.SetFlag(EventFlag::FLAG_MONS_START + n);
        });
        OpenViewer(run);
        // The list starts with the entry shown on opening. Over the pages 0, 5 and 20, three steps
        // right go through 5 and 20 and round to 0, and one step left from there goes round to 20.
        std::vector<int> shown{Viewer(run)->m_nZknNo};
        for (int i = 0; i < 3; i++) {
            run.Tap(*Viewer(run), CWin_ZukanM::BTN_RIGHT);
            shown.push_back(Viewer(run)->m_nZknNo);
        }
        run.Tap(*Viewer(run), CWin_ZukanM::BTN_LEFT);
        shown.push_back(Viewer(run)->m_nZknNo);
        EXPECT_EQ(shown, (std::vector<int>{0, 5, 20, 0, 20}));
    }
}

TEST(MetaScreensRun, PageKeysTurnOnTheWebBuildEachKeyByItselfAndNothingOnThePhones) {
    struct Row {
        pf::Mode mode;
        std::vector<int> keys;  // pressed in one tick
        int entry;              // shown after, from entry 0 of 0, 5, 20, 30
    };
    const int L = CBaseSystem::KEYCODE_LEFT, R = CBaseSystem::KEYCODE_RIGHT;
    const int A = CBaseSystem::KEYCODE_A, D = CBaseSystem::KEYCODE_D;
    // Each pressed key turns the page by itself, even when two mean the same direction. Left and A
    // from entry 0 go round to 30 and on to 20, right and D go over 5 to 20, and left with right
    // cancel out.
    const Row rows[] = {
        {pf::Mode::Web, {R}, 5},
        {pf::Mode::Web, {D}, 5},
        {pf::Mode::Web, {L}, 30},
        {pf::Mode::Web, {A}, 30},
        {pf::Mode::Web, {L, A}, 20},
        {pf::Mode::Web, {R, D}, 20},
        {pf::Mode::Web, {L, R}, 0},
        {pf::Mode::Android, {R}, 0},
        {pf::Mode::Android, {A}, 0},
        {pf::Mode::IPhone, {L}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.mode)) + " keys " + std::to_string(row.keys.size()) +
                     " first " + std::to_string(row.keys[0]));
        MenuRun run(row.mode);
        run.EnterMenu([](CUserData& u) {
            for (int n : {5, 20, 30}) u.SetFlag(EventFlag::FLAG_MONS_START + n);
        });
        OpenViewer(run);
        // All keys go down before a tick runs, so they are handled together and not one after the
        // other.
        for (int key : row.keys) run.host->Press(key);
        run.Step(2);
        EXPECT_EQ(Viewer(run)->m_nZknNo, row.entry);
        // A held key turns once.
        run.Step(5);
        EXPECT_EQ(Viewer(run)->m_nZknNo, row.entry);
    }
}

TEST(MetaScreensRun, OnAFirstPlayRecordBothButtonsReselectTheBatAndRestartItsAnimation) {
    MenuRun run;
    run.EnterMenu();
    OpenViewer(run);
    // With a single page each turn goes round to the same entry. It still counts as choosing the
    // page anew, so the animation begins again.
    for (int button : {CWin_ZukanM::BTN_RIGHT, CWin_ZukanM::BTN_LEFT}) {
        run.Step(5);
        // Shows that the count had grown before the tap. Otherwise a small count after it would
        // prove nothing.
        EXPECT_GT(Viewer(run)->m_nAnimCount, 5);
        run.Tap(*Viewer(run), button);
        EXPECT_EQ(Viewer(run)->m_nZknNo, 0);
        EXPECT_EQ(Viewer(run)->m_nPageNo, 0);
        // The count can't be compared with 0, because the tap itself runs some ticks after the
        // page was chosen. The bound leaves room for those.
        EXPECT_LT(Viewer(run)->m_nAnimCount, CButtonManage::PUSH_COUNT + 3);
    }
}

// A fingerprint of the preview canvas.
uint64_t PreviewHash(const CWin_ZukanM& viewer) {
    const pf::Bitmap& bmp = *viewer.GetButton()->GetWork(CWin_ZukanM::BTN_IMAGE)->m_Display->bitmap;
    uint64_t h = 1469598103934665603ull;
    // Each pixel is mixed in by an xor and a multiplication, row by row, so the place of a colour
    // matters as much as the colour. The product overflows on purpose: unsigned arithmetic wraps
    // round, so equal pictures give equal values.
    for (int y = 0; y < bmp.Height(); y++)
        for (int x = 0; x < bmp.Width(); x++) h = (h ^ bmp.GetPixel(x, y)) * 1099511628211ull;
    return h;
}
// The preview's pictures over the first ticks of a page, with the actor's phase.
std::vector<uint64_t> PreviewRun(uint32_t seed, int entry, int& phase) {
    // Builds a whole new run for each call, so that two calls with one seed share nothing but the
    // seed.
    MenuRun run(pf::Mode::Web, "en", seed);
    run.EnterMenu([&](CUserData& u) { u.SetFlag(EventFlag::FLAG_MONS_START + entry); });
    OpenViewer(run);
    // Entry 0 is the page the viewer opens on. Any other entry asked for is the second page, one
    // step to the right.
    if (entry != 0) run.Tap(*Viewer(run), CWin_ZukanM::BTN_RIGHT);
    // The actor's count minus the viewer's count leaves the offset the actor started with, as long
    // as both go up together. The ticks spent on opening and tapping then drop out.
    phase = Viewer(run)->m_BChrWork.m_nAnimCount - Viewer(run)->m_nAnimCount;
    std::vector<uint64_t> pictures;
    for (int i = 0; i < 60; i++) {
        // The picture is taken before the step, so the first one shows the page as it stood when
        // the phase was read.
        pictures.push_back(PreviewHash(*Viewer(run)));
        run.Step();
    }
    return pictures;
}

TEST(MetaScreensRun, ThePreviewRepeatsUnderOneSeedAndTakesItsPhaseFromIt) {
    for (int entry : {0, 20}) {
        SCOPED_TRACE(entry);
        int phase1 = 0, phase2 = 0;
        const std::vector<uint64_t> first = PreviewRun(7, entry, phase1);
        EXPECT_EQ(PreviewRun(7, entry, phase2), first);
        EXPECT_EQ(phase2, phase1);
        // It moves.
        EXPECT_GT(std::set<uint64_t>(first.begin(), first.end()).size(), 1u);
        // Some other seed starts the animation elsewhere.
        bool differs = false;
        // One other seed could land on the same phase by chance, so up to eight are tried and the
        // loop stops at the first that differs.
        for (uint32_t seed = 8; seed < 16 && !differs; seed++) {
            int phase = 0;
            PreviewRun(seed, entry, phase);
            differs = phase != phase1;
        }
        EXPECT_TRUE(differs);
    }
}

TEST(MetaScreensRun, ARotatingKindTurnsThroughItsPatternsTwoTicksEach) {
    // The bat has 24 direction patterns: a full turn takes 48 ticks, and then the pictures repeat
    // as far as its wing beat and bob allow; only the turn changes them every second tick here.
    MenuRun run;
    run.EnterMenu();
    OpenViewer(run);
    CWin_ZukanM& viewer = *Viewer(run);
    // Choosing the page directly resets the count without running a tick, so the calls below start
    // from exactly 0.
    viewer.SetPage(0);
    std::vector<uint64_t> pictures;
    for (int i = 0; i < 4; i++) {
        viewer.m_BChrWork.SetFlag(Def::BCHR_NOANIM);  // the wing beat and the bob stand still
        // Anim is called by hand instead of stepping the run, which raises the count by one per
        // call and lets nothing else move in between.
        viewer.Anim();
        pictures.push_back(PreviewHash(viewer));
    }
    EXPECT_EQ(viewer.m_nAnimCount, 4);
    EXPECT_NE(pictures[0], pictures[1]);  // count 1 to 2: pattern 0 to 1
    EXPECT_EQ(pictures[1], pictures[2]);  // count 2 and 3: pattern 1
    EXPECT_NE(pictures[2], pictures[3]);
    // Forty-four more calls after the first four make 48, which is 24 patterns at two ticks each.
    for (int i = 4; i < 48; i++) viewer.Anim();
    EXPECT_EQ(viewer.m_nAnimCount, 48);
    std::vector<uint64_t> again;
    for (int i = 0; i < 4; i++) {
        viewer.Anim();
        again.push_back(PreviewHash(viewer));
    }
    // Pattern n / 2 modulo 24 is shown at count n, so counts 49 to 52 repeat the pictures of
    // counts 1 to 4: count 49 gives 24, which is pattern 0 again.
    EXPECT_EQ(again, pictures);
}

// ---- Help ----

TEST(MetaScreensRun, HelpShowsTwoPagesInEitherLanguageAndTheArrowsTurnThemRound) {
    struct Row {
        const char* lang;
        std::u16string heading0, line5, heading1, line4;
    };
    const Row rows[] = {
        {"ja", u"★操作方法", u"", u"★ポーション", u"少しの間、通常攻撃が強化されます"},
        {"en", u"Controls", u"screen to make a turn.", u"Potion", u"Increase attack power for a while."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lang);
        MenuRun run(pf::Mode::Web, row.lang);
        run.EnterMenu();
        OpenHelp(run);
        CWin_Help& help = *Help(run);
        EXPECT_EQ(help.m_nPageNo, 0);
        EXPECT_EQ(Text(help, 0), row.heading0);
        // In English this line has text on the first page, so finding it empty after the turn
        // shows that the old page was wiped and not just written over where the new one has lines.
        EXPECT_EQ(Text(help, 5), row.line5);
        EXPECT_EQ(Text(help, CWin_Help::TEXT_PAGE), u"PAGE 1/2");
        // The picture in the body changes with the page: its pattern number equals the page
        // number.
        EXPECT_EQ(help.GetButton()->GetWork(CWin_Help::BTN_BODY)->GetChrL(), 0);
        run.Tap(help, CWin_Help::BTN_LEFT);  // before the first: the last
        EXPECT_EQ(help.m_nPageNo, 1);
        EXPECT_EQ(Text(help, 0), row.heading1);
        EXPECT_EQ(Text(help, 4), row.line4);
        EXPECT_EQ(Text(help, 5), u"");  // page 0's line is gone
        EXPECT_EQ(Text(help, CWin_Help::TEXT_PAGE), u"PAGE 2/2");
        EXPECT_EQ(help.GetButton()->GetWork(CWin_Help::BTN_BODY)->GetChrL(), 1);
        run.Tap(help, CWin_Help::BTN_RIGHT);  // past the last: the first
        EXPECT_EQ(help.m_nPageNo, 0);
        EXPECT_EQ(Text(help, 0), row.heading0);
    }
}

// The 40-pixel heading of each help page shows its glyphs down to their feet: the frame holds
// bright pixels in the last rows the font inks, on the web and on a phone build.
TEST(MetaScreensRun, HelpHeadingsShowWholeGlyphsOnBothPagesInBothLanguages) {
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android}) {
        for (const char* lang : {"ja", "en"}) {
            MenuRun run(mode, lang);
            run.EnterMenu();
            OpenHelp(run);
            CWin_Help& help = *Help(run);
            for (int page = 0; page < CWin_Help::GetMaxPage(); page++) {
                SCOPED_TRACE(std::string(lang) + " page " + std::to_string(page));
                run.Step(4);
                // The field is fetched again for each page, after the turn and a few ticks, so it
                // is the one now on the screen.
                const pf::TextField& heading = *help.GetTextField(0);
                // The check below is about the large heading, so another font size would make the
                // measured rows meaningless.
                ASSERT_EQ(heading.Format().size, CWin_Base::TITLE_FONT_SIZE);
                // The glyph box the field itself places, on the stage (the window stands at scale 1).
                pf::Rect ink = heading.InkBounds();
                double x = 0, y = 0;
                // Only the corner is converted to the stage. Width and height can be kept as they
                // are because the window is not scaled.
                heading.LocalToGlobal(ink.x, ink.y, x, y);
                ink.x = static_cast<int>(std::lround(x));
                ink.y = static_cast<int>(std::lround(y));
                const pf::Bitmap frame = run.host->Frame();
                int bright = 0;
                // Looks at the last three rows of the glyph box. If the field cut its text off at
                // the bottom, these rows would hold only background.
                for (int row = ink.y + ink.h - 3; row < ink.y + ink.h; row++)
                    for (int col = ink.x; col < ink.x + ink.w; col++) {
                        const uint32_t p = frame.GetPixel(col, row);
                        // A pixel is bright when red, green and blue are each above 160, which
                        // takes the light glyphs and their lighter edges and leaves out strongly
                        // coloured pixels.
                        bright += ((p >> 16) & 255) > 160 && ((p >> 8) & 255) > 160 && (p & 255) > 160;
                    }
                EXPECT_GT(bright, 4) << "the heading's last rows, " << ink.y + ink.h - 3 << " to " << ink.y + ink.h - 1;
                // Goes on to the next page. After the last page this leads round to the first,
                // which does no harm as the loop ends there.
                run.Tap(help, CWin_Help::BTN_RIGHT);
            }
        }
    }
}

TEST(MetaScreensRun, HelpKeysTurnAndCloseOnTheWebBuildOnly) {
    struct Row {
        pf::Mode mode;
        int key;
        int page;  // after the key
        bool closes;
    };
    // A and D don't turn the help pages, unlike those of the encyclopedia. With two pages both
    // arrows lead from page 0 to page 1, so these rows show that a turn happened but not its
    // direction.
    const Row rows[] = {
        {pf::Mode::Web, CBaseSystem::KEYCODE_LEFT, 1, false},
        {pf::Mode::Web, CBaseSystem::KEYCODE_RIGHT, 1, false},
        {pf::Mode::Web, CBaseSystem::KEYCODE_A, 0, false},
        {pf::Mode::Web, CBaseSystem::KEYCODE_D, 0, false},
        {pf::Mode::Web, CBaseSystem::KEYCODE_ESC, 0, true},
        {pf::Mode::Android, CBaseSystem::KEYCODE_RIGHT, 0, false},
        {pf::Mode::Android, CBaseSystem::KEYCODE_ESC, 0, false},
        {pf::Mode::IPhone, CBaseSystem::KEYCODE_LEFT, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.mode)) + " key " + std::to_string(row.key));
        MenuRun run(row.mode);
        run.EnterMenu();
        OpenHelp(run);
        run.host->Press(row.key);
        run.Step(2);
        if (row.closes) {
            ASSERT_TRUE(run.StepUntil([&] { return run.Menu() && run.Menu()->IsOpened(); }));
            EXPECT_EQ(run.Scene(), Def::SCENA_MAINMENU);
            // The checks below expect the help to be still open, so a row that closes it ends
            // here.
            continue;
        }
        // A key that turned again on a later tick would bring the page back to 0, so the unchanged
        // page after these ticks also shows that one press turns once.
        run.Step(5);
        EXPECT_EQ(run.Scene(), Def::SCENA_HELP);
        EXPECT_EQ(Help(run)->m_nPageNo, row.page);
    }
}

TEST(MetaScreensRun, EveryVisitToTheHelpOpensOnTheFirstPageInTheLanguageOfTheDay) {
    MenuRun run;
    run.EnterMenu();
    OpenHelp(run);
    // Leaves the help on its second page, so that opening on the first page next time can't be
    // just the place where it was left.
    run.Tap(*Help(run), CWin_Help::BTN_RIGHT);
    ASSERT_EQ(Help(run)->m_nPageNo, 1);
    run.Tap(*Help(run), CWin_Help::BTN_CLOSE);
    ASSERT_TRUE(run.StepUntil([&] { return run.Menu() && run.Menu()->IsOpened(); }));
    // The language changes between two visits within one run, so the texts must be put in again on
    // opening and not kept from the first visit.
    GameLib::SetLanguage(Def::LANG_JP);
    OpenHelp(run);
    EXPECT_EQ(Help(run)->m_nPageNo, 0);
    EXPECT_EQ(Text(*Help(run), 0), u"★操作方法");
    EXPECT_EQ(Text(*Help(run), CWin_Help::TEXT_PAGE), u"PAGE 1/2");
}

TEST(MetaScreensRun, IndexesOutsideTheirRangeAreRefusedOrTakenRound) {
    MenuRun run;
    run.EnterMenu([](CUserData& u) { u.SetFlag(EventFlag::FLAG_MONS_START + 9); });
    OpenViewer(run);
    CWin_ZukanM& viewer = *Viewer(run);
    // The record has two pages, entries 0 and 9, so 2 is the first index past the end. Taken
    // round, -1 would show entry 9. The viewer stays on entry 0, which shows that the index is
    // refused.
    for (int index : {-1, 2, 1000}) {
        viewer.SetPage(index);
        EXPECT_EQ(viewer.m_nPageNo, 0) << index;
        EXPECT_EQ(viewer.m_nZknNo, 0) << index;
    }
    viewer.SetPage(1);
    EXPECT_EQ(viewer.m_nZknNo, 9);
    // An index before or past the table gives a default entry instead of reading outside it, with
    // -1 for the animation and 0 for the pattern.
    EXPECT_EQ(CWin_ZukanM::GetAmend(-1).anim, -1);
    EXPECT_EQ(CWin_ZukanM::GetAmend(CWin_ZukanM::AMEND_COUNT).pattern, 0);

    // The help window takes any page round.
    for (const auto& [asked, shown] : std::vector<std::pair<int, int>>{{-5, 1}, {2, 0}, {99, 0}}) {
        // Each request gets a new window, so the page shown comes from the number asked for and
        // not from an earlier page.
        CWin_Help help;
        help.Open(&run.sys(), asked, true, true);
        // A number below the range leads to the last page and one above it to the first. This is
        // not a remainder: 99 modulo 2 would be 1, but page 0 is shown.
        EXPECT_EQ(help.m_nPageNo, shown) << asked;
    }
    // Either argument out of range gives an empty list, so a caller can go through the result
    // without checking the indexes first.
    EXPECT_TRUE(CWin_Help::GetPageList(2, 0).empty());
    EXPECT_TRUE(CWin_Help::GetPageList(0, 2).empty());

    // A pop-up for no achievement does not open.
    CWin_AchieveConf popup;
    // MAX_ACHIEVE is one past the last achievement and -1 one before the first, so both ends of
    // the valid range are tried.
    popup.Open(&run.sys(), GAME::MAX_ACHIEVE);
    EXPECT_TRUE(popup.IsClosed());
    popup.Open(&run.sys(), -1);
    EXPECT_TRUE(popup.IsClosed());
}

TEST(MetaScreensRun, PicturesOfEachScreenInBothLanguages) {
    for (const char* lang : {"ja", "en"}) {
        MenuRun run(pf::Mode::Web, lang);
        run.EnterMenu([](CUserData& user) {
            user.SetByte(GAME::BYTEPRM_JK_COUNT, 3);
            // One short of the goal, so the pop-up's picture shows a ratio just under the full one
            // together with both numbers.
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
        // The help is opened by a button of the main menu, so the menu must be fully open again
        // first.
        ASSERT_TRUE(run.StepUntil([&] { return run.Menu() && run.Menu()->IsOpened(); }));
        OpenHelp(run);
        run.Step(4);
        run.Shot(std::string("help_0_") + lang);
        run.Tap(*Help(run), CWin_Help::BTN_RIGHT);
        run.Step(4);
        run.Shot(std::string("help_1_") + lang);
    }
    // A phone build, every kind seen: the list below the advert band, and the last kind.
    MenuRun run(pf::Mode::Android, "ja");
    run.EnterMenu([](CUserData& user) { MenuRun::FullRecord(user); });
    OpenList(run);
    run.Step(4);
    run.Shot("achieve_list_android");
    run.Tap(*List(run), CWin_Achieve::BTN_ZUKAN);
    ASSERT_TRUE(run.StepUntil([&] { return Viewer(run) && Viewer(run)->IsOpened(); }));
    EXPECT_EQ(Viewer(run)->GetPageCount(), GAME::MAX_ZUKAN);
    // On the first of 38 pages a step to the left goes round to the last one, which saves turning
    // through all of them.
    run.Tap(*Viewer(run), CWin_ZukanM::BTN_LEFT);
    EXPECT_EQ(Text(*Viewer(run), CWin_ZukanM::TEXT_NUM), u"No. 38/38");
    run.Step(4);
    run.Shot("zukan_last_android");
}

TEST(MetaScreensRun, TheEncyclopediaSceneShowsItsOwnViewerAndReturnsToTheMainMenu) {
    MenuRun run;
    run.EnterMenu();
    run.sys().m_Scena->Start(Def::SCENA_ZUKAN);
    // The pointer is taken right after Start, before any tick, so the scene has to make its window
    // while it starts. This viewer belongs to the encyclopedia scene and is not the one that the
    // achievements scene holds.
    CWin_ZukanM* viewer = run.sys().m_Scena_Zukan->m_winZukan.get();
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(run.StepUntil([&] { return viewer->IsOpened(); }));
    // The plain record has only entry 0, the bat, so the name also shows that this scene reads the
    // same list of seen kinds.
    EXPECT_EQ(Text(*viewer, CWin_ZukanM::TEXT_NAME), u"Bat");
    run.Tap(*viewer, CWin_ZukanM::BTN_CLOSE);
    ASSERT_TRUE(run.StepUntil([&] { return run.Menu() && run.Menu()->IsOpened(); }));
    EXPECT_EQ(run.Scene(), Def::SCENA_MAINMENU);
}

}  // namespace
