/*
 * Gives scenes empty default steps; Start does nothing until a parent is set.
 */
#include "Scena/CScena_Base.h"

#include "Scena/CScenaManage.h"

void CScena_Base::Init(Main&) {}
void CScena_Base::Frame(Main&) {}
void CScena_Base::Release(Main&) {}

void CScena_Base::Start(int code) {
    if (m_Parent) m_Parent->Start(code);
}
