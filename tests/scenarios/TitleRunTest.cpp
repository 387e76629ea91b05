// The title screen on the headless host, played by taps and keys on each build: its
// entry and fade, every menu choice, the erase with its answers and a refused write,
// the language switch, the credits window and the answer to a storage failure.
#include <gtest/gtest.h>

#include "EventFlag.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "AdView_Mobile/CAdView.h"
#include "Code/base/RecordTestKit.h"
#include "CChrPrm.h"
#include "Def.h"
#include "DefLib.h"
#include "GAME.h"
#include "GameLib.h"
#include "LinkSettings.h"
#include "MouseLib.h"
#include "WinLib.h"
#include "Main.h"
#include "PlayerLib.h"
#include "Scena/CScenaManage.h"
#include "Scena/CScena_Title.h"
#include "Scena/CTitleMenu.h"
#include "StrLib.h"
#include "base/CButtonManage.h"
#include "entry/Entry.h"
#include "game/CChrWork.h"
#include "game/CConfigData.h"
#include "game/CUserData.h"
#include "platform/Platform.h"
#include "platform/backend/headless/HeadlessHost.h"
#include "support/GameRun.h"
#include "support/RunBinary.h"
#include "window/CWinManage.h"
#include "window/CWin_Box.h"
#include "window/CWin_Credit.h"
#include "window/CWin_SysYesNo.h"

namespace {

const std::string kUserKey = std::string(GAME::COOKIE_NAME) + "0_";
const std::string kBackupKey = kUserKey + "_bak";

class TitleRun : public ::testing::TestWithParam<pf::Mode> {
protected:
    void TearDown() override { lumora::ResetEntry(); }

    void Begin(pf::HostOptions options = {}) {
        options.mode = GetParam();
        if (options.language.empty()) options.language = "en";
        host = StartGameToTitle(options);
    }
    Main& sys() { return *lumora::EntryMain(); }
    CScena_Title& title() { return *sys().m_Scena_Title; }
    CChrWork* Item(int id) { return title().m_Title.m_Menu->GetItem(id); }
    bool Phone() const { return GetParam() != pf::Mode::Web; }
    int Scene() { return sys().m_Scena->GetID(); }
    // A tap at a game-area point; the menu decides on the tick after the release.
    void TapAt(double x, double y) {
        host->Tap(x, y + DefLib::GetTopPadding());
        host->Step(2);
    }
    void TapItem(int id) {
        const CChrWork* item = Item(id);
        ASSERT_NE(item, nullptr);
        TapAt(item->GetXPos() + 20, item->GetYPos() + 20);
    }
    // Answers the shared yes/no dialog: by key on the web build, by its buttons on the phones.
    void Answer(bool yes) {
        CWin_SysYesNo& dialog = *sys().m_winYesNo;
        while (!dialog.IsOpened() && host->Tick() < 2000) host->Step();
        if (!Phone()) {
            host->Press(yes ? CBaseSystem::KEYCODE_ENTER : CBaseSystem::KEYCODE_ESC);
            host->Step(2);
        } else {
            const CChrWork* b = dialog.GetButton()->GetWork(yes ? CWin_SysYesNo::BTN_OK : CWin_SysYesNo::BTN_CLOSE);
            host->Tap(b->GetXPos() + b->GetWidth() / 2, b->GetYPos() + b->GetHeight() / 2 + DefLib::GetTopPadding());
            for (int i = 0; i < 8 && WinLib::GetYesNoWindowButton() == -1; i++) host->Step();
        }
        host->Step(2);
    }
    // Closes a window by its close button on the phones, by Esc on the web build.
    void CloseWindow(const CWin_Base& win, int closeButton) {
        if (Phone()) {
            const CChrWork* close = win.GetButton()->GetWork(closeButton);
            TapAt(close->GetXPos() + 40, close->GetYPos() + 40);
            host->Step(4);
        } else {
            host->Press(CBaseSystem::KEYCODE_ESC);
            host->Step(2);
        }
    }
    bool TitleShown() {
        for (int id = 0; id < CTitle::MENU_COUNT; id++)
            if (!Item(id)->IsShow()) return false;
        return title().m_Title.m_pTitle->IsShow() && title().m_Title.m_pAdvertise->IsShow();
    }
    int Count(const std::string& line) {
        int n = 0;
        for (const std::string& l : pf::Get().trace.Lines()) n += l.substr(l.find(' ') + 1) == line;
        return n;
    }

