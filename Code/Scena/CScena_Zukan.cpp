#include "Scena/CScena_Zukan.h"

#include "Def.h"

CScena_Zukan::CScena_Zukan() : CScena_Base(Def::SCENA_ZUKAN) {}

// The screen itself arrives with its subsystem; until then entering and leaving do nothing.
void CScena_Zukan::Init(Main&) {}
void CScena_Zukan::Frame(Main&) {}
void CScena_Zukan::Release(Main&) {}
