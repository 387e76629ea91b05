#include "Scena/CScena_Title.h"

#include "Def.h"

CScena_Title::CScena_Title() : CScena_Base(Def::SCENA_TITLE) {}

// The screen itself arrives with its subsystem; until then entering and leaving do nothing.
void CScena_Title::Init(Main&) {}
void CScena_Title::Frame(Main&) {}
void CScena_Title::Release(Main&) {}
