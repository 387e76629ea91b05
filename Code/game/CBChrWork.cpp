#include "game/CBChrWork.h"

void CBChrWork::Move(CBChrManage&) {}

void CBChrWork::Frame() {
    if (m_nHPCount > 0) m_nHPCount--;
}
