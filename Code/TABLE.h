#pragma once
// The balance tables of the party, the vehicle and the upgrade shop.

struct TABLE {
    // Skill recharge in seconds, by member, at skill level L (index L - 1).
    static constexpr int JK_SKILL_TABLE[4][10] = {
        // L: 1   2   3   4   5   6   7   8   9  10
        {20, 19, 19, 18, 18, 17, 17, 16, 16, 16},
        {20, 18, 16, 14, 12, 11, 10, 9, 8, 8},
        {14, 13, 12, 11, 10, 9, 8, 7, 6, 6},
        {10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
    };

    // Gold price of the next level, by upgrade column, at the current level L (index L - 1); 0 at the top.
    static constexpr int JK_LVUP_TABLE[3][9] = {
        // L: 1    2     3     4      5      6       7       8   9
        {100, 500, 2000, 5000, 20000, 50000, 200000, 500000, 0},  // shot; vehicle HP
        {100, 500, 2000, 5000, 20000, 50000, 200000, 500000, 0},  // skill; vehicle regeneration
        {100, 250, 750, 2000, 5000, 15000, 40000, 100000, 0},     // potion; vehicle gold
    };

    // Party maximum HP by the vehicle's HP level.
    static constexpr int HP_TABLE[10] = {100, 100, 150, 225, 335, 500, 750, 1100, 1700, 2500};

    // Frames between two +2 HP regeneration steps by the vehicle's regeneration level; 0 is none.
    static constexpr int REJE_TABLE[10] = {0, 0, 48, 24, 14, 10, 6, 4, 3, 2};
};
