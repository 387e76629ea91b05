#pragma once
// The help screen.
#include "Scena/CScena_Base.h"

class CScena_Help : public CScena_Base {
public:
    CScena_Help();
    void Init(Main& sys) override;
    void Frame(Main& sys) override;
    void Release(Main& sys) override;
};
