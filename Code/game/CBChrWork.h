#pragma once
// A battle actor in its pool slot: the actor model plus its per-tick behaviour,
// picked by the behaviour number, and what the behaviours share (animation,
// hit tests against the party and between the two sides, kill rewards).
#include <span>

#include "base/CBaseBChr.h"

class CBChrManage;

class CBChrWork : public CBaseBChr {
public:
    // Cyclic animation tables of the animation types.
    static const int ANIM_01[4];
    static const int ANIM_FLOAT[16];
    static const int ANIM_17[26];
    static const int ANIM_18[36];
    static const int ANIM_19[28];
    static const int ANIM_21[30];
    static const int MONS129_ANIM[96];

    // The burst shown where something reaches the party, and the hard-mode bat's image.
    static constexpr int PRM_PLAYER_HIT = 6;
    static constexpr int IMG_WHITE_BAT = 153;

    // Highest behaviour number that has a routine.
    static constexpr int MAX_ALGO = 166;

    using Routine = void (CBChrWork::*)(CBChrManage&);
    // One behaviour number with its routine and a few words naming it. Each family file
    // opens with its rows in number order; the dispatch joins them.
    struct Row {
        int algo;
        Routine routine;
        const char* name;
    };
    // Each family's rows, fixed before any code runs: a family read from another file
    // while the program starts (the dispatch table) is never seen empty.
    static constinit const std::span<const Row> ROWS_IDLE;        // CBChrWork.cpp
    static constinit const std::span<const Row> ROWS_EFFECT;      // CBChrWork_Effect.cpp
    static constinit const std::span<const Row> ROWS_ENEMY;       // CBChrWork_Enemy.cpp
    static constinit const std::span<const Row> ROWS_ENEMY_SHOT;  // CBChrWork_EnemyShot.cpp
    static constinit const std::span<const Row> ROWS_BOSS_EARLY;  // CBChrWork_BossEarly.cpp
    static constinit const std::span<const Row> ROWS_BOSS_LATE;   // CBChrWork_BossLate.cpp
    static constinit const std::span<const Row> ROWS_CORE;        // CBChrWork_Core.cpp
    static constinit const std::span<const Row> ROWS_BOSS_HARD;   // CBChrWork_BossHard.cpp
    // The rows of every family, as the dispatch joins them.
    static std::span<const std::span<const Row>> Families();
    // The routine of a behaviour number; null for a number without one.
    static Routine RoutineOf(int algo);

    // The behaviour step of the pool's first pass: animation, the behaviour of the
    // number, then the actor becomes hittable once it has come inside the field.
    void Move(CBChrManage& pool);
    // One animation step (the counter advances only with `step`).
    void Anim(bool step = true);
    // The timer step of the pool's second pass: HP bar and poison.
    void Frame();

    // A shot of the enemy side from this actor's position, moved on two steps at once; null when full.
    CBChrWork* CreateEnemyShot(CBChrManage& pool, int prm, int vect);
    // The same, aimed at the party centre.
    CBChrWork* CreateEnemyShotV(CBChrManage& pool, int prm);
    // Damages the party on contact; true when this actor is to explode.
    bool CheckHitPlayer();
    // A party-side actor meeting the enemy side: sparks, damage both ways; the actor hit or null.
    CBChrWork* CheckHitEnemy(CBChrManage& pool, bool shield = false);
    // An enemy-side actor meeting party shots, then the party. A kill here pays nothing.
    void CheckHitPlayerShot(CBChrManage& pool);
    // Destroyed with every reward: cube, potion, gold, encyclopedia entry, explosion.
    void DeadEnemy();
    void EntryZukan();
    void GetItem(int kind);
    // The nearest live actor of the other side in front of this one, within `range` pixels.
    CBChrWork* SearchNearEnemy(CBChrManage& pool, int range);
    // A shield stands 15 pixels ahead of its owner and 10 higher.
    void SetShieldPos();
    // On hard, a bat becomes a white bat; nothing on normal.
    void ConvHard_Bat();

    // Spawn operations of single behaviours.
    void ExplMine(CBChrManage& pool);
    void CreateHealFragment(CBChrManage& pool);
    void SetHealPosition();
    // Eight bees about the honeycomb's heading.
    void CreateHonet(CBChrManage& pool);
    // A plasma ball ahead at `vect`, linked to this actor.
    void CreateCrysisPlasma(CBChrManage& pool, int vect);
    // One curling side shot backward, to the left or the right by the count.
    void CreateTriShotLR(CBChrManage& pool, int prm = 33);
    // An iron ball lying where the disk is, facing the party.
    void CreateIron(CBChrManage& pool);
    // A large core fights alone once its covered core is missing or dead.
    bool CheckLargeCoreMode(CBChrManage& pool);
    // One segment of this actor's blue beam at `vect`; the party's shield stops it only if `shieldable`.
    void CreateBlueLaser(CBChrManage& pool, int vect, bool shieldable);
    // A warning sign (dx, dy) from this actor, of the kind, in the player's language;
    // with `follow` it keeps that offset as the actor moves.
    void BeCareful(CBChrManage& pool, int dx, int dy, int kind, int follow);

