// A new player's road through the whole game, from an empty records folder, by taps and
// keys only: the title, the start, the tutorial out through the pause dialog, the main menu,
// the first stage played to its end, one upgrade, the meta-game screens, the volume, and
// the title's erase. After each step the trace, the stored records (read back through the
// game's own decoding) and a picture of the screen are checked. The taps and keys are noted
// as an input script, and the binary replaying that script twice gives the same trace.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Def.h"
#include "DefLib.h"
#include "EventFlag.h"
#include "GAME.h"
#include "GameLib.h"
#include "LiquidLib.h"
#include "Main.h"
#include "PlayerLib.h"
#include "Scena/CScenaManage.h"
#include "Scena/CScena_Game.h"
#include "Scena/CScena_MainMenu.h"
#include "Scena/CScena_Title.h"
#include "Scena/CTitleMenu.h"
#include "base/CBChrManage.h"
#include "base/CBmpBtnObj.h"
#include "base/CBmpButton.h"
#include "base/CButtonManage.h"
#include "entry/Entry.h"
#include "game/CBChrWork.h"
#include "game/CChrWork.h"
#include "game/CConfigData.h"
#include "game/CUserData.h"
#include "platform/Keys.h"
#include "platform/Platform.h"
#include "platform/backend/headless/HeadlessHost.h"
#include "support/MenuRun.h"
#include "support/RunBinary.h"
#include "window/CWin_Base.h"
#include "window/CWin_GameMenu.h"
#include "window/CWin_MainMenu.h"
#include "window/CWin_Config.h"
#include "Scena/CScena_Achieve.h"
#include "Scena/CScena_Config.h"
#include "window/CWin_Achieve.h"
#include "window/CWin_Help.h"
#include "window/CWin_ZukanM.h"
#include "window/CWin_Pause.h"
#include "window/CWin_SysYesNo.h"
#include "window/CWin_Volume.h"

namespace fs = std::filesystem;

namespace {

// The behaviours of the tutorial's hint sprites.
constexpr int BEHAVIOUR_HINT_RIGHT = 50, BEHAVIOUR_HINT_LEFT = 51, BEHAVIOUR_HINT_SKILL = 52, BEHAVIOUR_HINT_MENU = 53;

struct Build {
    pf::Mode mode;
    const char* mode_name;
    const char* language;
    const char* name;
};

// A real as the input script reads it back exactly.
std::string Real(double v) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    return std::string(text, end);
}

// The whole game on the headless host with its records in a folder of files, led by a
// player who taps and presses; every tap and press is noted in the script.
class Road {
public:
    Road(const Build& build, const fs::path& data) : build_(build) {
        pf::HostOptions options;
        options.mode = build.mode;
        options.language = build.language;
        options.dataDir = data.string();
        host = std::make_unique<pf::HeadlessHost>(options);
        const pf::Mode mode = build.mode;
        host->Start([mode] { lumora::EntryScript(mode); });
    }
    ~Road() { lumora::ResetEntry(); }

    Main& sys() { return *lumora::EntryMain(); }
    int Scene() { return sys().m_Scena->GetID(); }
    bool Phone() const { return build_.mode != pf::Mode::Web; }
    const std::string& Script() const { return script_; }

    void Step(long ticks = 1) { host->Step(ticks); }
    // Steps until `done` holds, at most `limit` ticks; whether it held.
    bool StepUntil(const std::function<bool()>& done, int limit = 240) {
        for (int i = 0; i < limit && !done(); i++) host->Step();
        return done();
    }

