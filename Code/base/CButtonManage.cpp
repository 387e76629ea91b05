/*
 * Turns the pointer's position and clicks into button states once a tick and reports at most one
 * id per tick. Frame clears the last tick's results and steps the used slots in ascending order;
 * FrameButton chooses Press or Hover, which write the state into the slot, and the pattern shown
 * is then taken from that state. Push and scroll presses are reported when a countdown ends and
 * auto-repeat presses at certain hold counts, while radio and check presses are not reported.
 * Create must run first. m_aBtnChr points at slots that m_Char owns, so Delete and Release null
 * the entries.
 */
#include "base/CButtonManage.h"

#include <algorithm>

#include "Def.h"
#include "DefLib.h"
#include "MouseLib.h"
#include "base/CBaseSystem.h"
#include "game/CChrWork.h"

namespace {
// A button keeps its state, press countdown, radio group and hold count in its work values.
int State(const CChrWork& chr) { return static_cast<int>(chr.m_nWork1); }
int Countdown(const CChrWork& chr) { return static_cast<int>(chr.m_nWork2); }
int Group(const CChrWork& chr) { return static_cast<int>(chr.m_nWork3); }
int Hold(const CChrWork& chr) { return static_cast<int>(chr.m_nWork4); }

// An auto-repeat button reports at these hold counts, then every 6 from 64 on.
bool IsRepeatCount(int count) {
    return count == 4 || count == 28 || count == 52 || (count >= 64 && (count - 64) % 6 == 0);
}
}  // namespace

void CButtonManage::Create(CBaseSystem* sys, pf::Container* parent, int count) {
    m_Sys = sys;
    count = std::max(count, 0);
    m_Char.Create(parent, sys, count, sys ? sys->CreateChrID() : "chrid_");
    m_aBtnChr.assign(count, nullptr);
    m_nSelect = m_nMousePos = m_nFocusButton = m_nFocusRadio = m_nRadio = -1;
    m_bStop = false;
    m_anStopList.clear();
    // SetMode returns early when the mode is unchanged, so the mode is reset here first; otherwise
    // a manager created again while closed would leave its new slots without the closed alpha of
    // 0.
    m_nMode = MODE_NONE;
    SetMode(MODE_CLOSE);
}

void CButtonManage::Release() {
    m_Char.Clear();
    std::fill(m_aBtnChr.begin(), m_aBtnChr.end(), nullptr);
    m_nRadio = -1;
}

CChrWork* CButtonManage::Add(int id, int prm, double x, double y) {
    CChrWork* chr = m_Char.NewChr(id, prm, x, y);
    if (!chr) return nullptr;
    chr->SetChrL(BUTTON_NORMAL);
    chr->SetFlag(Def::CHR_BTN_DISP);
    // NewChr has refused an id outside the pool, and this array has the pool's length, so the
    // index is in range.
    m_aBtnChr[id] = chr;
    return chr;
}

CChrWork* CButtonManage::GetWork(int id) const {
    if (id < 0 || id >= static_cast<int>(m_aBtnChr.size())) return nullptr;
    return m_aBtnChr[id];
}

void CButtonManage::Delete(int id) {
    CChrWork* chr = GetWork(id);
    if (!chr) return;
    chr->Delete();
    m_aBtnChr[id] = nullptr;
}

void CButtonManage::SetShow(int id, bool visible) {
    CChrWork* chr = m_Char.Get(id);
    // SetDisp(id, false) clears CHR_BTN_DISP, so a later SetShow or SetAllShow cannot bring that
    // button back; only SetDisp(id, true) or a new Add can.
    if (chr && chr->IsUse() && chr->GetFlag(Def::CHR_BTN_DISP)) chr->Show(visible);
}

void CButtonManage::SetAllShow(bool visible) {
    for (int i = 0; i < m_Char.GetCount(); i++) SetShow(i, visible);
}

void CButtonManage::SetDisp(int id, bool visible) {
    CChrWork* chr = m_Char.Get(id);
    if (!chr) return;
    if (visible)
        chr->SetFlag(Def::CHR_BTN_DISP);
    else
        chr->ResetFlag(Def::CHR_BTN_DISP);
    chr->Show(visible);
}

