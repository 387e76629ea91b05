/*
 * Passes raw input to the game's handlers in arrival order, either at once or from a queue emptied
 * before a tick. The public calls all go through Take, which decides whether to wait; Deliver
 * updates the pointer and calls handlers, and Release adds clicks and double clicks.
 */
#include "platform/InputDelivery.h"

#include <cmath>

namespace pf {

void InputDelivery::Move(double x, double y) { Take({Kind::Move, x, y}); }

void InputDelivery::Down(double x, double y, bool touch) { Take({Kind::Down, x, y, touch}); }

void InputDelivery::Up(double x, double y, bool touch, bool click) { Take({Kind::Up, x, y, touch, click}); }

void InputDelivery::Key(int code, bool down) { Take({Kind::Key, 0, 0, false, down, code}); }

void InputDelivery::Take(const Input& in) {
    // Once anything is held, all later input queues behind it, or a key or move could overtake the
    // release.
    if (held_.empty() && !(in.kind == Kind::Up && pressTick_ == p_.tick)) {
        Deliver(in);
        return;
    }
    held_.push_back(in);
}

void InputDelivery::BeforeTick() {
    // A release held here has its tick behind it now; a press after it may hold its own
    // release again, and what follows that waits on.
    std::deque<Input> due;
    // Emptied first because Take may queue again. From a held Up, Down, Up, the first two are
    // delivered and the last waits for another tick.
    due.swap(held_);
    for (const Input& in : due) Take(in);
}

void InputDelivery::Deliver(const Input& in) {
    switch (in.kind) {
        case Kind::Move:
            p_.pointerX = in.x;
            p_.pointerY = in.y;
            if (p_.events.onPointerMove) p_.events.onPointerMove(in.x, in.y);
            break;
        case Kind::Down:
            pressTick_ = p_.tick;
            MoveIfChanged(in.x, in.y);
            if (p_.events.onPointerDown) p_.events.onPointerDown(in.x, in.y, in.touch);
            break;
        case Kind::Up: Release(in); break;
        case Kind::Key: {
            auto& handler = in.flag ? p_.events.onKeyDown : p_.events.onKeyUp;
            if (handler) handler(in.code);
            break;
        }
    }
}

void InputDelivery::MoveIfChanged(double x, double y) {
    if (x != p_.pointerX || y != p_.pointerY) Deliver({Kind::Move, x, y});
}

void InputDelivery::Release(const Input& in) {
    const double x = in.x, y = in.y;
    // The pointer moves first, so the release handlers already find it at the new place.
    MoveIfChanged(x, y);
    if (p_.events.onPointerUp) p_.events.onPointerUp(x, y, in.touch);
    if (!in.flag) return;
    if (p_.events.onClick) p_.events.onClick(x, y);
    // Distance is checked per axis. A click at tick 100 pairs with one at 112, but not at 113.
    bool pair = clicked_ && p_.tick - clickTick_ <= kDoubleClickTicks &&
                std::fabs(x - clickX_) <= kDoubleClickDistance && std::fabs(y - clickY_) <= kDoubleClickDistance;
    if (pair) {
        clicked_ = false;  // a third click starts a new pair
        if (p_.events.onDoubleClick) p_.events.onDoubleClick(x, y);
        return;
    }
    clicked_ = true;
    clickTick_ = p_.tick;
    clickX_ = x;
    clickY_ = y;
}

}  // namespace pf
