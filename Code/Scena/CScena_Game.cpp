#include "Scena/CScena_Game.h"

#include "Def.h"

CScena_Game::CScena_Game() : CScena_Base(Def::SCENA_GAME) {}

// The screen itself arrives with its subsystem; until then entering and leaving do nothing.
void CScena_Game::Init(Main&) {}
void CScena_Game::Frame(Main&) {}
void CScena_Game::Release(Main&) {}
