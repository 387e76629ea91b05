// Enemy-shot and obstacle-spawner behaviours.
#include "game/CBChrWork.h"

#include "base/CBChrManage.h"

void CBChrWork::Move_106(CBChrManage&) {}
void CBChrWork::Move_108(CBChrManage&) {}
void CBChrWork::Move_110(CBChrManage&) {}
void CBChrWork::Move_111(CBChrManage&) {}
void CBChrWork::Move_112(CBChrManage&) {}
void CBChrWork::Move_113(CBChrManage&) {}
void CBChrWork::Move_114(CBChrManage&) {}
void CBChrWork::Move_121(CBChrManage&) {}
void CBChrWork::Move_128(CBChrManage&) {}
void CBChrWork::Move_143(CBChrManage&) {}
void CBChrWork::Move_151(CBChrManage&) {}
