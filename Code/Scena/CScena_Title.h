#pragma once
// The title scene: start, credits, erase the save, language, version and volume.
#include "Scena/CScena_Base.h"

class CScena_Title : public CScena_Base {
public:
    CScena_Title();
    void Init(Main& sys) override;
    void Frame(Main& sys) override;
    void Release(Main& sys) override;
};
