#pragma once
// The main menu: the hub between runs. A player who has not seen the tutorial
// is sent straight into it; anyone else gets the menu music, a save and the
// menu window, whose decisions start a run or another screen.
#include <memory>

#include "Scena/CScena_Base.h"

class CWin_MainMenu;

class CScena_MainMenu : public CScena_Base {
public:
    static constexpr int MODE_MAIN = 0;   // the menu window's decisions are read
    static constexpr int MODE_ERROR = 2;  // the save-error message is up

    CScena_MainMenu();
    ~CScena_MainMenu() override;
    void Init(Main& sys) override;
    void Frame(Main& sys) override;
    void Release(Main& sys) override;
    int GetMode() const { return m_nMode; }

    // Starts a run at a stage index (0 to 11, or the tutorial stage): what a stage
    // button does, and the way every other start of a run takes.
    static void StartRun(Main& sys, int stage);

    std::unique_ptr<CWin_MainMenu> m_winMainMenu;

private:
    void StartMode(int mode);
    void Frame_Main();
    void Frame_Error();
    void OpenMenu();
    void CloseMenu();
    int GetDecide();
    void DrawDisplay() {}

    Main* m_Sys = nullptr;
    int m_nMode = MODE_MAIN;
};
