#pragma once
// The init scene: hands over to the title on its first tick (nothing in this game starts it).
#include "Scena/CScena_Base.h"

class CScena_Init : public CScena_Base {
public:
    CScena_Init();
    void Init(Main& sys) override;
    void Frame(Main& sys) override;

private:
    Main* m_Sys = nullptr;
};
