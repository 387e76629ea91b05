#pragma once
// The screen layout metrics of the running build and device: sizes, centres,
// offsets and the side-button positions every screen places things with.

class Main;

class LiquidLib {
public:
    // Bound first in the system object's start-up, before the geometry is fixed.
    static void Init(Main* sys) { m_Sys = sys; }
    static Main* GetSystem() { return m_Sys; }
    // The side buttons, from the logical width.
    static void Calc();

    static int GetLayout();
    static int GetLeftButtonX() { return m_nLeftXPos; }
    static int GetRightButtonX() { return m_nRightXPos; }
    static int GetOffsetX();
    static int GetGameOffsetX();
    static int GetModelScreenWidth();
    static int GetRealScreenWidth();
    // The logical height of the screen (700 on the web build, 800 on phones).
    static int GetDotHeight();
    static int GetScreenWidth();
    static int GetScreenHeight();
    static int GetAdHeight();
    static int GetGameWidth() { return GetScreenWidth(); }
    static int GetGameHeight() { return GetScreenHeight() - GetAdHeight(); }
    static int GetCenterWidth() { return GetGameWidth() >> 1; }
    static int GetCenterHeight() { return GetGameHeight() >> 1; }
    static int GetDefaultWindowWidth();
    static int GetDefaultWindowHeight();
    static int GetHalfWindowWidth();
    static int GetHalfWindowHeight();
    // The centre of a window in the lower half of the game area.
    static int GetHalfCenter();
    static int GetMainMenu_WCount() { return IsPhoneLayout() ? 4 : 5; }
    static int GetChrList_WCount() { return IsPhoneLayout() ? 5 : 6; }
    static int GetMessage_HCount() { return IsPhoneLayout() ? 5 : 4; }
    static int GetBaseX();
    static int GetModelScreenHeight();

private:
    static bool IsPhoneLayout();
    static inline Main* m_Sys = nullptr;
    static inline int m_nLeftXPos = 0;
    static inline int m_nRightXPos = 0;
};
