#pragma once
// A second effect facade, bound at start-up; nothing in this game calls its spawners.
class Main;

class EfcLib {
public:
    static void Init(Main* sys) { m_Sys = sys; }
    static Main* GetSystem() { return m_Sys; }

private:
    static inline Main* m_Sys = nullptr;
};