    std::unique_ptr<pf::HeadlessHost> host;
};

TEST_P(TitleRun, TheTitleComesOnTick46OutOfItsFadeWithEveryPieceInPlace) {
    Begin();
    EXPECT_EQ(Count("scene 1000"), 1);
    EXPECT_EQ(pf::Get().trace.Lines().back().substr(0, 3), "46 ");
    EXPECT_TRUE(sys().m_Fade->IsFade());
    EXPECT_TRUE(sys().GetFlag(Def::SYS_DRAW_CREDIT));
    EXPECT_EQ(title().GetMode(), CScena_Title::MODE_TITLE);
    const int base = Phone() ? 0 : 67;
    const CTitle& layout = title().m_Title;
    EXPECT_EQ(layout.m_pTitle->GetXPos(), base - 20);
    EXPECT_EQ(layout.m_pTitle->GetYPos(), 10);
    EXPECT_EQ(layout.m_pAdvertise->GetXPos(), base + 10);
    EXPECT_EQ(layout.m_pAdvertise->GetYPos(), 160);
    EXPECT_EQ(sys().m_nAdvertiseXPos, base + 10);
    EXPECT_EQ(sys().m_nAdvertiseWidth, layout.m_pAdvertise->GetWidth());
    for (int id = 0; id < CTitle::MENU_COUNT; id++)
        EXPECT_EQ(Item(id)->GetXPos(), CTitle::ITEM_TABLE[1][id][CTitle::IT_X] + base) << id;
    ASSERT_NE(layout.m_winVer, nullptr);
    EXPECT_TRUE(sys().m_Window->IsEntry(layout.m_winVer.get()));
    EXPECT_EQ(layout.m_winVer->m_nDstX, 12 + base);
    EXPECT_EQ(layout.m_winVer->m_nDstY, 360);
    EXPECT_EQ(layout.m_winVer->GetText(0), StrLib::Utf8ToUtf16(GameLib::GetVersion()));
    // The advert picture opens the advert target.
    TapAt(base + 30, 200);
    EXPECT_EQ(host->opened().size(), 1u);
}

// A start chosen on the first tick waits for the fade; no fade to black follows.
TEST_P(TitleRun, AStartOnTheFirstTickLeadsToTheMainMenuOnTheTickAfterTheFade) {
    Begin();
    host->Tap(Item(CTitle::MENU_START)->GetXPos() + 20, Item(CTitle::MENU_START)->GetYPos() + 20 +
                                                          DefLib::GetTopPadding());
    long fadeEndTick = 0, menuTick = 0;
    for (int i = 0; i < 40 && !menuTick; i++) {
        host->Step();
        // A first play goes through the main menu straight on into the tutorial.
        if (Scene() == Def::SCENA_MAINMENU || Scene() == Def::SCENA_GAME)
            menuTick = host->Tick();
        else if (!fadeEndTick && !sys().m_Fade->IsFade())
            fadeEndTick = host->Tick();
    }
    EXPECT_EQ(title().GetMode(), CScena_Title::MODE_FADE);
    EXPECT_EQ(fadeEndTick, 46 + Def::FADE_FRAME - 1) << "twenty steps, the first on the entry tick";
    EXPECT_EQ(menuTick, fadeEndTick + 1);
    EXPECT_FALSE(sys().GetFlag(Def::SYS_DRAW_CREDIT));
    EXPECT_EQ(Count("sound " + std::to_string(Def::SE_SELECT)), 1);
    if (Phone()) EXPECT_EQ(sys().m_AdView->m_nMode, AdList::_GAME);
    // No record was stored: the start begins from first-play values.
    EXPECT_EQ(PlayerLib::GetGold().GetInt(), 100);
}

TEST_P(TitleRun, AStartContinuesAStoredRecordAsLoaded) {
    Begin();
    PlayerLib::AddGold(400);
    PlayerLib::SetFlag(EventFlag::FLAG_TUTORIAL);  // so the menu itself opens
    ASSERT_TRUE(GameLib::Save());
    host->Step(Def::FADE_FRAME);
    TapItem(CTitle::MENU_START);
    host->Step();
    EXPECT_EQ(Scene(), Def::SCENA_MAINMENU);
    EXPECT_EQ(PlayerLib::GetGold().GetInt(), 500);
}

// The title releases the pointer itself when it is built: a press held from the load into
// the title decides nothing, not even when the finger lifts, and the next tap works at once.
TEST_P(TitleRun, APressHeldIntoTheTitleIsReleasedByIt) {
    pf::HostOptions options;
    options.mode = GetParam();
    options.language = "en";
    host = std::make_unique<pf::HeadlessHost>(options);
    const pf::Mode mode = options.mode;
    host->Start([mode] { lumora::EntryScript(mode); });
    const int base = Phone() ? 0 : 67;
    const double top = Phone() ? 100 : 0;
    pf::ScriptEvent ev;
    ev.kind = pf::ScriptEvent::Kind::Down;
    ev.x = base + 200;
    ev.y = 180 + top;
    ev.tick = 40;
    host->Inject(ev);
    host->Step(46);
    ASSERT_EQ(Scene(), Def::SCENA_TITLE);
    EXPECT_FALSE(MouseLib::IsDown());
    EXPECT_FALSE(MouseLib::IsDragScroll()) << "the bitmap buttons need not wait for a release";
    host->Step(3);
    ev.kind = pf::ScriptEvent::Kind::Up;
    ev.tick = 0;
    host->Inject(ev);
    host->Step(3);
    EXPECT_EQ(title().GetMode(), CScena_Title::MODE_TITLE);
    TapItem(CTitle::MENU_CREDIT);
    EXPECT_EQ(title().GetMode(), CScena_Title::MODE_CREDIT);
}

// The boxes' edges belong to the items; a pixel beyond decides nothing.
TEST_P(TitleRun, AnItemsRightAndBottomEdgesDecideIt) {
    struct Case {
        int dx, dy;  // from the start item's bottom right corner
        bool decides;
    };
    const Case cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}, {-1, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        Begin();
        const CChrWork* start = Item(CTitle::MENU_START);
        TapAt(start->GetXPos() + start->GetWidth() + c.dx, start->GetYPos() + start->GetHeight() + c.dy);
        EXPECT_EQ(title().GetMode(), c.decides ? CScena_Title::MODE_FADE : CScena_Title::MODE_TITLE);
        lumora::ResetEntry();
    }
}

