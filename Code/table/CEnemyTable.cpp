/*
 * Plays a stage as a stream of integers, in which command codes are followed by their operands,
 * and turns the codes into enemies, items, events and flag changes. Frame is the tick entry: it
 * runs down the pending delay or a wait for enemies, then feeds codes from GetCommand to Execute
 * until one of them ends the tick. A code found in SPAWN_TABLE goes to Spawn, which reads the
 * operands in stream order, works out place and heading, and lets the row's setup function fill
 * the new actor. The read position, delay and remembered actors are shared state, so SetStage or
 * SetStream must come before Frame.
 */
#include "table/CEnemyTable.h"

#include <cmath>
#include <string>

#include "Def.h"
#include "EventFlag.h"
#include "GameLib.h"
#include "PlayerLib.h"
#include "base/Calc3D.h"
#include "game/BChrAct.h"
#include "game/CBChrWork.h"
#include "game/CClearEffect.h"
#include "platform/Platform.h"

namespace {

using T = CEnemyTable;
using Row = CEnemyTable::SpawnRow;
using Read = CEnemyTable::Read;

// Cuts toward zero on both sides of it: 12.9 gives 12 and -12.9 gives -12, where rounding down
// would give -13. Start places left of or above the origin depend on this.
int Cut(double v) { return static_cast<int>(std::trunc(v)); }
using bchr::IsHard;

// The fields each kind's behaviour reads when it is made.
void TutorialBat(CBChrWork& a, const Row&, const Read&) { a.m_nWork1 = 1; }
// The hard mode conversion is applied here and in SpiralBat, but not in TutorialBat, which only
// sets its work value.
void Bat(CBChrWork& a, const Row&, const Read&) { a.ConvHard_Bat(); }
// The stream's angle and the row's radius are handed over as the polar form of the start place, so
// the behaviour can go on from the point where Spawn put the actor.
void SpiralBat(CBChrWork& a, const Row& row, const Read& r) {
    a.ConvHard_Bat();
    a.m_nWork1 = r.a;
    a.m_nWork2 = row.radius;
    a.m_nWork3 = 2;  // inward speed
}
// Everything comes from the table row, since the stream gives these kinds a delay only. _MIRL and
// _MILL both start at 315 and differ just in sense, 1 against -1.
void Mirror(CBChrWork& a, const Row& row, const Read&) {
    a.m_nWork1 = row.angle;
    a.m_nWork2 = row.radius;
    a.m_nWork3 = row.sense;
    a.m_nWork4 = row.variant;
}
void Patara(CBChrWork& a, const Row& row, const Read& r) {
    a.m_nWork1 = r.a;
    a.m_nWork2 = row.radius;
    a.m_nWork3 = row.variant;
}
// It comes in from 250 but circles on 200.
void Bazu(CBChrWork& a, const Row&, const Read& r) {
    a.m_nWork1 = r.a;
    a.m_nWork2 = 200;
    a.m_nWork3 = 1;
}
// Lets two codes share one actor row: _LAPU and _LAPL both use row 20 and are told apart by this
// value alone.
void Variant(CBChrWork& a, const Row& row, const Read&) { a.m_nWork1 = row.variant; }
// Passes the difficulty to the behaviour as 1 or 0. The hard-only row _HFT2 uses it too and so
// gets 1.
void HardWork(CBChrWork& a, const Row&, const Read&) { a.m_nWork1 = IsHard() ? 1 : 0; }
void Orbit(CBChrWork& a, const Row& row, const Read&) {
    a.m_nWork1 = row.angle;
    a.m_nWork2 = row.radius;
}
// The speed operand from the stream replaces the speed the actor was created with. Mine and
// Bonfire also leave different values in m_nWork1, 0 and 1.
void Mine(CBChrWork& a, const Row&, const Read& r) {
    a.m_nSpeed = r.s;
    a.m_nWork1 = 0;
}
// Takes half of the speed operand, so a stream value of 6 gives 3.
void Bonfire(CBChrWork& a, const Row&, const Read& r) {
    a.m_nSpeed = r.s * 0.5;
    a.m_nWork1 = 1;
}
// m_nWork4 is 14 only on stage index 7 in normal mode. Hard mode gets 24 on every stage, that one
// included.
void Coverd(CBChrWork& a, const Row& row, const Read& r) {
    a.m_nWork2 = r.a;
    a.m_nWork3 = row.radius;
    a.m_nWork4 = !IsHard() && T::GetStage() == 7 ? 14 : 24;
}
// The parent is the actor last remembered by a KEEP_COVERD row, so _COVR or _HCVR has to come
// earlier in the same stream. Without one, or if its creation failed, the parent is null.
void LargeCore(CBChrWork& a, const Row& row, const Read& r) {
    a.m_nWork1 = r.w;
    a.m_nWork2 = r.a;
    a.m_nWork3 = row.radius;
    a.m_pParent = T::m_pCoverd;
}
// Makes its guards itself because their step depends on the start angle: -6 at angle 0, 6 at any
// other. The guard column of _HCAL must stay false, or Spawn would add a second pair.
void HardLargeCore(CBChrWork& a, const Row& row, const Read& r) {
    LargeCore(a, row, r);
    T::CreateGuard(a, r.a == 0 ? -6 : 6);
}
// Starts the actor with zero alpha; raising it is left to the behaviour.
void FadeIn(CBChrWork& a, const Row&, const Read&) { a.m_nAlpha = 0; }
void Missile(CBChrWork& a, const Row&, const Read&) { a.SetAnglePattern(a.m_nRotPat); }
void Cube(CBChrWork& a, const Row&, const Read&) {
    const int stage = T::GetStage();
    // A stage outside 0 to MAX_STAGE - 1 takes the first entry instead of reading past the table.
    const int hp = T::CUBE_HP[stage >= 0 && stage < GAME::MAX_STAGE ? stage : 0];
    a.m_nWork2 = 12;  // ticks on screen before it can be hit
    a.m_nAlpha = 50;
    // Both the maximum and the current value are replaced, so the cube starts at full HP for its
    // stage, not with the HP of its actor row.
    a.SetMaxHP(hp);
    a.SetHP(hp);
}

// Short names that keep the category column of the table narrow.
constexpr int E = Def::BSEARCH_ENEMY;
constexpr int S = Def::BSEARCH_EMAGIC;

}  // namespace