    // A tap at a stage point before the next tick.
    void TapAt(double x, double y) {
        host->Tap(x, y);
        Note("tap " + Real(x) + " " + Real(y));
    }
    void Press(int key) {
        host->Press(key);
        Note("press " + std::to_string(key));
    }
    // A tap on a sprite button of a window, then the ticks until its push has been acted on.
    void Tap(const CWin_Base& win, int slot) {
        const CChrWork* b = win.GetButton() ? win.GetButton()->GetWork(slot) : nullptr;
        ASSERT_TRUE(b && b->IsUse()) << "no button in slot " << slot;
        TapAt(b->GetXPos() + b->GetWidth() / 2.0, b->GetYPos() + b->GetHeight() / 2.0 + DefLib::GetTopPadding());
        Step(CButtonManage::PUSH_COUNT + 3);
    }
    // A tap on the middle of a bitmap button of the control window, then a few ticks.
    void TapControl(int id) {
        const CBmpBtnObj* b = Control().GetBmpButton()->GetButton(id);
        ASSERT_TRUE(b) << "no control button " << id;
        TapAt(b->m_nXPos + LiquidLib::GetOffsetX() + b->m_nWidth / 2.0,
              b->m_nYPos + b->m_nHeight / 2.0 + DefLib::GetTopPadding());
        Step(3);
    }
    // A title item, by a tap on its picture.
    void TapTitleItem(int id) {
        const CChrWork* item = sys().m_Scena_Title->m_Title.m_Menu->GetItem(id);
        ASSERT_NE(item, nullptr);
        TapAt(item->GetXPos() + 20, item->GetYPos() + 20 + DefLib::GetTopPadding());
        Step(2);
    }

    int Mode() { return sys().m_Scena_Game->GetMode(); }
    // Whether a tutorial hint of that behaviour stands in the effect slots.
    bool Hint(int behaviour) {
        for (int slot = Def::CHRWORK_EFC_START; slot <= Def::CHRWORK_EFC_END; slot++) {
            const CChrWork* c = sys().m_Char->Get(slot);
            if (c && c->IsUse() && c->m_nAlgo == behaviour) return true;
        }
        return false;
    }
    // A quarter turn, -1 left or +1 right (0: none): by key on the web build, by a tap on
    // that half of the battle on the phones.
    void Turn(int direction) {
        if (direction == 0) return;
        if (Phone())
            TapControl(direction < 0 ? CWin_GameMenu::BTN_SCR_L : CWin_GameMenu::BTN_SCR_R);
        else
            Press(direction < 0 ? pf::key::Left : pf::key::Right);
    }
    // A member's skill: by its digit key on the web build, by a tap on its button on the phones.
    void Skill(int member) {
        if (Phone())
            TapControl(CWin_GameMenu::BTN_PL1_SKILL + member);
        else
            Press(CBaseSystem::KEYCODE_1 + member);
    }
    // What a player does who watches the field: the quarter turn that brings the first
    // member's side nearest to the nearest enemy.
    int TurnTowardTheNearestEnemy() {
        const CBChrWork* nearest = nullptr;
        double best = 0;
        for (int slot = Def::START_ENEMY_BWORK; slot <= Def::END_ENEMY_BWORK; slot++) {
            const CBChrWork* e = sys().m_BChr->Get(slot);
            if (!e || !e->IsUse() || e->IsDead()) continue;
            const double d = std::hypot(e->GetXPos() - GAME::JK_CENTER_X, e->GetYPos() - GAME::JK_CENTER_Y);
            if (!nearest || d < best) nearest = e, best = d;
        }
        if (!nearest) return 0;
        const double enemy = std::atan2(nearest->GetXPos() - GAME::JK_CENTER_X,
                                        GAME::JK_CENTER_Y - nearest->GetYPos()) * 180 / M_PI;
        const int facing = (GameLib::GetPlayerAngle() + GAME::PLAYER_FRONT_VECT) % 360;
        const int gap = (int(std::lround(enemy)) - facing + 720) % 360;
        if (gap <= 45 || gap >= 315) return 0;
        return gap < 180 ? +1 : -1;
    }
    // Whether a sprite button of a window is shown and may be pushed.
    static bool Enabled(const CWin_Base& win, int slot) {
        const CChrWork* b = win.GetButton() ? win.GetButton()->GetWork(slot) : nullptr;
        return b && b->IsUse() && b->IsShow() && !win.GetButton()->IsDisabled(slot);
    }

