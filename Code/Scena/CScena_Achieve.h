#pragma once
// The achievements screen: the list, the pop-up of a chosen achievement over
// it, and the way from the list to the encyclopedia viewer. Closing the list or
// the viewer leads back to the main menu.
#include <memory>

#include "Scena/CScena_Base.h"

class CWin_Achieve;
class CWin_AchieveConf;
class CWin_ZukanM;

class CScena_Achieve : public CScena_Base {
public:
    static constexpr int MODE_MAIN = 0;   // the list
    static constexpr int MODE_INFO = 1;   // the pop-up over the list
    static constexpr int MODE_ZUKAN = 2;  // the encyclopedia viewer

    CScena_Achieve();
    ~CScena_Achieve() override;
    void Init(Main& sys) override;
    void Frame(Main& sys) override;
    void Release(Main& sys) override;
    void StartMode(int mode);
    int GetMode() const { return m_nMode; }

    // Made on first use and kept for the rest of the run.
    std::unique_ptr<CWin_Achieve> m_winAchieve;
    std::unique_ptr<CWin_AchieveConf> m_winAchieveConf;
    std::unique_ptr<CWin_ZukanM> m_winZukan;
    int m_Select = 0;

private:
    void Frame_Main();
    void Frame_Info();
    void Frame_Zukan();
    void OpenAchieve();
    void CloseAchieve();
    void OpenAchieveConf();
    // True also when the pop-up was never made.
    bool IsCloseAchieveConf() const;
    void OpenZukan();

    Main* m_Sys = nullptr;
    int m_nMode = MODE_MAIN;
};
