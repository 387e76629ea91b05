/*
 * Stores the system object on entry and adds no work per tick.
 */
#include "Scena/CScena_SubFrame.h"

#include "Def.h"

CScena_SubFrame::CScena_SubFrame() : CScena_Base(Def::SCENA_SUBFRAME) {}

void CScena_SubFrame::Init(Main& sys) { m_Sys = &sys; }
