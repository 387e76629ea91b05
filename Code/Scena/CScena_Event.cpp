/*
 * Redraws the battle pool on each tick without moving it, and draws nothing while the screen or
 * the pool is absent.
 */
#include "Scena/CScena_Event.h"

#include "Def.h"
#include "GameLib.h"
#include "base/CBChrManage.h"
#include "game/CDrawDisplay.h"

CScena_Event::CScena_Event() : CScena_Base(Def::SCENA_EVENT) {}

void CScena_Event::Init(Main& sys) {
    m_Sys = &sys;
    m_nMode = MODE_MAIN;
}

void CScena_Event::Frame(Main&) {
    CDrawDisplay* screen = GameLib::GetScreen();
    CBChrManage* pool = GameLib::GetBChrManage();
    if (screen && pool) screen->Display(*pool);
}
