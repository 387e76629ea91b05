#pragma once
// Hands a host's raw input to the game's events the same way on every host:
// the sampled pointer follows the pointer, every release is also a click, and
// a second click soon after the first and near it is also a double click.
#include "platform/Platform.h"

namespace pf {

class InputDelivery {
public:
    static constexpr long kDoubleClickTicks = 12;      // half a second
    static constexpr double kDoubleClickDistance = 8;  // stage units

    explicit InputDelivery(Platform& platform) : p_(platform) {}
    void Move(double x, double y);
    // A press or release moves the sampled pointer to (x, y) first, as a
    // finger does; `touch` says a finger caused it.
    void Down(double x, double y, bool touch);
    // `click` false: a release that is no click (the web page's, off the stage).
    void Up(double x, double y, bool touch, bool click = true);
    void Key(int code, bool down);

private:
    void MoveIfChanged(double x, double y);
    Platform& p_;
    bool clicked_ = false;  // a click that a second one can pair with
    long clickTick_ = 0;
    double clickX_ = 0, clickY_ = 0;
};

}  // namespace pf
