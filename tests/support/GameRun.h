#pragma once
// Starts the whole game on a headless host, as a device would start it, and
// runs it through the start-up load until the title scene has entered.
// The caller ends the run with lumora::ResetEntry() before the host goes.
#include <memory>

#include "Def.h"
#include "Main.h"
#include "Scena/CScenaManage.h"
#include "Scena/CScena_Title.h"
#include "window/CWin_Slip.h"
#include "window/CWin_Volume.h"
#include "entry/Entry.h"
#include "platform/backend/headless/HeadlessHost.h"

inline std::unique_ptr<pf::HeadlessHost> StartGameToTitle(const pf::HostOptions& options) {
    auto host = std::make_unique<pf::HeadlessHost>(options);
    const pf::Mode mode = options.mode;
    host->Start([mode] { lumora::EntryScript(mode); });
    while (lumora::EntryMain()->GetMode() != Main::MODE_SCENA && host->Tick() < 100) host->Step();
    return host;
}

inline std::unique_ptr<pf::HeadlessHost> StartGameToTitle(pf::Mode mode) {
    pf::HostOptions options;
    options.mode = mode;
    return StartGameToTitle(options);
}

// Leaves the title for the scene that does nothing in this game, so that only what a test
// makes is on the stage: the title's menu and pictures would answer the test's pointer, its
// version window would stand among the test's windows and its wallpaper under them.
inline void LeaveTitleForQuietScene(Main& sys) {
    sys.m_Scena->Start(Def::SCENA_SUBFRAME);
    if (CWin_Slip* version = sys.m_Scena_Title->m_Title.m_winVer.get()) version->Delete();
    if (sys.m_winVol) sys.m_winVol->Delete();
    sys.m_WallPaper.Draw(-1);
    sys.m_WallPaper.m_Display.Clear();
}
