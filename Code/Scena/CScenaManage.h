#pragma once
// The scene manager: holds the registered scenes and switches between them, synchronously.
#include <vector>

#include "Scena/CScena_Base.h"

class CScenaManage {
public:
    void Create(Main& sys);
    // Registers a scene; registering never starts one.
    void Entry(CScena_Base* scene);
    // The first registered scene with that code, or null.
    CScena_Base* Search(int code) const;
    // Releases the current scene and, unless a delay is asked, enters the new one before returning.
    void Start(int code, int delay = 0);
    void Next();
    void Frame();
    // The code of the scene that has entered; -1 before the first and during a switch.
    int GetID() const { return m_nExeID; }
    int GetNextID() const { return m_nNextID; }
    // How many scene changes have been asked for since start-up.
    int GetStartCount() const { return m_nStartCount; }
    CScena_Base* GetScena() const { return m_pScena; }

    // Scenes that run beside the current one (nothing in this game starts one).
    void SubStart(int code);
    void SubDelete(int code);
    void SubFrame();

private:
    Main* m_Sys = nullptr;
    std::vector<CScena_Base*> m_aArray;
    CScena_Base* m_pScena = nullptr;
    int m_nExeID = -1;
    int m_nNextID = -1;
    int m_nStop = 0;
    int m_nStartCount = 0;
    std::vector<int> m_aSubTable;
};
