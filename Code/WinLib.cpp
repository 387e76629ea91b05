#include "WinLib.h"

#include "Main.h"

void WinLib::BmpEntry(CBmpWindow* win) {
    if (m_Sys) m_Sys->m_BmpWin.Entry(win, false);
}

void WinLib::BmpDelete(const CBmpWindow* win) {
    if (m_Sys) m_Sys->m_BmpWin.DeleteWindow(win);
}

void WinLib::BmpUpdate(const CBmpWindow* win) {
    if (m_Sys) m_Sys->m_BmpWin.Update(win);
}

bool WinLib::BmpIsUpdate() {
    if (!m_Sys) return false;
    return m_Sys->m_ClearEfc.IsActive() || m_Sys->m_BmpWin.IsUpdate();
}

void WinLib::BmpDraw(CDrawDisplay& canvas) {
    if (!m_Sys) return;
    m_Sys->m_BmpWin.Draw(canvas);
    canvas.KeepUnderBanner(m_Sys->m_ClearEfc.IsActive());
    m_Sys->m_ClearEfc.Frame(canvas);
}
