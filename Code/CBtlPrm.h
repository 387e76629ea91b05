#pragma once
// The battle stat table: HP, strength and gold of every actor kind, with the
// names and level the encyclopedia shows and its entry number.
#include <string>
#include <string_view>

#include "game/CClickNumber.h"

class CBattleChr;

class CBtlPrm {
public:
    // Columns of a row.
    static constexpr int P_NAME = 0;     // Japanese name, empty for rows the encyclopedia never shows
    static constexpr int P_ENGNAME = 1;  // English name
    static constexpr int P_LV = 2;       // level
    static constexpr int P_HP = 3;       // HP and maximum HP
    static constexpr int P_STR = 4;      // damage dealt to what it hits
    static constexpr int P_GOLD = 5;     // paid when destroyed
    static constexpr int P_ZUKAN = 6;    // encyclopedia number, -1 for none
    static constexpr int P_COUNT = 7;

    struct Row {
        std::u16string_view name;
        std::u16string_view engName;
        int lv, hp, str, gold, zukan;
    };

    // Row 0 serves the party, the effects and the figures; row 1 the cube and
    // the potion carrier; 2 to 59 enemies and their shots; 60 to 85 the party's
    // shots and shield; 90 the invulnerable kinds.
    static constexpr int DATA_COUNT = 91;
    static const Row DATA_TABLE[DATA_COUNT];
    // What a row outside the table is taken as.
    static constexpr int FALLBACK_ROW = 1;

    static bool IsRow(int row) { return row >= 0 && row < DATA_COUNT; }

    // Gives the actor the row's stats (HP to full); a row outside the table counts as row 1.
    static void Set(CBattleChr& actor, int row);
    // The name in the game's language; empty outside the table.
    static std::u16string GetName(int row);
    // A number cell (P_LV to P_ZUKAN); 0 for a name column or outside the table.
    static int GetPrm(int row, int column);
    static CClickNumber GetGold(int row);
    // -1 outside the table.
    static int GetZukan(int row);
    // The first row carrying that encyclopedia number, -1 when none does (or for a negative one).
    static int ZukanToBtlNo(int zukan);
};
