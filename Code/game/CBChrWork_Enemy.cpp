// Enemy behaviours.
#include "game/CBChrWork.h"

#include "base/CBChrManage.h"

void CBChrWork::Move_100(CBChrManage&) {}
void CBChrWork::Move_104(CBChrManage&) {}
void CBChrWork::Move_105(CBChrManage&) {}
void CBChrWork::Move_107(CBChrManage&) {}
void CBChrWork::Move_115(CBChrManage&) {}
void CBChrWork::Move_118(CBChrManage&) {}
void CBChrWork::Move_127(CBChrManage&) {}
void CBChrWork::Move_131(CBChrManage&) {}
void CBChrWork::Move_137(CBChrManage&) {}
void CBChrWork::Move_141(CBChrManage&) {}
void CBChrWork::Move_145(CBChrManage&) {}
void CBChrWork::Move_146(CBChrManage&) {}
void CBChrWork::Move_149(CBChrManage&) {}
void CBChrWork::Move_153(CBChrManage&) {}

void CBChrWork::ExplMine(CBChrManage&) {}
