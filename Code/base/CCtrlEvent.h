#pragma once
// One control event: a move or a zoom of the screen layer driven by a decaying power.

class CCtrlEvent {
public:
    static constexpr int MODE_NONE = 0;
    static constexpr int MODE_MOVE = 1;
    static constexpr int MODE_ZOOMIN = 2;
    static constexpr int MODE_ZOOMOUT = 3;
    static constexpr double MAX_ZOOM_OUT = 0.5;
    static constexpr double MAX_ZOOM_IN = 1;

    void Start(int mode, double x, double y, double power);
    void Clear() { m_nMode = MODE_NONE; }
    // One tick; a zoom changes the given screen-layer scale within its limits.
    void Frame(double& scale);
    bool IsUse() const { return m_nMode != MODE_NONE; }
    int GetMode() const { return m_nMode; }

private:
    int m_nMode = MODE_NONE;
    double m_fX = 0, m_fY = 0;
    double m_fPower = 0;
};
