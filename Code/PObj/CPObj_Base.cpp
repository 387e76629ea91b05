/*
 * Defaults for objects with nothing to store: success, record untouched.
 */
#include "PObj/CPObj_Base.h"

bool CPObj_Base::Save(CBaseSave&) { return true; }

bool CPObj_Base::Load(CBaseSave&) { return true; }
