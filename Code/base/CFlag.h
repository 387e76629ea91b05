#pragma once
// A 32-bit flag word: set, clear and test bits by mask.

class CFlag {
public:
    void ClearFlag() { m_nFlag = 0; }
    void SetFlag(int mask) { m_nFlag |= mask; }
    void ResetFlag(int mask) { m_nFlag &= ~mask; }
    bool GetFlag(int mask) const { return (m_nFlag & mask) != 0; }
    void SetFlagValue(int value) { m_nFlag = value; }
    int GetFlagValue() const { return m_nFlag; }

protected:
    int m_nFlag = 0;
};