void CButtonManage::SetMode(int mode) {
    // Repeating the current mode changes nothing, so an alpha set on a single button through
    // SetAlpha survives the call.
    if (mode == m_nMode) return;
    m_nMode = mode;
    const double alpha = mode == MODE_CLOSE ? 0 : mode == MODE_NOUSE ? 40 : 100;
    for (int i = 0; i < m_Char.GetCount(); i++) {
        CChrWork& chr = *m_Char.Get(i);
        chr.SetAlpha(alpha);
        // An unusable window reports nothing later that was pressed before.
        if (mode == MODE_NOUSE) DropPress(chr);
    }
}

int CButtonManage::Frame() {
    // Cleared before the mode test, so an unusable window also loses last tick's hover and press
    // results.
    m_nSelect = m_nMousePos = m_nFocusButton = m_nFocusRadio = -1;
    if (m_nMode == MODE_NOUSE || !m_Sys) return -1;
    double x = m_Sys->m_nMouseX, y = m_Sys->m_nMouseY;
    double cx = MouseLib::GetClickXPos(), cy = MouseLib::GetClickYPos();
    // Both the live and the click y become -1 here, so the hit tests below do not use the real
    // pointer height.
    if (MouseLib::IsAdvertise()) y = cy = -1;
    for (int i = 0; i < m_Char.GetCount(); i++) {
        CChrWork& chr = *m_Char.Get(i);
        if (!chr.IsUse()) continue;
        chr.SetDisp();
        FrameButton(chr, x, y, cx, cy);
    }
    return m_nSelect;
}

bool CButtonManage::IsUseButton(int id) const {
    const CChrWork* chr = GetWork(id);
    return chr && chr->IsUse() && State(*chr) != BUTTON_DISABLED && chr->IsShow() && chr->m_nAlgo != ALGO_NONE &&
           !chr->IsPause();
}

void CButtonManage::FrameButton(CChrWork& chr, double x, double y, double cx, double cy) {
    const int id = chr.m_nWorkNo;
    // A button that is hidden, paused or disabled during its countdown loses the press here
    // instead of reporting it when it becomes usable again.
    if (!IsUseButton(id)) {
        DropPress(chr);
        return;
    }
    // Pictures, captions and lines share the pool; they run their own behaviour and skip the
    // pointer logic.
    if (!chr.IsButton()) {
        chr.Move(m_Char);
        return;
    }
    // With PUSH_COUNT at 3, a press in tick 10 leaves 3, ticks 11 and 12 count to 2 and 1, and
    // tick 13 reaches 0 and reports. The early return keeps the down look and ignores the pointer
    // meanwhile.
    if (Countdown(chr) > 0) {
        chr.m_nWork2 = Countdown(chr) - 1;
        if (Countdown(chr) <= 0) m_nSelect = id;
        return;
    }
    const int kind = chr.m_nAlgo;
    // While m_bDragScroll is false no button counts as under the pointer, so each takes the
    // pointer-away branch below.
    const bool under = m_Sys->m_bDragScroll && chr.IsHitButton(false, x, y, cx, cy);
    if (under) {
        m_nMousePos = id;
        // These kinds act on a click, tested at the click position; scroll and auto-repeat buttons
        // act while the pointer is held down, tested at its live position.
        if (kind == ALGO_BUTTON || kind == ALGO_RADIO || kind == ALGO_CHECK) {
            if (MouseLib::IsClick() && chr.IsHitPos(cx, cy)) {
                MouseLib::EndClick();
                Press(chr);
            } else {
                Hover(chr);
            }
        } else if (MouseLib::IsDown() && chr.IsHitPos(x, y)) {
            MouseLib::EndClick();
            Press(chr);
            if (kind == ALGO_DOWN) {
                // Press has already added one, so the count grows by two per held tick. It reaches
                // 4, 28, 52 and 64 in held ticks 2, 14, 26 and 32, and from there reports every
                // third tick. An odd value in IsRepeatCount would not be met in an unbroken hold.
                chr.m_nWork4 = Hold(chr) + 1;
                if (IsRepeatCount(Hold(chr))) m_nSelect = id;
            }
        } else {
            Hover(chr);
            if (kind == ALGO_DOWN) chr.m_nWork4 = 0;
        }
    } else if (kind == ALGO_RADIO || kind == ALGO_CHECK) {
        // For radio and check buttons the down state is the selection itself, so it must outlast
        // the pointer leaving.
        if (State(chr) != BUTTON_DOWN) SetState(chr, BUTTON_NORMAL);
    } else {
        SetState(chr, BUTTON_NORMAL);
        chr.m_nWork4 = 0;
    }
    // Press and Hover change only the state; this line makes it visible.
    chr.SetChrL(State(chr));
}

