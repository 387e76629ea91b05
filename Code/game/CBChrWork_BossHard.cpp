// Hard-mode bosses and their escorts.
#include "game/CBChrWork.h"

#include "base/CBChrManage.h"

void CBChrWork::Move_158(CBChrManage&) {}
void CBChrWork::Move_159(CBChrManage&) {}
void CBChrWork::Move_160(CBChrManage&) {}
void CBChrWork::Move_161(CBChrManage&) {}
void CBChrWork::Move_162(CBChrManage&) {}
void CBChrWork::Move_163(CBChrManage&) {}
void CBChrWork::Move_164(CBChrManage&) {}
void CBChrWork::Move_165(CBChrManage&) {}
