/*
 * Runs the main menu as one window with two kinds of page, the stage selection and an upgrade shop
 * for the entry in m_nJK. SetPage switches between them; Frame sorts a pushed button into a page
 * change, a purchase, or a choice kept in m_nDecide for the owner to fetch with GetDecide. Levels,
 * gold, flags and difficulty live in PlayerLib, so after a change the matching Update method must
 * run to bring the screen in line. A pointer sprite leads a new player through the first purchase.
 */
#include "window/CWin_MainMenu.h"

#include <algorithm>
#include <string>

#include "Def.h"
#include "DefLib.h"
#include "EventFlag.h"
#include "GameLib.h"
#include "MouseLib.h"
#include "PlayerLib.h"
#include "StrLib.h"
#include "UTF8.h"
#include "WinLib.h"
#include "base/CButtonManage.h"
#include "game/CChrWork.h"
#include "game/CClickNumber.h"
#include "game/CDrawDisplay.h"
#include "platform/Platform.h"

int CWin_MainMenu::Lang() { return GameLib::GetLanguage() == Def::LANG_JP ? Def::LANG_JP : Def::LANG_EN; }

CChrWork* CWin_MainMenu::GetWork(int slot) const { return m_Button ? m_Button->GetWork(slot) : nullptr; }

void CWin_MainMenu::Open(Main* sys) {
    m_nDecide = SELECT_NONE;
    MouseLib::ResetPos();
    SetBmpWindow();
    _OpenFullScreen(sys);
    _CreateText(TEXT_COUNT, ALIGN_LEFT);
    InitButton(BTN_COUNT);
    SetArrange(LIST_BASE);
    SetFontSizeList(FONT_SIZE_LIST);
    // The picture slots get their own bitmaps here, after SetArrange has filled the slots and
    // before SetPage draws into them.
    CreateJKImage();
    SetDefaultLineLength(BTN_LINE_1);
    SetPage(PAGE_STAGE);
}

// Reading clears the choice, so one press is handed out once; a later press replaces one not yet
// fetched.
int CWin_MainMenu::GetDecide() {
    const int decide = m_nDecide;
    m_nDecide = SELECT_NONE;
    return decide;
}

void CWin_MainMenu::CreateJKImage() {
    if (CChrWork* portrait = GetWork(BTN_JK_IMAGE)) {
        portrait->EnableBitmap(IMG_JK_WIDTH, IMG_JK_HEIGHT, 0, 0);
        portrait->SetBitmapScale(JK_IMAGE_SCALE);
    }
    for (int item = 0; item < ITEM_COUNT; item++) {
        if (CChrWork* icon = GetWork(BTN_SHOT_IMAGE + item)) icon->EnableBitmap(ITEM_ICON_SIZE, ITEM_ICON_SIZE, 0, 0);
        if (CChrWork* meter = GetWork(BTN_SHOT_METER + item))
            meter->EnableBitmap(IMG_METER_WIDTH, IMG_METER_HEIGHT, 0, 0);
    }
    for (int stage = 0; stage < STAGE_COUNT; stage++)
        if (CChrWork* cube = GetWork(BTN_CUBE_START + stage)) cube->EnableBitmap(CUBE_SIZE, CUBE_SIZE, 0, 0);
}

// ---- Pages ----

void CWin_MainMenu::SetPage(int page) {
    // The pointer belongs to a button of the page being left, so it goes before the new page may
    // set its own.
    ClearTutorialChr();
    m_nPage = page;
    if (CChrWork* portrait = GetWork(BTN_JK_IMAGE)) portrait->ClearBitmap();
    UpdateGold();
    if (page == PAGE_STAGE) {
        SetArrange(LIST_STAGE);
        SetText(TEXT_TITLE, UTF8::STAGE_SELECT[Lang()]);
        SetDifficult();
        UpdateStageButton();
        UpdateJKStatus(JKNO_NONE);
        if (IsTutorial())
            PointAt(BTN_JK_START, CChrPrm::PRM_EM_DOWN);
        else
            PlayerLib::SetFlag(EventFlag::FLAG_TUTORIAL_CLOSE);
        return;
    }
    // Only the party buttons and the shop button lead here, so the page is 0 to 4.
    m_nJK = std::clamp(m_nJK, 0, GAME::JKNO_TRAIN);
    SetArrange(LIST_JK);
    UpdateCube(true);
    SetText(TEXT_TITLE, UTF8::STAR + UTF8::JK_NAME[Lang()][m_nJK]);
    UpdateJKStatus(m_nJK);
    const JKIcon& icon = JK_ICON_TABLE[m_nJK];
    GameLib::WriteImage(GetWork(BTN_JK_IMAGE), icon.img, icon.pattern, 0, icon.y, CDrawDisplay::F_TOPLEFT);
    if (IsTutorial()) PointAt(BTN_SHOT_PLUS, CChrPrm::PRM_EM_DOWN);
}

void CWin_MainMenu::UpdateGold() { SetText(TEXT_GOLD, PlayerLib::GetGold().GetString() + u"G"); }

