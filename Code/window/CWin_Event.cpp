#include "window/CWin_Event.h"

#include "GameLib.h"
#include "LiquidLib.h"
#include "Main.h"

CWin_Event::CWin_Event() { m_nAlign = ALIGN_LEFT; }

void CWin_Event::Open(Main* sys) {
    m_nEvent = sys ? sys->m_nReqEvent : -1;
    if (sys) sys->m_nReqEvent = -1;
    // Nothing of the battle survives an event.
    GameLib::ClearAllBChrWork();
    _DefaultOpenPixel(sys, LiquidLib::GetCenterWidth(), LiquidLib::GetCenterHeight(), WIN_WIDTH, WIN_HEIGHT,
                      MODE_CENTER, 0);
    SetBmpWindow();
}

// The script ends at once. Its saved flag stays clear, so the real event still
// plays once it exists and the party member it brings is not lost.
void CWin_Event::Frame() {
    if (!IsDrawBody()) return;
    GameLib::ClearAllBChrWork();
    GameLib::ClearEfcCChrWork();
    _Close();
}
