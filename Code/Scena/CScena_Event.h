#pragma once
// The story-event scene: registered, but nothing in this game starts it (the
// events run in the play scene's event window). It only redraws the battle.
#include "Scena/CScena_Base.h"

class CScena_Event : public CScena_Base {
public:
    static constexpr int MODE_MAIN = 0;

    CScena_Event();
    void Init(Main& sys) override;
    void Frame(Main& sys) override;

    int m_nMode = MODE_MAIN;
    Main* m_Sys = nullptr;
};
