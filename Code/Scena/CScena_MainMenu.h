#pragma once
// The main menu: stage and difficulty select and the upgrade shop.
#include "Scena/CScena_Base.h"

class CScena_MainMenu : public CScena_Base {
public:
    CScena_MainMenu();
    void Init(Main& sys) override;
    void Frame(Main& sys) override;
    void Release(Main& sys) override;
};
