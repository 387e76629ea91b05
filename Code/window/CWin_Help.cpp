/*
 * Shows help pages made of a picture and text lines, the lines taken from constant tables by
 * language and page. Page changes pass through SetPage, which brings the number into range, stores
 * it, switches the picture and has SetTextPage rewrite the lines. Open does the same for its first
 * page once the slots and text fields exist; Frame turns keys and arrow buttons into those calls.
 */
#include "window/CWin_Help.h"

#include <string>

#include "Def.h"
#include "DefLib.h"
#include "GameLib.h"
#include "StrLib.h"
#include "base/CBaseSystem.h"
#include "base/CButtonManage.h"
#include "game/CChrWork.h"

namespace {

using Arrange = CWin_Base::Arrange;
constexpr int T = CWin_Base::LT_TEXTD;

// clang-format off
constexpr Arrange PAGE_JP_0[] = {
    // kind id  content                                      x   y
    {T,    0,   u"★操作方法",                                0,  0},
    {T,    1,   u"左回転    ←キー、Ａキー",                  60, 70},
    {T,    2,   u"右回転    →キー、Ｄキー",                  60, 130},
    {T,    3,   u"スマホの場合は、ゲーム画面の左側・右側を", 10, 180},
    {T,    4,   u"タップして回転することも出来ます。",       10, 200},
    {T,    5,   u"",                                         10, 220},
    {T,    6,   u"必殺技の使用",                             10, 325},
    {T,    7,   u"１、２、３、４キー",                       10, 345},
    {T,    8,   u"メニュー：Escキー",                        60, 420},
};
constexpr Arrange PAGE_JP_1[] = {
    // kind id  content                                      x   y
    {T,    0,   u"★ポーション",                              0,  0},
    {T,    1,   u"ＨＰが全回復します",                       60, 80},
    {T,    2,   u"必殺技ゲージが満タンになります",           60, 150},
    {T,    3,   u"少しの間、獲得金がアップします",           60, 220},
    {T,    4,   u"少しの間、通常攻撃が強化されます",         60, 290},
};
constexpr Arrange PAGE_EN_0[] = {
    // kind id  content                                      x   y
    {T,    0,   u"Controls",                                 0,  0},
    {T,    1,   u"Left turn    Left Arrow Key, A Key",       60, 70},
    {T,    2,   u"Right turn   Right Arrow Key, D Key",      60, 130},
    {T,    3,   u"In the case of smartphones, you can also", 10, 180},
    {T,    4,   u"tap the left and right sides of the game", 10, 200},
    {T,    5,   u"screen to make a turn.",                   10, 220},
    {T,    6,   u"Use Skill",                                10, 325},
    {T,    7,   u"1, 2, 3, 4 Key",                           10, 345},
    {T,    8,   u"Menu         Esc Key",                     60, 420},
};
constexpr Arrange PAGE_EN_1[] = {
    // kind id  content                                      x   y
    {T,    0,   u"Potion",                                   0,  0},
    {T,    1,   u"Hp recovers.",                             60, 80},
    {T,    2,   u"Skill recovers.",                          60, 150},
    {T,    3,   u"Earn money for a while.",                  60, 220},
    {T,    4,   u"Increase attack power for a while.",       60, 290},
};
// clang-format on

}  // namespace

// Returns an empty span for a language or page without a table, so the caller lays out no rows
// instead of reading past the array.
std::span<const CWin_Base::Arrange> CWin_Help::GetPageList(int lang, int page) {
    // The first index is the language number itself, so the order here must match Def::LANG_JP and
    // Def::LANG_EN.
    static const std::span<const Arrange> LIST_TEXT[LANG_COUNT][PAGE_COUNT] = {
        {PAGE_JP_0, PAGE_JP_1},
        {PAGE_EN_0, PAGE_EN_1},
    };
    if (lang < 0 || lang >= LANG_COUNT || page < 0 || page >= PAGE_COUNT) return {};
    return LIST_TEXT[lang][page];
}

void CWin_Help::Open(Main* sys, int page, bool bmpWindow, bool arrows) {
    m_nPageNo = page;
    SetFlag(F_NOCHG_COLOR);
    m_nTextSize = SMALL_FONT_SIZE;
    _OpenFullScreen(sys);
    InitButton(MAX_BTN);
    _CreateText(TEXT_COUNT, ALIGN_LEFT);
    SetArrange(LIST_BASE);
    // The arrows are added to the base rows. Without them the Left and Right keys still turn
    // pages, as Frame does not ask whether the arrows are there.
    if (arrows) SetArrange(LIST_ARROW);
    SetFontSize(0, TITLE_FONT_SIZE);
    ResizeText(0, -1, TITLE_FIELD_HEIGHT);
    // Replaces the raw number stored above with one in range, and needs the picture slot and text
    // fields made by the steps before it.
    SetPage(page);
    if (bmpWindow)
        SetBmpWindow();
    else
        ResetBmpWindow();
}

// A page outside the range is taken round, never looked up.
void CWin_Help::SetPage(int page) {
    // This is no remainder: with two pages, -1 gives 1 and 2 gives 0, but 5 gives 0 as well.
    const int max = GetMaxPage();
    if (page < 0)
        page = max - 1;
    else if (page >= max)
        page = 0;
    m_nPageNo = page;
    if (CChrWork* body = m_Button ? m_Button->GetWork(BTN_BODY) : nullptr) body->SetChrL(page);
    SetTextPage(page);
}

void CWin_Help::SetTextPage(int page) {
    ClearText();
    const int lang = GameLib::GetLanguage() == Def::LANG_JP ? Def::LANG_JP : Def::LANG_EN;
    SetArrange(GetPageList(lang, page));
    SetText(TEXT_PAGE, u"PAGE " + StrLib::NumberLeftH(page + 1, 2) + u"/" + StrLib::NumberLeftH(GetMaxPage(), 2));
}

void CWin_Help::Frame() {
    if (!IsDrawBody()) return;
    if (CloseOnCancel(*this, BTN_CLOSE)) return;
    // Keys are registered on the web build only, so the phones read none here.
    if (DefLib::IsKeyDown(CBaseSystem::KEYCODE_LEFT)) {
        DefLib::SetKeyUsed(CBaseSystem::KEYCODE_LEFT);
        SetPage(m_nPageNo - 1);
    }
    // Tested apart from the Left key: with both down in one tick the page goes back and then
    // forward, ending where it began.
    if (DefLib::IsKeyDown(CBaseSystem::KEYCODE_RIGHT)) {
        DefLib::SetKeyUsed(CBaseSystem::KEYCODE_RIGHT);
        SetPage(m_nPageNo + 1);
    }
    const int pushed = GetPushButton();
    if (pushed == BTN_LEFT)
        SetPage(m_nPageNo - 1);
    else if (pushed == BTN_RIGHT)
        SetPage(m_nPageNo + 1);
}
