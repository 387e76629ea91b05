#pragma once
// The config screen: volume, language links and the tweet button.
#include "Scena/CScena_Base.h"

class CScena_Config : public CScena_Base {
public:
    CScena_Config();
    void Init(Main& sys) override;
    void Frame(Main& sys) override;
    void Release(Main& sys) override;
};
