#pragma once
// Bosses and their parts stepped by hand: only the actor under test moves, so what
// other behaviours do with the shots it makes does not enter the test.
#include <vector>

#include "BattleFixture.h"

class BossFixture : public BattleFixture {
protected:
    // Runs only this actor's behaviour step, `ticks` times, or until it is gone.
    void Run(CBChrWork* actor, int ticks) {
        for (int i = 0; i < ticks && actor->IsUse(); i++) actor->Move(pool());
    }
    // Runs until the phase changes; the ticks it took.
    int RunPhase(CBChrWork* actor) {
        const int phase = actor->m_nActMode;
        int ticks = 0;
        while (actor->m_nActMode == phase && ticks < 1000) {
            actor->Move(pool());
            ticks++;
        }
        return ticks;
    }
    // The live enemy shots of a sprite row (any row for -1), in slot order.
    std::vector<CBChrWork*> Shots(int row = -1) {
        std::vector<CBChrWork*> found;
        for (int i : LiveSlots(Def::START_EMAGIC_BWORK, Def::END_EMAGIC_BWORK))
            if (row < 0 || pool().Get(i)->m_nPrmNo == row) found.push_back(pool().Get(i));
        return found;
    }
    // Fills the free slots of the enemy-shot range but for its last `free` slots.
    void FillShots(int free = 0) {
        for (int i = Def::START_EMAGIC_BWORK; i <= Def::END_EMAGIC_BWORK - free; i++)
            if (!pool().Get(i)->IsUse()) pool().NewChr(i, PLAIN_ROW);
    }
};