// Stage buttons up to the top stage of the current difficulty; party buttons of members not in the party go.
void CWin_MainMenu::UpdateStageButton() {
    const int top = PlayerLib::GetTopStage();
    for (int stage = 0; stage < STAGE_COUNT; stage++) ShowButton(BTN_STAGE_START + stage, stage <= top);
    UpdateCube();
    // Only hides: with a party of 2 the buttons of members 2 and 3 go, and the others stay as the
    // LIST_STAGE layout put them. The lower limit of 0 keeps the index from falling before the
    // first party button.
    for (int member = std::max(PlayerLib::GetJKCount(), 0); member < GAME::MAX_JK; member++)
        ShowButton(BTN_JK_START + member, false);
}

// The cube flags serve both difficulties; a mark shows only on a stage reached in the current one.
void CWin_MainMenu::UpdateCube(bool clear) {
    const int top = PlayerLib::GetTopStage();
    for (int stage = 0; stage < STAGE_COUNT; stage++) {
        CChrWork* cube = GetWork(BTN_CUBE_START + stage);
        if (!cube) continue;
        cube->ClearBitmap();
        if (!clear && stage <= top && PlayerLib::GetFlag(EventFlag::FLAG_CUBE_START + stage))
            GameLib::WriteImage(cube, IMG_CUBE, 0, 0, 0, CDrawDisplay::F_TOPLEFT);
    }
}

void CWin_MainMenu::SetDifficult() {
    // Without this flag no radio buttons are laid out, so Frame finds none to change the
    // difficulty by.
    if (!PlayerLib::GetFlag(EventFlag::FLAG_CLEAR_NORMAL) || !m_Button) return;
    SetArrange(LIST_DIFFICULT);
    m_Button->SetRadioGroup(BTN_RAD_NORMAL, 0, false);
    m_Button->SetRadioGroup(BTN_RAD_HARD, 0, false);
    m_Button->SelectRadio(PlayerLib::GetDifficult() == GAME::DF_HARD ? BTN_RAD_HARD : BTN_RAD_NORMAL);
}

// ---- Tutorial pointer ----

bool CWin_MainMenu::IsTutorial() { return PlayerLib::GetUpgradeCount() == 0; }

// Holds from the first purchase until the stage page next shows, where SetPage sets the flag.
bool CWin_MainMenu::IsTutorialClose() {
    return PlayerLib::GetUpgradeCount() == 1 && !PlayerLib::GetFlag(EventFlag::FLAG_TUTORIAL_CLOSE);
}

CChrWork* CWin_MainMenu::CreateTutorialChr(int prm, double x, double y) {
    return m_Button ? m_Button->Add(BTN_TUTORIAL, prm, x, y) : nullptr;
}

void CWin_MainMenu::ClearTutorialChr() { DeleteButton(BTN_TUTORIAL); }

// Places the pointer from the target's present position, so the page must be laid out first; an
// empty slot gets no pointer. PRM_EM_DOWN takes the offset for above the button, any other sprite
// the one for below.
void CWin_MainMenu::PointAt(int target, int prm) {
    const CChrWork* button = GetWork(target);
    if (!button) return;
    const double dy = prm == CChrPrm::PRM_EM_DOWN ? TUT_ABOVE_Y : TUT_BELOW_Y;
    CreateTutorialChr(prm, button->GetXPos() + TUT_X, button->GetYPos() + dy);
}

// ---- Shop ----

void CWin_MainMenu::UpdateJKStatus(int page) {
    for (int item = 0; item < ITEM_COUNT; item++) {
        if (CChrWork* icon = GetWork(BTN_SHOT_IMAGE + item)) icon->ClearBitmap();
        if (CChrWork* meter = GetWork(BTN_SHOT_METER + item)) meter->ClearBitmap();
    }
    // A number outside the pages, as the stage page passes with JKNO_NONE, leaves the icons and
    // meters cleared and empties the texts too.
    if (page < 0 || page >= PAGE_COUNT) {
        for (int line = TEXT_SHOT_LV; line <= TEXT_SKILL2_GOLD; line++) SetText(line, u"");
        return;
    }
    // An item's texts, plus button, icon and meter are found by counting on from the first item's
    // ids, so those ids must stay in item order.
    for (int item = 0; item < ITEM_COUNT; item++) {
        DrawShopPrm(page, item, TEXT_SHOT_LV + TEXT_ITEM_LINES * item, BTN_SHOT_PLUS + item);
        GameLib::WriteImage(GetWork(BTN_SHOT_IMAGE + item), Def::IMG_ICON, SKILL_ICON_TABLE[page][item], 0, 0,
                            CDrawDisplay::F_TOPLEFT);
        DrawMeter(BTN_SHOT_METER + item, PlayerLib::GetJKLV(page, item));
    }
}

void CWin_MainMenu::DrawMeter(int meter, int level) {
    CChrWork* sprite = GetWork(meter);
    // At level 3, cells 0 to 2 get pattern 1 and the rest pattern 0.
    for (int cell = 0; cell < GAME::MAX_JK_LV; cell++)
        GameLib::WriteImage(sprite, IMG_LV_METER, level > cell ? 1 : 0, METER_CELL * cell, 0,
                            CDrawDisplay::F_TOPLEFT);
}

