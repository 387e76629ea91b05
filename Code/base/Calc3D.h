#pragma once
// Whole-degree sine and cosine tables and the angle operations of the game.
// Angles: 0 points up the screen and they grow clockwise.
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
