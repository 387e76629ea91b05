#include "CBtlPrm.h"

#include "base/CBaseBChr.h"

namespace {

struct Row {
    int row, hp, str, gold, zukan;
};
constexpr Row ROWS[] = {
    // row  hp    str  gold  zukan
    {0,     0,    0,   0,    -1},
    {1,     1,    1,   500,  -1},
    {2,     20,   4,   3,    0},
    {8,     1000, 10,  150,  4},
    {40,    250,  35,  180,  26},
    {90,    1,    999, 0,    -1},
};

const Row& Find(int row) {
    if (row < 0 || row >= CBtlPrm::DATA_COUNT) row = 1;
    for (const Row& r : ROWS)
        if (r.row == row) return r;
    return ROWS[0];
}

}  // namespace

void CBtlPrm::Set(CBaseBChr& actor, int row) {
    if (row < 0 || row >= DATA_COUNT) row = 1;
    const Row& r = Find(row);
    actor.m_nBtlPrm = row;
    actor.m_nHP = actor.m_nMaxHP = r.hp;
    actor.m_nStr = r.str;
    actor.m_nGold = r.gold;
}

int CBtlPrm::GetZukan(int row) {
    if (row < 0 || row >= DATA_COUNT) return -1;
    return Find(row).zukan;
}
