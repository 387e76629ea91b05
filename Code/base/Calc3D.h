#pragma once
// Whole-degree sine and cosine tables and the angle operations of the game.
// Angles: 0 points up the screen and they grow clockwise.
#include <cmath>

#include "base/D3DXVECTOR3.h"

class Calc3D {
public:
    // This value, not a more precise one, is part of the game's numbers.
    static constexpr double PI = 3.14159265;
    static constexpr double PI_05 = 1.570796325;
    static constexpr double NEAR_ZERO = 0.05;
    static constexpr int TABLE_SIZE = 360;

    static void Init();

    // The table entry of the whole degree (the argument cut toward zero).
    static double DegSin(double deg);
    static double DegCos(double deg);
    // One wrap into 0..359 (360 or more loses 360, below 0 gains 360).
    static int RadLimitsDeg(int deg);
    // The remainder of a division by 360, plus 360 when it is negative: any angle into
    // 0 to 359 (a real one into 0 to below 360, but for a tiny negative one: see below).
    static constexpr int Mod360(int deg) { return (deg % 360 + 360) % 360; }
    static double Mod360(double deg) {
        const double v = std::fmod(deg, 360);
        return v < 0 ? v + 360 : v;
    }
    // Plus 360 when negative, then the remainder of a division by 360: an angle at most one
    // turn below 0 into 0 to below 360. The two part below that and for a tiny negative
    // angle: -370 gives -10 here and 350 from Mod360; -1e-20 gives 0 here and 360 from
    // Mod360 (-1e-20 + 360 rounds to 360, here before the remainder, there after it).
    static double LiftMod360(double deg) {
        if (deg < 0) deg += 360;
        return std::fmod(deg, 360);
    }
    static double RadLimits(double rad);
    static double DEGtoRAD(double deg) { return deg * PI / 180; }
    static double RADtoDEG(double rad) { return rad / PI * 180; }
    // Arc tangent of the x and z differences, dx first; 0 for points nearer than 0.05 on both.
    static double CalcAngleXZ(const D3DXVECTOR3& a, const D3DXVECTOR3& b);
    // Turns toward the target by at most the step, the shorter way.
    static int TurnAngleDeg(int current, int target, int step);
    static bool NearZero(double v) { return v > -NEAR_ZERO && v < NEAR_ZERO; }
    static int Abs(int v) { return v < 0 ? -v : v; }
    static double AbsF(double v) { return v < 0 ? -v : v; }

private:
    static int TableIndex(double deg);
    static inline double m_aSinTable[TABLE_SIZE] = {};
    static inline double m_aCosTable[TABLE_SIZE] = {};
};
