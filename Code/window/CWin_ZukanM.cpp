/*
 * Pages through a filtered list of seen entries and animates the current one on a button's bitmap.
 * SetPage is the single way to change page: it turns the list index into an entry, a battle number
 * and an actor number, loads m_BChrWork and rewrites the texts. Frame then steps that actor
 * through Anim, which redraws when the picture has changed, and afterwards handles closing and
 * page turns. The m_nOld fields remember what was last drawn.
 */
#include "window/CWin_ZukanM.h"

#include <cmath>
#include <string>

#include "CBChrPrm.h"
#include "CBtlPrm.h"
#include "Def.h"
#include "DefLib.h"
#include "GameLib.h"
#include "PlayerLib.h"
#include "StrLib.h"
#include "UTF8.h"
#include "base/CBaseSystem.h"
#include "base/CButtonManage.h"
#include "game/CChrWork.h"
#include "table/ZukanHelp.h"

// clang-format off
const CWin_ZukanM::AmendPos CWin_ZukanM::ZUKAN_AMEND_POS[AMEND_COUNT] = {
    // x  y  pattern anim
    {0,  0,  _RT,    -1},  //  0 Bat
    {0,  0,  1,      -1},  //  1 Pork
    {0,  0,  3,      -1},  //  2 Patara
    {0,  0,  7,      -1},  //  3 Mirror
    {0,  0,  0,      -1},  //  4
    {0,  0,  16,     -1},  //  5 Bee
    {0,  0,  0,      16},  //  6 Honeycomb
    {0,  0,  0,      -1},  //  7
    {0,  0,  0,      17},  //  8 Fighter-A
    {0,  0,  _RT,    -1},  //  9 Fighter-B
    {0,  0,  0,      18},  // 10 Crysis
    {0,  0,  0,      9},   // 11 Fireworks
    {0,  0,  1,      -1},  // 12 Tomahawk
    {0,  0,  0,      -1},  // 13
    {0,  0,  0,      -1},  // 14
    {0,  0,  _RT,    -1},  // 15 Large Core
    {0,  0,  0,      -1},  // 16
    {0,  0,  0,      -1},  // 17
    {0,  0,  _RT,    -1},  // 18 Wisp
    {0,  0,  1,      -1},  // 19 Twin Sword
    {0,  0,  0,      19},  // 20 Turtle
    {0,  0,  _RT,    -1},  // 21 Khonsclard
    {0,  0,  0,      -1},  // 22
    {0,  0,  0,      -1},  // 23
    {0,  0,  0,      21},  // 24 LaserBattery
    {0,  0,  0,      20},  // 25 Plasma
    {0,  0,  _RT,    -1},  // 26 White Wings
    {0,  0,  1,      -1},  // 27 Pork Saute
    {0,  0,  2,      -1},  // 28 Demon
    {0,  0,  0,      -1},  // 29
    {0,  0,  16,     -1},  // 30 KillerBee
    {0,  0,  0,      17},  // 31 Blue Core
    {0,  0,  _RT,    -1},  // 32 Fighter-C
    {0,  0,  0,      -1},  // 33
    {0,  0,  0,      9},   // 34 Bonfire
    {0,  0,  0,      -1},  // 35
    {0,  0,  0,      -1},  // 36
    {0,  0,  0,      -1},  // 37
    {0,  0,  0,      -1},  // 38
    {0,  0,  0,      -1},  // 39
    {0,  0,  0,      -1},  // 40
};
// clang-format on

namespace {
std::u16string Decimal(int n) { return StrLib::Utf8ToUtf16(std::to_string(n)); }
}  // namespace

CWin_ZukanM::CWin_ZukanM() { m_nAlign = ALIGN_LEFT; }

// PLAIN is static because a reference to it is returned. The range test lets callers pass an entry
// number without checking it against the table.
const CWin_ZukanM::AmendPos& CWin_ZukanM::GetAmend(int entry) {
    static constexpr AmendPos PLAIN = {0, 0, 0, -1};
    return entry >= 0 && entry < AMEND_COUNT ? ZUKAN_AMEND_POS[entry] : PLAIN;
}

