#pragma once
// The pointer facade: the tick's position, the pending click, the held press and the drag vector.
#include "base/CVector2.h"

class Main;

class MouseLib {
public:
    static void Init(Main* sys) { m_Sys = sys; }
    static Main* GetSystem() { return m_Sys; }

    static double GetXPos();
    static double GetYPos();
    static bool IsClick();
    static void EndClick();
    static void ResetPos() { EndClick(); }
    static void EndPush();
    // From a press event to the next release (or the title screen's own release).
    static bool IsDown();
    static bool IsDowned();
    static bool IsMouseUp();
    static bool IsPush();
    // True until the first release of the run; the bitmap buttons wait for it to end.
    static bool IsDragScroll();
    // A pending click in the bottom advert strip (which this game does not have) is not the game's.
    static bool IsAdvertise();
    static bool IsAdvertiseArea(double x, double y);
    static bool IsGameArea(double x, double y);
    static int GetClickXPos();
    static int GetClickYPos();
    static int GetPushXPos();
    static int GetPushYPos();
    static CVector2 GetMoveVect();
    static void ClearMoveVect();

private:
    static inline Main* m_Sys = nullptr;
};
