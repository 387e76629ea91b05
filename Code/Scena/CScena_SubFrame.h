#pragma once
// The sub-frame scene: keeps the system object and does nothing (nothing in this game starts it).
#include "Scena/CScena_Base.h"

class CScena_SubFrame : public CScena_Base {
public:
    CScena_SubFrame();
    void Init(Main& sys) override;

private:
    Main* m_Sys = nullptr;
};
