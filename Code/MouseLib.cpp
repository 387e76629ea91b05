/*
 * Answers questions about the pointer by asking the bound system object and its mouse manager; the
 * only state held here is that binding. Before Init binds a system, positions read 0, clicks and
 * presses read false, the button reads as up, and the clearing calls do nothing.
 */
#include "MouseLib.h"

#include "Def.h"
#include "Main.h"

double MouseLib::GetXPos() { return m_Sys ? m_Sys->m_nMouseX : 0; }
double MouseLib::GetYPos() { return m_Sys ? m_Sys->m_nMouseY : 0; }
bool MouseLib::IsClick() { return m_Sys && m_Sys->m_Mouse.IsClick(); }

void MouseLib::EndClick() {
    if (m_Sys) m_Sys->m_Mouse.EndClick();
}

void MouseLib::EndPush() {
    if (m_Sys) m_Sys->m_Mouse.EndPush();
}

bool MouseLib::IsDown() { return m_Sys && (m_Sys->IsMouseDown() || m_Sys->IsMouseDowned()); }
bool MouseLib::IsDowned() { return m_Sys && m_Sys->IsMouseDowned(); }
bool MouseLib::IsMouseUp() { return !m_Sys || m_Sys->m_Mouse.IsMouseUp(); }
bool MouseLib::IsPush() { return m_Sys && m_Sys->m_Mouse.IsPush(); }
// The system's flag has the opposite sense: false there reads as true here. Unbound, the answer is
// false, so nothing is kept waiting.
bool MouseLib::IsDragScroll() { return m_Sys && !m_Sys->m_bDragScroll; }

bool MouseLib::IsAdvertise() {
    if (!m_Sys) return false;
    // Tests the place of the click, not where the pointer is now.
    return m_Sys->m_bMouseAdvertise || IsAdvertiseArea(GetClickXPos(), GetClickYPos());
}

// The strip spans the full width, so x is ignored, and it has no lower edge.
bool MouseLib::IsAdvertiseArea(double, double y) { return y >= Def::SCR_HEIGHT - Def::BOTTOM_AD_SIZE; }

bool MouseLib::IsGameArea(double x, double y) {
    // The far edges are exclusive: x equal to GAME_WIDTH is already outside.
    return x >= 0 && x < Def::GAME_WIDTH && y >= 0 && y < Def::GAME_HEIGHT;
}

int MouseLib::GetClickXPos() { return m_Sys ? m_Sys->m_Mouse.GetClickXPos() : 0; }
int MouseLib::GetClickYPos() { return m_Sys ? m_Sys->m_Mouse.GetClickYPos() : 0; }
int MouseLib::GetPushXPos() { return m_Sys ? m_Sys->m_Mouse.GetPushXPos() : 0; }
int MouseLib::GetPushYPos() { return m_Sys ? m_Sys->m_Mouse.GetPushYPos() : 0; }
CVector2 MouseLib::GetMoveVect() { return m_Sys ? m_Sys->m_Mouse.GetMoveVect() : CVector2(); }

void MouseLib::ClearMoveVect() {
    if (m_Sys) m_Sys->m_Mouse.ClearMoveVect();
}
