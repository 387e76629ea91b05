#pragma once
// The party's attack scripts: for each mode (shot, skill), member and level 1 to 10 a row of
// poses and a row of actions, one entry a tick; and the volleys the action codes fire.
#include <array>
#include <vector>

class CAttackTable {
public:
    // Poses, added to the member's image id. _ED ends the script.
    static constexpr int _ED = -1;
    static constexpr int _NO = 0;  // at rest
    static constexpr int _ar = 1;  // half raised
    static constexpr int _AR = 2;  // raised (casting)

    // Actions; 0 is nothing.
    static constexpr int _IV = 90;   // casting glow
    static constexpr int _vt = 91;   // aim at the strongest target
    static constexpr int ___ = 92;   // face the kept aim and lock the facing
    static constexpr int __r = 93;   // release the facing lock
    static constexpr int _S1 = 100;  // stars
    static constexpr int _S2 = 101;
    static constexpr int _S4 = 102;
    static constexpr int _s1 = 103;
    static constexpr int _s2 = 104;
    static constexpr int _s3 = 105;
    static constexpr int _SL = 106;
    static constexpr int _SS = 107;
    static constexpr int _ZL = 108;
    static constexpr int _ZS = 109;
    static constexpr int _a3 = 110;  // fans
    static constexpr int _a4 = 111;
    static constexpr int _a5 = 112;
    static constexpr int _A3 = 113;
    static constexpr int _A4 = 114;
    static constexpr int _A5 = 115;
    static constexpr int _A6 = 116;
    static constexpr int _A7 = 117;
    static constexpr int _W1 = 118;
    static constexpr int _W3 = 119;
    static constexpr int _W4 = 120;
    static constexpr int _W5 = 121;
    static constexpr int _W6 = 122;
    static constexpr int _W7 = 123;
    static constexpr int _AW = 124;
    static constexpr int _T1 = 125;
    static constexpr int _T4 = 126;
    static constexpr int _T5 = 127;
    static constexpr int _T6 = 128;
    static constexpr int _T7 = 129;
    static constexpr int _T8 = 130;
    static constexpr int _k1 = 140;  // homing shots
    static constexpr int _k2 = 141;
    static constexpr int _k4 = 142;
    static constexpr int _K1 = 143;
    static constexpr int _K2 = 144;
    static constexpr int _K3 = 145;
    static constexpr int _PS = 146;  // poison shot
    static constexpr int _l1 = 150;  // beams
    static constexpr int _l3 = 151;
    static constexpr int _L1 = 152;
    static constexpr int _L3 = 153;
    static constexpr int _Ls = 154;
    static constexpr int _Lm = 155;
    static constexpr int _Ll = 156;
    static constexpr int _SH = 160;  // shield
    static constexpr int seS = 200;  // storm sound
    static constexpr int seL = 201;  // star sound

    // Battle sprite rows of the stars: small, middle, large, largest.
    static constexpr int _STAR_S = 29;
    static constexpr int _STAR_M = 8;
    static constexpr int _STAR_L = 30;
    static constexpr int _STAR_Z = 118;

    static constexpr int MODE_COUNT = 2;
    static constexpr int MEMBER_COUNT = 4;
    static constexpr int LEVEL_COUNT = 10;
    static constexpr int ROW_COUNT = 2 * LEVEL_COUNT;

    using Row = std::vector<int>;
    using Table = std::array<std::array<std::array<Row, ROW_COUNT>, MEMBER_COUNT>, MODE_COUNT>;
    // [mode][member][row][step]; row (level - 1) x 2 holds the poses, the next row the actions.
    static const Table DATA;

    // The pose at a step, or _ED at or beyond the row's end (and for a script that does not exist).
    static int GetPattern(int member, int mode, int level, int step);
    // The action at a step; 0 wherever GetPattern gives _ED.
    static int GetAttack(int member, int mode, int level, int step);

    // What an action fires: shots made in the order given, each from a battle sprite row
    // at the member's heading plus an offset.
    enum Maker { MAKER_SHOT, MAKER_LASER, MAKER_POISON };
    struct Shot {
        int row;
        int offset;
    };
    struct Volley {
        int action;
        Maker maker;
        int extra;  // further steps ahead a shot is pushed at its start
        std::vector<Shot> shots;
    };
    // The volley of an action code, or null for codes that fire no shots.
    static const Volley* GetVolley(int action);
};
