// The whole game screen pass of a busy tick on the web build: 300 actors (20 with
// their HP bars), the status block, the control panel's buttons and a dialog as two
// bitmap windows, drawn into the canvas and composited into the 584 x 700 frame.
// Target: at most 2 ms a tick.
#include <benchmark/benchmark.h>

#include "GameLib.h"
#include "Main.h"
#include "Scena/CScenaManage.h"
#include "entry/Entry.h"
#include "platform/Renderer.h"
#include "platform/backend/headless/HeadlessHost.h"
#include "tests/Code/base/FakeBmpWindow.h"
#include "tests/Code/game/GameScreen.h"

namespace {

void BM_GameScreenPass(benchmark::State& state) {
    pf::HeadlessHost host;
    host.platform().trace.keep = false;
    host.Start([] { lumora::EntryScript(pf::Mode::Web); });
    host.Step(70);
    Main& sys = *lumora::EntryMain();
    gamescreen::SetStatus(sys);
    GameLib::StartGame();
    sys.m_Scena->Start(Def::SCENA_GAME);
    GameLib::SetDrawMapMode(GAME::DRAWMAP_GAME);
    CBChrManage& pool = *GameLib::GetBChrManage();
    gamescreen::PlaceActors(pool, gamescreen::BUSY);
    gamescreen::SetRunStatus(sys);
    gamescreen::ControlPanel panel(sys);
    FakeBmpWindow dialog(142, 160, 300, 180);
    WinLib::BmpEntry(&dialog);
    CDrawDisplay& canvas = *GameLib::GetScreen();
    pf::Bitmap frame(584, 700);
    int shown = 0;
    for (int slot = 0; slot < Def::MAX_BCHAR; slot++) shown += pool.Get(slot)->IsUse();

    for (auto _ : state) {
        for (int i = 0; i < gamescreen::BUSY.bars; i++) pool.Get(Def::START_ENEMY_BWORK + i)->m_nHPCount = 72;
        canvas.Display(pool);
        pf::RenderFrame(host.platform().stage, frame);
        benchmark::DoNotOptimize(frame.Pixels());
    }
    state.counters["actors"] = shown;
    WinLib::BmpDelete(&dialog);
    lumora::ResetEntry();
}
BENCHMARK(BM_GameScreenPass)->Unit(benchmark::kMillisecond);

}  // namespace
