#pragma once
// The story-event scene (registered; nothing in this game starts it).
#include "Scena/CScena_Base.h"

class CScena_Event : public CScena_Base {
public:
    CScena_Event();
    void Init(Main& sys) override;
    void Frame(Main& sys) override;
    void Release(Main& sys) override;
};
