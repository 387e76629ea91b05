#pragma once
// The story-event window the play scene opens over the battle. Until the event
// scripts exist it plays an empty script: the battle is cleared as an event
// clears it, and the window closes as soon as it is fully open.
#include "window/CWin_Base.h"

class CWin_Event : public CWin_Base {
public:
    static constexpr int WIN_WIDTH = 400;
    static constexpr int WIN_HEIGHT = 400;

    CWin_Event();
    // Takes the requested event (the request is cleared) and opens centred.
    void Open(Main* sys);
    void Frame() override;
    void Draw() override { DrawFrame(m_Graphics); }
    const char* GetName() const override { return "CWin_Event"; }

    int m_nEvent = -1;
};