// clang-format off
const CEnemyTable::SpawnRow CEnemyTable::SPAWN_TABLE[] = {
    // code    name      operands  mode         row  hard  start      angle radius heading          value category remember       guard  variant sense setup
    {_BATT,  "_BATT",  OPS_AD,  BOTH,        5,   5,   AT_ANGLE,  0,    200,   HEAD_ANGLE_PLUS, 180,  E, KEEP_NONE,     false, 0,  0,  TutorialBat},
    {_MIRT,  "_MIRT",  OPS_D,   BOTH,        10,  10,  AT_FIXED,  315,  200,   HEAD_FIXED,      45,   E, KEEP_NONE,     false, 1,  1,  Mirror},
    {_COMB,  "_COMB",  OPS_AD,  BOTH,        40,  40,  AT_ANGLE,  0,    250,   HEAD_ANGLE_PLUS, 180,  E, KEEP_NONE,     true,  0,  0,  nullptr},
    {_BUTA,  "_BUTA",  OPS_AD,  BOTH,        38,  88,  AT_ANGLE,  0,    250,   HEAD_ANGLE_PLUS, 180,  E, KEEP_NONE,     false, 0,  0,  nullptr},
    {_BAT1,  "_BAT1",  OPS_AD,  BOTH,        5,   5,   AT_ANGLE,  0,    200,   HEAD_ANGLE_PLUS, 180,  E, KEEP_NONE,     false, 0,  0,  Bat},
    {_BAT2,  "_BAT2",  OPS_AD,  BOTH,        9,   9,   AT_ANGLE,  0,    200,   HEAD_ANGLE_PLUS, 90,   E, KEEP_NONE,     false, 0,  0,  SpiralBat},
    {_MIRL,  "_MIRL",  OPS_D,   BOTH,        10,  10,  AT_FIXED,  315,  200,   HEAD_FIXED,      45,   E, KEEP_NONE,     false, 0,  1,  Mirror},
    {_MIRR,  "_MIRR",  OPS_D,   BOTH,        10,  10,  AT_FIXED,  45,   200,   HEAD_FIXED,      135,  E, KEEP_NONE,     false, 0,  -1, Mirror},
    {_MILL,  "_MILL",  OPS_D,   BOTH,        10,  10,  AT_FIXED,  315,  200,   HEAD_FIXED,      45,   E, KEEP_NONE,     false, 0,  -1, Mirror},
    {_PATC,  "_PATC",  OPS_AD,  BOTH,        12,  12,  AT_ANGLE,  0,    210,   HEAD_ANGLE_PLUS, 90,   E, KEEP_NONE,     false, 0,  0,  Patara},
    {_PATL,  "_PATL",  OPS_AD,  BOTH,        12,  12,  AT_ANGLE,  0,    225,   HEAD_ANGLE_PLUS, 90,   E, KEEP_NONE,     false, 1,  0,  Patara},
    {_PATR,  "_PATR",  OPS_AD,  BOTH,        12,  12,  AT_ANGLE,  0,    240,   HEAD_ANGLE_PLUS, 90,   E, KEEP_NONE,     false, 2,  0,  Patara},
    {_PATLL, "_PATLL", OPS_AD,  BOTH,        12,  12,  AT_ANGLE,  0,    255,   HEAD_ANGLE_PLUS, 90,   E, KEEP_NONE,     false, 3,  0,  Patara},
    {_PATRR, "_PATRR", OPS_AD,  BOTH,        12,  12,  AT_ANGLE,  0,    270,   HEAD_ANGLE_PLUS, 90,   E, KEEP_NONE,     false, 4,  0,  Patara},
    {_BAZU,  "_BAZU",  OPS_AD,  BOTH,        14,  14,  AT_ANGLE,  0,    250,   HEAD_ANGLE_PLUS, 90,   E, KEEP_NONE,     true,  0,  0,  Bazu},
    {_AST1,  "_AST1",  OPS_D,   BOTH,        18,  18,  AT_FIXED,  315,  250,   HEAD_FIXED,      0,    S, KEEP_ASTEROID, false, 0,  0,  nullptr},
    {_AST2,  "_AST2",  OPS_D,   BOTH,        68,  68,  AT_FIXED,  45,   200,   HEAD_FIXED,      0,    S, KEEP_ASTEROID, false, 0,  0,  nullptr},
    {_LAPU,  "_LAPU",  OPS_D,   BOTH,        20,  20,  AT_POINT,  55,   -50,   HEAD_FIXED,      0,    S, KEEP_ASTEROID, false, 0,  0,  Variant},
    {_LAPL,  "_LAPL",  OPS_D,   BOTH,        20,  20,  AT_POINT,  55,   -50,   HEAD_FIXED,      0,    S, KEEP_ASTEROID, false, 1,  0,  Variant},
    {_FTR1,  "_FTR1",  OPS_OD,  BOTH,        22,  99,  AT_FRONT,  0,    0,     HEAD_FIXED,      135,  E, KEEP_NONE,     false, 0,  0,  nullptr},
    {_FTR2,  "_FTR2",  OPS_AD,  BOTH,        26,  101, AT_ANGLE,  0,    250,   HEAD_ANGLE_PLUS, 180,  E, KEEP_NONE,     false, 0,  0,  HardWork},
    {_CRYS,  "_CRYS",  OPS_D,   BOTH,        31,  31,  AT_FIXED,  315,  250,   HEAD_FIXED,      135,  E, KEEP_NONE,     true,  0,  0,  nullptr},
    {_COAL,  "_COAL",  OPS_AWD, NORMAL_ONLY, 34,  34,  AT_ANGLE,  0,    250,   HEAD_ANGLE_PLUS, 0,    E, KEEP_NONE,     false, 0,  0,  LargeCore},
    {_UFO,   "_UFO",   OPS_D,   BOTH,        35,  35,  AT_FIXED,  315,  250,   HEAD_FIXED,      135,  E, KEEP_NONE,     true,  0,  0,  Orbit},
    {_MINE,  "_MINE",  OPS_OSD, BOTH,        42,  42,  AT_FRONT,  0,    0,     HEAD_FIXED,      135,  E, KEEP_NONE,     false, 0,  0,  Mine},
    {_COVR,  "_COVR",  OPS_AD,  NORMAL_ONLY, 81,  81,  AT_ANGLE,  0,    250,   HEAD_ANGLE_PLUS, 0,    E, KEEP_COVERD,   false, 0,  0,  Coverd},
    {_MAJO,  "_MAJO",  OPS_D,   BOTH,        49,  49,  AT_FRONT,  0,    0,     HEAD_FIXED,      135,  E, KEEP_NONE,     true,  0,  0,  nullptr},
    {_GERU,  "_GERU",  OPS_D,   BOTH,        52,  106, AT_FRONT,  0,    0,     HEAD_FIXED,      135,  E, KEEP_NONE,     false, 0,  0,  HardWork},
    {_CUBE,  "_CUBE",  OPS_OD,  BOTH,        55,  55,  AT_FRONT,  0,    0,     HEAD_FIXED,      135,  E, KEEP_NONE,     false, 0,  0,  Cube},
    {_MAND,  "_MAND",  OPS_OD,  BOTH,        61,  61,  AT_FRONT,  0,    0,     HEAD_FIXED,      135,  E, KEEP_NONE,     false, 0,  0,  nullptr},
    {_MANL,  "_MANL",  OPS_OD,  BOTH,        62,  62,  AT_RIGHT,  0,    0,     HEAD_FIXED,      225,  E, KEEP_NONE,     false, 0,  0,  nullptr},
    {_KAME,  "_KAME",  OPS_D,   BOTH,        63,  63,  AT_FIXED,  315,  250,   HEAD_FIXED,      135,  E, KEEP_NONE,     false, 0,  0,  Orbit},
    {_KAMR,  "_KAMR",  OPS_D,   BOTH,        83,  83,  AT_FIXED,  45,   250,   HEAD_FIXED,      225,  E, KEEP_NONE,     false, 0,  0,  Orbit},
    {_WISP,  "_WISP",  OPS_AHD, BOTH,        69,  69,  AT_ANGLE,  0,    140,   HEAD_OPERAND,    0,    E, KEEP_NONE,     false, 0,  0,  FadeIn},
    {_DOBL,  "_DOBL",  OPS_AD,  BOTH,        67,  67,  AT_SWORD,  0,    250,   HEAD_ANGLE_PLUS, 180,  E, KEEP_NONE,     false, 0,  0,  nullptr},
    {_MSIL,  "_MSIL",  OPS_AD,  BOTH,        73,  73,  AT_ANGLE,  0,    250,   HEAD_ANGLE_PLUS, 180,  E, KEEP_NONE,     false, 0,  0,  Missile},
    {_CONS,  "_CONS",  OPS_OHD, BOTH,        78,  78,  AT_FRONT,  0,    0,     HEAD_OPERAND,    0,    E, KEEP_NONE,     false, 0,  0,  nullptr},
    {_HBUT,  "_HBUT",  OPS_AD,  HARD_ONLY,   88,  88,  AT_ANGLE,  0,    250,   HEAD_ANGLE_PLUS, 180,  E, KEEP_NONE,     false, 0,  0,  nullptr},
    {_HCNS,  "_HCNS",  OPS_OHD, HARD_ONLY,   78,  78,  AT_FRONT,  0,    0,     HEAD_OPERAND,    0,    E, KEEP_NONE,     false, 0,  0,  nullptr},
    {_HMND,  "_HMND",  OPS_OD,  HARD_ONLY,   61,  61,  AT_FRONT,  0,    0,     HEAD_FIXED,      135,  E, KEEP_NONE,     false, 0,  0,  nullptr},
    {_HMNL,  "_HMNL",  OPS_OD,  HARD_ONLY,   62,  62,  AT_RIGHT,  0,    0,     HEAD_FIXED,      225,  E, KEEP_NONE,     false, 0,  0,  nullptr},
    {_HKMR,  "_HKMR",  OPS_D,   HARD_ONLY,   83,  83,  AT_FIXED,  45,   250,   HEAD_FIXED,      225,  E, KEEP_NONE,     false, 0,  0,  Orbit},
    {_HAKM,  "_HAKM",  OPS_D,   HARD_ONLY,   95,  95,  AT_POINT,  135,  140,   HEAD_FIXED,      0,    E, KEEP_NONE,     false, 0,  0,  FadeIn},
    {_HVNS,  "_HVNS",  OPS_AD,  HARD_ONLY,   96,  96,  AT_ANGLE,  0,    250,   HEAD_ANGLE_PLUS, 180,  E, KEEP_NONE,     false, 0,  0,  nullptr},
    {_HFT2,  "_HFT2",  OPS_AD,  HARD_ONLY,   101, 101, AT_ANGLE,  0,    250,   HEAD_ANGLE_PLUS, 180,  E, KEEP_NONE,     false, 0,  0,  HardWork},
    {_HMSL,  "_HMSL",  OPS_AD,  HARD_ONLY,   73,  73,  AT_ANGLE,  0,    250,   HEAD_ANGLE_PLUS, 180,  E, KEEP_NONE,     false, 0,  0,  Missile},
    {_HFT1,  "_HFT1",  OPS_OD,  HARD_ONLY,   99,  99,  AT_FRONT,  0,    0,     HEAD_FIXED,      135,  E, KEEP_NONE,     false, 0,  0,  nullptr},
    {_HCRS,  "_HCRS",  OPS_D,   HARD_ONLY,   100, 100, AT_FIXED,  45,   250,   HEAD_FIXED,      225,  E, KEEP_NONE,     true,  0,  0,  nullptr},
    {_HMIN,  "_HMIN",  OPS_OSD, HARD_ONLY,   42,  42,  AT_FRONT,  0,    0,     HEAD_FIXED,      135,  E, KEEP_NONE,     false, 0,  0,  Mine},
    {_HMN4,  "_HMN4",  OPS_OSD, HARD_ONLY,   103, 103, AT_FRONT,  0,    0,     HEAD_FIXED,      135,  E, KEEP_NONE,     false, 0,  0,  Bonfire},
    {_HCVR,  "_HCVR",  OPS_AD,  HARD_ONLY,   81,  81,  AT_ANGLE,  0,    250,   HEAD_ANGLE_PLUS, 0,    E, KEEP_COVERD,   false, 0,  0,  Coverd},
    {_HCAL,  "_HCAL",  OPS_AWD, HARD_ONLY,   34,  34,  AT_ANGLE,  0,    250,   HEAD_ANGLE_PLUS, 0,    E, KEEP_NONE,     false, 0,  0,  HardLargeCore},
    {_HWSP,  "_HWSP",  OPS_AHD, HARD_ONLY,   69,  69,  AT_ANGLE,  0,    140,   HEAD_OPERAND,    0,    E, KEEP_NONE,     false, 0,  0,  FadeIn},
    {_HCRC,  "_HCRC",  OPS_D,   HARD_ONLY,   110, 110, AT_FRONT,  0,    0,     HEAD_FIXED,      135,  E, KEEP_NONE,     false, 0,  0,  nullptr},
};
// clang-format on

