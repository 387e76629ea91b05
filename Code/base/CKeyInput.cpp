/*
 * Keeps a press state for each registered key code, in two parallel vectors joined by index.
 * KeyDown and KeyUp move a key between states; the plain tests read a state without consuming it,
 * so a caller that has acted on a press must say so. Frame belongs after a tick's tests, because
 * it drops taps that were already released.
 */
#include "base/CKeyInput.h"

#include "DefLib.h"

int CKeyInput::Find(int code) const {
    for (int i = 0; i < m_nCount; i++)
        if (m_aCode[i] == code) return i;
    return -1;
}

void CKeyInput::Add(int code) {
    if (Find(code) >= 0) return;
    // Both vectors and m_nCount grow together; Find relies on that.
    m_aCode.push_back(code);
    m_aBuffer.push_back(CON_NONE);
    m_nCount++;
}

void CKeyInput::KeyDown(int code) {
    int i = Find(code);
    // A held key's repeats change nothing; only a key that is up becomes fresh.
    if (i >= 0 && (m_aBuffer[i] == CON_NONE || m_aBuffer[i] == CON_UPPED)) m_aBuffer[i] = CON_DOWN;
    if (m_nAnyKey == CON_NONE) m_nAnyKey = CON_DOWN;
}

void CKeyInput::KeyUp(int code) {
    int i = Find(code);
    // Releasing a still fresh key keeps the tap: 1 becomes 4, which IsDown accepts until Frame
    // clears it. A consumed or hidden key goes straight to 0.
    if (i >= 0) m_aBuffer[i] = m_aBuffer[i] == CON_DOWN ? CON_UPPED : CON_NONE;
}

void CKeyInput::Frame() {
    for (int& state : m_aBuffer)
        if (state == CON_UPPED) state = CON_NONE;
}

bool CKeyInput::IsDown(int code) {
    int i = Find(code);
    if (i < 0 || (m_aBuffer[i] != CON_DOWN && m_aBuffer[i] != CON_UPPED)) return false;
    DefLib::SetLastCtrl_Key();
    return true;
}

bool CKeyInput::IsDowned(int code) {
    int i = Find(code);
    if (i < 0 || m_aBuffer[i] == CON_NONE || m_aBuffer[i] == CON_USED) return false;
    DefLib::SetLastCtrl_Key();
    return true;
}

void CKeyInput::Used(int code) {
    int i = Find(code);
    if (i >= 0) m_aBuffer[i] = m_aBuffer[i] == CON_UPPED ? CON_NONE : CON_DOWNED;
}

void CKeyInput::ClearKey(int code) {
    int i = Find(code);
    if (i >= 0) m_aBuffer[i] = CON_NONE;
}

void CKeyInput::AllUsed() {
    // A released key has nothing left to hide.
    for (int& state : m_aBuffer) state = state == CON_NONE || state == CON_UPPED ? CON_NONE : CON_USED;
    m_nAnyKey = CON_NONE;
}

void CKeyInput::Clear() {
    for (int& state : m_aBuffer) state = CON_NONE;
    m_nAnyKey = CON_NONE;
}

bool CKeyInput::IsAnyKey() {
    if (m_nAnyKey != CON_DOWN) return false;
    m_nAnyKey = CON_NONE;
    return true;
}

int CKeyInput::IsKeyDownAll() {
    for (int i = 0; i < m_nCount; i++) {
        if (m_aBuffer[i] == CON_DOWN || m_aBuffer[i] == CON_UPPED) {
            // Only this key is consumed, so a second fresh key is found by the next call.
            m_aBuffer[i] = m_aBuffer[i] == CON_UPPED ? CON_NONE : CON_DOWNED;
            return m_aCode[i];
        }
    }
    return -1;
}
