/*
 * Runs the battle actors' behaviour, collisions and deaths. Move steps the animation, then finds
 * the routine for the actor's behaviour number in a table joined from several families and calls
 * it on the actor. The hit checks trade HP between two actors. One killed through CheckHitEnemy or
 * by poison goes through DeadEnemy, which pays out its rewards before FireDelete; Frame deals the
 * poison, apart from Move.
 */
#include "game/CBChrWork.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "BattleLib.h"
#include "CBtlPrm.h"
#include "DefLib.h"
#include "EventFlag.h"
#include "GAME.h"
#include "GameLib.h"
#include "PlayerLib.h"
#include "base/CBChrManage.h"
#include "base/Calc3D.h"
#include "game/BChrAct.h"
#include "platform/Platform.h"
#include "table/CEnemyTable.h"

// Anim indexes these tables by a counter modulo their length, so a changed length needs the same
// change there.
const int CBChrWork::ANIM_01[4] = {0, 1, 0, 2};
const int CBChrWork::ANIM_FLOAT[16] = {0, 1, 1, 2, 2, 2, 1, 1, 0, -1, -1, -2, -2, -2, -1, -1};
const int CBChrWork::ANIM_17[26] = {0, 0, 1, 1, 2, 3, 4, 5, 6, 7, 7, 8, 8, 8, 8, 7, 7, 6, 5, 4, 3, 2, 1, 1, 0, 0};
const int CBChrWork::ANIM_18[36] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3,
                                    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 3, 2, 2, 1, 1};
const int CBChrWork::ANIM_19[28] = {13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 36, 36,
                                    37, 37, 38, 38, 38, 38, 38, 38, 38, 38, 37, 37, 36, 36};
const int CBChrWork::ANIM_21[30] = {0, 0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 10, 10,
                                    10, 10, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 0, 0};
const int CBChrWork::MONS129_ANIM[96] = {
    0, 0, 1, 1, 0, 0, 2, 2, 0, 0, 1, 1, 0, 0, 2, 2, 0, 0, 1, 1, 0, 0, 2, 2, 0, 0, 1, 1, 0, 0, 2, 2,
    0, 1, 3, 1, 0, 2, 4, 2, 0, 1, 3, 1, 0, 2, 4, 2, 0, 1, 3, 1, 0, 2, 4, 2, 0, 1, 3, 1, 0, 2, 4, 2,
    0, 0, 1, 1, 0, 0, 2, 2, 0, 0, 1, 1, 0, 0, 2, 2, 0, 0, 1, 1, 0, 0, 2, 2, 0, 0, 1, 1, 0, 0, 2, 2,
};

namespace {

// Behaviours that do nothing: no actor carries them.
constexpr CBChrWork::Row ROWS[] = {
    {1, &CBChrWork::Move_001, "nothing"},
    {2, &CBChrWork::Move_002, "nothing"},
    {99, &CBChrWork::Move_099, "nothing"},
};

// A debug build names each behaviour number without a routine once; 0 is the
// plain "no behaviour" of party members and story figures and says nothing.
void ReportIdle(int algo) {
#ifndef NDEBUG
    static std::array<bool, 1024> told{};
    if (algo == 0) return;
    // The unsigned cast keeps a negative number inside the array. Numbers 1024 apart share a slot,
    // so after 5 is reported 1029 stays silent.
    const size_t key = static_cast<unsigned>(algo) % told.size();
    if (told[key]) return;
    told[key] = true;
    std::fprintf(stderr, "battle: behaviour %d has no routine\n", algo);
#else
    (void)algo;
#endif
}

}  // namespace

constinit const std::span<const CBChrWork::Row> CBChrWork::ROWS_IDLE{ROWS};

std::span<const std::span<const CBChrWork::Row>> CBChrWork::Families() {
    static const std::span<const Row> families[] = {ROWS_IDLE,       ROWS_EFFECT,    ROWS_ENEMY, ROWS_ENEMY_SHOT,
                                                    ROWS_BOSS_EARLY, ROWS_BOSS_LATE, ROWS_CORE,  ROWS_BOSS_HARD};
    return families;
}

