#include "Scena/CScena_Error.h"

#include "Def.h"
#include "DefLib.h"

CScena_Error::CScena_Error() : CScena_Base(Def::SCENA_ERROR) {}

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

void CScena_Error::OpenErrorWindow() {}
void CScena_Error::CloseErrorWindow() {}
