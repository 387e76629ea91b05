#pragma once
// A battle actor in its pool slot, with the per-tick steps the pool runs.
#include "base/CBaseBChr.h"

class CBChrManage;

class CBChrWork : public CBaseBChr {
public:
    // The behaviour step of the pool's first pass. The per-kind behaviours come
    // with the battle subsystem; behaviour 0 does nothing.
    void Move(CBChrManage& pool);
    // The timer step of the pool's second pass: the HP bar counts down.
    void Frame();
    // On hard difficulty a bat becomes the white bat: its stat row, its image, a hit radius 2 larger.
    void ConvHard_Bat();
};