const CEnemyTable::SpawnRow* CEnemyTable::FindSpawn(int code) {
    // The first row with the code wins, so a second row with the same code would never be reached.
    // The returned pointer refers to the static table and stays valid.
    for (const SpawnRow& row : SPAWN_TABLE)
        if (row.code == code) return &row;
    return nullptr;
}

// Gives the operand form of a code. OPS_NONE covers both unknown codes and the commands without
// operands. Execute reads the operands of the control commands on its own, so a change to one of
// them must be made in both places.
CEnemyTable::Operands CEnemyTable::GetOperands(int code) {
    switch (code) {
        case _FRAME: case _IFRM: case _CHR: case _CHRS: case _CHRW: case _SETF: case _RESF: return OPS_N;
        case _EVENT: return OPS_EVENT;
        case _ITEM: return OPS_OD;
        default: break;
    }
    const SpawnRow* row = FindSpawn(code);
    return row ? row->operands : OPS_NONE;
}

// The count includes the closing delay: OPS_AWD is angle, w and delay, which makes 3.
int CEnemyTable::OperandCount(Operands operands) {
    switch (operands) {
        case OPS_NONE: return 0;
        case OPS_N: case OPS_D: return 1;
        case OPS_AD: case OPS_OD: case OPS_EVENT: return 2;
        case OPS_AWD: case OPS_OSD: case OPS_AHD: case OPS_OHD: return 3;
    }
    return 0;
}