    CWin_GameMenu& Control() { return *sys().m_Scena_Game->m_winMenu; }
    CWin_MainMenu* Menu() { return sys().m_Scena_MainMenu->m_winMainMenu.get(); }

    // The records as the folder holds them now, decoded by records of their own.
    static CUserData StoredUser() { return MenuRun::StoredUser(); }
    static CConfigData StoredConfig() { return MenuRun::StoredConfig(); }

    // The trace lines since the last call, without their ticks.
    std::vector<std::string> NewTrace() {
        const std::vector<std::string>& lines = pf::Get().trace.Lines();
        std::vector<std::string> out;
        for (; seen_ < lines.size(); seen_++) out.push_back(lines[seen_].substr(lines[seen_].find(' ') + 1));
        return out;
    }
    // The trace so far, up to tick `last`, with ticks.
    std::vector<std::string> TraceUpTo(long last) {
        std::vector<std::string> out;
        for (const std::string& line : pf::Get().trace.Lines())
            if (std::stol(line) <= last) out.push_back(line);
        return out;
    }

    std::unique_ptr<pf::HeadlessHost> host;

private:
    void Note(const std::string& event) {
        script_ += std::to_string(host->Tick() + 1) + " " + event + "\n";
    }
    Build build_;
    std::string script_;
    size_t seen_ = 0;
};

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "  " + l + "\n";
    return s;
}

class NewPlayerRoad : public ::testing::TestWithParam<Build> {
public:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("lumora-road-" + std::string(GetParam().name) + "-" +
                                             std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
        // The pictures stay after the run, for a look: lumora-road-BUILD/N-STEP.png, a folder
        // of its own for each blitter path, as ctest runs both at once.
        const char* blitter = std::getenv("LUMORA_BLIT_PATH");
        shots_ = fs::temp_directory_path() / ("lumora-road-" + std::string(GetParam().name) +
                                              (blitter && *blitter ? "-" + std::string(blitter) : ""));
        fs::remove_all(shots_);
        fs::create_directories(shots_);
        road = std::make_unique<Road>(GetParam(), root_ / "data");
    }
    void TearDown() override {
        road.reset();
        fs::remove_all(root_);
    }

    // The screen as it is now, kept for a look; it must show more than one colour.
    void Shot(const std::string& step) {
        const pf::Bitmap frame = road->host->Frame();
        const fs::path file = shots_ / (std::to_string(++shot_count_) + "-" + step + ".png");
        ASSERT_TRUE(pf::HeadlessHost::WritePng(frame, file.string()));
        bool varied = false;
        for (int y = 0; y < frame.Height() && !varied; y += 3)
            for (int x = 0; x < frame.Width() && !varied; x += 3) varied = frame.GetPixel(x, y) != frame.GetPixel(0, 0);
        EXPECT_TRUE(varied) << step << ": the screen is one colour";
    }


    // The title, out of its fade; nothing is stored before the player does something.
    void Title() {
        Road& r = *road;
        ASSERT_TRUE(r.StepUntil([&] { return r.Scene() == Def::SCENA_TITLE && !r.sys().m_Fade->IsFade(); }));
        const std::vector<std::string> trace = r.NewTrace();
        EXPECT_TRUE(Has(trace, Scene(Def::SCENA_TITLE))) << Joined(trace);
        EXPECT_FALSE(GameLib::IsExistSaveData(GAME::SAVE_FILE_NO));
        Shot("title");
    }

