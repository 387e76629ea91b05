#pragma once
// The pointer tracker: turns a press and its release into a pending click, or
// into a drag when the pointer travels far enough while pressed.
#include "base/CVector2.h"

class Main;

class CMouseManage {
public:
    static constexpr int DRAG_START_DIST = 24;

    explicit CMouseManage(Main* sys) : m_Sys(sys) {}

    // A press starts at the tracker's position, that of the last tick.
    void SetMouseDown();
    // One tick, with the system object's clamped pointer position.
    void Frame(double x, double y);
    // Moves the tracker's position between ticks (a finger touching down) without a tick's other work.
    void SetPos(double x, double y);
    // A release that never became a drag leaves a click at the tracker's position.
    void SetMouseUp();

    // Reading the click makes the pointer the last control, whatever the answer.
    bool IsClick();
    void EndClick() { m_bClick = false; }
    void EndPush() { m_bPush = false; }
    bool IsPush() const { return m_bPush; }
    bool IsMouseUp() const { return !m_bPush; }
    bool IsDrag() const { return m_bDrag; }
    int GetClickXPos() const { return m_nClickX; }
    int GetClickYPos() const { return m_nClickY; }
    int GetPushXPos() const { return m_nPushXPos; }
    int GetPushYPos() const { return m_nPushYPos; }
    int GetXPos() const { return m_nMouseX; }
    int GetYPos() const { return m_nMouseY; }
    // A copy of the move vector; the kept one then decays by 0.9, small components to 0.
    CVector2 GetMoveVect();
    void ClearMoveVect() { m_vPower.Clear(); }
    // On a touch device: single touch points (the game still reads only pointer events).
    void InitMultiTouch();
    bool IsMultiMode() const { return m_bMultiMode; }

private:
    Main* m_Sys;
    int m_nMouseX = 0, m_nMouseY = 0;
    bool m_bPush = false;
    bool m_bDrag = false;
    int m_nPushCount = 0;
    int m_nPushXPos = 0, m_nPushYPos = 0;
    CVector2 m_vPower;
    bool m_bClick = false;
    int m_nClickX = 0, m_nClickY = 0;
    bool m_bMultiMode = false;
};
