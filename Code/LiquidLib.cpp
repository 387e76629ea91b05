/*
 * Layout metrics come from two sources here: constants picked by the phone or web layout, and
 * geometry fields that Main::InitScreen works out from the device. That function binds the object,
 * sets the layout mode, fills the fields and calls Calc in this order, because each step reads the
 * ones before.
 */
#include "LiquidLib.h"

#include "Def.h"
#include "Main.h"

namespace {
// A geometry field of the bound system object; 0 before start-up binds one.
int Field(int Main::*field) {
    Main* sys = LiquidLib::GetSystem();
    return sys ? sys->*field : 0;
}
}  // namespace

void LiquidLib::Calc() {
    m_nLeftXPos = Def::DEF_BUTTON_PADDING;
    // The logical width must be fixed before this runs. With a width of 480, a button of 60 and a
    // padding of 10, x is 410, leaving 10 free at the right edge.
    m_nRightXPos = GetModelScreenWidth() - Def::DEF_BUTTON_SIZE - Def::DEF_BUTTON_PADDING;
}

// Unbound, the web layout is assumed: it has no band to subtract.
int LiquidLib::GetLayout() { return m_Sys ? m_Sys->m_nLiqMode : Def::LIQ_IPAD; }
bool LiquidLib::IsPhoneLayout() { return GetLayout() == Def::LIQ_IPHONE; }

int LiquidLib::GetOffsetX() { return Field(&Main::m_nScreenOffsX); }
int LiquidLib::GetGameOffsetX() { return Field(&Main::m_nGameOffsetX); }
int LiquidLib::GetModelScreenWidth() { return Field(&Main::m_nDotWidth); }
// Not capped, whereas the model width stops at SCR_FULL_WIDTH.
int LiquidLib::GetRealScreenWidth() { return Field(&Main::m_nDotRealWidth); }
int LiquidLib::GetDotHeight() { return Field(&Main::m_nDotHeight); }
int LiquidLib::GetScreenWidth() { return IsPhoneLayout() ? Def::SCR_PHONE_WIDTH : Def::SCR_WEB_WIDTH; }
int LiquidLib::GetScreenHeight() { return IsPhoneLayout() ? Def::SCR_PHONE_HEIGHT : Def::SCR_WEB_HEIGHT; }
int LiquidLib::GetAdHeight() { return IsPhoneLayout() ? Def::PHONE_TOP_AD_SIZE : Def::WEB_TOP_AD_SIZE; }

// The phone width serves both layouts; the half window follows the layout's own width.
int LiquidLib::GetDefaultWindowWidth() { return Def::SCR_PHONE_WIDTH - 2 * Def::WINDOW_PADDING; }
int LiquidLib::GetDefaultWindowHeight() { return GetGameHeight() - 2 * Def::WINDOW_PADDING; }
int LiquidLib::GetHalfWindowWidth() { return GetGameWidth() - 2 * Def::WINDOW_PADDING; }
int LiquidLib::GetHalfWindowHeight() { return GetGameHeight() / 2 - 2 * Def::WINDOW_PADDING; }

// For a game height of 600 and a padding of 10, h is 300 and the result 300 + 145 = 445.
int LiquidLib::GetHalfCenter() {
    int h = GetGameHeight() >> 1;
    return h + ((h - Def::WINDOW_PADDING) >> 1);
}

int LiquidLib::GetBaseX() {
    if (IsPhoneLayout()) return GetOffsetX();
    // A device width of 800 over a base of 480 gives -160.
    return -((Field(&Main::m_nDeviceWidth) - Def::SCR_WIDTH) >> 1);
}

int LiquidLib::GetModelScreenHeight() { return GetScreenHeight() - Def::AD_HEIGHT; }
