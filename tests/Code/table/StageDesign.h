#pragma once
// What the stage design gives for each stream: its size, commands, waits, potions and
// the spawns it makes in normal and in hard mode (the tutorial's spawns are not counted).
#include "table/CEnemyTable.h"

struct StageCounts {
    int values, commands, waits, items, normal, hard;
    bool operator==(const StageCounts&) const = default;
};
inline const StageCounts STAGE_DESIGN[CEnemyTable::STREAM_COUNT] = {
    // values commands waits items normal hard
    {249, 92,  10, 7,  41,  67},
    {332, 122, 9,  8,  77,  96},
    {484, 168, 6,  9,  140, 147},
    {587, 203, 6,  8,  175, 182},
    {511, 174, 5,  9,  94,  158},
    {562, 182, 4,  9,  90,  165},
    {376, 123, 3,  9,  68,  105},
    {614, 192, 4,  10, 129, 170},
    {545, 167, 8,  10, 90,  147},
    {552, 165, 5,  11, 110, 145},
    {714, 196, 4,  11, 128, 178},
    {27,  12,  2,  4,  2,   3},
    {57,  26,  4,  0,  -1,  -1},
};

