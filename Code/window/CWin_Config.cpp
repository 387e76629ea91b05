/*
 * Lays out the config window from fixed tables, fills its texts by language and registers link
 * click boxes over two of its buttons. While the window is fully open, each frame either closes it
 * or stores a title or tweet push, which the owner collects by polling GetDecide.
 */
#include "window/CWin_Config.h"

#include "Def.h"
#include "GameLib.h"
#include "MouseLib.h"
#include "UTF8.h"
#include "base/CButtonManage.h"
#include "game/CChrWork.h"

std::u16string CWin_Config::GetLineText(int line) {
    if (GameLib::GetLanguage() != Def::LANG_JP) return TEXT_EN[line];
    const std::u16string* jp[TEXT_COUNT] = {&UTF8::CFG_TITLE, &UTF8::CFG_TWITTER, &UTF8::CFG_GO_TITLE,
                                            &UTF8::CFG_ADVERTISE};
    return *jp[line];
}

void CWin_Config::Open(Main* sys) {
    MouseLib::ResetPos();
    m_nPush = SELECT_NONE;
    SetBmpWindow();
    _OpenFullScreen(sys, 0, HEIGHT_CUT);
    InitButton(BTN_COUNT);
    _CreateText(TEXT_COUNT, ALIGN_LEFT);
    SetArrange(LIST_BASE);
    for (int line = 0; line < TEXT_COUNT; line++) SetText(line, GetLineText(line));
    SetArrange(LIST_ADVERTISE_ORV);
    SetFontSizeList(FONT_SIZE_LIST);
    CreateCloseButton(BTN_CLOSE, 0);
    for (int line : {BTN_LINE_1, BTN_LINE_2, BTN_LINE_3}) SetDefaultLineLength(line);
    // Comes last because the click boxes copy the positions of buttons that the tables have
    // placed.
    SetUrlButtons();
}

void CWin_Config::SetUrlButtons() {
    if (const CChrWork* tweet = m_Button ? m_Button->GetWork(BTN_TWITTER) : nullptr)
        GameLib::SetTwitterButton(static_cast<int>(tweet->GetXPos()), static_cast<int>(tweet->GetYPos()));
    SetAdvertize(true);
}

void CWin_Config::SetAdvertize(bool on) {
    if (!on) {
        // Clears the tweet box too, so turning the banner back on with SetAdvertize(true) does not
        // restore it; SetUrlButtons sets both.
        GameLib::ClearUrlButton();
        return;
    }
    const CChrWork* banner = m_Button ? m_Button->GetWork(BTN_ADVERTISE) : nullptr;
    if (!banner) return;
    GameLib::SetAdvertiseButton(static_cast<int>(banner->GetXPos()), static_cast<int>(banner->GetYPos()),
                                static_cast<int>(banner->GetWidth()), static_cast<int>(banner->GetHeight()));
}

// CloseOnCancel calls this one rather than the bare _Close, so cancelling also removes the click
// boxes.
void CWin_Config::Close() {
    _Close();
    GameLib::ClearUrlButton();
}

// The banner's own push is not reported: its click box has opened the link already.
void CWin_Config::Frame() {
    if (!IsDrawBody()) return;
    if (CloseOnCancel(*this, BTN_CLOSE)) return;
    const int pushed = GetPushButton();
    // The push stays stored until GetDecide reads it; a later one replaces it.
    if (pushed == BTN_TITLE || pushed == BTN_TWITTER) m_nPush = pushed;
}

int CWin_Config::GetDecide() {
    const int push = m_nPush;
    // Resetting on read makes a second call return SELECT_NONE, so one push is acted on once.
    m_nPush = SELECT_NONE;
    return push;
}
