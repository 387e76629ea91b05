/*
 * Runs the screen as a small state machine over m_nMode: StartMode opens the window that belongs
 * to a mode, and Frame polls that window on each tick until it closes or reports a choice. The
 * chosen achievement travels through m_Select, which has to be set before MODE_INFO starts because
 * the pop-up is opened with it. A window that was never made counts as closed, so no handler waits
 * on a missing one.
 */
#include "Scena/CScena_Achieve.h"

#include "Def.h"
#include "GAME.h"
#include "Main.h"
#include "WinLib.h"
#include "window/CWin_Achieve.h"
#include "window/CWin_AchieveConf.h"
#include "window/CWin_ZukanM.h"

CScena_Achieve::CScena_Achieve() : CScena_Base(Def::SCENA_ACHIEVE) {}
// Defined here, where the window classes are complete; the header only declares them, and
// unique_ptr needs the full type to delete.
CScena_Achieve::~CScena_Achieve() = default;

void CScena_Achieve::Init(Main& sys) {
    m_Sys = &sys;
    // Each entry begins at the list, whatever mode the scene was left in.
    StartMode(MODE_MAIN);
}

void CScena_Achieve::StartMode(int mode) {
    m_nMode = mode;
    switch (mode) {
        case MODE_MAIN: OpenAchieve(); break;
        case MODE_INFO: OpenAchieveConf(); break;
        case MODE_ZUKAN: OpenZukan(); break;
        default: break;
    }
}

void CScena_Achieve::Frame(Main&) {
    if (!m_Sys) return;
    switch (m_nMode) {
        case MODE_MAIN: Frame_Main(); break;
        case MODE_INFO: Frame_Info(); break;
        case MODE_ZUKAN: Frame_Zukan(); break;
        default: break;
    }
}

void CScena_Achieve::Frame_Main() {
    if (!m_winAchieve || m_winAchieve->IsClose()) {
        Start(Def::SCENA_MAINMENU);
        return;
    }
    const int decide = m_winAchieve->GetDecide();
    if (decide == CWin_Achieve::BTN_ZUKAN) {
        // Unlike the pop-up, the viewer replaces the list, so the list is closed first.
        CloseAchieve();
        StartMode(MODE_ZUKAN);
    } else if (decide >= 0 && decide < GAME::MAX_ACHIEVE) {
        m_Select = decide;
        StartMode(MODE_INFO);
    }
}

// The list stayed open underneath and takes over again without a fresh opening.
void CScena_Achieve::Frame_Info() {
    if (IsCloseAchieveConf()) m_nMode = MODE_MAIN;
}

void CScena_Achieve::Frame_Zukan() {
    if (!m_winZukan || m_winZukan->IsClose()) Start(Def::SCENA_MAINMENU);
}

void CScena_Achieve::OpenAchieve() {
    if (!m_winAchieve) m_winAchieve = std::make_unique<CWin_Achieve>();
    WinLib::Entry(m_winAchieve.get(), false);
    m_winAchieve->Open(m_Sys);
}

void CScena_Achieve::CloseAchieve() {
    if (m_winAchieve) m_winAchieve->Close();
}

void CScena_Achieve::OpenAchieveConf() {
    if (!m_winAchieveConf) m_winAchieveConf = std::make_unique<CWin_AchieveConf>();
    WinLib::Entry(m_winAchieveConf.get(), true);
    m_winAchieveConf->Open(m_Sys, m_Select);
}

bool CScena_Achieve::IsCloseAchieveConf() const { return !m_winAchieveConf || m_winAchieveConf->IsClose(); }

void CScena_Achieve::OpenZukan() {
    if (!m_winZukan) m_winZukan = std::make_unique<CWin_ZukanM>();
    WinLib::Entry(m_winZukan.get(), false);
    m_winZukan->Open(m_Sys);
}

// Whenever the scene leaves, the window it showed last is already closing.
void CScena_Achieve::Release(Main&) {}