// Behaviour number to routine, joined from the families' rows; a number without one runs nothing.
CBChrWork::Routine CBChrWork::RoutineOf(int algo) {
    static const auto table = [] {
        std::array<Routine, MAX_ALGO + 1> t{};
        // Unlisted numbers stay null. A row above MAX_ALGO makes at() throw, and a number listed
        // twice keeps the later family's routine.
        for (std::span<const Row> family : Families())
            for (const Row& row : family) t.at(row.algo) = row.routine;
        return t;
    }();
    return algo >= 0 && algo <= MAX_ALGO ? table[algo] : nullptr;
}

void CBChrWork::Move(CBChrManage& pool) {
    Anim(true);
    if (const Routine routine = RoutineOf(m_nAlgo))
        (this->*routine)(pool);
    else
        ReportIdle(m_nAlgo);
    if (GetFlag(Def::BCHR_INSIDE_HIT) && !IsOutside()) ResetFlag(Def::BCHR_INSIDE_HIT);
}

void CBChrWork::Move_001(CBChrManage&) {}
void CBChrWork::Move_002(CBChrManage&) {}
void CBChrWork::Move_099(CBChrManage&) {}

void CBChrWork::Anim(bool step) {
    if (GetFlag(Def::BCHR_NOANIM)) return;
    // The mask wraps the counter to 0 after 0xFFFFFF, so it never turns negative and the table
    // indexes stay valid.
    if (step) m_nAnimCount = (m_nAnimCount + 1) & 0xFFFFFF;
    // h advances every 2 ticks and q every 4, so case 1 shows 0, 1, 0, 2 over 16 ticks.
    const int c = m_nAnimCount, h = c >> 1, q = c >> 2;
    // Adding 350 turns the heading back 10 degrees before the pattern is chosen: 5 becomes 355.
    auto direction = [this] { return _GetAnglePattern(m_nRotPat, Calc3D::Mod360(m_nVect + 350)); };
    switch (m_nAnim) {
        case 1: m_nChrL = ANIM_01[q % 4]; break;
        case 2:
            m_nChrL = ANIM_01[q % 4];
            m_nOffsY = ANIM_FLOAT[c % 16];
            break;
        case 3: m_nChrV = c % 5; break;
        case 4:
            m_nChrL = ANIM_01[h % 4];
            m_nOffsY = ANIM_FLOAT[c % 16];
            break;
        case 5: m_nChrL = h % 4; break;
        case 6: m_nChrV = c % 18; break;
        case 7: m_nChrV = c % 36; break;
        case 8: m_nChrV = h % 9; break;
        case 9: m_nChrV = h % 12; break;
        case 10:
            m_nChrV = direction() + 4 * ANIM_01[h % 4];
            m_nOffsY = ANIM_FLOAT[c % 16];
            break;
        case 11:
            m_nChrV = ANIM_01[q % 4];
            m_nOffsY = ANIM_FLOAT[c % 16];
            break;
        case 12: m_nChrV = c % 8; break;
        case 13: m_nChrL = h % 5; break;
        case 14:
            m_nChrV = direction() + 4 * ANIM_01[q % 4];
            m_nOffsY = ANIM_FLOAT[c % 16];
            break;
        case 15: m_nChrV = direction(); break;
        case 16: m_nChrV = MONS129_ANIM[c % 96]; break;
        case 17: m_nChrV = ANIM_17[c % 26]; break;
        case 18: m_nChrV = ANIM_18[c % 36]; break;
        case 19: m_nChrV = ANIM_19[c % 28]; break;
        case 20: m_nChrV = c % 9 + 18; break;
        case 21: m_nChrV = ANIM_21[c % 30]; break;
        case 22: m_nChrV = 8 - (h % 9); break;
        default: break;
    }
}

// A poison of F frames deals its strength F - 1 times: the last frame only ends it.
void CBChrWork::Frame() {
    if (m_nHPCount > 0) m_nHPCount--;
    if (m_nPFrame <= 0) return;
    m_nPFrame--;
    if (m_nPFrame == 0) {
        InitCondition();
        return;
    }
    m_nHP -= m_nPStr;
    // Poison can kill, and then pays the same rewards as a kill by a hit.
    if (IsDead())
        DeadEnemy();
    else
        SetDispHP();
}

CBChrWork* CBChrWork::CreateEnemyShot(CBChrManage& pool, int prm, int vect) {
    CBChrWork* shot = pool.CreateWork(Def::BSEARCH_EMAGIC, prm, m_nXPos, m_nYPos, vect);
    // The pool may give no actor; the null is passed on, so callers must check for it.
    if (shot) shot->MoveVect(2);
    return shot;
}

