/*
 * Opens the grid full screen, fills its cells from the achievement table and keeps a push as a
 * decision until GetDecide takes it. Open has to make the button manager and the text lines before
 * the arrangement places them, and the arrangement has to come before SetIcon, which draws into
 * the cells it made.
 */
#include "window/CWin_Achieve.h"

#include "Def.h"
#include "GameLib.h"
#include "MouseLib.h"
#include "UTF8.h"
#include "base/CButtonManage.h"
#include "game/CChrWork.h"
#include "game/CDrawDisplay.h"
#include "table/AchieveTable.h"

CWin_Achieve::CWin_Achieve() { m_nAlign = ALIGN_LEFT; }

void CWin_Achieve::Open(Main* sys) {
    m_nDecide = SELECT_NONE;
    MouseLib::EndClick();
    SetBmpWindow();
    _OpenFullScreen(sys);
    InitButton(BTN_COUNT);
    _CreateText(TEXT_COUNT, ALIGN_LEFT);
    SetArrange(LIST_BASE);
    for (int id = 0; id < GAME::MAX_ACHIEVE; id++) SetFontSize(TEXT_LIST_START + id, NAME_FONT_SIZE);
    SetText(TEXT_TITLE, UTF8::ACHI_TITLE[GameLib::GetLanguage() == Def::LANG_JP ? Def::LANG_JP : Def::LANG_EN]);
    SetIcon();
}

void CWin_Achieve::SetIcon() {
    for (int id = 0; id < GAME::MAX_ACHIEVE; id++) {
        CChrWork* cell = m_Button ? m_Button->GetWork(BTN_LIST_START + id) : nullptr;
        if (cell) {
            cell->EnableBitmap(GAME::ITEM_ICON_SIZE, GAME::ITEM_ICON_SIZE, ICON_X, 0);
            cell->SetScale(CELL_SCALE, CELL_SCALE);
            GameLib::WriteImage(cell, Def::IMG_ICON, AchieveTable::GetIcon(id), 0, 0, CDrawDisplay::F_TOPLEFT);
            cell->WriteBar(0, BAR_Y, GAME::ITEM_ICON_SIZE, BAR_HEIGHT, AchieveTable::GetRatio(id));
        }
        // Written even when the cell has no work object; only the fitting needs the cell, for its
        // width.
        SetText(TEXT_LIST_START + id, AchieveTable::GetName(id));
        // A name stays within its cell's width.
        if (cell) StepDownToFit(TEXT_LIST_START + id, NAME_FONT_SIZE - 2, cell->GetWidth());
    }
}

int CWin_Achieve::GetDecide() {
    const int decide = m_nDecide;
    m_nDecide = SELECT_NONE;
    return decide;
}

// Cancel is tested first, so a closing list takes no decision. A cell's button id less
// BTN_LIST_START is the achievement id: button 4 decides 3.
void CWin_Achieve::Frame() {
    if (!IsDrawBody()) return;
    if (CloseOnCancel(*this, BTN_CLOSE)) return;
    const int pushed = GetPushButton();
    if (pushed == BTN_ZUKAN)
        m_nDecide = BTN_ZUKAN;
    else if (pushed >= BTN_LIST_START && pushed < BTN_LIST_START + GAME::MAX_ACHIEVE)
        m_nDecide = pushed - BTN_LIST_START;
}