    // Start: a first player goes through the main menu straight on into the tutorial, unsaved.
    void Start() {
        Road& r = *road;
        r.TapTitleItem(CTitle::MENU_START);
        ASSERT_TRUE(r.StepUntil([&] { return r.Scene() == Def::SCENA_GAME; }));
        r.Step(4);
        const std::vector<std::string> trace = r.NewTrace();
        EXPECT_TRUE(Has(trace, "sound " + std::to_string(Def::SE_SELECT))) << Joined(trace);
        EXPECT_TRUE(Has(trace, Scene(Def::SCENA_MAINMENU))) << Joined(trace);
        EXPECT_TRUE(Has(trace, "stage 12 normal")) << Joined(trace);
        EXPECT_TRUE(Has(trace, "music " + std::to_string(Def::SE_BGM_BATTLE))) << Joined(trace);
        EXPECT_EQ(Count(trace, "store "), 0) << Joined(trace);
        EXPECT_EQ(r.sys().m_nStartStage, GAME::TUTORIAL_STAGE);
        Shot("tutorial-start");
    }

    // The tutorial: its introduction tapped through, the bats shot down, the turn-right and
    // turn-left hints followed, the skill fired, and out by the menu button and the pause dialog.
    void Tutorial() {
        Road& r = *road;
        ASSERT_TRUE(r.StepUntil([&] { return r.Mode() == CScena_Game::MODE_EVENT; }, 120));
        r.Step(40);
        Shot("tutorial-introduction");
        TapThroughEvent();
        std::vector<std::string> trace = r.NewTrace();
        EXPECT_TRUE(Has(trace, "window CWin_Event open")) << Joined(trace);
        EXPECT_TRUE(r.StoredUser().GetFlag(EventFlag::FLAG_TUTORIAL)) << "the introduction's end is stored";

        ASSERT_TRUE(r.StepUntil([&] { return r.Hint(BEHAVIOUR_HINT_RIGHT); }, 1200)) << Joined(r.NewTrace());
        EXPECT_EQ(Count(r.NewTrace(), "kill "), 3) << "the first wave is shot down by the party on its own";
        Shot("tutorial-turn-right");
        r.Turn(+1);
        EXPECT_TRUE(r.StepUntil([&] { return !r.Hint(BEHAVIOUR_HINT_RIGHT); }, 12));
        EXPECT_EQ(GameLib::GetPlayerAngle(), 90);

        ASSERT_TRUE(r.StepUntil([&] { return r.Hint(BEHAVIOUR_HINT_LEFT); }, 1200)) << Joined(r.NewTrace());
        Shot("tutorial-turn-left");
        r.Turn(-1);
        EXPECT_TRUE(r.StepUntil([&] { return !r.Hint(BEHAVIOUR_HINT_LEFT); }, 12));
        EXPECT_EQ(GameLib::GetPlayerAngle(), 0);
        EXPECT_TRUE(GameLib::GetSysFlag(Def::SYS_TUT_NO_ROTATE)) << "turning is locked for the rest of the tutorial";

        ASSERT_TRUE(r.StepUntil([&] { return r.Hint(BEHAVIOUR_HINT_SKILL); }, 1200)) << Joined(r.NewTrace());
        Shot("tutorial-skill");
        r.Skill(0);
        EXPECT_TRUE(r.StepUntil([&] { return !r.Hint(BEHAVIOUR_HINT_SKILL); }, 12));

        ASSERT_TRUE(r.StepUntil([&] { return r.Hint(BEHAVIOUR_HINT_MENU); }, 1200)) << Joined(r.NewTrace());
        r.Step(12);
        Shot("tutorial-menu-button");
        r.TapControl(CWin_GameMenu::BTN_MENU);
        ASSERT_TRUE(r.StepUntil([&] { return r.Mode() == CScena_Game::MODE_PAUSE && Pause().IsOpened(); }, 24));
        Shot("tutorial-pause");
        EXPECT_FALSE(r.Enabled(Pause(), CWin_Pause::BTN_CLOSE)) << "the tutorial's end offers only the way out";
        r.Tap(Pause(), CWin_Pause::BTN_HOME);
        ASSERT_TRUE(r.StepUntil([&] { return r.Scene() == Def::SCENA_MAINMENU && r.Menu() && r.Menu()->IsOpened(); }));
        r.Step(12);
        trace = r.NewTrace();
        EXPECT_TRUE(Has(trace, "pause")) << Joined(trace);
        EXPECT_TRUE(Has(trace, "music " + std::to_string(Def::SE_BGM_MENU))) << Joined(trace);
        EXPECT_TRUE(Has(trace, "store " + UserKey() + " ok")) << Joined(trace);
        EXPECT_FALSE(GameLib::GetSysFlag(Def::SYS_TUT_NO_ROTATE)) << "the main menu unlocks turning";
        CUserData stored = r.StoredUser();
        EXPECT_TRUE(stored.GetFlag(EventFlag::FLAG_TUTORIAL));
        EXPECT_EQ(stored.GetByte(GAME::BYTEPRM_JK_COUNT), 1);
        Shot("main-menu");
    }

