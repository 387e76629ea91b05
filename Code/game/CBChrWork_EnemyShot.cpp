// Enemy-shot and obstacle-spawner behaviours.
#include <cmath>

#include "DefLib.h"
#include "GAME.h"
#include "PlayerLib.h"
#include "base/CBChrManage.h"
#include "base/Calc3D.h"
#include "game/BChrAct.h"
#include "game/CBChrWork.h"

namespace {

constexpr CBChrWork::Row ROWS[] = {
    {106, &CBChrWork::Move_106, "straight bullet"},
    {108, &CBChrWork::Move_108, "patara shot: homes on the party"},
    {110, &CBChrWork::Move_110, "boss's bat: homes on the enemy centre"},
    {111, &CBChrWork::Move_111, "asteroid spawner, front line"},
    {112, &CBChrWork::Move_112, "asteroid"},
    {113, &CBChrWork::Move_113, "floating block spawner"},
    {114, &CBChrWork::Move_114, "floating block"},
    {121, &CBChrWork::Move_121, "turning shot"},
    {128, &CBChrWork::Move_128, "bee: homes on the party"},
    {143, &CBChrWork::Move_143, "asteroid spawner, right line"},
    {151, &CBChrWork::Move_151, "braking shot: stops, aims, speeds away"},
};

using namespace bchr;

// What the spawners make.
constexpr int PRM_ASTEROID = 19;
constexpr int PRM_FLOAT_BLOCK = 21;
constexpr int PRM_LARGE_CORE = 24;
constexpr int LARGE_CORE_PATTERN = 22;

// Damage exchanged with an overlapping party shot, then the party; false once the shot is gone.
bool ShotTest(CBChrWork& shot, CBChrManage& pool) {
    shot.CheckHitPlayerShot(pool);
    return shot.IsUse();
}

// Past its grace count a shot that has left the field is dropped. True when it went.
bool DropOutside(CBChrWork& shot, bool graceOver) {
    if (!graceOver || !shot.IsOutside()) return false;
    shot.Delete();
    return true;
}

// A homing bullet: its count rises twice a tick, homing from `from` on.
void MoveHoming(CBChrWork& shot, CBChrManage& pool, double x, double y, int step, int from, int grace) {
    shot.MoveVect();
    shot.m_nCount++;
    if (shot.m_nCount >= from) shot.HomingPosVect(x, y, step);
    if (!ShotTest(shot, pool)) return;
    shot.m_nCount++;
    DropOutside(shot, shot.m_nCount > grace);
}

// An asteroid every 8th tick (4th on hard) somewhere on a 300-pixel line through the
// spawner, the line lying along `across`.
void SpawnAsteroid(CBChrWork& spawner, CBChrManage& pool, int across, int vect) {
    const int mask = IsHard() ? 3 : 7;
    spawner.m_nCount++;
    if ((spawner.m_nCount & mask) != 0) return;
    const int o = DefLib::Rand(300) - 150;
    pool.CreateWork(Def::BSEARCH_EMAGIC, PRM_ASTEROID, std::trunc(spawner.m_nXPos + Calc3D::DegSin(across) * o),
                    std::trunc(spawner.m_nYPos - Calc3D::DegCos(across) * o), vect);
}

}  // namespace

constinit const std::span<const CBChrWork::Row> CBChrWork::ROWS_ENEMY_SHOT{ROWS};

// Straight bullet; born outside, it has 5 ticks to fly in.
void CBChrWork::Move_106(CBChrManage& pool) {
    MoveVect();
    if (!ShotTest(*this, pool)) return;
    m_nCount++;
    DropOutside(*this, m_nCount > 5);
}

// Patara shot: straight for 7 ticks, then homes on the party.
void CBChrWork::Move_108(CBChrManage& pool) {
    MoveHoming(*this, pool, GAME::JK_CENTER_X, GAME::JK_CENTER_Y, 5, 15, 5);
}

// A boss's bat: homes on the enemy centre, which lies inside the party's hit circle.
void CBChrWork::Move_110(CBChrManage& pool) {
    MoveHoming(*this, pool, GAME::ENEMY_CENTER_X, GAME::ENEMY_CENTER_Y, 7, 35, 10);
}

void CBChrWork::Move_111(CBChrManage& pool) { SpawnAsteroid(*this, pool, 45, GAME::ENEMY_MOVE_VECT); }

void CBChrWork::Move_112(CBChrManage& pool) {
    MoveVect();
    if (!ShotTest(*this, pool)) return;
    m_nCount++;
    DropOutside(*this, m_nCount >= 20);
}

// A floating block every 15 ticks; variant 1 puts a Large Core in place of the block
// every 300 ticks (210 on hard).
void CBChrWork::Move_113(CBChrManage& pool) {
    m_nCount++;
    if (m_nCount % 15 != 0) return;
    const int coreEvery = IsHard() ? 210 : 300;
    if (m_nWork1 == 1 && m_nCount % coreEvery == 0) {
        // The core may not exist: the shot range can be full.
        if (CBChrWork* core =
                pool.CreateWork(Def::BSEARCH_EMAGIC, PRM_LARGE_CORE, m_nXPos, m_nYPos, GAME::ENEMY_MOVE_VECT))
            core->m_nChrV = LARGE_CORE_PATTERN;
        return;
    }
    pool.CreateWork(Def::BSEARCH_EMAGIC, PRM_FLOAT_BLOCK, m_nXPos, m_nYPos, GAME::ENEMY_MOVE_VECT);
}

// Floating block: no test of its own; invulnerable with strength 999, it stops what meets it.
void CBChrWork::Move_114(CBChrManage&) {
    MoveVect();
    m_nCount++;
    DropOutside(*this, m_nCount >= 20);
}

// Turning shot: turns hard at first, then less and less; w1 picks the sense, w2 adds a constant turn.
void CBChrWork::Move_121(CBChrManage&) {
    MoveVect();
    m_nCount++;
    int turn = m_nCount < 10 ? 2 : m_nCount < 20 ? 6 : m_nCount < 23 ? 4 : m_nCount < 40 ? 2 : 0;
    turn += static_cast<int>(m_nWork2);
    const int vect = m_nVect + (m_nWork1 == 0 ? turn : -turn);
    SetVect(Calc3D::Mod360(vect));
    if (CheckHitPlayer()) {
        FireDelete();
        return;
    }
    DropOutside(*this, m_nCount > 20);
}

// Bee: homes on the party, more sharply from its 13th tick.
void CBChrWork::Move_128(CBChrManage& pool) {
    MoveVect();
    m_nCount++;
    HomingPosVect(GAME::JK_CENTER_X, GAME::JK_CENTER_Y, m_nCount >= 24 ? 10 : 5);
    if (!ShotTest(*this, pool)) return;
    m_nCount++;
    DropOutside(*this, m_nCount > 24);
}

void CBChrWork::Move_143(CBChrManage& pool) {
    SpawnAsteroid(*this, pool, 135, GAME::ENEMY_RIGHT_VECT + 180);
}

// Braking shot: slows, turns toward the party, then speeds away along that aim.
void CBChrWork::Move_151(CBChrManage& pool) {
    MoveVect();
    switch (m_nActMode) {
        case 0:
            m_nSpeed *= 0.94;
            CountTo(*this, 20, 1);
            break;
        case 1:
            HomingPosVect(GAME::JK_CENTER_X, GAME::JK_CENTER_Y, 10);
            CountTo(*this, 24, 2);
            break;
        default:
            if (m_nSpeed < 10) m_nSpeed *= 1.05;
            if (DropOutside(*this, true)) return;
            break;
    }
    ShotTest(*this, pool);
}
