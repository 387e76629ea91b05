/*
 * Opens a centred pop-up for one achievement and fills it once from the achievement table; after
 * that Frame only watches for a cancel. UpdateParam reads the stored id and writes into lines and
 * a button slot, so it runs last in Open.
 */
#include "window/CWin_AchieveConf.h"

#include "Def.h"
#include "DefLib.h"
#include "GAME.h"
#include "LiquidLib.h"
#include "MouseLib.h"
#include "StrLib.h"
#include "UTF8.h"
#include "GameLib.h"
#include "base/CButtonManage.h"
#include "game/CChrWork.h"
#include "game/CClickNumber.h"
#include "game/CDrawDisplay.h"
#include "table/AchieveTable.h"

CWin_AchieveConf::CWin_AchieveConf() { m_nAlign = ALIGN_LEFT; }

void CWin_AchieveConf::Open(Main* sys, int id) {
    // Tested before anything changes, so a refused id leaves the window and its stored id as they
    // were.
    if (id < 0 || id >= GAME::MAX_ACHIEVE) return;
    m_nAchiNo = id;
    MouseLib::EndClick();
    DefLib::PlaySound(Def::SE_SELECT);
    SetBmpWindow();
    _DefaultOpenPixel(sys, LiquidLib::GetCenterWidth(), LiquidLib::GetCenterHeight(),
                      LiquidLib::GetDefaultWindowWidth(), WIN_HEIGHT, MODE_CENTER, F_CLOSE_BTN);
    InitButton(BTN_COUNT);
    _CreateText(TEXT_COUNT, ALIGN_LEFT);
    SetArrange(LIST_BASE);
    SetFontSizeList(FONT_SIZE_LIST);
    // LIST_BASE has no row for this button, so it is made here; with flags 0 it goes to the bottom
    // centre.
    CreateCloseButton(BTN_CLOSE, 0);
    UpdateParam();
}

void CWin_AchieveConf::UpdateParam() {
    const int id = m_nAchiNo;
    SetText(TEXT_TITLE, UTF8::STAR + StrLib::TakenSpace(AchieveTable::GetName(id)));
    SetText(TEXT_INFO, AchieveTable::GetInfo(id));
    StepDownToFit(TEXT_INFO, FONT_CONTENT_SIZE, GetBodyWidth() - 2 * pf::TextField::kGutter);
    if (CChrWork* icon = m_Button ? m_Button->GetWork(BTN_IMAGE) : nullptr) {
        icon->EnableBitmap(IMG_WIDTH, IMG_HEIGHT, 0, 0);
        icon->SetScale(IMAGE_SCALE, IMAGE_SCALE);
        GameLib::WriteImage(icon, Def::IMG_ICON, AchieveTable::GetIcon(id), 0, 0, CDrawDisplay::F_TOPLEFT);
    }
    const int ratio = AchieveTable::GetRatio(id);
    SetText(TEXT_RATIO, StrLib::NumberLeftZ(ratio, 3) + UTF8::PER);
    // A complete one needs no count.
    const bool open = ratio < 100;
    // At 99 both numbers are written, at 100 both lines are emptied.
    SetText(TEXT_RAT_DST, open ? CClickNumber(AchieveTable::GetStatus(id)).GetString() : u"");
    SetText(TEXT_RAT_MAX, open ? CClickNumber(AchieveTable::GetMax(id)).GetString() : u"");
}

void CWin_AchieveConf::Frame() {
    if (!IsDrawBody()) return;
    CloseOnCancel(*this, BTN_CLOSE);
}
