#pragma once
// Spawners of the common battle effects in the effect slots of the battle pool.
#include "CBChrPrm.h"

class Main;
class CBChrWork;
class CBaseBChr;

class BattleLib {
public:
    static constexpr int PRM_W_EXPL = CBChrPrm::PRM_W_EXPL;
    static constexpr int PRM_HEAL = 2;
    static constexpr int PRM_FIRE_EXPL = 7;
    static constexpr int PRM_W_LEXPL = CBChrPrm::PRM_W_LEXPL;
    static constexpr int PRM_INVOKE = 28;
    static constexpr int PRM_FIRE_LEXPL = 41;
    static constexpr int PRM_SKILL_EFFECT = 75;
    static constexpr int SKILL_EFFECT_FRAME = 20;
    static constexpr int HEAL_FRAME = 24;

    static void Init(Main* sys) { m_Sys = sys; }
    static Main* GetSystem() { return m_Sys; }

    // Each returns the effect, or null when the effect slots are full (a sound plays either way).
    static CBChrWork* CreateWhiteExpl(double x, double y, bool large = false);
    static CBChrWork* CreateFireExpl(double x, double y, bool sound = true);
    static CBChrWork* CreateFireExplL(double x, double y);
    static CBChrWork* CreateInvoke(double x, double y);
    // The heal ring, for 24 ticks.
    static CBChrWork* CreateHeal(double x, double y);
    // The skill aura on a party member: tied to it, for 20 ticks.
    static CBChrWork* CreateSkillEffect(CBaseBChr* actor);

private:
    static CBChrWork* CreateEffect(int prm, double x, double y);
    static inline Main* m_Sys = nullptr;
};
