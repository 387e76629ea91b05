// The busiest tick there is: stage index 10 in hard mode, played by the full party at
// its highest levels and kept alive, at the tick whose battle pool holds the most live
// actors (the whole stage is played once to find it). One iteration is the whole main-mode tick (schedule, party, pool, the game screen pass)
// plus the frame's composition into the 584 x 700 picture; the pool and the schedule are
// put back before each iteration, so every iteration runs the same tick.
// A second run fills every free slot of that pool with copies of the stage's own actors
// of the same range (a range with none stays as it is). Target: at most 1 ms a tick on
// one core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "EventFlag.h"
#include "GAME.h"
#include "Main.h"
#include "PlayerLib.h"
#include "Scena/CScenaManage.h"
#include "base/CBChrManage.h"
#include "entry/Entry.h"
#include "platform/Renderer.h"
#include "platform/backend/headless/HeadlessHost.h"
#include "table/CEnemyTable.h"

namespace {

constexpr int STAGE = 10;
constexpr long SCAN_LIMIT = 20000;  // ticks on the stage, should it stall

int LiveActors(CBChrManage& pool) {
    int live = 0;
    for (int slot = 0; slot < pool.GetCount(); slot++) live += pool.Get(slot)->IsUse();
    return live;
}

// The party cannot fall, so the stage runs to its end however the fight goes.
void KeepPartyAlive(Main& sys) {
    sys.m_nPlayerMaxHP = 1000000;
    sys.m_nPlayerHP = sys.m_nPlayerMaxHP;
}

// A run of the stage with the whole party at its best, started as the stage select
// starts it once the title is up.
struct Run {
    pf::HeadlessHost host;
    Main* sys = nullptr;
    Run() {
        host.platform().trace.keep = false;
        host.Start([] { lumora::EntryScript(pf::Mode::Web); });
        sys = lumora::EntryMain();
        while (sys->GetMode() != Main::MODE_SCENA && host.Tick() < 1000) host.Step(1);
        PlayerLib::SetFlag(EventFlag::FLAG_TUTORIAL);
        PlayerLib::SetByte(GAME::BYTEPRM_JK_COUNT, GAME::MAX_JK);
        for (int i = 0; i < GAME::MAX_JK * GAME::BYTEPRM_JK_SIZE + 3; i++)
            PlayerLib::SetByte(GAME::BYTEPRM_JK_START + i, GAME::MAX_JK_LV);
        PlayerLib::SetDifficult(GAME::DF_HARD);
        sys->m_nStartStage = STAGE;
        sys->m_Scena->Start(Def::SCENA_GAME);
    }
    ~Run() { lumora::ResetEntry(); }
    bool OnStage() const { return sys->m_BChr && CEnemyTable::GetStage() == STAGE; }
    void Tick() {
        KeepPartyAlive(*sys);
        host.Step(1);
    }
};

// What one tick changes that a replay of it must find as it was: the pool and the
// schedule's place in the stage's stream.
struct Snapshot {
    std::vector<CBChrWork> slots;
    int ptr = 0, frame = 0;
    bool wait = false;
    CBChrWork* asteroid = nullptr;
    CBChrWork* coverd = nullptr;

    void Take(CBChrManage& pool) {
        slots.clear();
        for (int slot = 0; slot < pool.GetCount(); slot++) slots.push_back(*pool.Get(slot));
        ptr = CEnemyTable::m_nPtr;
        frame = CEnemyTable::m_nFrame;
        wait = CEnemyTable::m_bWait;
        asteroid = CEnemyTable::m_pAsteroid;
        coverd = CEnemyTable::m_pCoverd;
    }
    // Links point at slots of the same pool, so copying back keeps them right.
    void Restore(CBChrManage& pool) const {
        if (CEnemyTable::GetStage() != STAGE) CEnemyTable::SetStage(STAGE);
        for (int slot = 0; slot < pool.GetCount(); slot++) *pool.Get(slot) = slots[slot];
        CEnemyTable::m_nPtr = ptr;
        CEnemyTable::m_nFrame = frame;
        CEnemyTable::m_bWait = wait;
        CEnemyTable::m_pAsteroid = asteroid;
        CEnemyTable::m_pCoverd = coverd;
    }
};

// Plays the whole stage once (or SCAN_LIMIT ticks of it, should it stall) and keeps the
// pool as it was before the tick that left the most actors in it. Kept for the whole
// program: the game's facades are global and one run holds them.
struct Busiest {
    Run run;
    Snapshot before;
    long tick = -1;
    int live = 0;
    long stageTicks = 0;
    bool cleared = false;
    // The tick that took longest in the scan, for comparison (wall time, so only a hint).
    long slowTick = -1;
    double slowMicros = 0;