bool CEnemyTable::IsOpCode(int code) {
    switch (code) {
        // These four take no operands, so GetOperands reports OPS_NONE for them just as for an
        // unknown code. They have to be named here to be recognised.
        case _END: case _WAIT: case _STOP: case _SKIL: return true;
        default: return GetOperands(code) != OPS_NONE;
    }
}

// ---- Running ----

namespace {
// Shared by SetStage and NextStage so both ways into a stage leave the same record, such as "3
// hard". SetStream alone writes none.
void TraceStage() {
    pf::Get().trace.Line("stage", std::to_string(T::GetStage()) + (IsHard() ? " hard" : " normal"));
}
}  // namespace

void CEnemyTable::SetStage(int stage) {
    m_nStage = stage;
    // A stage number out of range gets an empty stream, which GetCommand reads as _END on the
    // first tick. The span only refers to the table's data and copies none of it.
    m_Stream = stage >= 0 && stage < STREAM_COUNT ? DATA[stage] : std::span<const int>();
    SetStream(m_Stream);
    TraceStage();
}

// Rewinds everything that belongs to a running stream but leaves the stage number alone. The
// caller's array must outlive the playback, because only a view of it is kept.
void CEnemyTable::SetStream(std::span<const int> stream) {
    m_Stream = stream;
    m_nPtr = 0;
    m_nFrame = 0;
    m_bWait = false;
    m_pAsteroid = nullptr;
    m_pCoverd = nullptr;
}

