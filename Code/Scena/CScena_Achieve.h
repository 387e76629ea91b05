#pragma once
// The achievements screen, from which the encyclopedia opens.
#include "Scena/CScena_Base.h"

class CScena_Achieve : public CScena_Base {
public:
    CScena_Achieve();
    void Init(Main& sys) override;
    void Frame(Main& sys) override;
    void Release(Main& sys) override;
};
