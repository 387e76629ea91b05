/*
 * Lays out the ending buttons, passes the places of two of them to GameLib, and keeps the latest
 * push until it is asked for. Open must arrange the buttons before it reads their positions, Frame
 * records pushes in m_nPush, GetDecide hands one over and forgets it, and Close takes back what
 * Open gave to GameLib.
 */
#include "window/CWin_Tweet.h"

#include "CChrPrm.h"
#include "Def.h"
#include "GameLib.h"
#include "LiquidLib.h"
#include "MouseLib.h"
#include "UTF8.h"
#include "base/CButtonManage.h"
#include "game/CChrWork.h"

std::span<const CWin_Base::Arrange> CWin_Tweet::ListBase(int lang) {
    // Both tables are static because the returned span points into them after the call ends. The
    // c_str() pointers are taken when the table is first built, so those strings must not change
    // afterwards.
    static const Arrange LIST_BASE_JP[] = {
        // kind         id              content                        x           y
        {LT_BUTTON,     BTN_TITLE,      CChrPrm::PRM_CONGRA,           70,         0},
        {LT_BUTTON,     BTN_TWEET,      CChrPrm::PRM_BTN_TWITTER,      0,          80},
        {LT_BUTTON_R,   BTN_HOME,       CChrPrm::PRM_BTN_HOME,         0,          80},
        {LT_TEXTD,      TEXT_BTN_TWEET, UTF8::TWEET.c_str(),           TDL_BUTTON, 164},
        {LT_TEXTD_R,    TEXT_BTN_HOME,  UTF8::PAUSE_MENU.c_str(),      TDR_BUTTON, 164},
        {LT_BUTTON_B,   BTN_ADVERTISE,  CChrPrm::PRM_ADV_CONFIG_ORV,   5,          0},
    };
    static const Arrange LIST_BASE_EN[] = {
        // kind         id              content                        x           y
        {LT_BUTTON,     BTN_TITLE,      CChrPrm::PRM_CONGRA,           70,         0},
        {LT_BUTTON,     BTN_TWEET,      CChrPrm::PRM_BTN_TWITTER,      0,          80},
        {LT_BUTTON_R,   BTN_HOME,       CChrPrm::PRM_BTN_HOME,         0,          80},
        {LT_TEXTD,      TEXT_BTN_TWEET, u"  Tweet   ",                 TDL_BUTTON, 164},
        {LT_TEXTD_R,    TEXT_BTN_HOME,  u"   Menu   ",                 TDR_BUTTON, 164},
        {LT_BUTTON_B,   BTN_ADVERTISE,  CChrPrm::PRM_ADV_CONFIG_ORV,   5,          0},
    };
    // Every language other than Japanese gets the English table.
    if (lang == Def::LANG_JP) return LIST_BASE_JP;
    return LIST_BASE_EN;
}

CWin_Tweet::CWin_Tweet() { m_nAlign = ALIGN_LEFT; }

void CWin_Tweet::Open(Main* sys) {
    MouseLib::ResetPos();
    m_nPush = SELECT_NONE;
    _DefaultOpenPixel(sys, LiquidLib::GetCenterWidth(), LiquidLib::GetCenterHeight(), Def::WINDOW_MAX_WIDTH,
                      WIN_HEIGHT, MODE_CENTER, 0);
    SetBmpWindow();
    InitButton(BTN_COUNT);
    _CreateText(TEXT_COUNT, m_nAlign);
    SetArrange(ListBase(GameLib::GetLanguage()));
    SetFontSizeList(FONT_SIZE_LIST);
    if (!m_Button) return;
    // Positions are read from the placed button, not from the table, so the click box follows the
    // layout. Fractions are cut off.
    if (const CChrWork* tweet = m_Button->GetWork(BTN_TWEET))
        GameLib::SetTwitterButton(static_cast<int>(tweet->GetXPos()), static_cast<int>(tweet->GetYPos()));
    if (const CChrWork* banner = m_Button->GetWork(BTN_ADVERTISE))
        GameLib::SetAdvertiseButton(static_cast<int>(banner->GetXPos()), static_cast<int>(banner->GetYPos()),
                                    banner->GetWidth(), banner->GetHeight());
}

void CWin_Tweet::Close() {
    GameLib::ClearUrlButton();
    _Close();
}

int CWin_Tweet::GetDecide() {
    // Copied before the reset, so one push is reported once and the next call gives SELECT_NONE.
    const int push = m_nPush;
    m_nPush = SELECT_NONE;
    return push;
}

void CWin_Tweet::Frame() {
    if (!IsDrawBody()) return;
    const int push = GetPushButton();
    // A tick without a push leaves a waiting one in place, and a later push replaces it. BTN_TITLE
    // is filtered out here.
    if (push == BTN_TWEET || push == BTN_HOME || push == BTN_ADVERTISE) m_nPush = push;
}
