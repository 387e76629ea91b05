#pragma once
// The help screen: the shared help window at its first page, with its arrows;
// back to the main menu once the window closes.
#include "Scena/CScena_Base.h"

class CScena_Help : public CScena_Base {
public:
    static constexpr int MODE_MAIN = 0;

    CScena_Help();
    void Init(Main& sys) override;
    void Frame(Main& sys) override;
    void Release(Main& sys) override;
    void StartMode(int mode) { m_nMode = mode; }

private:
    void Frame_Main();

    Main* m_Sys = nullptr;
    int m_nMode = MODE_MAIN;
};