void CEnemyTable::Frame() {
    // The delay is counted before the wait flag is looked at. A delay of 2 read on one tick uses
    // up the next two, and reading goes on with the third.
    if (m_nFrame > 0) {
        m_nFrame--;
        return;
    }
    if (m_bWait) {
        // Asked again on each tick while enemies remain. Once none is left, the commands after the
        // wait run in this same tick.
        if (GameLib::IsExistEnemy()) return;
        m_bWait = false;
    }
    // A pending count of 1 never stops reading: the next delay adds to it.
    while (Execute(GetCommand()))
        if (m_nFrame > 1) return;
}

int CEnemyTable::GetCommand() {
    // Running off the end counts as _END, and the position is not moved past an _END. It is
    // therefore met again on each later reading until another stream is set, and the loop in Frame
    // is sure to stop.
    if (m_nPtr >= GetStageLength()) return _END;
    const int code = m_Stream[m_nPtr];
    if (code != _END) m_nPtr++;
    return code;
}

// A stream cut short reads zeros, and the position never runs past its end.
int CEnemyTable::GetOpeCode() {
    if (m_nPtr >= GetStageLength()) return 0;
    return m_Stream[m_nPtr++];
}

// True lets Frame read on in the same tick, subject to the pending delay; false ends the tick. The
// operands of a command must be used up here even when it does nothing, or the next operand would
// be taken for a command.
bool CEnemyTable::Execute(int code) {
    switch (code) {
        case _END: NextStage(); return false;
        // Replaces the pending count, while spawns and items add to it. A leftover 1 is thus
        // dropped here.
        case _FRAME: m_nFrame = GetOpeCode(); return true;
        case _WAIT: m_bWait = true; return false;
        case _EVENT: StartEvent(); return false;
        case _STOP: Stop(); return true;
        case _ITEM: Item(); return true;
        case _IFRM: GetOpeCode(); return true;  // the periodic potion timer is not used
        case _CHR: case _CHRS: case _CHRW: ChrWork(code); return true;
        case _SKIL: Skill(); return true;
        case _SETF: SetFlag(); return true;
        case _RESF: ResetFlag(); return true;
        default: break;
    }
    // A code with no row is passed over alone, and the value after it is read as the next command.
    if (const SpawnRow* row = FindSpawn(code)) Spawn(*row);
    return true;
}

