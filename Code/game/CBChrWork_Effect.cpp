// Effect and party-shot behaviours.
#include "game/CBChrWork.h"

#include "base/CBChrManage.h"

void CBChrWork::Move_003(CBChrManage&) {}
void CBChrWork::Move_006(CBChrManage&) {}
void CBChrWork::Move_007(CBChrManage&) {}
void CBChrWork::Move_008(CBChrManage&) {}
void CBChrWork::Move_101(CBChrManage&) {}
void CBChrWork::Move_102(CBChrManage&) {}
void CBChrWork::Move_103(CBChrManage&) {}
void CBChrWork::Move_116(CBChrManage&) {}
void CBChrWork::Move_124(CBChrManage&) {}
void CBChrWork::Move_125(CBChrManage&) {}
void CBChrWork::Move_130(CBChrManage&) {}
void CBChrWork::Move_138(CBChrManage&) {}
void CBChrWork::Move_139(CBChrManage&) {}
void CBChrWork::Move_140(CBChrManage&) {}
void CBChrWork::Move_147(CBChrManage&) {}
void CBChrWork::Move_148(CBChrManage&) {}
void CBChrWork::Move_154(CBChrManage&) {}
void CBChrWork::Move_155(CBChrManage&) {}
void CBChrWork::Move_156(CBChrManage&) {}
void CBChrWork::Move_157(CBChrManage&) {}
void CBChrWork::Move_166(CBChrManage&) {}

void CBChrWork::CreateHealFragment(CBChrManage&) {}
void CBChrWork::SetHealPosition() {}