    // Stage 1 in normal mode from the stage page, played as a player who watches the field:
    // a quarter turn toward the nearest enemy whenever the party can turn, the skill whenever
    // its gauge is full, until the stage's stream runs out.
    void StageZero() {
        Road& r = *road;
        const long long gold = r.StoredUser().GetClick(GAME::SAVECLK_GOLD).GetInt();
        r.Tap(*r.Menu(), CWin_MainMenu::BTN_STAGE_START + 0);
        ASSERT_TRUE(r.StepUntil([&] { return r.Scene() == Def::SCENA_GAME; }));
        bool shot = false;
        long boss = 0;
        std::vector<std::string> trace;
        for (int tick = 0; tick < 24 * 60 * 6 && !Has(trace, "clear 0"); tick++) {
            r.Step();
            for (const std::string& line : r.NewTrace()) trace.push_back(line);
            ASSERT_FALSE(Has(trace, "gameover")) << Joined(trace);
            if (r.Mode() != CScena_Game::MODE_MAIN) continue;
            const CScena_Game& game = *r.sys().m_Scena_Game;
            const int turn = r.TurnTowardTheNearestEnemy();
            if (turn && game.m_nActMode == CScena_Game::ACT_NONE && game.m_nCtrlStack < 0)
                r.Turn(turn);
            else if (r.Control().IsMaxGauge(0))
                r.Skill(0);
            if (!shot && Count(trace, "kill ") >= 4) {
                Shot("stage-1-battle");
                shot = true;
            }
            if (!boss && Has(trace, "spawn _BAZU")) boss = r.host->Tick();
            if (boss && r.host->Tick() == boss + 96) Shot("stage-1-boss");
        }
        ASSERT_TRUE(Has(trace, "clear 0")) << Joined(trace);
        EXPECT_TRUE(Has(trace, "stage 0 normal")) << Joined(trace);
        EXPECT_GT(Count(trace, "kill "), 20) << Joined(trace);
        // The next stage starts in the same run, with a new member's story event.
        ASSERT_TRUE(r.StepUntil([&] { return r.Mode() == CScena_Game::MODE_EVENT; }, 240));
        r.Step(40);
        Shot("stage-2-event");
        TapThroughEvent();
        r.Step(24);
        Shot("stage-2");
        if (r.Phone())
            r.TapControl(CWin_GameMenu::BTN_MENU);
        else
            r.Press(CBaseSystem::KEYCODE_ESC);
        ASSERT_TRUE(r.StepUntil([&] { return r.Mode() == CScena_Game::MODE_PAUSE && Pause().IsOpened(); }, 24));
        r.Tap(Pause(), CWin_Pause::BTN_HOME);
        ASSERT_TRUE(r.StepUntil([&] { return r.Scene() == Def::SCENA_MAINMENU && r.Menu() && r.Menu()->IsOpened(); }));
        r.Step(12);
        CUserData stored = r.StoredUser();
        EXPECT_GE(stored.GetByte(GAME::BYTEPRM_MAX_STAGE_N), 1) << "stage 2 is open";
        EXPECT_GT(stored.GetClick(GAME::SAVECLK_GOLD).GetInt(), gold) << "the kills paid";
        EXPECT_TRUE(stored.GetFlag(EventFlag::FLAG_STAGE1_END));
        EXPECT_TRUE(stored.GetFlag(EventFlag::FLAG_TUTORIAL_CLOSE)) << "the shop's pointer is done with";
        EXPECT_EQ(stored.GetByte(GAME::BYTEPRM_JK_COUNT), 2);
        r.NewTrace();
        Shot("main-menu-after-stage-1");
    }

