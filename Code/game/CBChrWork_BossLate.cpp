// Bosses of the late stages.
#include "game/CBChrWork.h"

#include "base/CBChrManage.h"

void CBChrWork::Move_132(CBChrManage&) {}
void CBChrWork::Move_133(CBChrManage&) {}
void CBChrWork::Move_134(CBChrManage&) {}
void CBChrWork::Move_135(CBChrManage&) {}
void CBChrWork::Move_136(CBChrManage&) {}
void CBChrWork::Move_142(CBChrManage&) {}
void CBChrWork::Move_152(CBChrManage&) {}