TEST_P(TitleRun, TheCreditsHideTheTitleUntilTheirWindowCloses) {
    Begin();
    host->Step(Def::FADE_FRAME);
    TapItem(CTitle::MENU_CREDIT);
    EXPECT_EQ(title().GetMode(), CScena_Title::MODE_CREDIT);
    ASSERT_NE(title().m_winCredit, nullptr);
    CWin_Credit& credits = *title().m_winCredit;
    host->Step(4);
    ASSERT_TRUE(credits.IsOpened());
    EXPECT_TRUE(sys().m_Window->IsMask());
    EXPECT_FALSE(TitleShown());
    EXPECT_EQ(sys().m_nAdvertiseWidth, 0);
    EXPECT_EQ(credits.m_nDstX + CWin_Credit::WIN_WIDTH / 2, Phone() ? 225 : 292);
    EXPECT_EQ(credits.m_nDstY + CWin_Credit::WIN_HEIGHT / 2, 330);
    // Neither where the advert picture stood nor the addresses open anything.
    const int base = Phone() ? 0 : 67;
    TapAt(base + 30, 200);
    TapAt(credits.m_nDstX + 8 + 60, credits.m_nDstY + 8 + 120);
    EXPECT_TRUE(host->opened().empty());
    EXPECT_TRUE(credits.IsOpened());

    CloseWindow(credits, CWin_Credit::BTN_CLOSE);
    EXPECT_TRUE(credits.IsClose());
    EXPECT_EQ(title().GetMode(), CScena_Title::MODE_TITLE);
    EXPECT_TRUE(TitleShown());
    EXPECT_EQ(sys().m_nAdvertiseXPos, base + 10);
    EXPECT_GT(sys().m_nAdvertiseWidth, 0);
}

TEST_P(TitleRun, TheCreditsAreInTheLanguageInForce) {
    struct Case {
        const char* lang;
        std::u16string font, creator;
    };
    for (const Case& c : {Case{"ja", u"VL ゴシック", u"★ゲームデザイン"}, Case{"en", u"VL Gothic", u"Game Design, "}}) {
        pf::HostOptions options;
        options.language = c.lang;
        Begin(options);
        host->Step(Def::FADE_FRAME);
        TapItem(CTitle::MENU_CREDIT);
        host->Step(4);
        const CWin_Credit& credits = *title().m_winCredit;
        EXPECT_EQ(credits.GetText(CWin_Credit::TEXT_FONT_NAME), c.font);
        EXPECT_EQ(credits.GetText(CWin_Credit::TEXT_CREATOR), c.creator);
        EXPECT_EQ(credits.GetText(CWin_Credit::TEXT_FONT_URL), StrLib::Utf8ToUtf16(LinkSettings::FONT_MAKER_PAGE));
        EXPECT_EQ(credits.GetText(CWin_Credit::TEXT_SOUND_URL), StrLib::Utf8ToUtf16(LinkSettings::MUSIC_PAGE));
        EXPECT_EQ(credits.GetText(CWin_Credit::TEXT_CREDIT_URL), StrLib::Utf8ToUtf16(Def::HOME_URL));
        lumora::ResetEntry();
    }
}

