/*
 * Holds the battle stats of the actor kinds in one constant table and hands them out by row
 * number. Set copies a row into an actor, while the other methods read single cells and need no
 * actor. A row is known only by its position, and Set stores that position in the actor, so a row
 * inserted in the middle would renumber all rows after it. The encyclopedia number is a second
 * key, which ZukanToBtlNo turns back into a row. Methods that take a row check it with IsRow
 * first, but only Set replaces a bad one with a real row; the getters return an empty or neutral
 * value.
 */
#include "CBtlPrm.h"

#include "Def.h"
#include "GameLib.h"
#include "base/CBattleChr.h"

// clang-format off
const CBtlPrm::Row CBtlPrm::DATA_TABLE[DATA_COUNT] = {
    // name             engName        lv     hp  str   gold  zukan
    {u"",             u"",              1,     0,   0,     0,    -1},  //  0
    {u"",             u"",              1,     1,   1,   500,    -1},  //  1
    {u"コウモリ",     u"Bat",           1,    20,   4,     3,     0},  //  2
    {u"こぶた",       u"Pork",          3,    50,   8,     7,     1},  //  3
    {u"パタラ",       u"Patara",        5,    80,  10,    20,     2},  //  4
    {u"",             u"",              5,     5,  10,     0,    -1},  //  5
    {u"魔鏡",         u"Mirror",       10,   150,  10,    30,     3},  //  6
    {u"",             u"",             10,    10,  10,     0,    -1},  //  7
    {u"バズリオン",   u"Vagulion",     30,  1000,  10,   150,     4},  //  8
    {u"ハチ",         u"Bee",           1,    10,  12,     5,     5},  //  9
    {u"ハチの巣",     u"Honeycomb",    40,  4000,  10,   400,     6},  // 10
    {u"小惑星",       u"Asteroid",      7,    50,  15,    17,     7},  // 11
    {u"戦闘機Ａ",     u"Fighter-A",    10,    60,  15,    22,     8},  // 12
    {u"",             u"",             10,    10,  15,     0,    -1},  // 13
    {u"戦闘機Ｂ",     u"Fighter-B",    12,   100,  15,    28,     9},  // 14
    {u"",             u"",             12,   100,  15,     0,    -1},  // 15
    {u"クライシス",   u"Crysis",       50,  5000,  40,   700,    10},  // 16
    {u"",             u"",             50,   200,  40,     0,    -1},  // 17
    {u"",             u"",             20,    15,  15,     0,    -1},  // 18
    {u"１尺玉",       u"Fireworks",    15,   130,  20,    70,    11},  // 19
    {u"",             u"",             15,    20,  20,     0,    -1},  // 20
    {u"トマホック",   u"Tomahawk",     25,   600,  50,   150,    12},  // 21
    {u"エンバーン",   u"Flying Disk",  60,  9000,  20,   800,    13},  // 22
    {u"鉄球",         u"Iron Ball",    20,   150,  30,    30,    14},  // 23
    {u"ラージコア",   u"Large Core",   40,   800,  20,   400,    15},  // 24
    {u"",             u"",              1,    40,  20,     0,    -1},  // 25
    {u"カヴァード",   u"Covered Core", 70,  3000,  30,  1200,    16},  // 26
    {u"",             u"",             70,    25,  20,    20,    -1},  // 27
    {u"まんぼう",     u"Sunfish",      15,   200,  20,    80,    17},  // 28
    {u"ウィスプ",     u"Wisp",         21,   400,  30,   110,    18},  // 29
    {u"双剣の鎧",     u"Twin Sword",   40,  1600,  30,   200,    19},  // 30
    {u"かめ魔王",     u"Turtle",       60, 12000,  20,  4000,    20},  // 31
    {u"",             u"",              1,    40,  25,     0,    -1},  // 32
    {u"コンスクラド", u"Khonsclard",   30,  2000,  30,   800,    21},  // 33
    {u"",             u"",             10,    20,  10,     0,    -1},  // 34
    {u"ゲルドラド",   u"Gel",          70, 40000,  15,  6000,    22},  // 35
    {u"ゲルコドモ",   u"",             20,   100,  20,    30,    -1},  // 36
    {u"魔女",         u"Witch",        99, 60000,  20, 10000,    23},  // 37
    {u"レーザー砲台", u"LaserBattery", 40,  1000,  10,   500,    24},  // 38
    {u"プラズマ",     u"Plasma",       30,  5000,  20,   600,    25},  // 39
    {u"白き翼",       u"White Wings",  25,   250,  35,   180,    26},  // 40
    {u"大ぶた",       u"Pork Saute",   30,  1000,  70,   800,    27},  // 41
    {u"アクマ",       u"Demon",        50,  5000,  30,  2000,    28},  // 42
    {u"",             u"",              1,    80,  30,     0,    -1},  // 43
    {u"ヘブンズドア", u"Hevens Door",  60,  5000,  40,  3500,    29},  // 44
    {u"キラビー",     u"KillerBee",    22,   170,  35,   100,    30},  // 45
    {u"ブルーコア",   u"Blue Core",    30,   350,  45,   250,    31},  // 46
    {u"戦闘機Ｃ",     u"Fighter-C",    12,   500,  45,   400,    32},  // 47
    {u"",             u"",             10,    40,  45,     0,    -1},  // 48
    {u"大鉄球",       u"Confeito",     35,   400,  60,   250,    33},  // 49
    {u"４尺玉",       u"Bonfire",      40,  1400,  40,  1000,    34},  // 50
    {u"",             u"",             30,    80,  40,     0,    -1},  // 51
    {u"ガードナ",     u"Guardian",     40, 20000,  30,  2500,    35},  // 52
    {u"さる玉",       u"Monkey Ball",  80, 80000,  30, 20000,    36},  // 53
    {u"",             u"",             20,   130,  40,   120,    -1},  // 54
    {u"",             u"",             70,    65,  35,   100,    -1},  // 55
    {u"",             u"",              1,    60,  25,     0,    -1},  // 56
    {u"クリスタコア", u"CrystalCore",  80, 14000,  30, 25000,    37},  // 57
    {u"",             u"",             30,   100,  35,     0,    -1},  // 58
    {u"",             u"",             40,   160,  30,     0,    -1},  // 59
    {u"",             u"",              1,    10,  10,     0,    -1},  // 60
    {u"",             u"",              1,    20,  20,     0,    -1},  // 61
    {u"",             u"",              1,    40,  40,     0,    -1},  // 62
    {u"",             u"",              1,    60,  60,     0,    -1},  // 63
    {u"",             u"",              1,     0,   0,     0,    -1},  // 64
    {u"",             u"",              1,     5,   5,     0,    -1},  // 65
    {u"",             u"",              1,    10,  10,     0,    -1},  // 66
    {u"",             u"",              1,    20,  20,     0,    -1},  // 67
    {u"",             u"",              1,   100,  10,     0,    -1},  // 68
    {u"",             u"",              1,     0,   0,     0,    -1},  // 69
    {u"",             u"",              1,    20,  10,     0,    -1},  // 70
    {u"",             u"",              1,    40,  20,     0,    -1},  // 71
    {u"",             u"",              1,     0,   0,     0,    -1},  // 72
    {u"",             u"",              1,     0,   0,     0,    -1},  // 73
    {u"",             u"",              1,    20,   0,     0,    -1},  // 74
    {u"",             u"",              1,     0,   0,     0,    -1},  // 75
    {u"",             u"",              1,     0,   0,     0,    -1},  // 76
    {u"",             u"",              1,     0,   0,     0,    -1},  // 77
    {u"",             u"",              1,     0,   0,     0,    -1},  // 78
    {u"",             u"",              1,     0,   0,     0,    -1},  // 79
    {u"",             u"",              1,    50,  20,     0,    -1},  // 80
    {u"",             u"",              1,   100,  30,     0,    -1},  // 81
    {u"",             u"",              1,   200,  40,     0,    -1},  // 82
    {u"",             u"",              1,     0,   0,     0,    -1},  // 83
    {u"",             u"",              1,     0,   0,     0,    -1},  // 84
    {u"",             u"",              1,   200,  50,     0,    -1},  // 85
    {u"",             u"",              1,     0,   0,     0,    -1},  // 86
    {u"",             u"",              1,     0,   0,     0,    -1},  // 87
    {u"",             u"",              1,     0,   0,     0,    -1},  // 88
    {u"",             u"",              1,     0,   0,     0,    -1},  // 89
    {u"",             u"",              1,     1, 999,     0,    -1},  // 90
};
// clang-format on

