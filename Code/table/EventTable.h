#pragma once
// The story-event scripts and their runner: one command a tick, the scene drawn
// with battle actors on the event window's canvas. Static; bound to the system
// object at start-up.
#include <span>

class Main;
class CDrawDisplay;

class EventTable {
public:
    // Opcodes; reading past a script's end gives _END.
    static constexpr int _END = 0;    //
    static constexpr int _CHR = 1;    // slot, battle sprite row, x, y (canvas pixels)
    static constexpr int _FRAME = 2;  // ticks to pause
    static constexpr int _WAIT = 3;   // until a tap or a key made after it
    static constexpr int _PARTY = 4;  // party size
    static constexpr int _SLIP = 5;   // board, screen sprite row, x, y (window-layer pixels, phone layout)
    static constexpr int _DELS = 6;   // board

    static constexpr int EVENT_COUNT = 5;

    static void Init(Main* sys) { m_Sys = sys; }
    static Main* GetSystem() { return m_Sys; }

    // Starts script `event` from its top; the battle and the effect sprites are cleared.
    // An unknown number runs an empty script, which ends at once.
    static void Start(int event);
    // One script step, the battle pool's move, then the scene drawn on the canvas (none: not
    // drawn); true when the script has ended.
    static bool Frame(CDrawDisplay* canvas);
    // One command, a pause tick or a wait test; true at the script's end.
    static bool ExecCode();
    static void Draw(CDrawDisplay& canvas);

    // The script of an event number; empty for one that has none.
    static std::span<const int> GetScript(int event);

    static int GetEvent() { return m_nEvent; }
    static int GetPtr() { return m_nPtr; }
    static int GetFrame() { return m_nFrame; }
    static bool IsWait() { return m_bWait; }

private:
    static int GetCode();
    static void Cmd_Chr();
    static void Cmd_Wait();
    static void Cmd_Party();
    static void Cmd_Slip();
    static void Cmd_DelS();

    static inline Main* m_Sys = nullptr;
    static inline int m_nEvent = -1;
    static inline int m_nPtr = 0;
    static inline int m_nFrame = 0;
    static inline bool m_bWait = false;
};
