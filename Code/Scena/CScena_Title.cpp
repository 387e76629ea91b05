/*
 * Runs the title as a small state machine: StartMode performs a mode's entry action, and Frame
 * then calls that mode's handler until it moves on. The title mode reads the menu from m_Title;
 * the credit window and the dialogs hide that layout while they are up, and their handlers show it
 * again afterwards. Choosing start passes through the fade mode, which loads or creates the save
 * before the main menu scene is requested.
 */
#include "Scena/CScena_Title.h"

#include "AdLib.h"
#include "AdView_Mobile/AdList.h"
#include "AdView_Mobile/CAdView.h"
#include "Def.h"
#include "DefLib.h"
#include "GAME.h"
#include "GameLib.h"
#include "Main.h"
#include "PlayerLib.h"
#include "UTF8.h"
#include "WinLib.h"
#include "window/CWin_Credit.h"

namespace {
// Any language other than Japanese falls back to English, so the result can index the two-language
// message tables.
int Language() { return GameLib::GetLanguage() == Def::LANG_JP ? Def::LANG_JP : Def::LANG_EN; }

// The answers of the yes/no dialog.
constexpr int ANSWER_YES = 0;
constexpr int ANSWER_NO = 1;
}  // namespace

const std::vector<std::u16string> CScena_Title::ERASE_ERROR[2] = {
    {u"セーブデータを", u"消去できません", u"でした。", u"以前のデータが", u"残っています。"},
    {u"Erasing failed.", u"The saved progress", u"is still stored."},
};

CScena_Title::CScena_Title() : CScena_Base(Def::SCENA_TITLE) {}
CScena_Title::~CScena_Title() = default;

void CScena_Title::Init(Main& sys) {
    m_Sys = &sys;
    GameLib::SetSysFlag(Def::SYS_DRAW_CREDIT);
    AdLib::Update(AdList::_OPEN);
    StartMode(MODE_TITLE);
    m_nSelect = -1;
    sys.InitTitle();
    m_Title.Create(sys.m_Parent, &sys, sys.m_Char.get());
    WinLib::Top();
    if (sys.m_Fade) sys.m_Fade->FadeOut(Def::FADE_FRAME);
    GameLib::SetWallPaper(Def::IMG_TITLE_SCREEN);
    GameLib::SetScreenMode();
    GameLib::SetDrawMapMode(GAME::DRAWMAP_NONE);
    DefLib::FadeBattleBGM();
    AdLib::On();
    // Comes last because the error mode replaces the title mode entered above and hides the
    // layout, which must have been created by then.
    if (DefLib::IsSaveLoadError()) StartMode(MODE_ERROR);
}

void CScena_Title::Frame(Main&) {
    switch (m_nMode) {
        case MODE_TITLE: FrameTitle(); break;
        case MODE_CREDIT: FrameCredit(); break;
        case MODE_ERASE: FrameErase(); break;
        case MODE_ERASE_ERROR: FrameEraseError(); break;
        case MODE_FADE: FrameFade(); break;
        case MODE_ERROR: FrameError(); break;
        default: break;
    }
}

void CScena_Title::Release(Main& sys) {
    if (m_winCredit) m_winCredit->Close();
    // The layout drops its sprite pointers before the pool they point into is cleared.
    m_Title.Release(sys.m_Char.get());
    sys.ClearChrWork();
    WinLib::CloseVolume();
}

void CScena_Title::StartMode(int mode) {
    m_nMode = mode;
    switch (mode) {
        case MODE_TITLE: WinLib::OpenVolume(false, -70); break;
        case MODE_CREDIT:
            if (!m_winCredit) m_winCredit = std::make_unique<CWin_Credit>();
            WinLib::Entry(m_winCredit.get(), true);
            m_winCredit->OpenWindow(m_Sys);
            m_Title.SetShow(false);
            break;
        case MODE_ERASE:
            WinLib::OpenYesNoWindowBmp(UTF8::DELETE_MESSAGE[Language()]);
            m_Title.SetShow(false);
            break;
        case MODE_ERASE_ERROR:
            WinLib::CreateModalSlip(ERASE_ERROR[Language()]);
            m_Title.SetShow(false);
            break;
        case MODE_ERROR:
            WinLib::OpenYesNoWindowBmp(UTF8::LOAD_ERROR[Language()]);
            m_Title.SetShow(false);
            break;
        default: break;
    }
}