struct EraseCase {
    const char* name;
    bool yes;
    bool failWrite;
    int goldAfter;
    int mode;  // right after the answer
};

// Erasing never claims a success storage did not give: after a refused write the old
// progress stays, in memory and in storage, and the player is told.
TEST_P(TitleRun, EraseByItsAnswers) {
    const EraseCase cases[] = {
        // name           yes    fail   gold  mode
        {"no",            false, false, 7100, CScena_Title::MODE_TITLE},
        {"yes",           true,  false, 100,  CScena_Title::MODE_TITLE},
        {"yes, refused",  true,  true,  7100, CScena_Title::MODE_ERASE_ERROR},
    };
    for (const EraseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Begin();
        PlayerLib::AddGold(7000);
        PlayerLib::SetByte(GAME::BYTEPRM_JK_COUNT, 3);
        ASSERT_TRUE(GameLib::Save());
        const std::string stored = host->memoryStorage().records[kUserKey]["savedata"];
        host->Step(Def::FADE_FRAME);
        TapItem(CTitle::MENU_ERASE);
        EXPECT_EQ(title().GetMode(), CScena_Title::MODE_ERASE);
        EXPECT_FALSE(TitleShown());
        host->memoryStorage().failFlush = c.failWrite;
        Answer(c.yes);
        EXPECT_EQ(title().GetMode(), c.mode);
        EXPECT_EQ(PlayerLib::GetGold().GetInt(), c.goldAfter);
        EXPECT_EQ(PlayerLib::GetJKCount(), c.goldAfter == 100 ? 1 : 3);
        EXPECT_TRUE(GameLib::IsExistSaveData(GAME::SAVE_FILE_NO));
        const bool changed = host->memoryStorage().records[kUserKey]["savedata"] != stored;
        EXPECT_EQ(changed, c.yes && !c.failWrite);
        if (c.failWrite) {
            EXPECT_EQ(Count("store " + kUserKey + " fail"), 1);
            EXPECT_FALSE(TitleShown());
            EXPECT_FALSE(WinLib::IsCloseSlip()) << "the player is told";
            EXPECT_EQ(sys().m_winModalBox->GetText(0), CScena_Title::ERASE_ERROR[Def::LANG_EN][0]);
            EXPECT_EQ(sys().m_winModalBox->GetText(2), u"is still stored.");
            CloseWindow(*sys().m_winModalBox, CWin_Base::SYSBTN_CLOSE);
            EXPECT_EQ(title().GetMode(), CScena_Title::MODE_TITLE);
        }
        EXPECT_TRUE(TitleShown());
        lumora::ResetEntry();
    }
}

// The language items rebuild the menu in place and write the config record every time;
// the same item decided twice running sounds once.
TEST_P(TitleRun, TheLanguageItemsSwitchEveryText) {
    Begin();
    host->Step(Def::FADE_FRAME);
    const double startX = Item(CTitle::MENU_START)->GetXPos();
    TapItem(CTitle::MENU_LANG_JP);
    EXPECT_EQ(GameLib::GetLanguage(), Def::LANG_JP);
    EXPECT_EQ(Item(CTitle::MENU_START)->GetClip()->Symbol()->name, "chsym019_mc");
    EXPECT_EQ(Item(CTitle::MENU_ERASE)->GetClip()->Symbol()->name, "chsym018_mc");
    EXPECT_EQ(Item(CTitle::MENU_START)->GetXPos(), startX);
    host->Step();
    EXPECT_EQ(title().m_Title.m_pTitle->GetChrL(), 0) << "the logo follows on the next tick";

    const std::string configWritten = "store " + std::string(GAME::CONFIG_NAME) + " ok";
    const int sounds = Count("sound " + std::to_string(Def::SE_SELECT));
    const int writes = Count(configWritten);
    TapItem(CTitle::MENU_LANG_EN);
    EXPECT_EQ(Count(configWritten), writes + 1) << "one write a pick";
    TapItem(CTitle::MENU_LANG_EN);
    host->Step();
    EXPECT_EQ(GameLib::GetLanguage(), Def::LANG_EN);
    EXPECT_EQ(Item(CTitle::MENU_START)->GetClip()->Symbol()->name, "chsym052_mc");
    EXPECT_EQ(title().m_Title.m_pTitle->GetChrL(), 1);
    EXPECT_EQ(Count("sound " + std::to_string(Def::SE_SELECT)), sounds + 1);
    EXPECT_EQ(Count(configWritten), writes + 2) << "written again, once, for the same language";
    CConfigData stored;
    ASSERT_TRUE(stored.LoadCookie());
    EXPECT_EQ(stored.GetLanguage(), Def::LANG_EN);
    EXPECT_EQ(title().GetMode(), CScena_Title::MODE_TITLE);
}

