#pragma once
// The error scene of a debug build: shows the stop message and stays; there is no way out.
#include <memory>

#include "Scena/CScena_Base.h"

class CWin_Slip;

class CScena_Error : public CScena_Base {
public:
    static constexpr int MODE_MAIN = 0;

    CScena_Error();
    ~CScena_Error() override;
    void Init(Main& sys) override;
    void Frame(Main& sys) override;
    void Release(Main& sys) override;
    int GetMode() const { return m_nMode; }

private:
    void StartMode(int mode);
    // The error window (a text window at (8, 16), 20 characters by 10 lines, left-aligned):
    // its heading, the stop message and the stop address; made on first entry and kept.
    void OpenErrorWindow();
    void CloseErrorWindow();

public:
    std::unique_ptr<CWin_Slip> m_winError;

private:
    Main* m_Sys = nullptr;
    int m_nMode = -1;
};