// In English the potion item's help takes two lines, the level line among them: the whole
// sentence is at the help's size.
void CWin_MainMenu::DrawShopPrm(int page, int item, int text, int plus) {
    const int level = PlayerLib::GetJKLV(page, item);
    const bool top = level >= GAME::MAX_JK_LV;
    const CClickNumber price(top ? 0 : PlayerLib::GetLVUpGold(page, item, level));
    const int lang = Lang();
    const UTF8::Lines& help = UTF8::UPGRADE_HELP[lang][page];
    // The level number gives way to help text in this case, so only the meter shows the level.
    if (lang == Def::LANG_EN && item == GAME::JKPRM_SKILL_2) {
        SetText(text, help[2]);
        SetText(text + 1, help[3]);
        SetFontSize(text, HELP_FONT_SIZE);
    } else {
        SetText(text, u"LV " + StrLib::NumberLeftH(level, 2));
        SetText(text + 1, help[static_cast<size_t>(item)]);
        SetFontSize(text, LEVEL_FONT_SIZE);
    }
    // CMP_LARGE means here that the price, the argument, is larger than the gold held.
    const bool shortOfGold = !top && PlayerLib::GetGold().Compare(price) == CClickNumber::CMP_LARGE;
    SetText(text + 2, top ? std::u16string(MAX_LEVEL_PRICE) : price.GetString(3) + u"G");
    SetFontColor(text + 2, shortOfGold ? Def::COLOR_RED : Def::COLOR_WHITE);
    if (!m_Button) return;
    // Set both ways on each redraw, as the same plus buttons serve all the shop pages.
    if (top || shortOfGold)
        m_Button->SetDisabled(plus);
    else
        m_Button->SetEnabled(plus);
}

// A purchase is written at once; when the write fails the player is told, and the
// purchase stays in the record in memory for the next save.
void CWin_MainMenu::LevelUp(int item) {
    const int page = m_nJK;
    const int level = PlayerLib::GetJKLV(page, item);
    // The top level's price of 0 is never paid: nothing would be bought for it.
    if (level < 1 || level >= GAME::MAX_JK_LV) return;
    // The price is that of the level held before the purchase, so it is taken before IncJKLV; if
    // SubGold refuses, nothing else changes.
    if (!PlayerLib::SubGold(CClickNumber(PlayerLib::GetLVUpGold(page, item, level)))) return;
    PlayerLib::IncJKLV(page, item);
    pf::Get().trace.Line("buy", std::to_string(page) + " " + std::to_string(item) + " " +
                                    std::to_string(PlayerLib::GetJKLV(page, item)));
    DefLib::PlaySound(Def::SE_GOLD);
    // Redraws all items, since the smaller amount of gold can put others out of reach.
    UpdateJKStatus(page);
    UpdateGold();
    // Must come before IsTutorialClose: the first purchase takes the count from 0 to 1, which
    // moves the pointer from the plus button to the close button; at 2 it is gone.
    PlayerLib::IncUpgradeCount();
    ClearTutorialChr();
    if (IsTutorialClose()) PointAt(BTN_CLOSE, PRM_TUT_UP);
    if (!GameLib::Save()) WinLib::CreateSaveErrorSlip();
}

// ---- Tick ----

void CWin_MainMenu::Frame() {
    if (!IsDrawBody()) return;
    const int pushed = GetPushButton();
    // This leaves the shop for the stage page; the window itself stays open.
    if (pushed == BTN_CLOSE) {
        SetPage(PAGE_STAGE);
    } else if (pushed >= BTN_SHOT_PLUS && pushed <= BTN_SKILL2_PLUS) {
        LevelUp(pushed - BTN_SHOT_PLUS);
    } else if (pushed >= BTN_STAGE_START && pushed <= BTN_STAGE_END) {
        m_nDecide = pushed;
    } else if (pushed >= BTN_JK_START && pushed <= BTN_JK_END) {
        m_nJK = pushed - BTN_JK_START;
        SetPage(PAGE_JK);
    } else if (pushed == BTN_UPGRADE) {
        m_nJK = GAME::JKNO_TRAIN;
        SetPage(PAGE_JK);
    } else if (pushed == BTN_ACHIEVE || pushed == BTN_HELP || pushed == BTN_CONFIG) {
        m_nDecide = pushed;
    }
    // The grid follows the other difficulty on the tick of the press.
    const int radio = m_Button ? m_Button->GetSelectRadio() : -1;
    // The distance from BTN_RAD_NORMAL is used as the difficulty number, so the two radio ids must
    // follow the order of the difficulties. The comparison lets the block run only on a change.
    if ((radio == BTN_RAD_NORMAL || radio == BTN_RAD_HARD) && radio - BTN_RAD_NORMAL != PlayerLib::GetDifficult()) {
        // Stored first, because UpdateStageButton asks for the top stage of the difficulty in
        // force.
        PlayerLib::SetDifficult(radio - BTN_RAD_NORMAL);
        UpdateStageButton();
    }
}