void CEnemyTable::NextStage() {
    // Stages before the last go on to the next one. The bound keeps the raised number at MAX_STAGE
    // - 1 or less, and the finished stage is traced before the number changes.
    if (m_nStage >= 0 && m_nStage < GAME::MAX_STAGE - 1) {
        pf::Get().trace.Line("clear", std::to_string(m_nStage));
        m_nStage++;
        SetStream(DATA[m_nStage]);  // also forgets the spawner and the core: their slots get reused
        // Receives the number already raised, so the stage just opened becomes the top one. It
        // comes before Save so that the saved state can hold it.
        PlayerLib::SetTopStage(m_nStage);
        GameLib::FireExplEnemyShot();
        GameLib::StartClearEffect(GameLib::GetLanguage() == Def::LANG_EN ? CClearEffect::MODE_CLEAR_EN
                                                                           : CClearEffect::MODE_CLEAR);
        GameLib::Save();
        TraceStage();
    } else if (m_nStage == GAME::TUTORIAL_STAGE) {
        GameLib::SetGameEndMode(GAME::ENDMODE_TUTORIAL);
    } else if (m_nStage == GAME::MAX_STAGE - 1) {
        // The _END of the last stage can be read on several ticks, as no new stream is set.
        // Testing the end mode first keeps the clear line from being written again once the ending
        // has been entered.
        if (GameLib::GetSystem() && GameLib::GetGameEndMode() != GAME::ENDMODE_ENDING)
            pf::Get().trace.Line("clear", std::to_string(m_nStage));
        GameLib::SetGameEndMode(GAME::ENDMODE_ENDING);
    }
}

void CEnemyTable::StartEvent() {
    // Both operands are read before the flag is tested, which keeps the stream in step when the
    // event is skipped. The tick's reading ends in either case.
    const int event = GetOpeCode();
    const int flag = GetOpeCode();
    if (!PlayerLib::GetFlag(flag)) GameLib::ReqEvent(event, flag);
}

void CEnemyTable::Stop() {
    // Only the asteroid actor remembered last is removed, and only while it is still in use. With
    // none remembered the command does nothing.
    if (m_pAsteroid && m_pAsteroid->IsUse()) m_pAsteroid->Delete();
    m_pAsteroid = nullptr;
}

void CEnemyTable::Item() {
    const int o = GetOpeCode();
    // The delay is added before the item is made, so the timing stays the same when CreateItem
    // yields nothing.
    m_nFrame += GetOpeCode();
    CreateItem(o);
}

void CEnemyTable::ChrWork(int code) {
    // The operand is read on every platform. _CHR runs everywhere, while of _CHRS and _CHRW just
    // one runs, the first off the web and the second on it.
    const int row = GetOpeCode();
    if (code == _CHR || (code == _CHRS && !Def::IsWeb()) || (code == _CHRW && Def::IsWeb()))
        GameLib::CreateEfcCChrWork(row, 0, 0);
}

void CEnemyTable::Skill() { GameLib::HealSkill(false); }
void CEnemyTable::SetFlag() { GameLib::SetSysFlag(GetOpeCode()); }
void CEnemyTable::ResetFlag() { GameLib::ResetSysFlag(GetOpeCode()); }