    Busiest() {
        Snapshot last;
        bool started = false;
        while (!run.host.Exited()) {
            CBChrManage* pool = run.sys->m_BChr.get();
            // The party is in the pool once the play scene runs.
            if (!started && run.OnStage() && pool->Get(0)->IsUse()) started = true;
            if (started) last.Take(*pool);
            const auto start = std::chrono::steady_clock::now();
            run.Tick();
            const double micros =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            if (!started) continue;
            if (!run.OnStage()) {
                cleared = true;
                break;
            }
            if (++stageTicks >= SCAN_LIMIT) break;
            if (micros > slowMicros) {
                slowMicros = micros;
                slowTick = run.host.Tick();
            }
            const int count = LiveActors(*pool);
            if (count > live) {
                live = count;
                tick = run.host.Tick();
                before = last;
            }
        }
        std::fprintf(stderr,
                     "stage %d hard: %s after %ld ticks; busiest tick %ld with %d live actors; "
                     "slowest tick %ld at %.0f us\n",
                     STAGE, cleared ? "cleared" : "stopped", stageTicks, tick, live, slowTick, slowMicros);
    }
};

Busiest& FindBusiest() {
    static Busiest* found = new Busiest();  // never destroyed: it outlives every benchmark
    return *found;
}

// Every free slot of a range takes a copy of a live actor of that range, in turn.
void FillPool(CBChrManage& pool) {
    const int ranges[][2] = {
        {Def::START_PMAGIC_BWORK, Def::END_PMAGIC_BWORK},
        {Def::START_ENEMY_BWORK, Def::END_ENEMY_BWORK},
        {Def::START_EMAGIC_BWORK, Def::END_EMAGIC_BWORK},
        {Def::START_EFFECT_BWORK, Def::END_EFFECT_BWORK},
    };
    for (const auto& r : ranges) {
        std::vector<int> live;
        for (int slot = r[0]; slot <= r[1]; slot++)
            if (pool.Get(slot)->IsUse()) live.push_back(slot);
        if (live.empty()) continue;
        size_t next = 0;
        for (int slot = r[0]; slot <= r[1]; slot++) {
            CBChrWork* actor = pool.Get(slot);
            if (actor->IsUse()) continue;
            *actor = *pool.Get(live[next++ % live.size()]);
            actor->SetWorkNo(slot);
        }
    }
}

void RunBusiestTick(benchmark::State& state, bool fill) {
    Busiest& busiest = FindBusiest();
    if (busiest.tick < 0) {
        state.SkipWithError("the stage never started");
        return;
    }
    CBChrManage& pool = *busiest.run.sys->m_BChr;
    Snapshot replay = busiest.before;
    if (fill) {
        replay.Restore(pool);
        FillPool(pool);
        replay.Take(pool);
    }
    replay.Restore(pool);
    const int liveBefore = LiveActors(pool);
    pf::Bitmap frame(584, 700);
    int live = 0;
    for (auto _ : state) {
        state.PauseTiming();
        replay.Restore(pool);
        KeepPartyAlive(*busiest.run.sys);
        state.ResumeTiming();
        busiest.run.host.Step(1);
        frame.Fill(0xFF000000);
        pf::RenderTree(busiest.run.host.platform().stage, frame);
        benchmark::DoNotOptimize(frame.Pixels());
        live = LiveActors(pool);
    }
    state.counters["tick"] = static_cast<double>(busiest.tick);
    state.counters["live_before"] = liveBefore;
    state.counters["live_after"] = live;
}

void BM_Stage10HardBusiestTick(benchmark::State& state) { RunBusiestTick(state, false); }
void BM_Stage10HardFullPoolTick(benchmark::State& state) { RunBusiestTick(state, true); }
BENCHMARK(BM_Stage10HardBusiestTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Stage10HardFullPoolTick)->Unit(benchmark::kMicrosecond);

}  // namespace