void CBtlPrm::Set(CBattleChr& actor, int row) {
    // Row 91 or -1 therefore gives an actor with 1 HP, strength 1 and 500 gold, the values of row
    // 1.
    if (!IsRow(row)) row = FALLBACK_ROW;
    const Row& r = DATA_TABLE[row];
    // Stored after the fallback, so the actor carries the row its stats really came from and not
    // the number that was asked for.
    actor.m_nBtlPrm = row;
    // Both come from one cell, so the actor starts at full: row 8 gives 1000 of 1000. A second
    // call on an actor already in use refills its HP and resets its strength and gold. Rows with 0
    // HP get no special treatment and leave both fields at 0.
    actor.m_nHP = actor.m_nMaxHP = r.hp;
    actor.m_nStr = r.str;
    actor.m_nGold = r.gold;
}

std::u16string CBtlPrm::GetName(int row) {
    // No fallback to row 1 here: a bad row has no name, and the caller receives an empty string.
    if (!IsRow(row)) return {};
    const Row& r = DATA_TABLE[row];
    // Every language other than Japanese takes the English column. The two columns are not always
    // filled together: row 36 has a Japanese name and an empty English one. The view is copied
    // into a string that the caller owns.
    return std::u16string(GameLib::GetLanguage() == Def::LANG_JP ? r.name : r.engName);
}