TEST_P(TitleRun, AStorageFailureAtStartUpAsksFirstThenTheTitleAppears) {
    pf::HostOptions options;
    options.failStorageOpen = true;
    Begin(options);
    ASSERT_TRUE(DefLib::IsSaveLoadError());
    EXPECT_EQ(title().GetMode(), CScena_Title::MODE_ERROR);
    EXPECT_FALSE(TitleShown());
    EXPECT_EQ(sys().m_nAdvertiseWidth, 0);
    ASSERT_NE(sys().m_winYesNo, nullptr);
    EXPECT_EQ(sys().m_winYesNo->GetText(CWin_SysYesNo::TEXT_MESS_START), u"Loading failed.");
    Answer(true);
    EXPECT_EQ(title().GetMode(), CScena_Title::MODE_TITLE);
    EXPECT_TRUE(TitleShown());
    EXPECT_GT(sys().m_nAdvertiseWidth, 0);
    EXPECT_FALSE(host->Exited());
}

TEST_P(TitleRun, ExitLeavesTheProgramWhereThePlatformLetsIt) {
    for (bool canExit : {true, false}) {
        SCOPED_TRACE(canExit);
        pf::HostOptions options;
        options.failStorageOpen = true;
        Begin(options);
        pf::Get().system.canExit = canExit;
        Answer(false);
        EXPECT_EQ(host->Exited(), canExit);
        if (!canExit) {
            EXPECT_EQ(title().GetMode(), CScena_Title::MODE_TITLE) << "the player is not left before an empty screen";
            EXPECT_TRUE(TitleShown());
        }
        lumora::ResetEntry();
    }
}

// A passing failure: storage opens again later and still holds the player's record. The
// first write keeps that record before it writes the new one: a readable one under the backup
// key, an unreadable one whole beside the main key (never over a backup that may be readable).
TEST_P(TitleRun, ContinuingAfterAStorageFailureKeepsARecordThatBecomesReadable) {
    std::string readable;
    {
        MemoryPlatform mp;
        CUserData progress;
        progress.SetFileNo(0);
        progress.GetClick(GAME::SAVECLK_GOLD).SetInt(654321);
        ASSERT_TRUE(progress.SaveCookie());
        readable = progress.GetString();
    }
    for (const std::string& stored : {readable, std::string("THE-PLAYERS-RECORD")}) {
        SCOPED_TRACE(stored);
        pf::HostOptions options;
        options.failStorageOpen = true;
        Begin(options);
        Answer(true);
        ASSERT_EQ(title().GetMode(), CScena_Title::MODE_TITLE);
        pf::MemoryStorage& memory = host->memoryStorage();

        // Still failing at the first write: nothing is written, and the next write looks again.
        EXPECT_FALSE(GameLib::Save());
        EXPECT_TRUE(PlayerLib::GetSaveData().IsRecheckStored());

        memory.failOpen = false;
        memory.records[kUserKey]["savedata"] = stored;
        memory.records[kBackupKey]["savedata"] = "an older backup";
        PlayerLib::AddGold(50);
        ASSERT_TRUE(GameLib::Save());
        const bool isReadable = stored == readable;
        EXPECT_EQ(memory.records[kBackupKey]["savedata"], isReadable ? stored : "an older backup");
        EXPECT_EQ(memory.kept[kUserKey]["savedata"], isReadable ? "" : stored);
        EXPECT_NE(memory.records[kUserKey]["savedata"], stored);
        EXPECT_FALSE(PlayerLib::GetSaveData().IsRecheckStored());

        // Later writes, and a second visit's "continue", leave the kept copy alone.
        ASSERT_TRUE(GameLib::Save());
        sys().m_Scena->Start(Def::SCENA_TITLE);
        Answer(true);
        ASSERT_TRUE(GameLib::Save());
        EXPECT_EQ(memory.records[kBackupKey]["savedata"], isReadable ? stored : "an older backup");
        EXPECT_EQ(memory.kept[kUserKey]["savedata"], isReadable ? "" : stored);
        lumora::ResetEntry();
    }
}

