#pragma once
// A 2-D vector with a spare component p (the pointer's drag vector keeps p at 0).
#include <cmath>

class CVector2 {
public:
    double x = 0, y = 0, p = 0;

    void Clear() { x = y = p = 0; }
    void Copy(const CVector2& v) { *this = v; }
    double Magnitude() const { return std::sqrt(x * x + y * y); }
};
