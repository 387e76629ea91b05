#include "Scena/CScena_Help.h"

#include "Def.h"

CScena_Help::CScena_Help() : CScena_Base(Def::SCENA_HELP) {}

// The screen itself arrives with its subsystem; until then entering and leaving do nothing.
void CScena_Help::Init(Main&) {}
void CScena_Help::Frame(Main&) {}
void CScena_Help::Release(Main&) {}
