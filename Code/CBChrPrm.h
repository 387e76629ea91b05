#pragma once
// The battle sprite table: applying one of its rows is how a battle actor gets
// its kind (image, behaviour, animation, hit radius, speed, flags and stat row).
#include "Def.h"

class CBChrWork;

class CBChrPrm {
public:
    // Rows used by name; every other row is used by number.
    static constexpr int PRM_WHITE_EXPL = 1;
    static constexpr int PRM_W_EXPL = 1;
    static constexpr int PRM_W_LEXPL = 27;

    // Columns of a row.
    static constexpr int P_CHRH = 0;   // image id
    static constexpr int P_CHRV = 1;   // starting pattern
    static constexpr int P_ALGO = 2;   // behaviour number, 0 for none
    static constexpr int P_ANIM = 3;   // animation type
    static constexpr int P_ROT = 4;    // direction patterns of the image, 0 for none
    static constexpr int P_HIT = 5;    // hit radius, pixels
    static constexpr int P_SPEED = 6;  // pixels a tick
    static constexpr int P_BTL = 7;    // stat row
    static constexpr int P_FLAG = 8;   // the actor's flag word
    static constexpr int P_COUNT = 9;

    // Short names the table is written with.
    static constexpr int _NA_ = Def::BCHR_NOATARI;
    static constexpr int _UE_ = Def::BCHR_UEKASANE;
    static constexpr int _UU_ = Def::BCHR_UEUEKASANE;
    static constexpr int _ST_ = Def::BCHR_SITAKASANE;
    static constexpr int _ND_ = Def::BCHR_NODISP;
    static constexpr int _AD_ = Def::BCHR_ADD;
    static constexpr int _SH_ = Def::BCHR_SHADOW;
    static constexpr int _CH_ = Def::BCHR_SHADOW;
    static constexpr int _BG_ = Def::BCHR_BIG;
    static constexpr int _NC_ = Def::BCHR_NOCALC;
    static constexpr int _HF_ = Def::BCHR_HALF;
    static constexpr int _MT_ = Def::BCHR_MUTEKI;
    static constexpr int _CB_ = Def::BCHR_CUBE;
    static constexpr int _IT_ = Def::BCHR_ITEM;
    static constexpr int _IH_ = Def::BCHR_INSIDE_HIT;
    static constexpr int _NH_ = Def::BCHR_NO_DISP_HP;
    static constexpr int _BH_ = Def::BCHR_BODY_HIT;
    static constexpr int _SD_ = Def::BCHR_SHIELD;
    static constexpr int _SB_ = Def::BCHR_SUB;

