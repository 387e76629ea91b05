#pragma once
// The encyclopedia scene (registered; nothing in this game starts it).
#include "Scena/CScena_Base.h"

class CScena_Zukan : public CScena_Base {
public:
    CScena_Zukan();
    void Init(Main& sys) override;
    void Frame(Main& sys) override;
    void Release(Main& sys) override;
};
