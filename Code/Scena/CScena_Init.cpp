/*
 * Passes control straight on: a tick of this scene does nothing but ask for the title scene.
 */
#include "Scena/CScena_Init.h"

#include "Def.h"

CScena_Init::CScena_Init() : CScena_Base(Def::SCENA_INIT) {}

void CScena_Init::Init(Main& sys) { m_Sys = &sys; }

void CScena_Init::Frame(Main&) { Start(Def::SCENA_TITLE); }
