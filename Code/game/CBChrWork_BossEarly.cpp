// Bosses of the early stages.
#include "game/CBChrWork.h"

#include "base/CBChrManage.h"

void CBChrWork::Move_109(CBChrManage&) {}
void CBChrWork::Move_119(CBChrManage&) {}
void CBChrWork::Move_120(CBChrManage&) {}
void CBChrWork::Move_123(CBChrManage&) {}
void CBChrWork::Move_129(CBChrManage&) {}
void CBChrWork::Move_144(CBChrManage&) {}