    // The shop as the main menu's pointer leads a first visit: the first member's page, one
    // shot upgrade, and the close button back to the stage page.
    void Shop() {
        Road& r = *road;
        const long long gold = r.StoredUser().GetClick(GAME::SAVECLK_GOLD).GetInt();
        EXPECT_TRUE(MenuRun::Shown(*r.Menu(), CWin_MainMenu::BTN_TUTORIAL)) << "a pointer at the party button";
        r.Tap(*r.Menu(), CWin_MainMenu::BTN_JK_START + 0);
        r.Step(8);
        Shot("shop");
        r.Tap(*r.Menu(), CWin_MainMenu::BTN_SHOT_PLUS);
        r.Step(8);
        Shot("shop-bought");
        EXPECT_TRUE(MenuRun::Shown(*r.Menu(), CWin_MainMenu::BTN_TUTORIAL)) << "a pointer at the close button";
        std::vector<std::string> trace = r.NewTrace();
        EXPECT_EQ(Lines(trace, "buy "), std::vector<std::string>{"buy 0 0 2"});
        CUserData stored = r.StoredUser();
        EXPECT_EQ(stored.GetByte(GAME::BYTEPRM_PL1_SHOT_LV), 2);
        EXPECT_EQ(stored.GetClick(GAME::SAVECLK_GOLD).GetInt(), gold - 100);
        r.Tap(*r.Menu(), CWin_MainMenu::BTN_CLOSE);
        r.Step(8);
        EXPECT_EQ(r.Menu()->m_nPage, CWin_MainMenu::PAGE_STAGE);
        EXPECT_FALSE(MenuRun::Shown(*r.Menu(), CWin_MainMenu::BTN_TUTORIAL)) << "the pointer has led the way";
    }

    // The achievements list, then its book button to the encyclopedia, a page on, and closed
    // back to the main menu.
    void Achievements() {
        Road& r = *road;
        CScena_Achieve& scene = *r.sys().m_Scena_Achieve;
        r.Tap(*r.Menu(), CWin_MainMenu::BTN_ACHIEVE);
        ASSERT_TRUE(r.StepUntil([&] { return scene.m_winAchieve && scene.m_winAchieve->IsOpened(); }));
        r.Step(8);
        Shot("achievements");
        r.Tap(*scene.m_winAchieve, CWin_Achieve::BTN_ZUKAN);
        ASSERT_TRUE(r.StepUntil([&] { return scene.m_winZukan && scene.m_winZukan->IsOpened(); }));
        r.Step(8);
        Shot("encyclopedia");
        CWin_ZukanM& viewer = *scene.m_winZukan;
        EXPECT_GT(r.sys().m_nZukanCount, 1) << "the first stage's kinds are seen";
        const int first = viewer.m_nZknNo;
        if (r.Phone())
            r.Tap(viewer, CWin_ZukanM::BTN_RIGHT);
        else
            r.Press(pf::key::Right);
        r.Step(8);
        EXPECT_NE(viewer.m_nZknNo, first);
        Shot("encyclopedia-next");
        if (r.Phone())
            r.Tap(viewer, CWin_ZukanM::BTN_CLOSE);
        else
            r.Press(CBaseSystem::KEYCODE_ESC);
        ASSERT_TRUE(r.StepUntil([&] { return r.Scene() == Def::SCENA_MAINMENU && r.Menu()->IsOpened(); }));
        r.Step(8);
        const std::vector<std::string> trace = r.NewTrace();
        EXPECT_TRUE(Has(trace, Scene(Def::SCENA_ACHIEVE))) << Joined(trace);
        EXPECT_FALSE(Has(trace, "music " + std::to_string(Def::SE_BGM_MENU))) << "the menu music goes on";
    }

