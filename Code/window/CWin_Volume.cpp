#include "window/CWin_Volume.h"

#include "DefLib.h"
#include "GameLib.h"
#include "MouseLib.h"
#include "WinLib.h"
#include "base/CButtonManage.h"
#include "game/CChrWork.h"
#include "game/CDrawDisplay.h"

void CWin_Volume::OpenWindow(Main* sys, bool bmpFrame, int x, int y) {
    MouseLib::EndClick();
    if (bmpFrame)
        SetBmpWindow();
    else
        ResetBmpWindow();
    _DefaultOpenPixel(sys, x, y, WIN_WIDTH, WIN_HEIGHT, MODE_CENTER, 0);
    InitButton(BTN_COUNT);
    SetArrange(LIST_BASE);
    for (int step = BTN_LIST_START; step <= BTN_LIST_END; step++) {
        DrawBars(step);
        m_Button->SetRadioGroup(step, 0, false);
    }
    m_nSelect = GameLib::GetSysVolume();
    m_Button->SelectRadio(BTN_LIST_START + m_nSelect);
}

// Radio k shows k bars, each one pitch higher than the last.
void CWin_Volume::DrawBars(int step) {
    CChrWork* radio = m_Button->GetWork(step);
    if (!radio) return;
    radio->EnableBitmap(BAR_AREA_SIZE, BAR_AREA_SIZE, BAR_AREA_X, BAR_AREA_Y);
    radio->SetBitmapScale(200);
    for (int bar = 0; bar < step - BTN_LIST_START; bar++)
        radio->WriteBitmap(IMG_SOUND_VOLUME, 0, 0, 3 * VOL_IMG_SIZE - VOL_IMG_SIZE * bar, CDrawDisplay::F_TOPLEFT);
}

// The select sound plays after the change, so it is heard at the new step.
void CWin_Volume::Frame() {
    if (!IsDrawBody() || !m_Button) return;
    const int radio = m_Button->GetSelectRadio();
    if (radio < BTN_LIST_START || radio > BTN_LIST_END || radio - BTN_LIST_START == m_nSelect) return;
    m_nSelect = radio - BTN_LIST_START;
    const bool stored = GameLib::SetSysVolume(m_nSelect);
    DefLib::PlaySound(Def::SE_SELECT);
    // The step is in force either way; the player is told that it was not kept.
    if (!stored) WinLib::CreateSaveErrorSlip();
}
