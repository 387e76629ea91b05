#pragma once
// Real sprite rows in the battle pool, moved tick by tick as the play scene moves
// them, with the draw pass's record of where each actor was drawn (what the
// outside test reads), and the enemy shots each tick makes.
#include <set>
#include <vector>

#include "BattleFixture.h"
#include "PlayerLib.h"

class EnemyFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        TickToTitle();  // the image sizes the outside test reads are known once the load is done
        pool().Clear();
        platform.trace.Clear();
        sys().m_nPlayerHP = sys().m_nPlayerMaxHP = 100000;
    }
    void TearDown() override {
        PlayerLib::SetDifficult(GAME::DF_NORMAL);
        BattleFixture::TearDown();
    }

    // An actor of the sprite row as made on the tick before, by the schedule or a shooter:
    // it moves on the next Step and, unless `drawn` is false, was drawn where it was made.
    CBChrWork* Spawn(int category, int row, double x, double y, int vect, bool drawn = true) {
        CBChrWork* actor = pool().CreateWork(category, row, x, y, vect);
        if (!actor) return nullptr;
        actor->ResetFlag(Def::BCHR_MOVED);
        if (drawn) actor->SetDispPos();
        return actor;
    }
    CBChrWork* SpawnEnemy(int row, double x, double y, int vect, bool drawn = true) {
        return Spawn(Def::BSEARCH_ENEMY, row, x, y, vect, drawn);
    }

    // One tick of the pool; with `draw`, every shown actor then records its drawn position.
    // Returns the enemy shots made during the tick, by slot.
    std::vector<CBChrWork*> Step(bool draw = true) {
        std::set<int> before;
        for (int i : LiveSlots(Def::START_EMAGIC_BWORK, Def::END_EMAGIC_BWORK)) before.insert(i);
        pool().Move();
        if (draw)
            for (int i = 0; i < pool().GetCount(); i++) {
                CBChrWork* actor = pool().Get(i);
                if (actor->IsUse() && !actor->GetFlag(Def::BCHR_NODISP)) actor->SetDispPos();
            }
        std::vector<CBChrWork*> made;
        for (int i : LiveSlots(Def::START_EMAGIC_BWORK, Def::END_EMAGIC_BWORK))
            if (!before.count(i)) made.push_back(pool().Get(i));
        return made;
    }
    // Ticks until the actor is gone or `limit` ticks have run; the tick it went, or 0.
    int StepUntilGone(CBChrWork* actor, int limit, bool draw = true) {
        for (int tick = 1; tick <= limit; tick++) {
            Step(draw);
            if (!actor->IsUse()) return tick;
        }
        return 0;
    }
    // Fills the enemy-shot range with idle actors but for `free` slots at its end.
    void FillShots(int free) {
        for (int i = Def::START_EMAGIC_BWORK; i <= Def::END_EMAGIC_BWORK; i++) Make(Def::BSEARCH_EMAGIC, 600, 600);
        for (int i = 0; i < free; i++) pool().Get(Def::END_EMAGIC_BWORK - i)->Delete();
    }
    int PartyDamage() { return 100000 - sys().m_nPlayerHP; }
};
