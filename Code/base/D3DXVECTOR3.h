#pragma once
// A 3-D vector record; the battle field puts screen x in x and screen y in z.

class D3DXVECTOR3 {
public:
    double x, y, z;

    explicit D3DXVECTOR3(double x = 0, double y = 0, double z = 0) : x(x), y(y), z(z) {}
    void Set(double nx, double ny, double nz) {
        x = nx;
        y = ny;
        z = nz;
    }
};
