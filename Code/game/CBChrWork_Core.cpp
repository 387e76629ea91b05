// Covered cores, large cores and the blue laser.
#include "game/CBChrWork.h"

#include "base/CBChrManage.h"

void CBChrWork::Move_117(CBChrManage&) {}
void CBChrWork::Move_122(CBChrManage&) {}
void CBChrWork::Move_126(CBChrManage&) {}
void CBChrWork::Move_150(CBChrManage&) {}
