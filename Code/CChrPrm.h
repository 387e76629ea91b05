/*
 * Lists the interface sprites as rows of plain integers, and names rows and columns so that
 * callers can ask for a sprite by constant. Create should bind the container before Set is used,
 * because Set passes it on to each slot it fills; Prepare and IsRow are static and need no
 * binding. The PRM_ constants are positions in DATA_LIST and the P_ constants positions within a
 * row. Only their values tie them to the table, so inserting a row or a column means renumbering
 * all constants behind it.
 */
#pragma once
// The interface sprite table: one row per screen sprite kind, and the applier
// that fills a slot of a pool from a row.
#include "Def.h"

namespace pf {
// Named here without its definition, which is enough because this header only handles pointers to
// it. CBaseChr below is used by reference only, for the same effect.
class Container;
}
class CBaseChr;

class CChrPrm {
public:
    // Row ids; rows 50, 53, 75, 76 and 83 have no name and are used by number.
    static constexpr int PRM_BMPAREA = 0;
    // For rows 0 to 82 the symbol number equals the row id, so this row uses the clip chsym001_mc.
    static constexpr int PRM_FADE = 1;
    static constexpr int PRM_WFADE = 2;
    static constexpr int PRM_MODAL_MASK = 3;
    // This row and the next share algo 20 with the four PRM_SLIP rows, which differ in also
    // carrying _UE_.
    static constexpr int PRM_TITLE = 4;
    static constexpr int PRM_LOADTITLE = 5;
    static constexpr int PRM_LINE = 6;
    static constexpr int PRM_VOL_RADIO = 7;
    static constexpr int PRM_BTN_OK = 8;
    static constexpr int PRM_BTN_CLOSE = 9;
    static constexpr int PRM_FONT_SOUND = 10;
    static constexpr int PRM_FRAME = 11;
    static constexpr int PRM_ADVERTISE = 12;
    // The two scroll rows have algos of their own, 8 and 9, and not the button kind A_S.
    static constexpr int PRM_SCROLL_UP = 13;
    static constexpr int PRM_SCROLL_DOWN = 14;
    static constexpr int PRM_BTN_LEFT = 15;
    static constexpr int PRM_BTN_RIGHT = 16;
    // The Japanese and English variants of a button do not lie a fixed distance apart: language is
    // 17 and 21, erase 18 and 35, start 19 and 52, credit 20 and 38. Choose between the two
    // constants and do not compute one from the other.
    static constexpr int PRM_BTN_LANG_JP = 17;
    static constexpr int PRM_BTN_ERASE_JP = 18;
    static constexpr int PRM_BTN_START_JP = 19;
    static constexpr int PRM_BTN_CREDIT_JP = 20;
    static constexpr int PRM_BTN_LANG_EN = 21;
    static constexpr int PRM_BTN_ACHI_SEL = 22;
    static constexpr int PRM_BTN_HELP = 23;
    // This row and the next are the ones of kind A_S.
    static constexpr int PRM_GMENU_LEFT = 24;
    static constexpr int PRM_GMENU_RIGHT = 25;
    static constexpr int PRM_HELP_BODY = 26;
    // The four skill rows differ in algo: A_P, 0, 28 and 29 in this order. The 28 and 29 are
    // behaviour numbers and not row ids, although they look like the neighbouring rows.
    static constexpr int PRM_BTN_SKILL1 = 27;
    static constexpr int PRM_BTN_SKILL2 = 28;
    static constexpr int PRM_BTN_SKILL3 = 29;
    static constexpr int PRM_BTN_SKILL4 = 30;
    static constexpr int PRM_BTN_UP = 31;
    static constexpr int PRM_BTN_DOWN = 32;
    // A check button (A_C), as are rows 36 and 37.
    static constexpr int PRM_JK_SELECT = 33;
    static constexpr int PRM_ACHIEVE = 34;
    static constexpr int PRM_STAGE_CLEAR = 35;
    // Shares row 35 with PRM_STAGE_CLEAR, so both names give the same clip, the same push kind and
    // the same _UE_ flag. A change to that row affects both uses, and the two ids cannot be told
    // apart in a switch.
    static constexpr int PRM_BTN_ERASE_EN = 35;
    static constexpr int PRM_BATTLE_CHK = 36;
    static constexpr int PRM_FAVORITE_CHK = 37;
    static constexpr int PRM_BTN_CREDIT_EN = 38;
    static constexpr int PRM_BTN_CONFIG = 39;
    static constexpr int PRM_BTN_PLUS = 40;
    static constexpr int PRM_BTN_AOI = 41;
    static constexpr int PRM_BTN_HAZ = 42;
    static constexpr int PRM_BTN_ASK = 43;
    static constexpr int PRM_BTN_NAK = 44;
    static constexpr int PRM_STAFFROLL = 45;
    static constexpr int PRM_BTN_SHOP = 46;
    static constexpr int PRM_BTN_ACHIEVE = 47;
    // Algo 50 here and 51 in the next row return in rows 75 and 76, which add a work value of 1
    // and the _UE_ flag.
    static constexpr int PRM_TUT_RIGHT_BUTTON = 48;
    static constexpr int PRM_TUT_LEFT_BUTTON = 49;
    static constexpr int PRM_BTN_EQUIP = 51;
    static constexpr int PRM_BTN_START_EN = 52;
    // Same cells as the unnamed row 53 apart from the symbol.
    static constexpr int PRM_EM_DOWN = 54;
    // The numbered buttons fill rows 55 to 66 without a gap, so button n is row 54 + n: PRM_BTN_7
    // is 61. Keep them together if code counts through them.
    static constexpr int PRM_BTN_1 = 55;
    static constexpr int PRM_BTN_2 = 56;
    static constexpr int PRM_BTN_3 = 57;
    static constexpr int PRM_BTN_4 = 58;
    static constexpr int PRM_BTN_5 = 59;
    static constexpr int PRM_BTN_6 = 60;
    static constexpr int PRM_BTN_7 = 61;
    static constexpr int PRM_BTN_8 = 62;
    static constexpr int PRM_BTN_9 = 63;
    static constexpr int PRM_BTN_10 = 64;
    static constexpr int PRM_BTN_11 = 65;
    static constexpr int PRM_BTN_12 = 66;
    // Radio kind (A_R), like the next row and PRM_VOL_RADIO.
    static constexpr int PRM_RAD_NORMAL = 67;
    static constexpr int PRM_RAD_HARD = 68;
    static constexpr int PRM_BTN_TWITTER = 69;
    static constexpr int PRM_BTN_HOME = 70;
    // The slips are consecutive too: slip n is row 70 + n, up to 74.
    static constexpr int PRM_SLIP_1 = 71;
    static constexpr int PRM_SLIP_2 = 72;
    static constexpr int PRM_SLIP_3 = 73;
    static constexpr int PRM_SLIP_4 = 74;
    static constexpr int PRM_BTN_BOOK = 77;
    static constexpr int PRM_ADV_CONFIG_ORV = 78;
    static constexpr int PRM_ADV_TITLE_ORV = 79;
    static constexpr int PRM_CONGRA = 80;
    static constexpr int PRM_OFF_ADVERTISE = 81;
    // The last named row. Row 83 behind it is the only one whose symbol number, 96, differs from
    // its row id.
    static constexpr int PRM_TEST = 82;

