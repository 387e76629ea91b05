#pragma once
// Hands a host's raw input to the game's events the same way on every host:
// the sampled pointer follows the pointer, every release is also a click, and
// a second click soon after the first and near it is also a double click.
//
// The game places a click where the pointer was sampled at the last tick. A
// press and its release that come between the same two ticks (a quick tap on
// a touchpad, a scripted click) would then click where the pointer stood
// before the press, so such a release is held until a tick has sampled the
// pointer at the press; the input that follows it waits with it, in order.
#include <deque>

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
    // Hosts call it before every tick: delivers the input held since an earlier tick.
    void BeforeTick();

private:
    enum class Kind { Move, Down, Up, Key };
    struct Input {
        Kind kind;
        double x = 0, y = 0;
        bool touch = false, flag = false;  // flag: an Up's click, a Key's down
        int code = 0;
    };
    // Delivers `in`, or holds it while a release waits for its tick.
    void Take(const Input& in);
    void Deliver(const Input& in);
    void Release(const Input& in);
    void MoveIfChanged(double x, double y);
    Platform& p_;
    std::deque<Input> held_;
    long pressTick_ = -1;  // the ticks run when the last press was delivered
    bool clicked_ = false;  // a click that a second one can pair with
    long clickTick_ = 0;
    double clickX_ = 0, clickY_ = 0;
};

}  // namespace pf