    // The help screen's two pages, then closed back to the main menu.
    void Help() {
        Road& r = *road;
        r.Tap(*r.Menu(), CWin_MainMenu::BTN_HELP);
        ASSERT_TRUE(r.StepUntil([&] { return r.sys().m_winHelp && r.sys().m_winHelp->IsOpened(); }));
        CWin_Help& help = *r.sys().m_winHelp;
        r.Step(8);
        Shot("help-1");
        r.Tap(help, CWin_Help::BTN_RIGHT);
        r.Step(8);
        EXPECT_EQ(help.m_nPageNo, 1);
        Shot("help-2");
        if (r.Phone())
            r.Tap(help, CWin_Help::BTN_CLOSE);
        else
            r.Press(CBaseSystem::KEYCODE_ESC);
        ASSERT_TRUE(r.StepUntil([&] { return r.Scene() == Def::SCENA_MAINMENU && r.Menu()->IsOpened(); }));
        r.Step(8);
        const std::vector<std::string> trace = r.NewTrace();
        EXPECT_TRUE(Has(trace, Scene(Def::SCENA_HELP))) << Joined(trace);
    }

    // The config screen: the quietest step but one, stored at once, then back to the title.
    void Config() {
        Road& r = *road;
        r.Tap(*r.Menu(), CWin_MainMenu::BTN_CONFIG);
        ASSERT_TRUE(r.StepUntil([&] { return r.Scene() == Def::SCENA_CONFIG && ConfigWindow().IsOpened(); }));
        r.Step(8);
        Shot("config");
        r.Tap(*r.sys().m_winVol, CWin_Volume::BTN_LIST_START + 1);
        EXPECT_EQ(r.StoredConfig().GetVolume(), 1);
        EXPECT_EQ(GameLib::GetSysVolume(), 1);
        r.Tap(ConfigWindow(), CWin_Config::BTN_TITLE);
        Answer(true);
        ASSERT_TRUE(r.StepUntil([&] { return r.Scene() == Def::SCENA_TITLE && !r.sys().m_Fade->IsFade(); }));
        r.Step(8);
        const std::vector<std::string> trace = r.NewTrace();
        EXPECT_TRUE(Has(trace, "store " + ConfigKey() + " ok")) << Joined(trace);
        EXPECT_EQ(r.StoredConfig().GetVolume(), 1);
        Shot("title-again");
    }

    // The title's erase, answered yes: the record is back at its first-play values, the config kept.
    void Erase() {
        Road& r = *road;
        r.TapTitleItem(CTitle::MENU_ERASE);
        r.Step(8);
        Shot("erase-question");
        Answer(true);
        r.Step(8);
        const std::vector<std::string> trace = r.NewTrace();
        EXPECT_TRUE(Has(trace, "store " + UserKey() + " ok")) << Joined(trace);
        CUserData stored = r.StoredUser();
        EXPECT_FALSE(stored.GetFlag(EventFlag::FLAG_TUTORIAL));
        EXPECT_EQ(stored.GetClick(GAME::SAVECLK_GOLD).GetInt(), 100);
        EXPECT_EQ(stored.GetByte(GAME::BYTEPRM_PL1_SHOT_LV), 1);
        EXPECT_EQ(stored.GetByte(GAME::BYTEPRM_JK_COUNT), 1);
        EXPECT_EQ(r.StoredConfig().GetVolume(), 1);
        EXPECT_EQ(r.Scene(), Def::SCENA_TITLE);
        Shot("erased");
    }