void CButtonManage::Press(CChrWork& chr) {
    const int id = chr.m_nWorkNo;
    switch (chr.m_nAlgo) {
        case ALGO_RADIO:
            // Tested before the state changes, so pressing the radio button that is already
            // selected stays silent.
            if (State(chr) != BUTTON_DOWN && chr.GetFlag(Def::CHR_SOUND)) DefLib::PlaySound(Def::SE_SELECT);
            // This also releases the pressed button and sets m_nRadio to -1, so it must come
            // before the two lines that select the new one.
            RestoreRadio(Group(chr));
            SetState(chr, BUTTON_DOWN);
            m_nRadio = id;
            break;
        case ALGO_CHECK:
            // A press toggles: a button that is down goes back to the hover look.
            SetState(chr, State(chr) == BUTTON_DOWN ? HoverLook() : BUTTON_DOWN);
            break;
        case ALGO_BUTTON:
        case ALGO_SCROLL:
            SetState(chr, BUTTON_DOWN);
            chr.m_nWork2 = PUSH_COUNT;
            break;
        case ALGO_DOWN:
            SetState(chr, BUTTON_DOWN);
            chr.m_nWork4 = Hold(chr) + 1;
            break;
        default:
            break;
    }
}

void CButtonManage::Hover(CChrWork& chr) {
    const int id = chr.m_nWorkNo;
    switch (chr.m_nAlgo) {
        case ALGO_BUTTON:
            // Phones have no hover look.
            if (!Def::IsWeb()) {
                // Returning here also skips m_nFocusButton, so GetFocusButton does not name a
                // hovered push button on phones.
                SetState(chr, BUTTON_NORMAL);
                return;
            }
            break;
        case ALGO_CHECK:
            if (State(chr) != BUTTON_DOWN) SetState(chr, HoverLook());
            return;
        case ALGO_RADIO:
            if (State(chr) != BUTTON_DOWN) SetState(chr, HoverLook());
            m_nFocusRadio = id;
            return;
        default:
            break;
    }
    SetState(chr, HoverLook());
    m_nFocusButton = id;
}

void CButtonManage::SetState(CChrWork& chr, int state) const { chr.m_nWork1 = state; }

void CButtonManage::DropPress(CChrWork& chr) const {
    // Slots with no press under way are left untouched, whatever their state.
    if (Countdown(chr) <= 0 && Hold(chr) <= 0) return;
    chr.m_nWork2 = 0;
    chr.m_nWork4 = 0;
    // A button disabled during its press loses its counts but keeps the disabled look, because
    // only the down state is reset.
    if (State(chr) == BUTTON_DOWN && chr.m_nAlgo != ALGO_RADIO && chr.m_nAlgo != ALGO_CHECK) {
        SetState(chr, BUTTON_NORMAL);
        chr.SetChrL(BUTTON_NORMAL);
    }
}

void CButtonManage::CancelPress() {
    for (int i = 0; i < m_Char.GetCount(); i++) DropPress(*m_Char.Get(i));
}

int CButtonManage::HoverLook() const { return Def::IsWeb() ? BUTTON_FOCUS : BUTTON_NORMAL; }

void CButtonManage::SetDisabled(int id) {
    if (CChrWork* chr = GetWork(id)) {
        SetState(*chr, BUTTON_DISABLED);
        chr->SetChrL(BUTTON_DISABLED);
    }
}

void CButtonManage::SetEnabled(int id) {
    // The test keeps a checked, selected or pressed button from being reset by an enable call.
    if (IsDisabled(id)) SetNormal(id);
}

void CButtonManage::SetNormal(int id) {
    if (CChrWork* chr = GetWork(id)) {
        SetState(*chr, BUTTON_NORMAL);
        chr->SetChrL(BUTTON_NORMAL);
    }
}

bool CButtonManage::IsDisabled(int id) const {
    const CChrWork* chr = GetWork(id);
    return chr && State(*chr) == BUTTON_DISABLED;
}

bool CButtonManage::IsDown(int id) const {
    const CChrWork* chr = GetWork(id);
    return chr && State(*chr) == BUTTON_DOWN;
}

void CButtonManage::SetCheck(int id) {
    CChrWork* chr = GetWork(id);
    if (!chr || chr->m_nAlgo != ALGO_CHECK) return;
    SetState(*chr, BUTTON_DOWN);
    chr->SetChrL(BUTTON_DOWN);
}

