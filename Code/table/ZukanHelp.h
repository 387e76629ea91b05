#pragma once
// The encyclopedia's Japanese descriptions: up to five lines for each enemy
// kind, filled from the first line; a kind's unused lines are empty.
#include <string_view>

#include "GAME.h"

class ZukanHelp {
public:
    // One row past the last kind, all empty.
    static constexpr int DATA_COUNT = GAME::MAX_ZUKAN + 1;

    static const std::u16string_view DATA[DATA_COUNT][GAME::ZUKAN_HELP_LINE];

    // An entry or line outside the table gives an empty line.
    static std::u16string_view Get(int entry, int line);
};
