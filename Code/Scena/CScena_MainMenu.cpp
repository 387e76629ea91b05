/*
 * Entry resets the field, then either starts the tutorial run or saves and opens the menu. After
 * that each tick polls the menu window, or the save message if the save failed, and turns the
 * decided button into a scene change. A run's stage index travels in the system object, because
 * the scene manager is given only a scene id.
 */
#include "Scena/CScena_MainMenu.h"

#include "Def.h"
#include "DefLib.h"
#include "EventFlag.h"
#include "GAME.h"
#include "GameLib.h"
#include "Main.h"
#include "PlayerLib.h"
#include "Scena/CScenaManage.h"
#include "WinLib.h"
#include "window/CWin_MainMenu.h"

CScena_MainMenu::CScena_MainMenu() : CScena_Base(Def::SCENA_MAINMENU) {}
CScena_MainMenu::~CScena_MainMenu() = default;

void CScena_MainMenu::StartRun(Main& sys, int stage) {
    sys.m_nStartStage = stage;
    if (sys.m_Scena) sys.m_Scena->Start(Def::SCENA_GAME);
}

void CScena_MainMenu::Init(Main& sys) {
    m_Sys = &sys;
    GameLib::SetDrawMapMode(GAME::DRAWMAP_NONE);
    GameLib::StartGame();
    GameLib::ClearAllBChrWork();
    if (!PlayerLib::GetFlag(EventFlag::FLAG_TUTORIAL)) {
        // Returning here skips the music, the save and the menu window. GetDecide answers
        // SELECT_NONE while there is no window, so a tick that still reaches this scene does
        // nothing.
        StartRun(sys, GAME::TUTORIAL_STAGE);
        return;
    }
    GameLib::ResetSysFlag(Def::SYS_TUT_NO_CLOSE | Def::SYS_TUT_NO_ROTATE);
    // Coming back from the achievements, help or config, the music goes on.
    DefLib::PlayBGM(Def::SE_BGM_MENU);
    StartMode(GameLib::Save() ? MODE_MAIN : MODE_ERROR);
}

void CScena_MainMenu::StartMode(int mode) {
    m_nMode = mode;
    if (mode == MODE_MAIN)
        OpenMenu();
    else
        WinLib::CreateSaveErrorSlip();
}

void CScena_MainMenu::Frame(Main&) {
    if (!m_Sys) return;
    if (m_nMode == MODE_MAIN)
        Frame_Main();
    else
        Frame_Error();
}

void CScena_MainMenu::Frame_Main() {
    const int decide = GetDecide();
    if (decide >= CWin_MainMenu::BTN_STAGE_START && decide <= CWin_MainMenu::BTN_STAGE_END) {
        // Stage buttons have consecutive ids, so the distance from the first one is the stage
        // index: BTN_STAGE_START + 3 starts stage 3.
        StartRun(*m_Sys, decide - CWin_MainMenu::BTN_STAGE_START);
    } else if (decide == CWin_MainMenu::BTN_ACHIEVE) {
        Start(Def::SCENA_ACHIEVE);
    } else if (decide == CWin_MainMenu::BTN_HELP) {
        Start(Def::SCENA_HELP);
    } else if (decide == CWin_MainMenu::BTN_CONFIG) {
        Start(Def::SCENA_CONFIG);
    }
}

// The menu comes after a failed save too, once the player has dismissed the message.
void CScena_MainMenu::Frame_Error() {
    if (WinLib::IsCloseSlip()) StartMode(MODE_MAIN);
}

int CScena_MainMenu::GetDecide() { return m_winMainMenu ? m_winMainMenu->GetDecide() : CWin_MainMenu::SELECT_NONE; }

void CScena_MainMenu::OpenMenu() {
    if (!m_winMainMenu) m_winMainMenu = std::make_unique<CWin_MainMenu>();
    // The window object outlives a visit and is reused; one that is still open is not registered a
    // second time.
    if (m_winMainMenu->IsOpen()) return;
    m_Sys->EntryWindow(m_winMainMenu.get());
    m_winMainMenu->Open(m_Sys);
}

void CScena_MainMenu::CloseMenu() {
    if (m_winMainMenu) m_winMainMenu->Close();
}

void CScena_MainMenu::Release(Main& sys) {
    sys.ClearChrWork();
    CloseMenu();
}
