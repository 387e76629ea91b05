#pragma once
// The stage schedule: one command stream for each stage and the tutorial, read once a
// tick of play. It pauses, waits for an empty enemy range, spawns the enemies, asks for
// story events and moves the run on from stage to stage. One state for the whole program.
#include <span>

#include "GAME.h"

class CBChrWork;

class CEnemyTable {
public:
    // Control opcodes.
    static constexpr int _END = 0;    // reading past a stream's end yields it
    static constexpr int _FRAME = 1;  // n: the pause counter becomes n
    static constexpr int _WAIT = 2;   // until no enemy slot is in use
    static constexpr int _EVENT = 3;  // ev, flag: a story event unless its flag is set
    static constexpr int _STOP = 4;   // the remembered obstacle spawner goes
    static constexpr int _ITEM = 5;   // o, d: a potion carrier on the front line
    static constexpr int _IFRM = 6;   // n: in no stream; its operand is read, nothing else
    static constexpr int _CHR = 60;   // row: a screen sprite
    static constexpr int _CHRS = 61;  // row: the same on the phones only
    static constexpr int _CHRW = 62;  // row: the same on the web build only
    static constexpr int _SKIL = 71;  // every skill gauge full
    static constexpr int _SETF = 72;  // bits of the system flag word set
    static constexpr int _RESF = 73;  // and cleared

    // Spawn opcodes; the last operand of each is its delay.
    static constexpr int _BATT = 80, _MIRT = 81;
    static constexpr int _COMB = 90, _BUTA = 91, _BAT1 = 92, _BAT2 = 93, _MIRL = 94, _MIRR = 95, _MILL = 96;
    static constexpr int _PATC = 103, _PATL = 104, _PATR = 105, _PATLL = 106, _PATRR = 107, _BAZU = 108;
    static constexpr int _AST1 = 109, _AST2 = 110, _LAPU = 111, _LAPL = 112, _FTR1 = 113, _FTR2 = 114;
    static constexpr int _CRYS = 115, _COAL = 116, _UFO = 117, _MINE = 118, _COVR = 119, _MAJO = 120;
    static constexpr int _GERU = 121, _CUBE = 122;
    static constexpr int _MAND = 130, _MANL = 131, _KAME = 132, _KAMR = 133, _WISP = 134, _DOBL = 135;
    static constexpr int _MSIL = 136, _CONS = 137;
    static constexpr int _HBUT = 200, _HCNS = 201, _HMND = 202, _HMNL = 203, _HKMR = 204, _HAKM = 205;
    static constexpr int _HVNS = 206, _HFT2 = 207, _HMSL = 208, _HFT1 = 209, _HCRS = 210, _HMIN = 211;
    static constexpr int _HMN4 = 212, _HCVR = 213, _HCAL = 214, _HWSP = 215, _HCRC = 216;

    static constexpr int STREAM_COUNT = GAME::MAX_STAGE + 1;  // the stages and the tutorial

    // Where the enemies start and head.
    static constexpr int ENEMY_CENTER_X = 135;
    static constexpr int ENEMY_CENTER_Y = 140;
    static constexpr int ENEMY_START_DISTANCE = 250;
    static constexpr int ENEMY_START_DISTANCE_R = 200;
    static constexpr int ENEMY_FRONT_VECT = 315;
    static constexpr int ENEMY_MOVE_VECT = 135;
    static constexpr int ENEMY_RIGHT_VECT = 45;

    // Battle sprite rows made here by number.
    static constexpr int BPRM_ITEM = 74;
    static constexpr int BPRM_CUBE = 55;
    static constexpr int BPRM_GUARD = 105;
    static constexpr int BPRM_CRYSTAL_CORE = 110;
    static constexpr int BPRM_CRYSTAL_BLOCK = 111;
    static constexpr int BPRM_CRYSTAL_LINK = 112;

    // The cube's hit points by stage index.
    static constexpr int CUBE_HP[GAME::MAX_STAGE] = {10, 20, 30, 40, 70, 100, 140, 200, 300, 400, 500, 700};
    // The twin sword's start distance change by the quarter of its angle.
    static constexpr int DOUBLE_DIST[4] = {-10, -15, -20, 0};
    // Work values of the crystal core's four blocks, in order.
    static constexpr int CRYSTAL_BLOCK[4] = {-12, -34, 12, 34};
    // The guardians' turning step unless a command gives its own.
    static constexpr int GUARD_STEP = -8;

    // The streams by stage index, the tutorial last.
    static const std::span<const int> DATA[STREAM_COUNT];

