#include "Scena/CScena_Achieve.h"

#include "Def.h"

CScena_Achieve::CScena_Achieve() : CScena_Base(Def::SCENA_ACHIEVE) {}

// The screen itself arrives with its subsystem; until then entering and leaving do nothing.
void CScena_Achieve::Init(Main&) {}
void CScena_Achieve::Frame(Main&) {}
void CScena_Achieve::Release(Main&) {}
