#pragma once
// A set of numbered flags packed six to an element, so each element is one 6-bit save value.
#include <vector>

class CFlag2 {
public:
    static constexpr int USE_BIT = 6;

    void Create(int count);
    void ClearFlag();
    // Numbers outside 0..count-1 read false and are ignored on write.
    bool GetFlag(int n) const;
    void SetFlag(int n);
    void ResetFlag(int n);
    // Set flags from a to b inclusive; numbers outside the set count as clear.
    int GetSetCount(int a, int b) const;

    int GetArrayLength() const { return m_nArray; }
    int GetValue(int i) const { return i >= 0 && i < m_nArray ? m_anFlag[i] : 0; }
    // Bits that name no flag of the set are dropped, so stored junk cannot come back.
    void SetValue(int i, int v);
    void Set(const CFlag2& other) { *this = other; }

private:
    bool IsIn(int n) const { return n >= 0 && n < m_nCount; }
    int m_nCount = 0;
    int m_nArray = 0;
    std::vector<int> m_anFlag;
};
