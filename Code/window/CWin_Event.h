#pragma once
// The story-event window the play scene opens over the battle: a modal bitmap
// window holding the scene's canvas and the text boards. It runs the event's
// script one step a tick while fully open, sets the event's saved flag at the
// script's end and closes; the play scene polls it until it has closed.
#include "window/CWin_Base.h"

class CChrWork;
class CDrawDisplay;

class CWin_Event : public CWin_Base {
public:
    static constexpr int WIN_WIDTH = 400;
    static constexpr int WIN_HEIGHT = 400;
    // The scene canvas, shown at twice its size.
    static constexpr int SCREEN_WIDTH = 195;
    static constexpr int SCREEN_HEIGHT = 195;
    static constexpr int SCREEN_SCALE = 200;
    // The window stands this far above the game area's middle.
    static constexpr int WIN_RAISE = 50;

    // Sprite-button slots: the canvas, then text boards 0 and 1.
    static constexpr int BTN_SCREEN = 0;
    static constexpr int BTN_SLIP_START = 1;
    static constexpr int BTN_SLIP_END = 2;
    static constexpr int BTN_COUNT = 3;

    // The canvas's top-left corner at the window's left edge, 14 below its top.
    static const Arrange LIST_BASE[1];

    CWin_Event();
    // Opens the window and starts the requested event, taking the request.
    void Open(Main* sys);
    void Close() { _Close(); }
    // One script step while the window is fully open.
    void Frame() override;
    void Draw() override { DrawFrame(m_Graphics); }
    const char* GetName() const override { return "CWin_Event"; }

    // Gives the canvas slot its own canvas.
    void CreateImage();
    // Text board `board` (0 or 1) from the screen sprite row at window-layer pixels (x, y);
    // null for another board number or row.
    CChrWork* CreateSlip(int board, int prm, int x, int y);
    // Removes text board `board`; nothing when it is not shown.
    void DeleteSlip(int board);
    // The sprite of the canvas slot and its canvas; null while the window has none.
    CChrWork* GetScreenWork() const;
    CDrawDisplay* GetScreen() const;
    CChrWork* GetSlip(int board) const;
};
