// What the late bosses share with the early ones and the cores: the curling side
// shot and the warning sign.
#include "Def.h"
#include "DefLib.h"
#include "GameLib.h"
#include "base/CBChrManage.h"
#include "game/CBChrWork.h"

namespace {
constexpr int PRM_BE_CAREFUL = 93;
int Wrap(int deg) { return ((deg % 360) + 360) % 360; }
}  // namespace

// Even counts curl clockwise from one side, odd counts counter-clockwise from the other.
void CBChrWork::CreateTriShotLR(CBChrManage& pool, int prm) {
    const bool even = m_nCount % 2 == 0;
    const int vect = even ? m_nVect + 180 + DefLib::Rand(60) + 15 : m_nVect + 180 - DefLib::Rand(60) - 15;
    CBChrWork* shot = CreateEnemyShot(pool, prm, Wrap(vect));
    if (!shot) return;
    if (!even) shot->m_nWork1 = 1;
    shot->MoveVect();
    shot->m_nWork2 = DefLib::Rand(3) - 1;
}

void CBChrWork::BeCareful(CBChrManage& pool, int dx, int dy, int kind, int follow) {
    CBChrWork* sign = pool.CreateWork(Def::BSEARCH_EMAGIC, PRM_BE_CAREFUL, m_nXPos + dx, m_nYPos + dy, 0);
    if (!sign) return;
    sign->m_pParent = this;
    sign->m_nChrV = kind * 2 + GameLib::GetLanguage();
    sign->m_nWork1 = follow != 0 ? 1 : 0;
    sign->m_nWork2 = dx;
    sign->m_nWork3 = dy;
}