void CButtonManage::ResetCheck(int id) {
    CChrWork* chr = GetWork(id);
    // Unchecking must not enable a disabled button, which SetNormal alone would do.
    if (!chr || chr->m_nAlgo != ALGO_CHECK || State(*chr) == BUTTON_DISABLED) return;
    SetNormal(id);
}

void CButtonManage::AllStop() {
    m_anStopList.clear();
    for (int i = 0; i < static_cast<int>(m_aBtnChr.size()); i++) {
        CChrWork* chr = m_aBtnChr[i];
        // Buttons that were already disabled stay off the list, so AllRestart does not enable
        // them.
        if (!chr || !chr->IsUse() || !chr->IsButton() || State(*chr) == BUTTON_DISABLED) continue;
        SetDisabled(i);
        m_anStopList.push_back(i);
    }
    m_bStop = true;
}

void CButtonManage::AllRestart() {
    // Each button returns as BUTTON_NORMAL, since SetDisabled overwrote its earlier state; ids
    // deleted or enabled in the meantime are skipped.
    for (int id : m_anStopList) SetEnabled(id);
    m_anStopList.clear();
    m_bStop = false;
}

void CButtonManage::RestoreAllButton() {
    m_nRadio = -1;
    for (int i = 0; i < static_cast<int>(m_aBtnChr.size()); i++) {
        CChrWork* chr = m_aBtnChr[i];
        if (!chr || !chr->IsUse() || chr->m_nAlgo != ALGO_BUTTON) continue;
        // Only the look is reset: the countdown is untouched, so a push already under way is still
        // reported.
        if (State(*chr) == BUTTON_FOCUS || State(*chr) == BUTTON_DOWN) SetNormal(i);
    }
}

void CButtonManage::SetRadioGroup(int id, int group, bool sound) {
    CChrWork* chr = GetWork(id);
    if (!chr) return;
    chr->m_nWork3 = group;
    if (sound) chr->SetFlag(Def::CHR_SOUND);
}

void CButtonManage::SelectRadio(int id) {
    CChrWork* chr = GetWork(id);
    if (!chr) return;
    RestoreRadio(Group(*chr));
    // The pattern is not set here; it follows the state at the button's next FrameButton step.
    SetState(*chr, BUTTON_DOWN);
    m_nRadio = id;
}

// The released buttons show their new look from their own next step.
void CButtonManage::RestoreRadio(int group) {
    // One value serves the whole manager, so restoring any group forgets the last selection, even
    // one made in another group.
    m_nRadio = -1;
    for (CChrWork* chr : m_aBtnChr) {
        if (!chr || !chr->IsUse() || chr->m_nAlgo != ALGO_RADIO || Group(*chr) != group) continue;
        if (State(*chr) != BUTTON_DISABLED) SetState(*chr, BUTTON_NORMAL);
    }
}

int CButtonManage::GetDblClickButton() const {
    if (!m_Sys) return -1;
    const double x = m_Sys->GetDblClickStartMouseX(), y = m_Sys->GetDblClickStartMouseY();
    // The lowest usable id under the starting point wins, whereas in Frame a higher slot
    // overwrites a lower one.
    for (int i = 0; i < static_cast<int>(m_aBtnChr.size()); i++)
        if (m_aBtnChr[i] && IsUseButton(i) && m_aBtnChr[i]->IsHitPos(x, y)) return i;
    return -1;
}

void CButtonManage::SetAllPause(bool on) {
    // A paused button fails IsUseButton, so its pending press is dropped at the next Frame that
    // steps it.
    for (int i = 0; i < m_Char.GetCount(); i++) m_Char.Get(i)->SetPause(on);
}

void CButtonManage::SetAlpha(int id, double percent) {
    if (CChrWork* chr = GetWork(id)) chr->SetAlpha(percent);
}

void CButtonManage::SetChrL(int id, int offset) {
    // For a usable button this lasts until its next completed step, which sets the pattern from
    // the state again.
    if (CChrWork* chr = GetWork(id)) chr->SetChrL(offset);
}

void CButtonManage::SetPos(int id, double x, double y) {
    if (CChrWork* chr = GetWork(id)) chr->SetPos(x, y);
}

void CButtonManage::SetScale(int id, double xPercent, double yPercent) {
    if (CChrWork* chr = GetWork(id)) chr->SetScale(xPercent, yPercent);
}

void CButtonManage::SetHitSize(int id, int width, int height) {
    if (CChrWork* chr = GetWork(id)) {
        chr->m_nHitSizeW = width;
        chr->m_nHitSizeH = height;
    }
}
