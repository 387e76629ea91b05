#pragma once
// The error scene of a debug build: shows the stop message and stays; there is no way out.
#include "Scena/CScena_Base.h"

class CScena_Error : public CScena_Base {
public:
    static constexpr int MODE_MAIN = 0;

    CScena_Error();
    void Init(Main& sys) override;
    void Frame(Main& sys) override;
    void Release(Main& sys) override;
    int GetMode() const { return m_nMode; }

private:
    void StartMode(int mode);
    // The error window (a text window at (8, 16), 20 characters by 10 lines, left-aligned):
    // its heading, the stop message and the stop address. The window kit fills these steps.
    void OpenErrorWindow();
    void CloseErrorWindow();

    Main* m_Sys = nullptr;
    int m_nMode = -1;
};
