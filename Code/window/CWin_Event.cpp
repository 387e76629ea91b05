/*
 * Plays a scripted story event in its own window. Open lays out the canvas slot and starts the
 * script in EventTable; Frame advances it against the canvas until it reports its end, then sets
 * the event's flag and closes. Text boards are sprites in the button slots after the canvas, added
 * and removed by board number.
 */
#include "window/CWin_Event.h"

#include "CChrPrm.h"
#include "DefLib.h"
#include "LiquidLib.h"
#include "Main.h"
#include "MouseLib.h"
#include "PlayerLib.h"
#include "base/CButtonManage.h"
#include "game/CChrWork.h"
#include "table/EventTable.h"

const CWin_Base::Arrange CWin_Event::LIST_BASE[1] = {
    // kind      id          content               x                                y
    {LT_BUTTON,  BTN_SCREEN, CChrPrm::PRM_BMPAREA, -(PADDING_W + BUTTON_PADDING_X), 0},
};

CWin_Event::CWin_Event() { m_nAlign = ALIGN_LEFT; }

void CWin_Event::Open(Main* sys) {
    // A tap or key from the battle never reaches the scene.
    MouseLib::ResetPos();
    DefLib::KeyClear();
    _DefaultOpenPixel(sys, LiquidLib::GetCenterWidth(), LiquidLib::GetCenterHeight() - WIN_RAISE, WIN_WIDTH,
                      WIN_HEIGHT, MODE_CENTER, 0);
    SetBmpWindow();
    InitButton(BTN_COUNT);
    SetArrange(LIST_BASE);
    // Looks up the canvas slot, so it must follow SetArrange; it comes before Start so that the
    // script finds its canvas ready.
    CreateImage();
    EventTable::Start(sys ? sys->m_nReqEvent : -1);
    // Only the event number is taken here; m_nReqEventFlag must stay as it is until Frame reads it
    // at the script's end.
    if (sys) sys->m_nReqEvent = -1;
}

void CWin_Event::Frame() {
    if (!IsDrawBody()) return;
    if (!EventTable::Frame(GetScreen())) return;
    if (m_Sys) PlayerLib::SetFlag(m_Sys->m_nReqEventFlag);
    Close();
}

void CWin_Event::CreateImage() {
    CChrWork* screen = GetScreenWork();
    if (!screen) return;
    screen->EnableBitmap(SCREEN_WIDTH, SCREEN_HEIGHT, 0, 0);
    screen->SetBitmapScale(SCREEN_SCALE);
}

CChrWork* CWin_Event::CreateSlip(int board, int prm, int x, int y) {
    const int slot = BTN_SLIP_START + board;
    // Board 0 is slot 1 and board 1 is slot 2; board -1 would give slot 0, the canvas, so the
    // lower bound matters too.
    if (!m_Button || slot < BTN_SLIP_START || slot > BTN_SLIP_END) return nullptr;
    CChrWork* slip = m_Button->Add(slot, prm, x, y);
    if (slip) m_Button->SetShow(slot, true);
    return slip;
}

void CWin_Event::DeleteSlip(int board) {
    const int slot = BTN_SLIP_START + board;
    if (slot >= BTN_SLIP_START && slot <= BTN_SLIP_END) DeleteButton(slot);
}

CChrWork* CWin_Event::GetScreenWork() const { return m_Button ? m_Button->GetWork(BTN_SCREEN) : nullptr; }

CDrawDisplay* CWin_Event::GetScreen() const {
    CChrWork* screen = GetScreenWork();
    return screen ? screen->m_Display.get() : nullptr;
}

CChrWork* CWin_Event::GetSlip(int board) const {
    const int slot = BTN_SLIP_START + board;
    if (!m_Button || slot < BTN_SLIP_START || slot > BTN_SLIP_END) return nullptr;
    return m_Button->GetWork(slot);
}