    // Columns of a row.
    static constexpr int P_CHRNO = 0;  // clip symbol "chsym" + 3 digits + "_mc"
    static constexpr int P_ALGO = 1;   // behaviour, or the button kind in a button pool
    // Starting value of the slot's m_nWork1; 0 except in rows 75 and 76, where it is 1.
    static constexpr int P_WORK1 = 2;
    static constexpr int P_VECT = 3;
    static constexpr int P_SPEED = 4;
    static constexpr int P_HITSIZE = 5;
    // Fills both the current and the maximum HP of the slot.
    static constexpr int P_HP = 6;
    // Handed to SetAlpha as it stands; 100 in every row. A new row that leaves this cell at 0
    // would differ from all others.
    static constexpr int P_ALPHA = 7;
    // Fills the slot's width and its hit width together, as P_HEIGHT does for the heights.
    // P_HITSIZE goes to a separate field.
    static constexpr int P_WIDTH = 8;
    static constexpr int P_HEIGHT = 9;
    // The starting flags of the slot. Set adds CHR_WORKUSE to them itself and hides the slot when
    // CHR_NODISP is among them.
    static constexpr int P_FLAG = 10;
    // The length of a row. A row written with fewer cells still compiles and has the rest set to
    // 0, while one cell too many stops the build.
    static constexpr int P_COUNT = 11;