CBChrWork* CBChrWork::CreateEnemyShotV(CBChrManage& pool, int prm) {
    return CreateEnemyShot(pool, prm, GetPosVect(GAME::JK_CENTER_X, GAME::JK_CENTER_Y));
}

bool CBChrWork::CheckHitPlayer() {
    if (!(CalcDistancePos(GAME::JK_CENTER_X, GAME::JK_CENTER_Y) < m_fHitSize + GAME::TRAIN_HIT_SIZE)) return false;
    GameLib::PlayerDamage(m_nStr);
    GameLib::CreateBChrWork(Def::BSEARCH_EFFECT, PRM_PLAYER_HIT, GAME::JK_CENTER_X, GAME::JK_CENTER_Y, 0);
    // The answer says whether this actor should go, not whether it hit: one with BCHR_BODY_HIT
    // does its damage and yet returns false, so CheckHitPlayerShot keeps it.
    return !GetFlag(Def::BCHR_BODY_HIT);
}

CBChrWork* CBChrWork::CheckHitEnemy(CBChrManage& pool, bool shield) {
    CBChrWork* t = pool.CheckHit(Def::BSEARCH_ENEMY_ALL, m_nXPos, m_nYPos, m_fHitSize, shield);
    if (!t) return nullptr;
    const bool muteki = t->GetFlag(Def::BCHR_MUTEKI);
    // At most two sparks a target a tick, the second one faint. Only a spark made counts (none
    // when the effect pool is full): were every hit counted, a target under heavy fire would
    // outrun the one a tick that the pool takes off and never spark again.
    if (t->m_nEfcCount < 2) {
        CBChrWork* spark = BattleLib::CreateFireExpl(std::trunc((m_nXPos + t->m_nXPos) / 2),
                                                     std::trunc((m_nYPos + t->m_nYPos) / 2), !muteki);
        if (spark) {
            if (t->m_nEfcCount > 0) spark->m_nAlpha = 50;
            t->m_nEfcCount++;
        }
    }
    if (!muteki) {
        t->m_nHP -= m_nStr;
        if (t->IsDead()) {
            t->DeadEnemy();
        } else {
            DefLib::PlaySound(Def::SE_DAMAGE);
            t->SetDispHP();
            if (shield) t->SetFlag(Def::BCHR_SHIELD_HIT);
        }
    } else {
        DefLib::PlaySound(Def::SE_MUTEKI);
        if (shield) {
            t->SetFlag(Def::BCHR_SHIELD_HIT);
            // Leaving here skips the HP loss below, so a shield hit on a BCHR_MUTEKI target costs
            // this actor nothing.
            return t;
        }
    }
    // The target's strength wears this actor down, floored at 0: HP 3 against strength 8 gives 0.
    // Removing it is not done here.
    m_nHP -= t->m_nStr;
    if (m_nHP < 0) m_nHP = 0;
    return t;
}

void CBChrWork::CheckHitPlayerShot(CBChrManage& pool) {
    const bool shield = GetFlag(Def::BCHR_NO_SHIELD);
    if (CBChrWork* s = pool.CheckHit(Def::BSEARCH_PMAGIC, m_nXPos, m_nYPos, m_fHitSize, shield)) {
        // Both sides lose HP in the same contact; BCHR_MUTEKI spares only this actor, so the other
        // is still worn down.
        s->m_nHP -= m_nStr;
        if (!GetFlag(Def::BCHR_MUTEKI))
            m_nHP -= s->m_nStr;
        else
            DefLib::PlaySound(Def::SE_MUTEKI);
        if (s->IsDead()) s->FireDelete();
        if (IsDead()) {
            // FireDelete rather than DeadEnemy, so an actor destroyed this way pays no gold and no
            // item. The return keeps it from also hitting the player below.
            FireDelete();
            return;
        }
        SetDispHP();
    }
    if (CheckHitPlayer()) FireDelete();
}

