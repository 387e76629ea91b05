// Ticks a second of a headless run that writes no PNG (target: 1,000 or more).
#include <benchmark/benchmark.h>

#include "entry/Entry.h"
#include "platform/backend/headless/HeadlessHost.h"

static void BM_HeadlessTicks(benchmark::State& state) {
    pf::HeadlessHost host;
    host.platform().trace.keep = false;
    host.Start([] { lumora::EntryScript(pf::Mode::Web); });
    for (auto _ : state) {
        if (host.Tick() % 48 == 0) host.Tap(100, 100);  // some input now and then
        host.Step(1);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["ticks_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessTicks);