// ---- Spawning ----

bool CEnemyTable::IsActing(const SpawnRow& row) {
    // Decides whether a spawn takes effect in this difficulty and, for _CUBE, whether the flag of
    // this stage is still clear. The flags lie in a row from FLAG_CUBE_START, so stage 3 uses the
    // one at offset 3.
    const bool hard = IsHard();
    if (row.mode == HARD_ONLY && !hard) return false;
    if (row.mode == NORMAL_ONLY && hard) return false;
    // Each stage's cube can be destroyed once in the whole game.
    if (row.code == _CUBE && PlayerLib::GetFlag(EventFlag::FLAG_CUBE_START + m_nStage)) return false;
    return true;
}

// Reads the whole command first, then decides whether to act on it. Any early return has to stay
// below the reads, or the stream would fall out of step.
void CEnemyTable::Spawn(const SpawnRow& row) {
    Read r;
    switch (row.operands) {
        case OPS_AD: r.a = GetOpeCode(); break;
        case OPS_OD: r.o = GetOpeCode(); break;
        // Each read is its own statement because the order of the reads is the order in the
        // stream. Reads placed in the arguments of one call could run in any order.
        case OPS_AWD: r.a = GetOpeCode(); r.w = GetOpeCode(); break;
        case OPS_OSD: r.o = GetOpeCode(); r.s = GetOpeCode(); break;
        case OPS_AHD: r.a = GetOpeCode(); r.h = GetOpeCode(); break;
        case OPS_OHD: r.o = GetOpeCode(); r.h = GetOpeCode(); break;
        default: break;
    }
    // The delay closes each operand form, so it is read once here. It is added to a pending count
    // of at most 1: with 1 left over, a delay of 10 gives 11.
    r.d = GetOpeCode();
    // A skipped command keeps its delay, so a stage lasts as long in both difficulties.
    m_nFrame += r.d;
    if (!IsActing(row)) return;
    pf::Get().trace.Line("spawn", row.name);
    // This code stands for a group of actors, which CreateCrystal places and links itself instead
    // of using the row's start and heading columns.
    if (row.code == _HCRC) {
        CreateCrystal();
        return;
    }

    int x = 0, y = 0;
    switch (row.start) {
        case AT_ANGLE: x = GetAngleXPos(r.a, row.radius), y = GetAngleYPos(r.a, row.radius); break;
        case AT_FIXED: x = GetAngleXPos(row.angle, row.radius), y = GetAngleYPos(row.angle, row.radius); break;
        // For this start the angle and radius columns hold plain coordinates: _LAPU with 55 and
        // -50 begins at x 55, y -50.
        case AT_POINT: x = row.angle, y = row.radius; break;
        case AT_FRONT: x = GetFrontXPos(r.o), y = GetFrontYPos(r.o); break;
        case AT_RIGHT: x = GetRightXPos(r.o), y = GetRightYPos(r.o); break;
        case AT_SWORD: {
            // The start distance depends on the quarter of the circle the angle falls in: 100 / 90
            // picks entry 1 and 270 / 90 picks entry 3. The table needs four entries.
            const int radius = row.radius + DOUBLE_DIST[Calc3D::Mod360(r.a) / 90];
            x = GetAngleXPos(r.a, radius), y = GetAngleYPos(r.a, radius);
            break;
        }
    }
    int heading = row.headingValue;
    // Adding 180 turns the actor back toward the centre: a start at 270 gives 450, which wraps to
    // 90. Adding 90 sends it off at a right angle to the radius instead.
    if (row.heading == HEAD_ANGLE_PLUS) heading = Calc3D::Mod360(r.a + row.headingValue);
    else if (row.heading == HEAD_OPERAND) heading = r.h;

    // The difficulty picks the actor row, so one code can look and behave differently: _BUTA uses
    // row 38 in normal mode and 88 in hard.
    CBChrWork* actor = GameLib::CreateBChrWork(row.category, IsHard() ? row.hardRow : row.row, x, y, heading);
    // Remembered even when creation failed: a null replaces the earlier actor, so later commands
    // do not act on an outdated one.
    if (row.remember == KEEP_ASTEROID) m_pAsteroid = actor;
    if (row.remember == KEEP_COVERD) m_pCoverd = actor;
    if (!actor) return;
    // Setup runs on the finished actor and may override what its row gave it. The guards come
    // last, and they take the boss's position from the actor itself.
    if (row.setup) row.setup(*actor, row, r);
    if (row.guard) CreateGuard(*actor);
}

