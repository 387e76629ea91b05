#pragma once
// A 32-bit flag word: the base of the system object, the screen sprites and the battle actors.

class CFlag {
public:
    void ClearFlag() { m_nFlag = 0; }
    void SetFlag(int mask) { m_nFlag |= mask; }
    void ResetFlag(int mask) { m_nFlag &= ~mask; }
    // True when any bit of the mask is set.
    bool GetFlag(int mask) const { return (m_nFlag & mask) != 0; }
    void SetFlagValue(int value) { m_nFlag = value; }
    int GetFlagValue() const { return m_nFlag; }

private:
    int m_nFlag = 0;
};
