/*
 * Fits content into an output at one scale for both axes, maps output points back, and uses the
 * same fit to tell how much around the stage a device shows.
 */
#include "platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace pf {

Letterbox Letterbox::Fit(double contentW, double contentH, double outW, double outH) {
    Letterbox l;
    // An empty side leaves the identity, so ToContent gets no zero scale to divide by.
    if (contentW <= 0 || contentH <= 0 || outW <= 0 || outH <= 0) return l;
    l.scale = std::min(outW / contentW, outH / contentH);
    l.offsetX = (outW - contentW * l.scale) / 2;
    l.offsetY = (outH - contentH * l.scale) / 2;
    return l;
}

void Letterbox::ToContent(double outX, double outY, double& x, double& y) const {
    x = (outX - offsetX) / scale;
    y = (outY - offsetY) / scale;
}

bool Letterbox::IsIntegerScale() const { return scale >= 1 && std::fabs(scale - std::round(scale)) < 1e-9; }

Rect DeviceView(int stageW, int stageH, int deviceW, int deviceH) {
    if (deviceW <= 0 || deviceH <= 0) return {0, 0, stageW, stageH};
    Letterbox l = Letterbox::Fit(stageW, stageH, deviceW, deviceH);
    // 800x600 on 1920x1080 has scale 1.8: w is 1067, h 600, x -133.
    int w = std::max(stageW, int(std::lround(deviceW / l.scale)));
    int h = std::max(stageH, int(std::lround(deviceH / l.scale)));
    return {-(w - stageW) / 2, -(h - stageH) / 2, w, h};
}

}  // namespace pf
