#pragma once
// Bosses made by their spawn commands, as the stage makes them, then moved tick by tick.
#include <functional>
#include <vector>

#include "BattleFixture.h"
#include "PlayerLib.h"
#include "game/CBChrWork.h"
#include "sound/CSoundList.h"

class LateBossFixture : public BattleFixture {
protected:
    void SetHard(bool hard) { PlayerLib::SetDifficult(hard ? GAME::DF_HARD : GAME::DF_NORMAL); }

    // Runs one spawn command (with its operands) and gives the first enemy it made.
    CBChrWork* Spawn(std::vector<int> command) {
        m_Stream = std::move(command);
        m_Stream.push_back(CEnemyTable::_WAIT);
        const std::vector<int> before = LiveSlots(Def::START_ENEMY_BWORK, Def::END_ENEMY_BWORK);
        CEnemyTable::SetStream(m_Stream);
        CEnemyTable::Frame();
        for (int slot : LiveSlots(Def::START_ENEMY_BWORK, Def::END_ENEMY_BWORK))
            if (std::find(before.begin(), before.end(), slot) == before.end()) return pool().Get(slot);
        return nullptr;
    }

    // One tick of the pool, with the sound list's tick so that a sound can play again.
    void PoolTick() {
        pool().Move();
        if (sys().m_Sound) sys().m_Sound->Frame();
    }
    void Step(int ticks = 1) {
        for (int i = 0; i < ticks; i++) PoolTick();
    }
    // Ticks until the condition holds; the ticks it took, or -1 after `limit`.
    int StepUntil(const std::function<bool()>& done, int limit = 5000) {
        for (int tick = 1; tick <= limit; tick++) {
            PoolTick();
            if (done()) return tick;
        }
        return -1;
    }
    int StepToPhase(CBChrWork* actor, int phase, int limit = 5000) {
        return StepUntil([=] { return actor->m_nActMode == phase; }, limit);
    }

    // Live actors of a sprite row in a slot range.
    std::vector<CBChrWork*> OfRow(int prm, int first = Def::START_ENEMY_BWORK, int last = Def::END_EMAGIC_BWORK) {
        std::vector<CBChrWork*> found;
        for (int slot : LiveSlots(first, last))
            if (pool().Get(slot)->m_nPrmNo == prm) found.push_back(pool().Get(slot));
        return found;
    }
    int CountRow(int prm) { return static_cast<int>(OfRow(prm).size()); }
    // Actors of a sprite row made while ticking until the condition holds, as they were on
    // the tick they were made; shots that have already gone again still count.
    std::vector<CBChrWork> StepMaking(int prm, const std::function<bool()>& done, int limit = 5000) {
        return StepMaking([prm](const CBChrWork& a) { return a.m_nPrmNo == prm; }, done, limit);
    }
    std::vector<CBChrWork> StepMaking(const std::function<bool(const CBChrWork&)>& which,
                                       const std::function<bool()>& done, int limit = 5000) {
        std::vector<CBChrWork> made;
        for (int tick = 1; tick <= limit; tick++) {
            std::vector<bool> before(Def::MAX_BCHAR);
            for (int slot = 0; slot < Def::MAX_BCHAR; slot++) before[slot] = pool().Get(slot)->IsUse();
            PoolTick();
            for (int slot = 0; slot < Def::MAX_BCHAR; slot++) {
                CBChrWork* a = pool().Get(slot);
                if (!before[slot] && a->IsUse() && which(*a)) made.push_back(*a);
            }
            if (done()) break;
        }
        return made;
    }
    // Clears the enemy-shot range, so that what a step makes finds room and nothing fired
    // earlier can reach the party.
    void ClearShots() {
        for (int slot = Def::START_EMAGIC_BWORK; slot <= Def::END_EMAGIC_BWORK; slot++) pool().Get(slot)->Delete();
    }

    // Every free enemy-shot slot but `keep` taken by plain actors (work values 7, speed 7, no link).
    std::vector<CBChrWork*> FillShots(int keep = 0) {
        std::vector<CBChrWork*> fillers;
        const int free = Def::END_EMAGIC_BWORK - Def::START_EMAGIC_BWORK + 1 -
                         static_cast<int>(LiveSlots(Def::START_EMAGIC_BWORK, Def::END_EMAGIC_BWORK).size());
        for (int i = 0; i < free - keep; i++) {
            CBChrWork* a = Make(Def::BSEARCH_EMAGIC, 10, 10);
            if (!a) break;
            a->m_nWork1 = a->m_nWork2 = a->m_nWork3 = a->m_nWork4 = 7;
            a->m_nSpeed = 7;
            fillers.push_back(a);
        }
        return fillers;
    }
    static bool Untouched(const CBChrWork* a) {
        return a->m_nPrmNo == PLAIN_ROW && a->m_nWork1 == 7 && a->m_nWork2 == 7 && a->m_nWork3 == 7 &&
               a->m_nWork4 == 7 && a->m_nSpeed == 7 && a->m_pParent == nullptr && a->m_nXPos == 10 &&
               a->m_nYPos == 10 && a->m_nVect == 0 && a->m_nAlpha == 100;
    }

private:
    std::vector<int> m_Stream;
};
