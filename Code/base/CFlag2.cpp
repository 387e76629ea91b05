/*
 * Maps flag n to bit n % 6 of element n / 6; flag 8 is bit 2 of element 1.
 */
#include "base/CFlag2.h"

#include <algorithm>

void CFlag2::Create(int count) {
    m_nCount = std::max(count, 0);
    // Rounds up: 13 flags give (13 + 5) / 6 = 3 elements.
    m_nArray = (m_nCount + USE_BIT - 1) / USE_BIT;
    m_anFlag.assign(m_nArray, 0);
}

void CFlag2::ClearFlag() { std::fill(m_anFlag.begin(), m_anFlag.end(), 0); }

bool CFlag2::GetFlag(int n) const { return IsIn(n) && (m_anFlag[n / USE_BIT] >> (n % USE_BIT) & 1) != 0; }

void CFlag2::SetFlag(int n) {
    if (IsIn(n)) m_anFlag[n / USE_BIT] |= 1 << (n % USE_BIT);
}

void CFlag2::ResetFlag(int n) {
    if (IsIn(n)) m_anFlag[n / USE_BIT] &= ~(1 << (n % USE_BIT));
}

int CFlag2::GetSetCount(int a, int b) const {
    int count = 0;
    for (int n = std::max(a, 0); n <= b && n < m_nCount; ++n) count += GetFlag(n) ? 1 : 0;
    return count;
}

void CFlag2::SetValue(int i, int v) {
    if (i < 0 || i >= m_nArray) return;
    // The last element may be partly used: with 13 flags, element 2 keeps 13 - 12 = 1 bit.
    int used = std::min(USE_BIT, m_nCount - i * USE_BIT);
    m_anFlag[i] = v & ((1 << used) - 1);
}