CBChrWork* CEnemyTable::CreateItem(int o) {
    const int kind = PlayerLib::GetAppearPotion();
    // With no potion due, nothing is created and the null return is normal, not an error.
    if (kind == GAME::POTION_NONE) return nullptr;
    CBChrWork* item = GameLib::CreateBChrWork(Def::BSEARCH_ENEMY, BPRM_ITEM, GetFrontXPos(o), GetFrontYPos(o),
                                              ENEMY_MOVE_VECT);
    if (!item) return nullptr;
    item->m_nChrV = kind;
    item->m_nWork1 = kind;
    item->m_nWork2 = 24;  // ticks on screen before it can be hit
    item->m_nAlpha = 50;
    return item;
}

// Does nothing in normal mode, so the guard column can be true for kinds that appear in both. The
// two guards start on the boss's own position with angles 0 and 180, half a turn apart. If one
// cannot be made the rest are given up, and a first guard already made stays.
void CEnemyTable::CreateGuard(CBChrWork& boss, int step) {
    if (!IsHard()) return;
    for (int angle : {0, 180}) {
        CBChrWork* guard =
            GameLib::CreateBChrWork(Def::BSEARCH_ENEMY, BPRM_GUARD, boss.GetXPos(), boss.GetYPos(), 0);
        if (!guard) return;
        guard->m_pParent = &boss;
        guard->m_nWork1 = angle;
        guard->m_nWork2 = step;
    }
}

// The core, a link that holds it, and four blocks about it, all at the front line's corner.
void CEnemyTable::CreateCrystal() {
    const int x = GetFrontXPos(0), y = GetFrontYPos(0);
    CBChrWork* core = GameLib::CreateBChrWork(Def::BSEARCH_ENEMY, BPRM_CRYSTAL_CORE, x, y, ENEMY_MOVE_VECT);
    // The link and the blocks all refer to the core, so nothing else is made without it.
    if (!core) return;
    if (CBChrWork* link = GameLib::CreateBChrWork(Def::BSEARCH_ENEMY, BPRM_CRYSTAL_LINK, x, y, 0)) {
        // Core and link name each other as parent. If the link could not be made, the core's
        // parent is left as it was created and the blocks still follow.
        core->m_pParent = link;
        link->m_pParent = core;
        link->m_nAlpha = 0;
    }
    for (int v : CRYSTAL_BLOCK) {
        CBChrWork* block = GameLib::CreateBChrWork(Def::BSEARCH_ENEMY, BPRM_CRYSTAL_BLOCK, x, y, 0);
        // A block that cannot be made is left out and the others are still tried.
        if (!block) continue;
        block->m_pParent = core;
        block->m_nWork1 = v;
        // The sign of the entry chooses the side: positive ones get 1, while the rest, zero
        // included, get -1 and animation 22.
        if (v > 0) {
            block->m_nWork2 = 1;
        } else {
            block->m_nAnim = 22;
            block->m_nWork2 = -1;
        }
    }
}

// ---- Places ----

int CEnemyTable::GetAngleXPos(int a, int r) { return Cut(ENEMY_CENTER_X + Calc3D::DegSin(a) * r); }
int CEnemyTable::GetAngleYPos(int a, int r) { return Cut(ENEMY_CENTER_Y - Calc3D::DegCos(a) * r); }

// The offset shifts the point along a line at right angles to ENEMY_MOVE_VECT, so actors heading
// that way with different offsets travel side by side. An offset of 0 gives the base point itself.
int CEnemyTable::GetFrontXPos(int o) {
    const int x0 = GetAngleXPos(ENEMY_FRONT_VECT, ENEMY_START_DISTANCE);
    // The base is already cut to a whole number before the shift, and the sum is cut again.
    // Joining the two into one calculation could move a start place by one.
    return Cut(x0 + Calc3D::DegSin(ENEMY_MOVE_VECT - 90) * o);
}
int CEnemyTable::GetFrontYPos(int o) {
    const int y0 = GetAngleYPos(ENEMY_FRONT_VECT, ENEMY_START_DISTANCE);
    return Cut(y0 - Calc3D::DegCos(ENEMY_MOVE_VECT - 90) * o);
}
// The same scheme on the right-hand line, with its own angle and distance. The offset runs at
// right angles to the radius, toward growing angles.
int CEnemyTable::GetRightXPos(int o) {
    const int x0 = GetAngleXPos(ENEMY_RIGHT_VECT, ENEMY_START_DISTANCE_R);
    return Cut(x0 + Calc3D::DegSin(ENEMY_RIGHT_VECT + 90) * o);
}
int CEnemyTable::GetRightYPos(int o) {
    const int y0 = GetAngleYPos(ENEMY_RIGHT_VECT, ENEMY_START_DISTANCE_R);
    return Cut(y0 - Calc3D::DegCos(ENEMY_RIGHT_VECT + 90) * o);
}
