/*
 * Shows the credits as fixed lines of text in a small centred window. OpenWindow creates the text
 * fields and fills them from one of two tables of equal shape, chosen by language; the font sizes
 * come from a separate list that uses the same line ids. After that, Frame only waits for the
 * close.
 */
#include "window/CWin_Credit.h"

#include "Def.h"
#include "GameLib.h"
#include "LiquidLib.h"
#include "MouseLib.h"
#include "UTF8.h"

// In a block the name stands 25 pixels below the heading and the address 20 below the name: 170,
// 195 and 215 for the font. The first block has three heading lines, 30 apart.
const CWin_Credit::Layout& CWin_Credit::LIST_BASE() {
    // Built once, on the first call, so the UTF8 strings are read then and not during the set-up
    // of globals, whose order between files the language leaves open.
    static const Layout rows = {{
        // kind    id                 content                         x   y
        {LT_TEXTD, TEXT_CREATOR,      UTF8::CR_CREATOR.c_str(),       10, 10},
        {LT_TEXTD, TEXT_CREATOR_2,    UTF8::CR_CREATOR2.c_str(),      10, 40},
        {LT_TEXTD, TEXT_CREATOR_3,    UTF8::CR_CREATOR3.c_str(),      10, 70},
        {LT_TEXTD, TEXT_CREATOR_NAME, UTF8::CR_CREATOR_NAME.c_str(),  40, 95},
        {LT_TEXTD, TEXT_CREATOR_URL,  UTF8::CR_CREDIT_URL.c_str(),    40, 115},
        {LT_TEXTD, TEXT_FONT,         UTF8::CR_FONT.c_str(),          10, 170},
        {LT_TEXTD, TEXT_FONT_NAME,    UTF8::CR_FONT_NAME.c_str(),     40, 195},
        {LT_TEXTD, TEXT_FONT_URL,     UTF8::CR_FONT_URL.c_str(),      40, 215},
        {LT_TEXTD, TEXT_SOUND,        UTF8::CR_BGM.c_str(),           10, 270},
        {LT_TEXTD, TEXT_SOUND_NAME,   UTF8::CR_BGM_NAME.c_str(),      40, 295},
        {LT_TEXTD, TEXT_SOUND_URL,    UTF8::CR_BGM_URL.c_str(),       40, 315},
        {LT_TEXTD, TEXT_CREDIT,       UTF8::CR_CREDIT.c_str(),        10, 370},
        {LT_TEXTD, TEXT_CREDIT_NAME,  UTF8::CR_CREDIT_NAME.c_str(),   40, 395},
        {LT_TEXTD, TEXT_CREDIT_URL,   UTF8::CR_CREDIT_URL.c_str(),    40, 415},
    }};
    return rows;
}

// Has the same ids and positions as LIST_BASE, so a row moved in one table must be moved in the
// other to keep both languages alike.
const CWin_Credit::Layout& CWin_Credit::LIST_BASE_EN() {
    static const Layout rows = {{
        // kind    id                 content                         x   y
        {LT_TEXTD, TEXT_CREATOR,      u"Game Design, ",               10, 10},
        {LT_TEXTD, TEXT_CREATOR_2,    u"Program,",                    10, 40},
        {LT_TEXTD, TEXT_CREATOR_3,    u"and Character Design",        10, 70},
        {LT_TEXTD, TEXT_CREATOR_NAME, u"Zelkov(Pivanu)",              40, 95},
        {LT_TEXTD, TEXT_CREATOR_URL,  UTF8::CR_CREDIT_URL.c_str(),    40, 115},
        {LT_TEXTD, TEXT_FONT,         u"Font",                        10, 170},
        {LT_TEXTD, TEXT_FONT_NAME,    u"VL Gothic",                   40, 195},
        {LT_TEXTD, TEXT_FONT_URL,     UTF8::CR_FONT_URL.c_str(),      40, 215},
        {LT_TEXTD, TEXT_SOUND,        u"Music",                       10, 270},
        {LT_TEXTD, TEXT_SOUND_NAME,   u"Drumvale",                    40, 295},
        {LT_TEXTD, TEXT_SOUND_URL,    UTF8::CR_BGM_URL.c_str(),       40, 315},
        {LT_TEXTD, TEXT_CREDIT,       u"Produced by",                 10, 370},
        {LT_TEXTD, TEXT_CREDIT_NAME,  u"Pivanu",                      40, 395},
        {LT_TEXTD, TEXT_CREDIT_URL,   UTF8::CR_CREDIT_URL.c_str(),    40, 415},
    }};
    return rows;
}

void CWin_Credit::OpenWindow(Main* sys) {
    MouseLib::ResetPos();
    m_nAlign = ALIGN_LEFT;
    SetBmpWindow();
    _DefaultOpenPixel(sys, LiquidLib::GetCenterWidth(), LiquidLib::GetCenterHeight() - 20, WIN_WIDTH, WIN_HEIGHT,
                      MODE_CENTER, F_CLOSE_BTN);
    InitButton(BTN_COUNT);
    _CreateText(TEXT_COUNT, ALIGN_LEFT);
    // Any language other than Japanese gets the English rows. They go into the text fields made by
    // _CreateText, so this comes after it.
    SetArrange(GameLib::GetLanguage() == Def::LANG_JP ? LIST_BASE() : LIST_BASE_EN());
    SetFontSizeList(FONT_SIZE_LIST);
    CreateCloseButton(BTN_CLOSE, F_CLOSE_BTN);
}

// The addresses are plain text: only the close button and Esc do anything.
void CWin_Credit::Frame() {
    if (!IsDrawBody()) return;
    if (IsCancel(BTN_CLOSE)) Close();
}