// Null while there are no buttons, so each caller tests the result before drawing.
CChrWork* CWin_ZukanM::GetPreview() const { return m_Button ? m_Button->GetWork(BTN_IMAGE) : nullptr; }

void CWin_ZukanM::Open(Main* sys) {
    m_nOldAnimL = m_nOldAnimV = m_nOldOffsY = -1;
    SetFlag(F_NOCHG_COLOR);
    PlayerLib::UpdateZukanCount();
    // A flag of the entries' range that names no kind has no page to show.
    m_anZukanList.clear();
    // Filtering here keeps m_anZukanList free of bad numbers, so SetPage can use its entries
    // without a further check.
    for (int entry : PlayerLib::GetZukanList())
        if (entry >= 0 && entry < GAME::MAX_ZUKAN) m_anZukanList.push_back(entry);
    SetBmpWindow();
    _OpenFullScreen(sys);
    InitButton(MAX_BTN);
    _CreateText(TEXT_COUNT, ALIGN_LEFT);
    SetFontSizeList(FONT_SIZE_LIST);
    SetArrange(LIST_BASE);
    SetText(TEXT_GOLD_TITLE, UTF8::ZUKAN_GOLD[GameLib::GetLanguage() == Def::LANG_JP ? Def::LANG_JP : Def::LANG_EN]);
    // Has to follow InitButton and SetArrange, because the canvas is put on the picture button.
    // SetPage comes last, as it fills text slots and needs the finished list.
    CreateBmpArea();
    SetPage(0);
}

void CWin_ZukanM::CreateBmpArea() {
    CChrWork* preview = GetPreview();
    if (!preview) return;
    preview->EnableBitmap(CREATE_BMP_WIDTH, CREATE_BMP_HEIGHT, 0, 0);
    preview->SetScale(IMAGE_SCALE, IMAGE_SCALE);
}

void CWin_ZukanM::SetPage(int index) {
    const int count = GetPageCount();
    // With an empty list any index passes and is then replaced by page 0, entry 0. Otherwise a bad
    // index leaves the current page untouched.
    if (count > 0 && (index < 0 || index >= count)) return;
    m_nPageNo = count > 0 ? index : 0;
    m_nAnimCount = 0;
    m_nZknNo = count > 0 ? m_anZukanList[static_cast<size_t>(m_nPageNo)] : 0;
    m_nBtlNo = CBtlPrm::ZukanToBtlNo(m_nZknNo);
    m_nBChrNo = CBChrPrm::BtlPrmToBChrPrm(m_nBtlNo);
    // Forces a redraw: if the new actor happened to show the same pattern numbers as the last one,
    // Anim would otherwise leave the old picture standing. One differing value is enough, so
    // m_nOldOffsY can stay.
    m_nOldAnimL = m_nOldAnimV = -1;
    CBChrPrm::Set(m_BChrWork, m_nBChrNo);
    m_BChrWork.SetVect(MONS_VECT);
    const AmendPos& amend = GetAmend(m_nZknNo);
    // Applied after Set has loaded the actor, so the table's animation wins. Entry 6 takes
    // animation 16, while entry 0 has -1 and keeps its own.
    if (amend.anim != -1) m_BChrWork.m_nAnim = amend.anim;
    UpdateStatus();
}

void CWin_ZukanM::PrevPage() {
    int index = m_nPageNo - 1;
    // With five pages, going back from page 0 gives -1 and so page 4. An empty list gives -1
    // again, which SetPage turns into 0.
    if (index < 0) index = GetPageCount() - 1;
    SetPage(index);
}

void CWin_ZukanM::NextPage() {
    int index = m_nPageNo + 1;
    // With five pages, going on from page 4 gives 5 and so page 0.
    if (index >= GetPageCount()) index = 0;
    SetPage(index);
}