    // Operand lists of the opcodes, the delay always last.
    enum Operands { OPS_NONE, OPS_N, OPS_D, OPS_AD, OPS_OD, OPS_AWD, OPS_OSD, OPS_AHD, OPS_OHD, OPS_EVENT };
    // Which difficulty a spawn command acts in.
    enum Mode { BOTH, NORMAL_ONLY, HARD_ONLY };
    // How a spawn command's start point is found.
    enum Start {
        AT_ANGLE,  // A(a, radius), a from the command
        AT_FIXED,  // A(angle, radius)
        AT_POINT,  // (x, y) = (angle, radius)
        AT_FRONT,  // F(o)
        AT_RIGHT,  // R(o)
        AT_SWORD,  // A(a, radius + DOUBLE_DIST by the quarter of a)
    };
    // How its heading is found.
    enum Heading { HEAD_FIXED, HEAD_ANGLE_PLUS, HEAD_OPERAND };
    // Which reference a spawn command leaves behind.
    enum Remember { KEEP_NONE, KEEP_ASTEROID, KEEP_COVERD };

    // The operands of one command as read.
    struct Read {
        int a = 0, o = 0, w = 0, s = 0, h = 0, d = 0;
    };
    struct SpawnRow;
    using Setup = void (*)(CBChrWork& actor, const SpawnRow& row, const Read& read);
    // One spawn command: what it reads, where and in which difficulty it acts, the sprite rows
    // it makes, and the few fields its kind reads (setup).
    struct SpawnRow {
        int code;
        const char* name;  // as the trace names it
        Operands operands;
        Mode mode;
        int row, hardRow;  // battle sprite rows in normal and in hard mode
        Start start;
        int angle, radius;  // the fixed start angle and the distance; x and y for AT_POINT
        Heading heading;
        int headingValue;  // the heading itself, or what is added to the angle
        int category;      // the pool range it is made in
        Remember remember;
        bool guard;          // brings the guardian pair in hard mode
        int variant, sense;  // a kind number and a turning sense for the setup to hand on
        Setup setup;         // null: no field to set
    };
    // The spawn command of that opcode, or null.
    static const SpawnRow* FindSpawn(int code);
    // The operand list of an opcode, or OPS_NONE for a value that is no opcode.
    static Operands GetOperands(int code);
    // Values an operand list takes, the opcode not included.
    static int OperandCount(Operands operands);
    static bool IsOpCode(int code);

    // Starts a run, or the tutorial, on that stage's stream from its first value: no pause,
    // no wait, nothing remembered.
    static void SetStage(int stage);
    // The same on a stream of the caller's own, keeping the stage index.
    static void SetStream(std::span<const int> stream);
    // One tick of the schedule; the play scene calls it once a tick in its main mode.
    static void Frame();
    // The current stream ran out: the next stage, or the end of the run.
    static void NextStage();

    // 0 to 11 on the stages, TUTORIAL_STAGE (12) on the tutorial.
    static int GetStage() { return m_nStage; }
    static int GetStagePos() { return m_nPtr; }
    // Values of the current stream.
    static int GetStageLength() { return static_cast<int>(m_Stream.size()); }

    // The point at offset o on the front entry line, through the field's top-left corner.
    static int GetFrontXPos(int o);
    static int GetFrontYPos(int o);
    // The point at offset o on the right entry line, through the top-right corner.
    static int GetRightXPos(int o);
    static int GetRightYPos(int o);
    // A(a, r): angle a (0 up, clockwise) at distance r about the enemy centre.
    static int GetAngleXPos(int a, int r);
    static int GetAngleYPos(int a, int r);

    // Builders shared by the spawn rows. The potion carrier is none when no potion is drawn;
    // guardians come in hard mode only.
    static CBChrWork* CreateItem(int o);
    static void CreateCrystal();
    static void CreateGuard(CBChrWork& boss, int step = GUARD_STEP);

    static inline int m_nStage = 0;
    static inline int m_nPtr = 0;
    static inline int m_nFrame = 0;
    static inline bool m_bWait = false;
    // Point into the pool; forgotten whenever the stage changes, since the slots are then reused.
    static inline CBChrWork* m_pAsteroid = nullptr;
    static inline CBChrWork* m_pCoverd = nullptr;

private:
    struct Streams;
    static const SpawnRow SPAWN_TABLE[];

    static int GetCommand();
    static int GetOpeCode();
    // Runs one command; false when reading stops for this tick.
    static bool Execute(int code);
    static void StartEvent();
    static void Stop();
    static void Item();
    static void ChrWork(int code);
    static void Skill();
    static void SetFlag();
    static void ResetFlag();
    static void Spawn(const SpawnRow& row);
    static bool IsActing(const SpawnRow& row);

    static inline std::span<const int> m_Stream;
};
