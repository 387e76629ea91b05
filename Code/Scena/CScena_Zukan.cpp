/*
 * Opens its viewer window on entry and asks for the main menu on a tick that finds it closed. The
 * window object is created on the first visit and reopened on later ones.
 */
#include "Scena/CScena_Zukan.h"

#include "Def.h"
#include "Main.h"
#include "window/CWin_ZukanM.h"

CScena_Zukan::CScena_Zukan() : CScena_Base(Def::SCENA_ZUKAN) {}
CScena_Zukan::~CScena_Zukan() = default;

void CScena_Zukan::Init(Main& sys) {
    m_Sys = &sys;
    m_nMode = MODE_MAIN;
    if (!m_winZukan) m_winZukan = std::make_unique<CWin_ZukanM>();
    m_winZukan->Open(&sys);
    sys.EntryWindow(m_winZukan.get());
}

void CScena_Zukan::Frame(Main&) {
    if (m_nMode == MODE_MAIN && m_winZukan && m_winZukan->IsClose()) Start(Def::SCENA_MAINMENU);
}

// The viewer is already closing whenever the scene leaves.
void CScena_Zukan::Release(Main&) {}
