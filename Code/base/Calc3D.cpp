#include "base/Calc3D.h"

#include <cmath>

void Calc3D::Init() {
    for (int i = 0; i < TABLE_SIZE; i++) {
        m_aSinTable[i] = std::sin(i * PI / 180);
        m_aCosTable[i] = std::cos(i * PI / 180);
    }
    // With this PI these come out a hair off zero; the game wants them exact.
    m_aSinTable[180] = 0;
    m_aCosTable[90] = 0;
    m_aCosTable[270] = 0;
}

// Callers keep to -360..719, where one wrap suffices; any other angle still
// lands inside the tables instead of reading past them.
int Calc3D::TableIndex(double deg) {
    if (!std::isfinite(deg)) return 0;
    double whole = std::fmod(std::trunc(deg), TABLE_SIZE);
    if (whole < 0) whole += TABLE_SIZE;
    return static_cast<int>(whole);
}

double Calc3D::DegSin(double deg) { return m_aSinTable[TableIndex(deg)]; }
double Calc3D::DegCos(double deg) { return m_aCosTable[TableIndex(deg)]; }

int Calc3D::RadLimitsDeg(int deg) {
    if (deg >= 360) return deg - 360;
    if (deg < 0) return deg + 360;
    return deg;
}

double Calc3D::RadLimits(double rad) {
    if (rad >= 2 * PI) return rad - 2 * PI;
    if (rad < 0) return rad + 2 * PI;
    return rad;
}

double Calc3D::CalcAngleXZ(const D3DXVECTOR3& a, const D3DXVECTOR3& b) {
    double dx = a.x - b.x, dz = a.z - b.z;
    if (NearZero(dx) && NearZero(dz)) return 0;
    return std::atan2(dx, dz);
}

int Calc3D::TurnAngleDeg(int c, int t, int s) {
    int d = t - c;
    if (d > 180)
        d -= 360;
    else if (d < -180)
        d += 360;
    if (Abs(d) < s) return t;
    if (d < 0) {
        int r = c - s;
        return r < -180 ? r + 360 : r;
    }
    int r = c + s;
    return r > 180 ? r - 360 : r;
}
