#include "window/CWin_Help.h"

#include "MouseLib.h"

// The pages themselves come with the help screen; until then the window opens empty.
void CWin_Help::Open(Main* sys, int page, bool bmpWindow, bool /*arrows*/) {
    m_nPageNo = page;
    SetFlag(F_NOCHG_COLOR);
    m_nTextSize = SMALL_FONT_SIZE;
    _OpenFullScreen(sys);
    InitButton(MAX_BTN);
    _CreateText(TEXT_COUNT, ALIGN_LEFT);
    SetArrange(LIST_BASE);
    if (bmpWindow)
        SetBmpWindow();
    else
        ResetBmpWindow();
}

void CWin_Help::Frame() {
    if (!IsDrawBody()) return;
    if (IsCancel(BTN_CLOSE)) {
        MouseLib::EndClick();
        Close();
    }
}
