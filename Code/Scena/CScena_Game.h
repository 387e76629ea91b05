#pragma once
// The play scene: a stage of the battle field, from its start to game over or the ending.
#include "Scena/CScena_Base.h"

class CScena_Game : public CScena_Base {
public:
    CScena_Game();
    void Init(Main& sys) override;
    void Frame(Main& sys) override;
    void Release(Main& sys) override;

    // The facing the party turns to, in degrees: 0, 90, 180 or 270 (0 up, clockwise).
    int GetPlayerAngle() const { return (m_nActVect + 360) % 360; }

    // The target facing; a turn adds 90 or -90, and it wraps only when the party catches up.
    int m_nActVect = 0;
};
