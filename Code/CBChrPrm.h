#pragma once
// The battle sprite table: applying one of its rows is how a battle actor gets its kind.
class CBaseBChr;

class CBChrPrm {
public:
    static constexpr int DATA_COUNT = 120;
    static bool IsRow(int row) { return row >= 0 && row < DATA_COUNT; }

    // Resets the actor and marks it live and just made, not yet drawn. The rows'
    // images, behaviours and stats come with the battle subsystem.
    static void Set(CBaseBChr& actor, int row);
};
