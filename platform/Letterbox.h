#pragma once
// Show-all fitting: content scaled to fit an output whole, aspect ratio kept,
// centred with bars on the sides that are left over.
#include "platform/Bitmap.h"

namespace pf {

struct Letterbox {
    double scale = 1, offsetX = 0, offsetY = 0;  // output = content * scale + offset

    static Letterbox Fit(double contentW, double contentH, double outW, double outH);
    void ToContent(double outX, double outY, double& x, double& y) const;
    // True when every content pixel covers a whole number of output pixels:
    // nearest sampling stays crisp there.
    bool IsIntegerScale() const;
};

// The stage-unit rectangle that a device screen shows of a show-all stage:
// the stage itself, widened or heightened by the bars the device's aspect leaves.
Rect DeviceView(int stageW, int stageH, int deviceW, int deviceH);

}  // namespace pf
