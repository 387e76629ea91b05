#pragma once
// The pool of battle actors: fixed slots grouped by category into slot ranges.
#include <vector>

#include "Def.h"
#include "game/CBChrWork.h"

class Main;

class CBChrManage {
public:
    // First and last slot of each category (BSEARCH_PLAYER .. BSEARCH_PLAYER_ALL), both included.
    static constexpr int SEARCH_START[] = {
        Def::START_PLAYER_BWORK, Def::START_PMAGIC_BWORK, Def::START_ENEMY_BWORK,
        Def::START_PLAYER_BWORK, Def::START_EMAGIC_BWORK, Def::START_EFFECT_BWORK,
        Def::START_NUMBER_BWORK, Def::START_ENEMY_BWORK,  Def::START_PLAYER_BWORK,
    };
    static constexpr int SEARCH_END[] = {
        Def::END_PLAYER_BWORK, Def::END_PMAGIC_BWORK, Def::END_ENEMY_BWORK,
        Def::END_ENEMY_BWORK,  Def::END_EMAGIC_BWORK, Def::END_EFFECT_BWORK,
        Def::END_NUMBER_BWORK, Def::END_EMAGIC_BWORK, Def::END_PMAGIC_BWORK,
    };

    // Makes the slots, all free, slot i told its number i.
    void Create(Main* sys, int count);
    // Frees every slot at once, with no cool-down.
    void Clear();
    // The actor of the slot, live or free; null outside the pool.
    CBChrWork* Get(int no);
    int GetCount() const { return static_cast<int>(m_aArray.size()); }
    // Whether any slot of the category's range holds a live actor, whatever its HP.
    bool IsExistArea(int category) const;
    // The lowest free slot of the category whose cool-down is over, filled from the
    // sprite row and placed; null when there is none.
    CBChrWork* CreateWork(int category, int prm, double x, double y, int vect);
    // Fills that very slot from the row, whatever it held; null (nothing changed) for row -1.
    CBChrWork* NewChr(int no, int prm, double x = 0, double y = 0, int vect = 0);
    // The first live, hittable actor of the category whose hit circle meets the probe circle.
    // In shield mode shields and actors that pass through shields do not count.
    CBChrWork* CheckHit(int category, double x, double y, double r, bool shield = false);
    // The hittable enemy or enemy shot with the most HP; ties go to the lower slot.
    CBChrWork* SearchHPEnemy();
    // Pass 1 runs the behaviours in slot order; pass 2 counts the cool-downs and timers down.
    void Move();

    Main* m_Sys = nullptr;

private:
    // Live, not dead, and not kept out of the hit searches.
    static bool IsTarget(const CBChrWork& actor) {
        return actor.IsUse() && !actor.IsDead() && !actor.GetFlag(Def::BCHR_NOATARI | Def::BCHR_INSIDE_HIT);
    }
    static bool IsCategory(int category) {
        return category >= 0 && category < static_cast<int>(std::size(SEARCH_START));
    }
    std::vector<CBChrWork> m_aArray;
};
