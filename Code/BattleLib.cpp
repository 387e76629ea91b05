/*
 * Spawns effects through one private helper, which asks the battle pool for a work in the effect
 * range. Init must have stored the system object, or every spawn gives null. Callers may ignore
 * the result, but must test it before writing to it.
 */
#include "BattleLib.h"

#include "Def.h"
#include "DefLib.h"
#include "Main.h"
#include "base/CBChrManage.h"

CBChrWork* BattleLib::CreateEffect(int prm, double x, double y) {
    if (!m_Sys || !m_Sys->m_BChr) return nullptr;
    return m_Sys->m_BChr->CreateWork(Def::BSEARCH_EFFECT, prm, x, y, 0);
}

CBChrWork* BattleLib::CreateWhiteExpl(double x, double y, bool large) {
    DefLib::PlaySound(Def::SE_EXPL);
    return CreateEffect(large ? PRM_W_LEXPL : PRM_W_EXPL, x, y);
}

CBChrWork* BattleLib::CreateFireExpl(double x, double y, bool sound) {
    if (sound) DefLib::PlaySound(Def::SE_EXPL);
    return CreateEffect(PRM_FIRE_EXPL, x, y);
}

// Plays no sound itself, unlike the smaller fire explosion by default.
CBChrWork* BattleLib::CreateFireExplL(double x, double y) { return CreateEffect(PRM_FIRE_LEXPL, x, y); }

CBChrWork* BattleLib::CreateInvoke(double x, double y) {
    DefLib::PlaySound(Def::SE_INVOKE);
    return CreateEffect(PRM_INVOKE, x, y);
}

CBChrWork* BattleLib::CreateHeal(double x, double y) {
    CBChrWork* effect = CreateEffect(PRM_HEAL, x, y);
    if (effect) effect->m_nCount = HEAL_FRAME;
    return effect;
}

CBChrWork* BattleLib::CreateSkillEffect(CBaseBChr* actor) {
    if (!actor) return nullptr;
    CBChrWork* effect = CreateEffect(PRM_SKILL_EFFECT, actor->GetXPos(), actor->GetYPos());
    // The spawn takes only a row and a position, so parent and tick count are written afterwards,
    // which needs a real work.
    if (!effect) return nullptr;
    effect->m_pParent = actor;
    effect->m_nCount = SKILL_EFFECT_FRAME;
    return effect;
}
