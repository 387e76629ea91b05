// One busy frame of the battle canvas: the 292 x 266 background, 10 rail, panel
// and status blits, 300 actor patterns (a third additive or half transparent),
// 20 bars and the gold digits, drawn into the 292 x 350 main screen canvas.
#include <benchmark/benchmark.h>

#include "CBmpTable.h"
#include "game/CDrawDisplay.h"
#include "tests/Code/game/BattleScene.h"

namespace {

void BM_BusyCanvasFrame(benchmark::State& state) {
    TestImages images;
    CBmpTable table;
    battle::LoadPictures(table, images);
    CDrawDisplay canvas;
    canvas.Create(&table, 292, 350);
    for (auto _ : state) {
        battle::DrawFrame(canvas, "123,456,789,012G");
        benchmark::DoNotOptimize(canvas.m_Screen.Pixels());
    }
}
BENCHMARK(BM_BusyCanvasFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