    // The binary given the noted script from an empty folder, twice, traces the same as this run.
    void Replay() {
        Road& r = *road;
        const long last = r.host->Tick();
        std::ofstream(root_ / "road.txt") << r.Script();
        std::vector<std::string> replays[2];
        for (int i = 0; i < 2; i++) {
            const fs::path data = root_ / ("replay" + std::to_string(i));
            fs::create_directories(data);
            BinaryRun run = RunLumora({"--headless", "--mode", GetParam().mode_name, "--lang", GetParam().language,
                                       "--data", data.string(), "--input", "road.txt", "--frames",
                                       std::to_string(last), "--trace", "-"},
                                      root_.string());
            ASSERT_EQ(run.status, 0) << run.err;
            std::istringstream lines(run.out);
            for (std::string line; std::getline(lines, line);) replays[i].push_back(line);
        }
        EXPECT_EQ(replays[0], replays[1]);
        EXPECT_EQ(replays[0], r.TraceUpTo(last)) << "the script:\n" << r.Script();
    }

    // Taps the battle every half second while a story event is up.
    void TapThroughEvent() {
        Road& r = *road;
        for (int i = 0; i < 40 && r.Mode() == CScena_Game::MODE_EVENT; i++) {
            r.TapAt(r.host->View().w / 2.0, 300 + DefLib::GetTopPadding());
            r.Step(12);
        }
        ASSERT_NE(r.Mode(), CScena_Game::MODE_EVENT) << "the story event never ended";
    }
    // Answers the shared yes/no dialog: by key on the web build, by its buttons on the phones.
    void Answer(bool yes) {
        Road& r = *road;
        CWin_SysYesNo& dialog = *r.sys().m_winYesNo;
        ASSERT_TRUE(r.StepUntil([&] { return dialog.IsOpened(); }));
        Shot(yes ? "question-yes" : "question-no");
        if (r.Phone())
            r.Tap(dialog, yes ? CWin_SysYesNo::BTN_OK : CWin_SysYesNo::BTN_CLOSE);
        else
            r.Press(yes ? CBaseSystem::KEYCODE_ENTER : CBaseSystem::KEYCODE_ESC);
        r.Step(4);
    }

    CWin_Pause& Pause() { return *road->sys().m_Scena_Game->m_winPause; }
    CWin_Config& ConfigWindow() { return *road->sys().m_Scena_Config->m_winConfig; }
    static std::string UserKey() { return std::string(GAME::COOKIE_NAME) + "0_"; }
    static std::string ConfigKey() { return GAME::CONFIG_NAME; }
    static std::string Scene(int code) { return "scene " + std::to_string(code); }
    static int Count(const std::vector<std::string>& lines, const std::string& start) {
        return int(Lines(lines, start).size());
    }
    static std::vector<std::string> Lines(const std::vector<std::string>& lines, const std::string& start) {
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.rfind(start, 0) == 0) out.push_back(l);
        return out;
    }

    std::unique_ptr<Road> road;
    fs::path root_, shots_;
    int shot_count_ = 0;
};

TEST_P(NewPlayerRoad, FromTheTitleToTheErase) {
    for (auto step : {&NewPlayerRoad::Title, &NewPlayerRoad::Start, &NewPlayerRoad::Tutorial,
                      &NewPlayerRoad::Shop, &NewPlayerRoad::StageZero, &NewPlayerRoad::Achievements,
                      &NewPlayerRoad::Help, &NewPlayerRoad::Config,
                      &NewPlayerRoad::Erase, &NewPlayerRoad::Replay}) {
        (this->*step)();
        if (HasFatalFailure()) return;
    }
}

const Build kBuilds[] = {
    {pf::Mode::Web,     "web",     "en", "WebEn"},
    {pf::Mode::Web,     "web",     "ja", "WebJa"},
    {pf::Mode::Android, "android", "en", "AndroidEn"},
    {pf::Mode::Android, "android", "ja", "AndroidJa"},
    {pf::Mode::IPhone,  "iphone",  "en", "IPhoneEn"},
};

INSTANTIATE_TEST_SUITE_P(WebAndPhone, NewPlayerRoad, ::testing::ValuesIn(kBuilds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
