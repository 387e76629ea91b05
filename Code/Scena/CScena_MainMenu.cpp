#include "Scena/CScena_MainMenu.h"

#include "Def.h"

CScena_MainMenu::CScena_MainMenu() : CScena_Base(Def::SCENA_MAINMENU) {}

// The screen itself arrives with its subsystem; until then entering and leaving do nothing.
void CScena_MainMenu::Init(Main&) {}
void CScena_MainMenu::Frame(Main&) {}
void CScena_MainMenu::Release(Main&) {}
