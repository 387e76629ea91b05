#include "Scena/CScena_Config.h"

#include "Def.h"

CScena_Config::CScena_Config() : CScena_Base(Def::SCENA_CONFIG) {}

// The screen itself arrives with its subsystem; until then entering and leaving do nothing.
void CScena_Config::Init(Main&) {}
void CScena_Config::Frame(Main&) {}
void CScena_Config::Release(Main&) {}
