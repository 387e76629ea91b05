#pragma once
// The title scene: start, credits, erase the save, language, version and volume,
// and the question what to do when storage failed at start-up.
#include <memory>
#include <string>
#include <vector>

#include "Scena/CScena_Base.h"
#include "Scena/CTitle.h"

class CWin_Credit;

class CScena_Title : public CScena_Base {
public:
    static constexpr int MODE_TITLE = 0;
    static constexpr int MODE_CREDIT = 10;
    static constexpr int MODE_ERASE = 20;
    // The erase could not be written: the player is told, and nothing was erased.
    static constexpr int MODE_ERASE_ERROR = 21;
    static constexpr int MODE_FADE = 30;
    static constexpr int MODE_ERROR = 40;

    // Told when the erase could not be written, by language.
    static const std::vector<std::u16string> ERASE_ERROR[2];

    CScena_Title();
    ~CScena_Title() override;
    void Init(Main& sys) override;
    void Frame(Main& sys) override;
    void Release(Main& sys) override;

    int GetMode() const { return m_nMode; }

    int m_nMode = MODE_TITLE;
    Main* m_Sys = nullptr;
    CTitle m_Title;
    std::unique_ptr<CWin_Credit> m_winCredit;
    int m_nSelect = -1;

private:
    // Enters a mode with its entry action.
    void StartMode(int mode);
    void FrameTitle();
    void FrameCredit();
    void FrameErase();
    void FrameEraseError();
    void FrameFade();
    void FrameError();
    // Back to the menu without the menu's entry action.
    void ReturnToTitle();
    // Resets the user record and writes it; a refused write leaves the old record in place.
    void Erase();
    void StartGame();

    // Whether this run has asked the user record to look at storage again before its first write.
    bool m_bStoreRecheck = false;
};
