#include "Scena/CScena_Config.h"

#include "Def.h"
#include "GameLib.h"
#include "Main.h"
#include "UTF8.h"
#include "WinLib.h"
#include "window/CWin_Config.h"
#include "window/CWin_SysYesNo.h"

CScena_Config::CScena_Config() : CScena_Base(Def::SCENA_CONFIG) {}
CScena_Config::~CScena_Config() = default;

void CScena_Config::Init(Main& sys) {
    m_Sys = &sys;
    if (!m_winConfig) m_winConfig = std::make_unique<CWin_Config>();
    m_winConfig->Open(&sys);
    sys.EntryWindow(m_winConfig.get());
    WinLib::OpenVolume(true, 0);
    StartMode(MODE_MAIN);
}

void CScena_Config::StartMode(int mode) {
    m_nMode = mode;
    if (mode != MODE_TITLE) return;
    // While the question is up, a click where the tweet button or the banner stood opens nothing.
    m_winConfig->SetAdvertize(false);
    WinLib::OpenYesNoWindowBmp(GameLib::GetLanguage() == Def::LANG_JP ? UTF8::CONFIG_TITLE_CHECK_JP
                                                                       : UTF8::CONFIG_TITLE_CHECK_EN);
}

void CScena_Config::Frame(Main&) {
    if (!m_winConfig) return;
    switch (m_nMode) {
        case MODE_MAIN: Frame_Main(); break;
        case MODE_TITLE: Frame_Title(); break;
        case MODE_ERROR:
            if (WinLib::IsCloseSlip()) Start(Def::SCENA_TITLE);
            break;
        default: break;
    }
}

// The tweet button's push is only reported: its click box has opened the link already.
void CScena_Config::Frame_Main() {
    if (m_winConfig->IsClose()) {
        WinLib::CloseVolume();
        Start(Def::SCENA_MAINMENU);
        return;
    }
    if (m_winConfig->GetDecide() == CWin_Config::BTN_TITLE) StartMode(MODE_TITLE);
}

void CScena_Config::Frame_Title() {
    switch (WinLib::GetYesNoWindowButton()) {
        case CWin_SysYesNo::RES_OK:
            WinLib::CloseYesNoWindow();
            WinLib::CloseVolume();
            m_winConfig->Close();
            GoTitle();
            break;
        case CWin_SysYesNo::RES_NG:
            WinLib::CloseYesNoWindow();
            StartMode(MODE_MAIN);
            m_winConfig->SetUrlButtons();
            break;
        default: break;
    }
}

// A failed write is told before the title starts; the record stays in memory for the next save.
void CScena_Config::GoTitle() {
    if (GameLib::Save()) {
        Start(Def::SCENA_TITLE);
        return;
    }
    WinLib::CreateSaveErrorSlip();
    StartMode(MODE_ERROR);
}

void CScena_Config::Release(Main&) {}
