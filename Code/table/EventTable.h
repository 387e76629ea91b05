#pragma once
// The story-event scripts; bound to the system object at start-up.
class Main;

class EventTable {
public:
    static void Init(Main* sys) { m_Sys = sys; }
    static Main* GetSystem() { return m_Sys; }

private:
    static inline Main* m_Sys = nullptr;
};