void CScena_Title::ReturnToTitle() {
    // Sets the mode directly, so the volume control that StartMode would open is not opened again.
    m_nMode = MODE_TITLE;
    m_Title.SetShow(true);
}

void CScena_Title::FrameTitle() {
    m_nSelect = m_Title.Frame(m_Sys, m_Sys ? m_Sys->m_Char.get() : nullptr);
    switch (m_nSelect) {
        case CTitle::MENU_START: StartMode(MODE_FADE); break;
        case CTitle::MENU_CREDIT: StartMode(MODE_CREDIT); break;
        case CTitle::MENU_ERASE: StartMode(MODE_ERASE); break;
        default: break;  // the language items have done their work
    }
}

void CScena_Title::FrameCredit() {
    if (!m_winCredit || !m_winCredit->IsClose()) return;
    m_Title.SetShow(true);
    StartMode(MODE_TITLE);
}

void CScena_Title::FrameErase() {
    const int answer = WinLib::GetYesNoWindowButton();
    // Any other value means the player has not answered yet, so the dialog stays up and is polled
    // again next tick.
    if (answer != ANSWER_YES && answer != ANSWER_NO) return;
    WinLib::CloseYesNoWindow();
    // Must come before Erase: a failed erase enters MODE_ERASE_ERROR, which hides the layout
    // again, and returning afterwards would overwrite that mode.
    ReturnToTitle();
    if (answer == ANSWER_YES) Erase();
}

void CScena_Title::Erase() {
    CUserData& user = PlayerLib::GetSaveData();
    // A full copy taken before the delete, since the reference is to the live record that the
    // delete resets.
    const CUserData kept = user;
    if (PlayerLib::DeleteSaveData()) return;
    // Storage still holds the old progress, so the game goes on with it rather than
    // showing a first play that the next write would make real.
    user = kept;
    StartMode(MODE_ERASE_ERROR);
}

void CScena_Title::FrameEraseError() {
    if (WinLib::IsCloseSlip()) ReturnToTitle();
}

void CScena_Title::FrameFade() {
    // This mode has no entry action, so the wait is for a fade already running, such as the one
    // Init began. With none running, the game starts on the first tick here.
    if (m_Sys && m_Sys->m_Fade && m_Sys->m_Fade->IsFade()) return;
    StartGame();
}

void CScena_Title::StartGame() {
    // An empty slot gets a fresh save and an existing one is continued, so the main menu, which
    // saves on entry, finds a record in place either way.
    if (!GameLib::IsExistSaveData(GAME::SAVE_FILE_NO))
        GameLib::InitSaveData(GAME::SAVE_FILE_NO);
    else
        PlayerLib::Continue(GAME::SAVE_FILE_NO);
    AdLib::Update(AdList::_GAME);
    GameLib::ResetSysFlag(Def::SYS_DRAW_CREDIT);
    Start(Def::SCENA_MAINMENU);
}

void CScena_Title::FrameError() {
    const int answer = WinLib::GetYesNoWindowButton();
    if (answer != ANSWER_YES && answer != ANSWER_NO) return;
    WinLib::CloseYesNoWindow();
    // Where the application cannot leave (the web page), "exit" leaves the player at the title.
    if (answer == ANSWER_NO && CAdView::ExitApp()) return;
    // A failure that has passed since start-up may have left the real record in storage:
    // the first write keeps it under the backup key instead of overwriting it.
    if (!m_bStoreRecheck) {
        PlayerLib::GetSaveData(GAME::SAVE_FILE_NO).RecheckStoredBeforeWrite();
        // Init does not clear this flag, so entering the title again with the same scene object
        // does not repeat the request.
        m_bStoreRecheck = true;
    }
    ReturnToTitle();
}
