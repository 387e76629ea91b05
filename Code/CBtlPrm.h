#pragma once
// The battle stat table: HP, strength, gold and encyclopedia number of a row.
// Stand-in holding the few rows the battle code reads by name; the full table replaces it.
class CBaseBChr;

class CBtlPrm {
public:
    static constexpr int DATA_COUNT = 91;

    // Applies a stat row (one out of range becomes row 1): HP, maximum HP, strength, gold.
    static void Set(CBaseBChr& actor, int row);
    // The encyclopedia number of the row, -1 for none.
    static int GetZukan(int row);
};
