/*
 * Restarts an actor's HP-bar timer and ends its poison, noting whether it ran before zeroing it.
 */
#include "base/CBattleChr.h"

#include "Def.h"
#include "GAME.h"

void CBattleChr::SetDispHP() {
    if (!GetFlag(Def::BCHR_NO_DISP_HP)) m_nHPCount = GAME::HP_DISP_COUNT;
}

bool CBattleChr::InitCondition() {
    const bool running = m_nPFrame > 0;
    m_nPStr = 0;
    m_nPFrame = 0;
    return running;
}
