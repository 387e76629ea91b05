#pragma once
// What a window asks of the manager it is registered with: that its release be
// carried out at the end of the manager's current pass.
class CWin_Base;

class CWinManageBase {
public:
    virtual void ReservedRelease(CWin_Base* window) = 0;

protected:
    ~CWinManageBase() = default;
};
