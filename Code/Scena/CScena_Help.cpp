/*
 * Opens the shared help window on entry and polls it on each tick; a tick that finds it closed
 * asks for the main menu scene.
 */
#include "Scena/CScena_Help.h"

#include "Def.h"
#include "WinLib.h"

CScena_Help::CScena_Help() : CScena_Base(Def::SCENA_HELP) {}

void CScena_Help::Init(Main& sys) {
    m_Sys = &sys;
    WinLib::OpenHelp(0, false, true, true);
    StartMode(MODE_MAIN);
}

void CScena_Help::Frame(Main&) {
    if (m_Sys && m_nMode == MODE_MAIN) Frame_Main();
}

void CScena_Help::Frame_Main() {
    if (WinLib::IsCloseHelp()) Start(Def::SCENA_MAINMENU);
}

// The window is already closing whenever the scene leaves.
void CScena_Help::Release(Main&) {}
