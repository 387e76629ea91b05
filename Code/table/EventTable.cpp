#include "table/EventTable.h"

#include <algorithm>
#include <array>
#include <string>

#include "CBChrPrm.h"
#include "CChrPrm.h"
#include "Def.h"
#include "DefLib.h"
#include "GAME.h"
#include "GameLib.h"
#include "Main.h"
#include "MouseLib.h"
#include "PlayerLib.h"
#include "base/CBChrManage.h"
#include "base/CChrManage.h"
#include "game/CChrWork.h"
#include "game/CDrawDisplay.h"
#include "platform/Platform.h"
#include "window/CWin_Event.h"

namespace {

using T = EventTable;

// The party's figure, right of the newcomer.
constexpr int PRM_EVENT_PARTY = 70;

// A newcomer joins: the party and the newcomer, two boards tapped through, a white burst
// over the newcomer, who then stands as the new member and the party grows.
constexpr auto JoinScript(int first, int second, int member, int party) {
    return std::array{
        T::_CHR,   0, PRM_EVENT_PARTY,         105, 130,
        T::_CHR,   1, first,                    55, 115,
        T::_FRAME, 24,
        T::_SLIP,  0, CChrPrm::PRM_SLIP_1,     235, 175,
        T::_WAIT,
        T::_SLIP,  1, second,                    0, 140,
        T::_WAIT,
        T::_DELS,  0,
        T::_DELS,  1,
        T::_FRAME, 24,
        T::_CHR,   2, CBChrPrm::PRM_WHITE_EXPL, 55, 105,
        T::_FRAME, 4,
        T::_CHR,   1, member,                   55, 115,
        T::_WAIT,
        T::_PARTY, party,
    };
}

constexpr std::array SCRIPT_0 = {
    T::_CHR,   0, CBChrPrm::PRM_WHITE_EXPL, 100, 100,
    T::_WAIT,
};
//                                 first figure  second board          new member  party size
constexpr auto SCRIPT_1 = JoinScript(72,         CChrPrm::PRM_SLIP_2,  71,         2);
constexpr auto SCRIPT_2 = JoinScript(85,         CChrPrm::PRM_SLIP_3,  84,         3);
constexpr auto SCRIPT_3 = JoinScript(87,         CChrPrm::PRM_SLIP_4,  86,         4);
// The tutorial's introduction: the party and the first board.
constexpr std::array SCRIPT_4 = {
    T::_CHR,   0, PRM_EVENT_PARTY,          105, 130,
    T::_FRAME, 24,
    T::_SLIP,  0, CChrPrm::PRM_SLIP_1,      235, 175,
    T::_WAIT,
};

constexpr std::array<std::span<const int>, T::EVENT_COUNT> _DATA = {SCRIPT_0, SCRIPT_1, SCRIPT_2, SCRIPT_3,
                                                                    SCRIPT_4};

CWin_Event* EventWindow() { return GameLib::GetEventWindow(); }

}  // namespace

std::span<const int> EventTable::GetScript(int event) {
    if (event < 0 || event >= EVENT_COUNT) return {};
    return _DATA[event];
}

void EventTable::Start(int event) {
    m_nEvent = event;
    m_nPtr = 0;
    m_nFrame = 0;
    m_bWait = false;
    pf::Get().trace.Line("event", std::to_string(event));
    // Nothing of the battle shows in the scene or outlives it.
    GameLib::ClearAllBChrWork();
    GameLib::ClearEfcCChrWork();
}

bool EventTable::Frame(CDrawDisplay* canvas) {
    const bool end = ExecCode();
    if (CBChrManage* pool = GameLib::GetBChrManage()) pool->Move();
    if (canvas) Draw(*canvas);
    return end;
}

bool EventTable::ExecCode() {
    if (m_bWait) {
        if (MouseLib::IsClick()) {
            MouseLib::EndClick();
            m_bWait = false;
        }
        if (DefLib::IsAnyKey()) m_bWait = false;
        return false;
    }
    if (m_nFrame > 0) {
        m_nFrame--;
        return false;
    }
    switch (GetCode()) {
        case _END:
            GameLib::ClearAllBChrWork();
            GameLib::ClearEfcCChrWork();
            return true;
        case _CHR: Cmd_Chr(); break;
        case _FRAME: m_nFrame = GetCode(); break;
        case _WAIT: Cmd_Wait(); break;
        case _PARTY: Cmd_Party(); break;
        case _SLIP: Cmd_Slip(); break;
        case _DELS: Cmd_DelS(); break;
        default: break;
    }
    return false;
}

int EventTable::GetCode() {
    const std::span<const int> script = GetScript(m_nEvent);
    if (m_nPtr < 0 || m_nPtr >= static_cast<int>(script.size())) return _END;
    return script[m_nPtr++];
}

void EventTable::Cmd_Chr() {
    const int slot = GetCode();
    const int prm = GetCode();
    const int x = GetCode();
    const int y = GetCode();
    GameLib::NewBChrWork(slot, prm, x, y, 0);
    if (prm == CBChrPrm::PRM_WHITE_EXPL) DefLib::PlaySound(Def::SE_WHITE);
}

// Whatever was tapped or pressed before the wait began does not end it.
void EventTable::Cmd_Wait() {
    m_bWait = true;
    MouseLib::EndClick();
    DefLib::KeyClear();
}

// A joining scene only ever adds members: a record that already has more keeps them.
void EventTable::Cmd_Party() {
    const int size = std::clamp(GetCode(), 1, GAME::MAX_JK);
    if (size > PlayerLib::GetJKCount()) PlayerLib::SetByte(GAME::BYTEPRM_JK_COUNT, size);
    pf::Get().trace.Line("party", std::to_string(PlayerLib::GetJKCount()));
    PlayerLib::UpdateAchieve(GAME::ACHI_PARTY);
}

// The boards' places are those of the phone layout; the web layout is wider by 134.
void EventTable::Cmd_Slip() {
    const int d = Def::IsWeb() ? (Def::SCR_WEB_WIDTH - Def::SCR_PHONE_WIDTH) >> 1 : 0;
    const int board = GetCode();
    const int prm = GetCode();
    const int x = GetCode();
    const int y = GetCode();
    CWin_Event* win = EventWindow();
    CChrWork* slip = win ? win->CreateSlip(board, prm, x + d, y) : nullptr;
    DefLib::PlaySound(Def::SE_SELECT);
    // Its behaviour picks the picture of the current language; run it now so the first
    // frame shown is already the right one.
    if (slip && m_Sys && m_Sys->m_Char) slip->Move(*m_Sys->m_Char);
}

void EventTable::Cmd_DelS() {
    const int board = GetCode();
    if (CWin_Event* win = EventWindow()) win->DeleteSlip(board);
}

// The background covers the whole canvas, so nothing clears it first.
void EventTable::Draw(CDrawDisplay& canvas) {
    canvas.DrawChr(Def::IMG_EVENT_BG, 0, 0, 0, 100, 100, CDrawDisplay::F_TOPLEFT);
    CBChrManage* pool = GameLib::GetBChrManage();
    if (!pool) return;
    canvas.CreateSortTable(*pool, false);
    canvas.DrawSort(*pool, false);
}