    // Short names the table is written with: sprite flags and the button kinds of the button manager.
    static constexpr int _UE_ = Def::CHR_UEKASANE;
    static constexpr int _SH_ = Def::CHR_SHADOW;
    static constexpr int _TP_ = Def::CHR_TOP;
    static constexpr int _DK_ = Def::CHR_DRAG_KEEP;
    static constexpr int _SC_ = Def::CHR_SCROLL;
    // The button kinds take 1 to 5, and the other nonzero algos in the table start at 7, so a cell
    // cannot be mistaken for the other sort. Keep new behaviour numbers out of that range.
    static constexpr int A_P = 1;  // push
    static constexpr int A_R = 2;  // radio
    static constexpr int A_C = 3;  // check
    static constexpr int A_S = 4;  // scroll
    static constexpr int A_D = 5;  // auto-repeat

    // Also the limit that IsRow tests. Raise it together with the table: with too few rows written
    // the missing ones are filled with zeros and would pass as valid rows of symbol 0, and with
    // too many the build stops.
    static constexpr int DATA_COUNT = 84;
    static constexpr int DATA_LIST[DATA_COUNT][P_COUNT] = {
       //sym, algo, w1, vect, spd, hit, hp, alpha, w, h, flag
        {  0,    0,  0,    0,   0,   0,  0,   100, 0, 0,    0},  //  0 PRM_BMPAREA
        {  1,    0,  0,    0,   0,   0,  0,   100, 0, 0,    0},  //  1 PRM_FADE
        {  2,    0,  0,    0,   0,   0,  0,   100, 0, 0,    0},  //  2 PRM_WFADE
        {  3,    0,  0,    0,   0,   0,  0,   100, 0, 0,    0},  //  3 PRM_MODAL_MASK
        {  4,   20,  0,    0,   0,   0,  0,   100, 0, 0,    0},  //  4 PRM_TITLE
        {  5,   20,  0,    0,   0,   0,  0,   100, 0, 0,    0},  //  5 PRM_LOADTITLE
        {  6,    0,  0,    0,   0,   0,  0,   100, 0, 0,    0},  //  6 PRM_LINE
        {  7,  A_R,  0,    0,   0,   0,  0,   100, 0, 0,    0},  //  7 PRM_VOL_RADIO
        {  8,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  //  8 PRM_BTN_OK
        {  9,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  //  9 PRM_BTN_CLOSE
        { 10,    0,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 10 PRM_FONT_SOUND
        { 11,    0,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 11 PRM_FRAME
        { 12,    0,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 12 PRM_ADVERTISE
        { 13,    8,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 13 PRM_SCROLL_UP
        { 14,    9,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 14 PRM_SCROLL_DOWN
        { 15,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 15 PRM_BTN_LEFT
        { 16,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 16 PRM_BTN_RIGHT
        { 17,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 17 PRM_BTN_LANG_JP
        { 18,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 18 PRM_BTN_ERASE_JP
        { 19,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 19 PRM_BTN_START_JP
        { 20,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 20 PRM_BTN_CREDIT_JP
        { 21,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 21 PRM_BTN_LANG_EN
        { 22,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 22 PRM_BTN_ACHI_SEL
        { 23,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 23 PRM_BTN_HELP
        { 24,  A_S,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 24 PRM_GMENU_LEFT
        { 25,  A_S,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 25 PRM_GMENU_RIGHT
        { 26,    0,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 26 PRM_HELP_BODY
        { 27,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 27 PRM_BTN_SKILL1
        { 28,    0,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 28 PRM_BTN_SKILL2
        { 29,   28,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 29 PRM_BTN_SKILL3
        { 30,   29,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 30 PRM_BTN_SKILL4
        { 31,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 31 PRM_BTN_UP
        { 32,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 32 PRM_BTN_DOWN
        { 33,  A_C,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 33 PRM_JK_SELECT
        { 34,  100,  0,    0,   0,   0,  0,   100, 0, 0, _UE_},  // 34 PRM_ACHIEVE
        { 35,  A_P,  0,    0,   0,   0,  0,   100, 0, 0, _UE_},  // 35 PRM_STAGE_CLEAR, PRM_BTN_ERASE_EN
        { 36,  A_C,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 36 PRM_BATTLE_CHK
        { 37,  A_C,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 37 PRM_FAVORITE_CHK
        { 38,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 38 PRM_BTN_CREDIT_EN
        { 39,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 39 PRM_BTN_CONFIG
        { 40,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 40 PRM_BTN_PLUS
        { 41,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 41 PRM_BTN_AOI
        { 42,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 42 PRM_BTN_HAZ
        { 43,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 43 PRM_BTN_ASK
        { 44,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 44 PRM_BTN_NAK
        { 45,    7,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 45 PRM_STAFFROLL
        { 46,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 46 PRM_BTN_SHOP
        { 47,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 47 PRM_BTN_ACHIEVE
        { 48,   50,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 48 PRM_TUT_RIGHT_BUTTON
        { 49,   51,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 49 PRM_TUT_LEFT_BUTTON
        { 50,   52,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 50
        { 51,   53,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 51 PRM_BTN_EQUIP
        { 52,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 52 PRM_BTN_START_EN
        { 53,   30,  0,    0,   0,   0,  0,   100, 0, 0, _UE_},  // 53
        { 54,   30,  0,    0,   0,   0,  0,   100, 0, 0, _UE_},  // 54 PRM_EM_DOWN
        { 55,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 55 PRM_BTN_1
        { 56,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 56 PRM_BTN_2
        { 57,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 57 PRM_BTN_3
        { 58,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 58 PRM_BTN_4
        { 59,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 59 PRM_BTN_5
        { 60,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 60 PRM_BTN_6
        { 61,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 61 PRM_BTN_7
        { 62,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 62 PRM_BTN_8
        { 63,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 63 PRM_BTN_9
        { 64,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 64 PRM_BTN_10
        { 65,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 65 PRM_BTN_11
        { 66,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 66 PRM_BTN_12
        { 67,  A_R,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 67 PRM_RAD_NORMAL
        { 68,  A_R,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 68 PRM_RAD_HARD
        { 69,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 69 PRM_BTN_TWITTER
        { 70,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 70 PRM_BTN_HOME
        { 71,   20,  0,    0,   0,   0,  0,   100, 0, 0, _UE_},  // 71 PRM_SLIP_1
        { 72,   20,  0,    0,   0,   0,  0,   100, 0, 0, _UE_},  // 72 PRM_SLIP_2
        { 73,   20,  0,    0,   0,   0,  0,   100, 0, 0, _UE_},  // 73 PRM_SLIP_3
        { 74,   20,  0,    0,   0,   0,  0,   100, 0, 0, _UE_},  // 74 PRM_SLIP_4
        { 75,   50,  1,    0,   0,   0,  0,   100, 0, 0, _UE_},  // 75
        { 76,   51,  1,    0,   0,   0,  0,   100, 0, 0, _UE_},  // 76
        { 77,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 77 PRM_BTN_BOOK
        { 78,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 78 PRM_ADV_CONFIG_ORV
        { 79,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 79 PRM_ADV_TITLE_ORV
        { 80,    0,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 80 PRM_CONGRA
        { 81,    0,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 81 PRM_OFF_ADVERTISE
        { 82,    0,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 82 PRM_TEST
        { 96,  A_P,  0,    0,   0,   0,  0,   100, 0, 0,    0},  // 83
    };

    // Valid ids are 0 to 83. Set and Prepare both ask this before they index the table, so a
    // negative id or 84 never reaches it.
    static bool IsRow(int row) { return row >= 0 && row < DATA_COUNT; }

    // Binds the applier to the display container of its pool.
    void Create(pf::Container* parent) { m_Parent = parent; }
    // Fills the slot from the row; a row id outside the table changes nothing.
    void Set(CBaseChr& slot, int row) const;
    // Decodes the row's clip symbol ahead, so that the first sprite made from it costs
    // its tick nothing more; a row id outside the table does nothing.
    static void Prepare(int row);

private:
    // Not owned: this class only keeps the pointer and passes it to the slots. Null until Create
    // is called, and a later Create affects only the slots filled after it.
    pf::Container* m_Parent = nullptr;
};