    static constexpr int DATA_COUNT = 120;
    // The note names the row's role, else the English name of its stat row.
    // clang-format off
    static constexpr int DATA_TABLE[DATA_COUNT][P_COUNT] = {
       //chrh  chrv  algo  anim  rot  hit  spd  btl  flag
        {  49,    0,    0,    0,  24,   0,   0,   0, _SH_ | _NH_},                //   0 party member 0
        {   8,    0,    3,    0,   0,   0,   0,   0, _AD_ | _NC_ | _UE_},         //   1 white explosion (PRM_WHITE_EXPL, PRM_W_EXPL)
        {   0,    0,    7,    0,   0,   0,   0,   0, _NA_ | _ND_ | _NC_},         //   2 heal effect
        {   6,    0,    8,    0,   0,   0,   0,   0, _NA_ | _UE_ | _NC_ | _AD_},  //   3 heal fragment
        {   3,    0,    1,    0,   0,   0,   0,   0, _NA_ | _UU_ | _NC_},         //   4
        {  27,    0,  100,    4,  24,   8,   5,   2, _IH_},                       //   5 Bat
        {   0,    0,  101,    0,   0,   0,   0,   0, _ND_},                       //   6 burst where the party is hit
        {  30,    0,  102,    0,   0,   0,   0,   0, _UE_ | _AD_},                //   7 fire explosion
        {  31,    0,  103,    3,   0,  13,  10,  61, _NH_},                       //   8
        {  27,    0,  104,    4,  24,   8,   5,   2, _IH_},                       //   9 Bat
        {  33,    0,  105,    2,   0,  12,   6,   6, _IH_},                       //  10 Mirror
        {  37,    0,  106,    5,  18,   8,   5,   7, _AD_ | _HF_ | _NH_},         //  11
        {  41,    0,  107,    2,   0,  12,   6,   4, _IH_},                       //  12 Patara
        {  45,    0,  108,    0,  36,   6,   5,   5, _NH_},                       //  13
        {  46,    0,  109,    2,   0,  12,   6,   8, _BG_ | _IH_},                //  14 Vagulion
        {  27,    0,  110,    4,  24,   8,   5,   2, _IH_},                       //  15 Bat
        {  53,    0,    0,    0,  24,   0,   0,   0, _SH_ | _NH_},                //  16 party member 1
        {  56,    0,  103,    6,   0,  11,  10,  65, _NH_},                       //  17
        {   0,    0,  111,    0,   0,   0,   0,   0, _ND_},                       //  18
        {  57,    0,  112,    7,   0,  12,   5,  11, _IH_},                       //  19 Asteroid
        {   0,    0,  113,    0,   0,   0,   0,   0, _ND_},                       //  20
        {  58,    0,  114,    8,   0,  20,   3,  90, _MT_},                       //  21
        {  59,    0,  115,    0,   0,  12,   5,  12, _IH_},                       //  22 Fighter-A
        {  60,    0,  116,    1,  24,  12,   5,  70, _NH_},                       //  23
        {  67,    0,  117,    0,  36,  20,   3,  24, _BG_ | _IH_},                //  24 Large Core
        {  74,    0,  126,    0,  36,  20,  10,  25, _AD_ | _NH_},                //  25
        {  63,    0,  118,    0,  24,  12,   5,  14, _IH_},                       //  26 Fighter-B
        {   0,    0,  166,    0,   0,   0,   0,   0, _ND_ | _NA_},                //  27 large white explosion (PRM_W_LEXPL)
        {  64,    0,    6,    0,   0,   0,   0,   0, _AD_ | _NA_},                //  28 invoke effect
        {  65,    0,  103,    3,   0,  11,  10,  60, _NH_},                       //  29
        {  66,    0,  103,    3,   0,  15,  10,  62, _NH_},                       //  30
        {  68,    0,  119,    0,   0,  32,   5,  16, _BG_ | _IH_},                //  31 Crysis
        {  69,    0,  120,    0,   0,   2,  14,  17, 0},                          //  32
        {  70,    0,  121,    0,  36,   6,   3,  18, _NH_},                       //  33
        {  67,    0,  122,    0,  36,  20,   0,  24, _BG_ | _IH_},                //  34 Large Core
        {  71,    0,  123,    9,   0,  20,   5,  22, _BG_ | _UE_ | _IH_},         //  35 Flying Disk
        {  72,    0,  124,    8,   0,  12,   4,  74, _NH_},                       //  36
        {  73,    0,  125,    0,   0,   0,   2,   0, _AD_},                       //  37
        {  75,    0,  127,   10,   4,  12,   5,   3, _IH_},                       //  38 Pork
        {  77,    0,  128,    4,  24,   6,   3,   9, _IH_},                       //  39 Bee
        {  80,    0,  129,    0,   0,  20,   5,  10, _BG_ | _IH_},                //  40 Honeycomb
        {   0,    0,  130,    0,   0,   0,   0,   0, _ND_},                       //  41 large fire explosion
        {  81,    0,  131,    0,   0,  16,   4,  19, _IH_},                       //  42 Fireworks
        {  82,    0,  106,    0,   0,  16,   8,  20, _NH_},                       //  43
        {  83,    0,    0,    0,   0,   0,   0,   0, 0},                          //  44
        {  84,    0,  103,    6,   0,  13,  10,  66, _NH_},                       //  45
        {  85,    0,  103,    6,   0,  15,  10,  67, _NH_},                       //  46
        {  87,    0,  106,    0,   0,   5,   5,  13, _NH_},                       //  47
        {  88,    0,    0,    0,  24,   0,   0,   0, _SH_ | _NH_},                //  48 party member 3
        {  91,    0,  132,   11,   0,  20,   5,  37, _BG_ | _IH_},                //  49 Witch
        {  92,    0,  133,    0,   0,  10,   5,  38, 0},                          //  50 LaserBattery
        {  74,    0,  106,    0,  36,  20,  10,  25, _AD_ | _NH_},                //  51
        {  94,    0,  134,   11,   0,  20,   5,  35, _BG_ | _IH_},                //  52 Gel
        {  95,    0,  135,    1,  24,   8,   5,  36, _NH_},                       //  53 ゲルコドモ
        {  98,    0,  136,    0,   0,   4,   5,  39, _BG_},                       //  54 Plasma
        {  99,    0,  137,   12,   0,   8,   5,   1, _CB_ | _NA_},                //  55 cube
        { 106,    0,  138,    0,   0,   8,   1,  80, _AD_ | _NH_},                //  56
        { 103,    0,  138,    0,   0,  11,   2,  81, _AD_ | _NH_},                //  57
        { 100,    0,  138,    0,   0,  14,   3,  82, _AD_ | _NH_},                //  58
        { 101,    0,  139,    0,   0,   0,   0,   0, _AD_ | _NH_},                //  59
        { 111,    0,  140,   13,  18,  28,   0,  85, _AD_ | _SD_},                //  60 party shield
        { 116,    0,  141,   11,   0,  16,   3,  28, _IH_},                       //  61 Sunfish
        { 117,    0,  141,   11,   0,  16,   3,  28, _IH_},                       //  62 Sunfish
        { 118,    0,  142,    0,   0,  24,   6,  31, _IH_ | _MT_ | _BG_ | _BH_},  //  63 Turtle
        { 128,    0,  103,    6,   0,  18,  10,  68, _NH_},                       //  64
        { 127,    0,  144,    8,   0,  14,   0,  23, 0},                          //  65 Iron Ball
        { 123,    0,    0,    0,  24,   0,   0,   0, _SH_ | _NH_},                //  66 party member 2
        { 126,    0,  145,   14,   4,  12,   5,  30, _IH_},                       //  67 Twin Sword
        {   0,    0,  143,    0,   0,   0,   0,   0, _ND_},                       //  68
        { 119,    0,  146,    2,  24,  14,   2,  29, _IH_},                       //  69 Wisp
        {  51,   21,    0,    0,   0,   0,   0,   0, _SH_},                       //  70 story-event figure
        {  55,    9,    0,    0,   0,   0,   0,   0, _SH_},                       //  71 story-event figure
        {  76,    0,    0,    0,   0,   0,   0,   0, _SH_},                       //  72 story-event figure
        { 129,    0,  153,   15,   4,  12,   5,  21, _IH_},                       //  73 Tomahawk
        { 130,    0,  137,    0,   0,  16,   3,   1, _IT_ | _NA_},                //  74 potion carrier
        {   0,    0,  147,    0,   0,   0,   0,   0, _NA_ | _ND_},                //  75 skill aura
        { 131,    0,  148,    0,   0,   0,   0,   0, _NA_ | _AD_},                //  76 aura sparkle
        { 132,    0,  116,    1,  24,  12,   5,  71, _NH_},                       //  77
        { 135,    0,  149,    0,  36,  20,   1,  33, _IH_},                       //  78 Khonsclard
        { 136,    0,  106,    7,   0,  12,   5,  34, _IH_ | _NH_},                //  79
        {   0,    0,   99,    0,   0,   0,   2,   0, _UU_},                       //  80
        { 137,    0,  150,    8,   0,  20,   0,  26, _IH_ | _BG_},                //  81 Covered Core
        { 138,    0,  151,    0,  24,  10,   4,  27, _IH_ | _NH_},                //  82
        { 118,    0,  152,    0,   0,  24,   6,  31, _IH_ | _MT_ | _BG_ | _BH_},  //  83 Turtle
        { 125,    9,    0,    0,   0,   0,   0,   0, _SH_},                       //  84 story-event figure
        {  76,    1,    0,    0,   0,   0,   0,   0, _SH_},                       //  85 story-event figure
        {  90,    9,    0,    0,   0,   0,   0,   0, _SH_},                       //  86 story-event figure
        {  76,    2,    0,    0,   0,   0,   0,   0, _SH_},                       //  87 story-event figure
        { 141,    0,  127,   10,   4,  12,   5,  41, _IH_},                       //  88 Pork Saute
        {   0,    0,  154,    0,   0,   0,  10,   0, _ND_},                       //  89
        { 142,    0,  155,    0,   0,   0,   2,   0, _AD_ | _NA_},                //  90
        {  74,    0,  106,    0,  36,  20,  10,  32, _AD_ | _NH_},                //  91
        { 143,    0,  156,    0,   0,   0,   0,   0, _AD_ | _NA_},                //  92
        { 151,    0,  157,    0,   0,   0,   0,   0, _UU_ | _NA_},                //  93
        { 153,    0,  100,    4,  24,  10,   5,  40, _IH_},                       //  94 white bat; White Wings
        { 156,    0,  158,   14,   4,  18,   0,  42, _ND_ | _NA_ | _BG_},         //  95 Demon
        { 157,    0,  159,    8,   0,  20,   5,  44, _IH_},                       //  96 Hevens Door
        {  74,    0,  106,    0,  36,  20,  10,  43, _AD_ | _NH_},                //  97
        { 158,    0,  144,    8,   0,  20,   0,  49, 0},                          //  98 Confeito
        { 159,    0,  115,    0,   0,  15,   5,  46, _IH_},                       //  99 Blue Core
        { 160,    0,  119,    0,   0,  32,   5,  16, _BG_ | _IH_},                // 100 Crysis
        { 161,    0,  118,    0,  24,  14,   5,  47, _IH_},                       // 101 Fighter-C
        {  87,    0,  106,    0,   0,   5,   5,  48, _NH_},                       // 102
        { 162,    0,  131,    0,   0,  22,   4,  50, _IH_ | _BG_},                // 103 Bonfire
        {  82,    0,  106,    0,   0,  16,   8,  51, _NH_},                       // 104
        { 163,    0,  160,    9,   0,  18,   0,  52, _IH_},                       // 105 Guardian
        { 164,    0,  134,   11,   0,  24,   5,  53, _BG_ | _IH_},                // 106 Monkey Ball
        { 165,    0,  135,    0,  24,   8,   5,  54, _NH_},                       // 107
        { 138,    0,  151,    0,  24,  10,   4,  55, _IH_ | _NH_},                // 108
        {  74,    0,  126,    0,  36,  20,  10,  56, _AD_ | _NH_},                // 109
        { 166,    0,  161,   12,   0,  24,   5,  57, _BG_ | _IH_},                // 110 CrystalCore
        { 167,    0,  162,    8,   0,  11,   0,  90, _MT_},                       // 111
        { 168,    0,  163,    0,   0,  13,   0,  90, _MT_},                       // 112
        { 169,    0,  164,    0,   0,   8,   5,  58, _NH_},                       // 113
        { 171,    0,  165,    0,   0,   5,   4,  59, _NH_},                       // 114
        { 170,    0,  106,    0,   0,   8,   5,  58, _NH_},                       // 115
        {  70,    0,  121,    0,  36,   6,   3,  58, _NH_},                       // 116
        { 173,    0,  128,    4,  24,   6,   3,  45, _IH_},                       // 117 KillerBee
        {  66,    0,  103,    3,   0,  15,  10,  63, _NH_},                       // 118
        {   0,    0,    0,    0,   0,   0,   0,   0, 0},                          // 119 spare
    };
    // clang-format on

    static bool IsRow(int row) { return row >= 0 && row < DATA_COUNT; }

    // Gives the actor its kind: reset, filled from the row and its stat row, live,
    // new this tick, not yet drawn, at a random animation phase after one step.
    // Position and heading are the caller's. A row outside the table changes nothing.
    static void Set(CBChrWork& actor, int row);

    // The first row made from that stat row, 0 when none is.
    static int BtlPrmToBChrPrm(int btl);
};
