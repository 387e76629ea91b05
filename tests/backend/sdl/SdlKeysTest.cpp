/*
 * Checks pf::LegacyKeyCode against a table of SDL keycodes and the numbers they must become; a key
 * without a number gives 0, as F1 does.
 */
#if LUMORA_HAVE_SDL
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/backend/sdl/SdlKeys.h"

TEST(SdlKeys, MapToTheLegacyCodes) {
    struct Case {
        SDL_Keycode sdl;
        int code;
    };
    // SDLK_a is itself 97, yet must give 65, because 97 belongs to keypad 1.
    const Case cases[] = {
        {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27}, {SDLK_SPACE, 32},
        {SDLK_LEFT, 37},   {SDLK_UP, 38},       {SDLK_RIGHT, 39},  {SDLK_DOWN, 40},
        {SDLK_0, 48},      {SDLK_1, 49},        {SDLK_4, 52},      {SDLK_9, 57},
        {SDLK_a, 65},      {SDLK_d, 68},        {SDLK_s, 83},      {SDLK_w, 87},  {SDLK_z, 90},
        {SDLK_KP_0, 96},   {SDLK_KP_1, 97},     {SDLK_KP_9, 105},
        {SDLK_LSHIFT, 16}, {SDLK_RCTRL, 17},    {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},
        {SDLK_F1, 0},      {SDLK_MINUS, 0},     {SDLK_KP_PLUS, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(pf::LegacyKeyCode(c.sdl), c.code) << SDL_GetKeyName(c.sdl);
}
#endif
