#pragma once
// Game-rule constants and the indexes of the save layout.
#include "Def.h"

struct GAME {
    // Battle back screen, canvas pixels.
    static constexpr int BACK_SCREEN_WIDTH = 292;
    static constexpr int BACK_SCREEN_HEIGHT = 266;

    // Scroll bars and scrolling lists, full-resolution pixels.
    static constexpr int SCROLLBAR_WIDTH = 7;
    static constexpr int SCROLLBAR_WIDTH_WEB = 44;
    static constexpr int SCROLL_WIN_WEB_WIDTH = 24;

    // Time, in ticks.
    static constexpr int ITEM_FRAME = Def::SYSTEM_FRAME * 12;

    // Draw mode of the system object.
    static constexpr int DRAWMAP_NONE = 0;
    static constexpr int DRAWMAP_GAME = 1;

    // Save files.
    static constexpr int SAVEDATA_COUNT = 1;
    static constexpr int SAVE_FILE_NO = 0;
};
