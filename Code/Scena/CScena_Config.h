#pragma once
// The config screen: the config window above the volume window; back to the
// main menu when the window closes, or to the title after a yes/no question
// and a save.
#include <memory>

#include "Scena/CScena_Base.h"

class CWin_Config;

class CScena_Config : public CScena_Base {
public:
    static constexpr int MODE_MAIN = 0;   // the config window is in use
    static constexpr int MODE_TITLE = 1;  // the back-to-title question is up
    static constexpr int MODE_ERROR = 2;  // the save on the way to the title failed; the message is up

    CScena_Config();
    ~CScena_Config() override;
    void Init(Main& sys) override;
    void Frame(Main& sys) override;
    void Release(Main& sys) override;
    int GetMode() const { return m_nMode; }

    std::unique_ptr<CWin_Config> m_winConfig;

private:
    void StartMode(int mode);
    void Frame_Main();
    void Frame_Title();
    // Saves the user record and goes to the title, once the player has read a failed save's message.
    void GoTitle();

    Main* m_Sys = nullptr;
    int m_nMode = MODE_MAIN;
};