TEST_P(TitleRun, ContinuingWhenNothingIsStoredWritesNoBackup) {
    pf::HostOptions options;
    options.failStorageOpen = true;
    Begin(options);
    Answer(true);
    host->memoryStorage().failOpen = false;
    ASSERT_TRUE(GameLib::Save());
    EXPECT_EQ(host->memoryStorage().records.count(kBackupKey), 0u);
}

std::string ModeName(const ::testing::TestParamInfo<pf::Mode>& info) {
    const char* names[] = {"Web", "Android", "IPhone"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, TitleRun, ::testing::Values(pf::Mode::Web, pf::Mode::Android, pf::Mode::IPhone),
                         ModeName);

// The picture menu alone, over a quiet scene: the lower id wins where boxes overlap, and the
// centre alignment measures boxes about the item's position.
TEST(TitleMenu, OverlappingItemsAndBothAlignments) {
    pf::HostOptions options;
    options.mode = pf::Mode::Web;
    auto host = StartGameToTitle(options);
    Main& sys = *lumora::EntryMain();
    LeaveTitleForQuietScene(sys);
    struct Case {
        int align;
        double x, y;
        int decided;
    };
    const Case cases[] = {
        // align                      x    y    decided
        {CTitleMenu::ALIGN_LEFTTOP,   130, 130, 0},  // both boxes: the lower id
        {CTitleMenu::ALIGN_LEFTTOP,   330, 130, 1},
        {CTitleMenu::ALIGN_LEFTTOP,   90,  130, -1},
        {CTitleMenu::ALIGN_CENTER,    90,  130, 0},
        {CTitleMenu::ALIGN_CENTER,    300, 130, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.align) + " " + std::to_string(c.x));
        CTitleMenu menu;
        menu.Create(sys.m_Parent, &sys, 2, Def::SE_SELECT, c.align);
        menu.SetItem(0, CChrPrm::PRM_BTN_START_EN, 100, 100);
        menu.SetItem(1, CChrPrm::PRM_BTN_CREDIT_EN, 120, 120);
        host->Tap(c.x, c.y);
        host->Step(2);
        int decided = -1;
        for (int i = 0; i < 2 && decided == -1; i++) decided = menu.Frame();
        EXPECT_EQ(decided, c.decided);
        MouseLib::EndClick();
        menu.Release();
    }
    lumora::ResetEntry();
}

}  // namespace

// The lumora binary from a fresh data folder: the title switches to Japanese, starts into
// the main menu, and a trip to the background stores the user record; both records decode.
TEST(TitleBinary, AFreshFolderKeepsTheChosenLanguageAndANewRecord) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("lumora-title-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // Phone layout: the band is 100 high; the Japanese item, then the start item.
    std::ofstream(dir / "input") << "70 tap 300 480\n"
                                 << "74 tap 200 280\n"
                                 << "90 deactivate\n"
                                 << "92 activate\n";
    BinaryRun run = RunLumora({"--headless", "--mode", "android", "--data", "data", "--input", "input", "--frames", "95",
                               "--trace", "-"},
                              dir.string());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(" scene 1004"), std::string::npos) << run.out;

    pf::Platform platform;
    pf::FileStorage files((dir / "data").string());
    platform.storage = &files;
    pf::Install(&platform);
    CConfigData config;
    EXPECT_TRUE(config.LoadCookie());
    EXPECT_EQ(config.GetLanguage(), Def::LANG_JP);
    EXPECT_EQ(config.GetVolume(), CConfigData::DEF_VOLUME);
    CUserData user;
    user.SetFileNo(GAME::SAVE_FILE_NO);
    EXPECT_TRUE(user.LoadCookie());
    EXPECT_EQ(user.GetClick(GAME::SAVECLK_GOLD).GetInt(), 100);
    pf::Install(nullptr);
    fs::remove_all(dir);
}
