#pragma once
// The events a host delivers to the game, between ticks, on one thread.
#include <functional>

namespace pf {

struct Events {
    // The per-frame tick, 24 a second, with the stage pointer position.
    std::function<void(double x, double y)> onTick;
    std::function<void()> onRemoved;  // the application is leaving the stage: ticks end
    std::function<void(int code)> onKeyDown;
    std::function<void(int code)> onKeyUp;
    // Pointer positions are stage units. `touch` is set when a finger caused it;
    // a touch begin has already moved the sampled pointer to the finger.
    std::function<void(double x, double y, bool touch)> onPointerDown;
    std::function<void(double x, double y, bool touch)> onPointerUp;
    std::function<void(double x, double y)> onPointerMove;
    std::function<void(double x, double y)> onClick;  // every release on the stage
    std::function<void(double x, double y)> onDoubleClick;
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    std::function<void()> onFocusIn;
    std::function<void()> onFocusOut;
    std::function<void()> onSoundComplete;
};

}  // namespace pf