void CWin_ZukanM::UpdateStatus() {
    const int n = m_nZknNo;
    // Entries count from 0 but are shown from 1, so entry 0 reads as number 1.
    SetText(TEXT_NUM, u"No. " + StrLib::NumberH(n + 1, 2) + u"/" + StrLib::NumberH(GAME::MAX_ZUKAN, 2));
    SetText(TEXT_LV, u"LV " + Decimal(CBtlPrm::GetPrm(m_nBtlNo, CBtlPrm::P_LV)));
    SetText(TEXT_NAME, CBtlPrm::GetName(m_nBtlNo));
    SetText(TEXT_HP, u"HP " + Decimal(CBtlPrm::GetPrm(m_nBtlNo, CBtlPrm::P_HP)));
    // A name keeps the window's size unless its descenders would reach the HP line under it.
    SetFontSize(TEXT_NAME, FONT_SIZE);
    // Runs after the name is set and its full size restored, so a size reduced for one page does
    // not carry over to the next.
    StepDownClearOf(TEXT_NAME, TEXT_HP, FONT_CONTENT_SIZE);
    // There are no English descriptions: those lines stay as the opening left them, empty.
    if (GameLib::GetLanguage() == Def::LANG_JP)
        for (int line = 0; line < GAME::ZUKAN_HELP_LINE; line++)
            SetText(TEXT_HELP1 + line, std::u16string(ZukanHelp::Get(n, line)));
    SetText(TEXT_GOLD, CBtlPrm::GetGold(m_nBtlNo).GetString() + u"G");
}

bool CWin_ZukanM::IsUpdateAnim() const {
    // The offset is compared as a whole number, the same form in which it is stored and drawn.
    return m_BChrWork.m_nChrL != m_nOldAnimL || m_BChrWork.m_nChrV != m_nOldAnimV ||
           static_cast<int>(m_BChrWork.m_nOffsY) != m_nOldOffsY;
}

void CWin_ZukanM::Anim() {
    m_nAnimCount++;
    const AmendPos& amend = GetAmend(m_nZknNo);
    m_BChrWork.Anim();
    // Rotating entries are redrawn each tick, because their pattern comes from m_nAnimCount and
    // the actor's own values may not change.
    if (!IsUpdateAnim() && amend.pattern != _RT) return;
    m_nOldAnimL = m_BChrWork.m_nChrL;
    m_nOldAnimV = m_BChrWork.m_nChrV;
    m_nOldOffsY = static_cast<int>(m_BChrWork.m_nOffsY);
    CChrWork* preview = GetPreview();
    if (!preview) return;
    preview->ClearBitmap();
    int added = amend.pattern;
    // Each rotation pattern lasts two ticks. With m_nRotPat at 4, counts 2 and 3 give pattern 1, 6
    // and 7 give pattern 3, and 8 returns to 0. The test for a positive count avoids a division by
    // zero.
    if (amend.pattern == _RT) added = m_BChrWork.m_nRotPat > 0 ? (m_nAnimCount / 2) % m_BChrWork.m_nRotPat : 0;
    // The drawing point is (70, 70) plus the table's offsets, with the actor's own offset added to
    // y.
    GameLib::WriteImage(preview, m_BChrWork.GetDisplayChrH(), m_BChrWork.GetDisplayChrL() + added,
                        BMP_WIDTH / 2 + amend.x, BMP_HEIGHT / 2 + amend.y + m_nOldOffsY, 0);
}

// Each of the four keys acts by itself: Left and A in one tick go back two pages.
void CWin_ZukanM::Keyboard() {
    if (!Def::IsWeb()) return;
    auto pressed = [](int code) {
        if (!DefLib::IsKeyDown(code)) return false;
        DefLib::SetKeyUsed(code);
        return true;
    };
    if (pressed(CBaseSystem::KEYCODE_LEFT)) PrevPage();
    if (pressed(CBaseSystem::KEYCODE_A)) PrevPage();
    if (pressed(CBaseSystem::KEYCODE_RIGHT)) NextPage();
    if (pressed(CBaseSystem::KEYCODE_D)) NextPage();
}

void CWin_ZukanM::Frame() {
    if (!IsDrawBody()) return;
    // Runs before the input, so after a page turn the texts change in this tick and the new
    // picture follows on the next.
    Anim();
    if (CloseOnCancel(*this, BTN_CLOSE)) return;
    Keyboard();
    // Read after the keys, so a key and a page button in the same tick both turn the page.
    const int pushed = GetPushButton();
    if (pushed == BTN_LEFT)
        PrevPage();
    else if (pushed == BTN_RIGHT)
        NextPage();
}
