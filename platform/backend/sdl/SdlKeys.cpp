/*
 * Turns an SDL key symbol into a legacy key code: letters and main-row digits by their offset in a
 * consecutive range, other keys by a linear search of a fixed table.
 */
#include "platform/backend/sdl/SdlKeys.h"

#include <SDL.h>

#include "platform/Keys.h"

namespace pf {

namespace {
struct Row {
    SDL_Keycode sdl;
    int code;
};
// Several symbols may share a code: both Enter keys give key::Enter, and left and right Shift or
// Control are not told apart.
constexpr Row kKeys[] = {
    // SDL key          legacy code
    {SDLK_RETURN,       key::Enter},
    {SDLK_KP_ENTER,     key::Enter},
    {SDLK_ESCAPE,       key::Escape},
    {SDLK_SPACE,        key::Space},
    {SDLK_BACKSPACE,    key::Backspace},
    {SDLK_TAB,          key::Tab},
    {SDLK_LSHIFT,       key::Shift},
    {SDLK_RSHIFT,       key::Shift},
    {SDLK_LCTRL,        key::Control},
    {SDLK_RCTRL,        key::Control},
    {SDLK_LEFT,         key::Left},
    {SDLK_UP,           key::Up},
    {SDLK_RIGHT,        key::Right},
    {SDLK_DOWN,         key::Down},
    {SDLK_KP_0,         key::Numpad0 + 0},
    {SDLK_KP_1,         key::Numpad0 + 1},
    {SDLK_KP_2,         key::Numpad0 + 2},
    {SDLK_KP_3,         key::Numpad0 + 3},
    {SDLK_KP_4,         key::Numpad0 + 4},
    {SDLK_KP_5,         key::Numpad0 + 5},
    {SDLK_KP_6,         key::Numpad0 + 6},
    {SDLK_KP_7,         key::Numpad0 + 7},
    {SDLK_KP_8,         key::Numpad0 + 8},
    {SDLK_KP_9,         key::Numpad0 + 9},
};
}  // namespace

int LegacyKeyCode(int32_t sym) {
    // Letters and main-row digits keep the character of the key.
    if (sym >= SDLK_a && sym <= SDLK_z) return key::A + (sym - SDLK_a);
    // SDLK_7 lies 7 past SDLK_0, so it gives key::Digit0 + 7; keypad digits have symbols outside
    // this range and need their rows above.
    if (sym >= SDLK_0 && sym <= SDLK_9) return key::Digit0 + (sym - SDLK_0);
    for (const Row& r : kKeys)
        if (r.sdl == sym) return r.code;
    return 0;
}

}  // namespace pf