void CBChrWork::DeadEnemy() {
    bool sound = true;
    if (GetFlag(Def::BCHR_CUBE)) {
        PlayerLib::SetFlag(EventFlag::FLAG_CUBE_START + CEnemyTable::GetStage());
        PlayerLib::UpdateAchieve(GAME::ACHI_CUBE);
        DefLib::PlaySound(Def::SE_CUBE);
        sound = false;
    }
    if (GetFlag(Def::BCHR_ITEM)) GetItem(static_cast<int>(m_nWork1));
    // The gold potion started just above already raises a carrier's own gold.
    long long gold = static_cast<long long>(m_nGold) * PlayerLib::GetGoldRatio() / 100;
    // Each division rounds down on its own: gold 15 at ratio 110 gives 16, and the potion makes
    // that 24. The products are long long so that they do not overflow an int before the division.
    if (GameLib::IsGoldItem()) gold = gold * 150 / 100;
    PlayerLib::AddGold(static_cast<int>(gold));
    pf::Get().trace.Line("kill", std::to_string(m_nBtlPrm) + " " + std::to_string(gold > 0 ? gold : 0));
    EntryZukan();
    // Comes last, because the steps above still read this actor's fields.
    FireDelete(sound);
}

void CBChrWork::EntryZukan() {
    if (m_nBtlPrm < 0) return;  // no stat row applied
    const int entry = CBtlPrm::GetZukan(m_nBtlPrm);
    if (entry != -1) PlayerLib::SetZukanFlag(entry);
}

void CBChrWork::GetItem(int kind) {
    // Counted before the kind is looked at, so an unknown kind counts too.
    PlayerLib::IncItemCount();
    switch (kind) {
        case GAME::POTION_HP:
            DefLib::PlaySound(Def::SE_HEAL);
            GameLib::PlayerHeal();
            BattleLib::CreateHeal(GAME::JK_CENTER_X, GAME::JK_CENTER_Y);
            break;
        case GAME::POTION_SKILL:
            DefLib::PlaySound(Def::SE_CURE);
            GameLib::HealSkill(true);
            break;
        case GAME::POTION_GOLD:
            DefLib::PlaySound(Def::SE_GOLD);
            GameLib::GoldItem();
            break;
        case GAME::POTION_POWER:
            DefLib::PlaySound(Def::SE_CURE);
            GameLib::PowerItem();
            break;
        default: break;
    }
}

CBChrWork* CBChrWork::SearchNearEnemy(CBChrManage& pool, int range) {
    // The search covers the opposite side's slots: an enemy looks through the player's, any other
    // actor through the enemies'.
    const int first = IsEnemy() ? Def::START_PLAYER_BWORK : Def::START_ENEMY_BWORK;
    const int last = IsEnemy() ? Def::END_PLAYER_BWORK : Def::END_ENEMY_BWORK;
    // The search centres on a point three hit sizes ahead, not on the actor: at (100, 100) with
    // heading 90 and hit size 10 it is (130, 100).
    const double px = std::trunc(m_nXPos + Calc3D::DegSin(m_nVect) * m_fHitSize * 3);
    const double py = std::trunc(m_nYPos - Calc3D::DegCos(m_nVect) * m_fHitSize * 3);
    CBChrWork* best = nullptr;
    // Squared pixels, like the distances below, which saves a root. It also caps the reach just
    // under 1000 pixels, whatever the range.
    long long bestDistance = 999999;
    for (int i = first; i <= last; i++) {
        CBChrWork* actor = pool.Get(i);
        if (!actor || actor == this || !actor->IsUse() || actor->GetFlag(Def::BCHR_NOATARI)) continue;
        const double dx = actor->m_nXPos - px, dy = actor->m_nYPos - py;
        const auto distance = static_cast<long long>(dx * dx + dy * dy);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = actor;
        }
    }
    return best && bestDistance <= static_cast<long long>(range) * range ? best : nullptr;
}

void CBChrWork::SetShieldPos() {
    const CBaseBChr* owner = bchr::Parent(*this);
    if (!owner) return;
    SetVect(owner->m_nVect);
    // 15 pixels ahead of the owner, then 10 up: an owner at (100, 100) and a heading of 90 give
    // (115, 90). Without an owner the position stays as it was.
    bchr::PlaceOnCircle(*this, *owner, m_nVect, 15);
    m_nYPos -= 10;
}

void CBChrWork::ConvHard_Bat() {
    if (!bchr::IsHard()) return;
    // The stat row goes in first, so that it cannot overwrite the image and hit size set after it.
    // Outside hard mode the actor is left as it is.
    CBtlPrm::Set(*this, GAME::BTLPRM_WHITE_BAT);
    m_nChrH = IMG_WHITE_BAT;
    m_fHitSize += 2;
}
