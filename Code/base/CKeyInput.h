#pragma once
// The key table: per registered key, whether it is up, freshly pressed, held or set aside.
#include <vector>

class CKeyInput {
public:
    static constexpr int CON_NONE = 0;    // up, or cleared
    static constexpr int CON_DOWN = 1;    // a fresh press, not yet consumed
    static constexpr int CON_DOWNED = 2;  // held, consumed
    static constexpr int CON_USED = 3;    // held, hidden until released
    // A fresh press already released before any tick looked at it: it still counts as a
    // press for the rest of the tick it is first seen in, so a quick tap is never lost.
    static constexpr int CON_UPPED = 4;

    // Registers a code; a code already registered is ignored.
    void Add(int code);
    void KeyDown(int code);
    void KeyUp(int code);
    // Tests of a registered key; a true answer marks the keyboard as the last control.
    bool IsDown(int code);
    bool IsDowned(int code);
    void Used(int code);
    void ClearKey(int code);
    void AllUsed();
    void Clear();
    // True once per key press of any key at all.
    bool IsAnyKey();
    // The first registered code with a fresh press, consumed; -1 when none.
    int IsKeyDownAll();
    // The end of a tick: a released press nobody took is gone.
    void Frame();

    int GetCount() const { return m_nCount; }
    const std::vector<int>& GetCodes() const { return m_aCode; }

private:
    // Index of the registered code, or -1.
    int Find(int code) const;

    std::vector<int> m_aCode;
    std::vector<int> m_aBuffer;
    int m_nCount = 0;
    int m_nAnyKey = CON_NONE;
};
