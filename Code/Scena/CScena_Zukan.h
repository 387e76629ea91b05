#pragma once
// The encyclopedia scene: its own viewer, back to the main menu once it closes.
// It is registered with the other scenes, but the game reaches the viewer
// through the achievements screen instead.
#include <memory>

#include "Scena/CScena_Base.h"

class CWin_ZukanM;

class CScena_Zukan : public CScena_Base {
public:
    static constexpr int MODE_MAIN = 0;

    CScena_Zukan();
    ~CScena_Zukan() override;
    void Init(Main& sys) override;
    void Frame(Main& sys) override;
    void Release(Main& sys) override;

    std::unique_ptr<CWin_ZukanM> m_winZukan;

private:
    Main* m_Sys = nullptr;
    int m_nMode = MODE_MAIN;
};
