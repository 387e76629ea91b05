/*
 * Opens a text window on entry and closes it on release, with nothing to do in between. The
 * message and address are read from Main once, at entry, so they must be in place before the scene
 * starts.
 */
#include "Scena/CScena_Error.h"

#include "Def.h"
#include "DefLib.h"
#include "Main.h"
#include "StrLib.h"
#include "UTF8.h"
#include "window/CWin_Slip.h"

CScena_Error::CScena_Error() : CScena_Base(Def::SCENA_ERROR) {}

CScena_Error::~CScena_Error() = default;

void CScena_Error::Init(Main& sys) {
    m_Sys = &sys;
    StartMode(MODE_MAIN);
    DefLib::FadeBGM();
}

void CScena_Error::StartMode(int mode) {
    m_nMode = mode;
    if (mode == MODE_MAIN) OpenErrorWindow();
}

// The program stays on the error screen: no control, no way out.
void CScena_Error::Frame(Main&) {}

void CScena_Error::Release(Main&) { CloseErrorWindow(); }

void CScena_Error::OpenErrorWindow() {
    if (!m_Sys) return;
    // A kept window is reused on a later entry, so all three lines are written again below.
    if (!m_winError) m_winError = std::make_unique<CWin_Slip>();
    CWin_Slip& win = *m_winError;
    win.Open(m_Sys, CWin_Base::MODE_LT, 8, 16, 20, 10, CWin_Base::ALIGN_LEFT);
    m_Sys->EntryWindow(&win);
    win.SetText(0, UTF8::ERROR_STOP);
    win.SetText(1, StrLib::Utf8ToUtf16(m_Sys->m_strStopMessage));
    win.SetText(2, StrLib::Utf8ToUtf16(m_Sys->m_strStopAddress));
}

void CScena_Error::CloseErrorWindow() {
    if (m_winError) m_winError->Close();
}