int CBtlPrm::GetPrm(int row, int column) {
    // Also 0 for a bad row, so the result alone does not tell a missing row from a cell that holds
    // 0; ask IsRow where that matters.
    if (!IsRow(row)) return 0;
    const Row& r = DATA_TABLE[row];
    // Columns are picked by name because Row is a struct with fields of two types and cannot be
    // indexed. A new numeric column needs its own case here, or it reads as 0. GetPrm(21, P_STR)
    // gives 50.
    switch (column) {
        case P_LV: return r.lv;
        case P_HP: return r.hp;
        case P_STR: return r.str;
        case P_GOLD: return r.gold;
        case P_ZUKAN: return r.zukan;
        // P_NAME and P_ENGNAME end up here as well, since text does not fit the int result;
        // GetName serves them.
        default: return 0;
    }
}

// Wraps the table's plain int in the number type that callers receive. A bad row is worth 0, not
// the 500 of the row that Set falls back to.
CClickNumber CBtlPrm::GetGold(int row) { return CClickNumber(IsRow(row) ? DATA_TABLE[row].gold : 0); }

// A bad row answers -1 and not 0, because 0 is a real entry, the Bat of row 2. Rows inside the
// table without an entry give the same -1.
int CBtlPrm::GetZukan(int row) { return IsRow(row) ? DATA_TABLE[row].zukan : -1; }

int CBtlPrm::ZukanToBtlNo(int zukan) {
    // Without this test a search for -1 would match row 0, the first row that has no entry.
    if (zukan < 0) return -1;  // -1 marks the rows without an entry
    // A linear search from the top. The entries run from 0 to 37 and each stands in one row only,
    // in rising order but with gaps between the rows: 3 is found in row 6, 20 in row 31 and 37 in
    // row 57.
    for (int row = 0; row < DATA_COUNT; row++)
        if (DATA_TABLE[row].zukan == zukan) return row;
    // Reached for numbers past the last entry, such as 38. The result must be tested before it is
    // used as a row, since Set would take -1 as row 1.
    return -1;
}
