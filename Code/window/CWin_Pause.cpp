#include "window/CWin_Pause.h"

#include "CChrPrm.h"
#include "Def.h"
#include "GAME.h"
#include "GameLib.h"
#include "LiquidLib.h"
#include "Main.h"
#include "MouseLib.h"
#include "UTF8.h"
#include "base/CButtonManage.h"

// Made on first use: the Japanese texts live in another file's statics.
std::span<const CWin_Base::Arrange> CWin_Pause::ListBase(int lang) {
    static const Arrange LIST_BASE_JP[] = {
        // kind        id              content                        x           y
        {LT_BUTTON,    BTN_CLOSE,      CChrPrm::PRM_BTN_CLOSE,        0,          0},
        {LT_BUTTON_R,  BTN_HOME,       CChrPrm::PRM_BTN_HOME,         0,          0},
        {LT_TEXTD,     TEXT_BTN_CLOSE, UTF8::PAUSE_RESUME.c_str(),    0,          84},
        {LT_TEXTD_R,   TEXT_BTN_HOME,  UTF8::PAUSE_MENU.c_str(),      TDR_BUTTON, 84},
    };
    static const Arrange LIST_BASE_EN[] = {
        // kind        id              content                        x           y
        {LT_BUTTON,    BTN_CLOSE,      CChrPrm::PRM_BTN_CLOSE,        0,          0},
        {LT_BUTTON_R,  BTN_HOME,       CChrPrm::PRM_BTN_HOME,         0,          0},
        {LT_TEXTD,     TEXT_BTN_CLOSE, u"  Resume  ",                 0,          84},
        {LT_TEXTD_R,   TEXT_BTN_HOME,  u"   Menu   ",                 TDR_BUTTON, 84},
    };
    if (lang == Def::LANG_JP) return LIST_BASE_JP;
    return LIST_BASE_EN;
}

CWin_Pause::CWin_Pause() { m_nAlign = ALIGN_LEFT; }

void CWin_Pause::Open(Main* sys) {
    MouseLib::ResetPos();
    m_nPush = SELECT_NONE;
    _DefaultOpenPixel(sys, LiquidLib::GetCenterWidth(), LiquidLib::GetCenterHeight(), WIN_WIDTH, WIN_HEIGHT,
                      MODE_CENTER, 0);
    SetBmpWindow();
    InitButton(BTN_COUNT);
    _CreateText(TEXT_COUNT, m_nAlign);
    SetArrange(ListBase(GameLib::GetLanguage()));
    SetFontSizeList(FONT_SIZE_LIST);
    // A caption is no wider than its button.
    for (int line : {TEXT_BTN_CLOSE, TEXT_BTN_HOME}) StepDownToFit(line, MENU_FONT_SIZE - 2, Def::BUTTON_IMAGE_SIZE);
    // The tutorial offers one way at a time: only resume while leaving is locked, then only the menu.
    if (sys && sys->m_nStartStage == GAME::TUTORIAL_STAGE && m_Button) {
        if (GameLib::GetSysFlag(Def::SYS_TUT_NO_CLOSE))
            m_Button->SetDisabled(BTN_HOME);
        else
            m_Button->SetDisabled(BTN_CLOSE);
    }
}

int CWin_Pause::GetDecide() {
    const int push = m_nPush;
    m_nPush = SELECT_NONE;
    return push;
}

void CWin_Pause::Frame() {
    if (!IsDrawBody()) return;
    const int push = GetPushButton();
    if (push == BTN_CLOSE || push == BTN_HOME) m_nPush = push;
}
