#pragma once
// SDL key symbols to the legacy key codes of platform/Keys.h.
#include <cstdint>

namespace pf {

// The legacy code of an SDL_Keycode, 0 for a key the game never tests.
int LegacyKeyCode(int32_t sdlKeycode);

}  // namespace pf
