#pragma once
// Converts positions and sizes for the display scale; at this game's 100 % they pass unchanged.
#include "Def.h"

class ScaleLib {
public:
    static double GetScreenScale() { return Def::DISPLAY_SCALE * 0.01; }
    static double GetImageSize() { return 100.0 / Def::DISPLAY_SCALE; }
    static double GetXPos(double x) { return Def::DISPLAY_SCALE == 100 ? x : x / 2; }
    static double GetYPos(double y) { return Def::DISPLAY_SCALE == 100 ? y : y / 2; }
};
