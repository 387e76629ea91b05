#include "platform/InputDelivery.h"

#include <cmath>

namespace pf {

void InputDelivery::Move(double x, double y) {
    p_.pointerX = x;
    p_.pointerY = y;
    if (p_.events.onPointerMove) p_.events.onPointerMove(x, y);
}

void InputDelivery::MoveIfChanged(double x, double y) {
    if (x != p_.pointerX || y != p_.pointerY) Move(x, y);
}

void InputDelivery::Down(double x, double y, bool touch) {
    MoveIfChanged(x, y);
    if (p_.events.onPointerDown) p_.events.onPointerDown(x, y, touch);
}

void InputDelivery::Up(double x, double y, bool touch, bool click) {
    MoveIfChanged(x, y);
    if (p_.events.onPointerUp) p_.events.onPointerUp(x, y, touch);
    if (!click) return;
    if (p_.events.onClick) p_.events.onClick(x, y);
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

void InputDelivery::Key(int code, bool down) {
    auto& handler = down ? p_.events.onKeyDown : p_.events.onKeyUp;
    if (handler) handler(code);
}

}  // namespace pf
