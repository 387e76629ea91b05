#include "Scena/CScena_Event.h"

#include "Def.h"

CScena_Event::CScena_Event() : CScena_Base(Def::SCENA_EVENT) {}

// The screen itself arrives with its subsystem; until then entering and leaving do nothing.
void CScena_Event::Init(Main&) {}
void CScena_Event::Frame(Main&) {}
void CScena_Event::Release(Main&) {}