    // Spawn operations of the late bosses.
    // The turtle, `kind` 0 from the front and 1 from the right.
    void Kame(CBChrManage& pool, int kind);
    // Charge sparks of a laser about to fire, tied to this actor.
    void CreateLaserInvoke(CBChrManage& pool, int vect);
    void CreateKameLaser(CBChrManage& pool, int vect);
    void CreateGeruko(CBChrManage& pool, int kind);
    void CreateMajoMine(CBChrManage& pool, int n);
    void CreateMajoLaser(CBChrManage& pool);
    // A plasma in the enemy range, tied to the witch; null when the range is full.
    CBChrWork* CreateMajoPlasma(CBChrManage& pool, int sense);
    void CreateCircleInvoke(CBChrManage& pool);

    // Behaviour routines, named after their number.
    void Move_001(CBChrManage& pool);
    void Move_002(CBChrManage& pool);
    void Move_003(CBChrManage& pool);
    void Move_006(CBChrManage& pool);
    void Move_007(CBChrManage& pool);
    void Move_008(CBChrManage& pool);
    void Move_099(CBChrManage& pool);
    void Move_100(CBChrManage& pool);
    void Move_101(CBChrManage& pool);
    void Move_102(CBChrManage& pool);
    void Move_103(CBChrManage& pool);
    void Move_104(CBChrManage& pool);
    void Move_105(CBChrManage& pool);
    void Move_106(CBChrManage& pool);
    void Move_107(CBChrManage& pool);
    void Move_108(CBChrManage& pool);
    void Move_109(CBChrManage& pool);
    void Move_110(CBChrManage& pool);
    void Move_111(CBChrManage& pool);
    void Move_112(CBChrManage& pool);
    void Move_113(CBChrManage& pool);
    void Move_114(CBChrManage& pool);
    void Move_115(CBChrManage& pool);
    void Move_116(CBChrManage& pool);
    void Move_117(CBChrManage& pool);
    void Move_118(CBChrManage& pool);
    void Move_119(CBChrManage& pool);
    void Move_120(CBChrManage& pool);
    void Move_121(CBChrManage& pool);
    void Move_122(CBChrManage& pool);
    void Move_123(CBChrManage& pool);
    void Move_124(CBChrManage& pool);
    void Move_125(CBChrManage& pool);
    void Move_126(CBChrManage& pool);
    void Move_127(CBChrManage& pool);
    void Move_128(CBChrManage& pool);
    void Move_129(CBChrManage& pool);
    void Move_130(CBChrManage& pool);
    void Move_131(CBChrManage& pool);
    void Move_132(CBChrManage& pool);
    void Move_133(CBChrManage& pool);
    void Move_134(CBChrManage& pool);
    void Move_135(CBChrManage& pool);
    void Move_136(CBChrManage& pool);
    void Move_137(CBChrManage& pool);
    void Move_138(CBChrManage& pool);
    void Move_139(CBChrManage& pool);
    void Move_140(CBChrManage& pool);
    void Move_141(CBChrManage& pool);
    void Move_142(CBChrManage& pool);
    void Move_143(CBChrManage& pool);
    void Move_144(CBChrManage& pool);
    void Move_145(CBChrManage& pool);
    void Move_146(CBChrManage& pool);
    void Move_147(CBChrManage& pool);
    void Move_148(CBChrManage& pool);
    void Move_149(CBChrManage& pool);
    void Move_150(CBChrManage& pool);
    void Move_151(CBChrManage& pool);
    void Move_152(CBChrManage& pool);
    void Move_153(CBChrManage& pool);
    void Move_154(CBChrManage& pool);
    void Move_155(CBChrManage& pool);
    void Move_156(CBChrManage& pool);
    void Move_157(CBChrManage& pool);
    void Move_158(CBChrManage& pool);
    void Move_159(CBChrManage& pool);
    void Move_160(CBChrManage& pool);
    void Move_161(CBChrManage& pool);
    void Move_162(CBChrManage& pool);
    void Move_163(CBChrManage& pool);
    void Move_164(CBChrManage& pool);
    void Move_165(CBChrManage& pool);
    void Move_166(CBChrManage& pool);
};
