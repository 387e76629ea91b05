#pragma once
// The play scene: a stage of the battle field, from its start to game over or the ending.
#include "Scena/CScena_Base.h"

class CScena_Game : public CScena_Base {
public:
    CScena_Game();
    void Init(Main& sys) override;
    void Frame(Main& sys) override;
    void Release(Main& sys) override;
};
