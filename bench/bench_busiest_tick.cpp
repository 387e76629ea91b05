// The busiest tick there is: stage index 10 in hard mode, played by the full party at
// its highest levels and kept alive, at the tick whose battle pool holds the most live
// actors (the whole stage is played once to find it). One iteration is the whole main-mode tick (schedule, party, pool, the game screen pass)
// plus the frame's composition into the 584 x 700 picture; the pool and the schedule are
// put back before each iteration, so every iteration runs the same tick.
// A second run fills every free slot of that pool with copies of the stage's own actors
// of the same range (a range with none stays as it is). Target: at most 1 ms a tick on
// one core.
// Before them, the slowest tick by time: stages 9, 10 and 11 in hard mode played the
// same way, every tick from the stage's start (its fade-in) to its clear timed in CPU
// time with the frame composed as the hosts compose it, boss spawns and all; the last
// stage on through the tick that clears it, the whole staff roll and the ending's first
// two seconds. Each stage is played five times and each tick counts with the least of
// its five times, the one the shared machine disturbed least. Target: no tick over 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "EventFlag.h"
#include "GAME.h"
#include "Main.h"
#include "PlayerLib.h"
#include "Scena/CScenaManage.h"
#include "base/CBChrManage.h"
#include "entry/Entry.h"
#include "platform/Assets.h"
#include "platform/Renderer.h"
#include "platform/backend/headless/HeadlessHost.h"
#include "table/CEnemyTable.h"

namespace {

constexpr int STAGE = 10;
constexpr long SCAN_LIMIT = 20000;  // ticks on the stage, should it stall
constexpr int SLOW_STAGES[] = {9, 10, 11};
constexpr int SLOW_PLAYS = 5;
constexpr double SLOW_TARGET_US = 1000;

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

// A run of a stage with the whole party at its best, started as the stage select
// starts it once the title is up. It reads the embedded pack afresh, so that it pays
// for every picture, clip and glyph on first use as the program's first run does.
struct Run {
    std::unique_ptr<pf::Assets> assets;
    pf::HeadlessHost host;
    Main* sys = nullptr;
    int stage;
    explicit Run(int stage = STAGE) : stage(stage) {
        const pf::PackBytes pack = pf::EmbeddedPack();
        assets = pf::Assets::InPlace(pack.data, pack.size);
        host.platform().assets = assets.get();
        host.platform().trace.keep = false;
        host.Start([] { lumora::EntryScript(pf::Mode::Web); });
        sys = lumora::EntryMain();
        while (sys->GetMode() != Main::MODE_SCENA && host.Tick() < 1000) host.Step(1);
        PlayerLib::SetFlag(EventFlag::FLAG_TUTORIAL);
        PlayerLib::SetByte(GAME::BYTEPRM_JK_COUNT, GAME::MAX_JK);
        for (int i = 0; i < GAME::MAX_JK * GAME::BYTEPRM_JK_SIZE + 3; i++)
            PlayerLib::SetByte(GAME::BYTEPRM_JK_START + i, GAME::MAX_JK_LV);
        PlayerLib::SetDifficult(GAME::DF_HARD);
        sys->m_nStartStage = stage;
        sys->m_Scena->Start(Def::SCENA_GAME);
    }
    ~Run() { lumora::ResetEntry(); }
    bool OnStage() const { return sys->m_BChr && CEnemyTable::GetStage() == stage; }
    // The party is in the pool once the play scene runs.
    bool PartyIn() const { return OnStage() && sys->m_BChr->Get(0)->IsUse(); }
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

    Busiest() {
        Snapshot last;
        bool started = false;
        while (!run.host.Exited()) {
            CBChrManage* pool = run.sys->m_BChr.get();
            if (!started && run.PartyIn()) started = true;
            if (started) last.Take(*pool);
            run.Tick();
            if (!started) continue;
            if (!run.OnStage()) {
                cleared = true;
                break;
            }
            if (++stageTicks >= SCAN_LIMIT) break;
            const int count = LiveActors(*pool);
            if (count > live) {
                live = count;
                tick = run.host.Tick();
                before = last;
            }
        }
        std::fprintf(stderr, "stage %d hard: %s after %ld ticks; busiest tick %ld with %d live actors\n", STAGE,
                     cleared ? "cleared" : "stopped", stageTicks, tick, live);
    }
};

bool g_busiestFound = false;

Busiest& FindBusiest() {
    g_busiestFound = true;
    static Busiest* found = new Busiest();  // never destroyed: it outlives every benchmark
    return *found;
}

// CPU time of this thread: what a tick costs the program, whatever else the machine runs.
double CpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// The parts of a play that a tick is named by.
enum class Part { Stage, Clear, StaffRoll, Ending };

std::string PartName(Part part, int stage) {
    switch (part) {
        case Part::Stage: return "stage " + std::to_string(stage) + " hard";
        case Part::Clear: return "the clear of stage " + std::to_string(stage) + " hard, starting the staff roll";
        case Part::StaffRoll: return "the staff roll";
        case Part::Ending: return "the ending";
    }
    return "";
}

constexpr long ENDING_TICKS = 48;  // timed from the ending's first tick on

// Each timed tick of a play, in order, with the part it belongs to.
struct Timed {
    std::vector<double> micros;
    std::vector<Part> parts;
};

// One play of a stage: the CPU time of each tick with its frame composed, from the
// first with the party in the pool up to the one that clears the stage, which starts
// what follows (the next stage's load, or the staff roll after the last stage). The
// last stage's play goes on through its clear, the staff roll and the ending's start.
Timed TimeStage(int stage) {
    Run run(stage);
    pf::Trace& trace = run.host.platform().trace;
    trace.keep = true;
    const bool last = stage == SLOW_STAGES[std::size(SLOW_STAGES) - 1];
    auto traced = [&](const std::string& kind) {
        for (const std::string& line : trace.Lines())
            if (line.find(kind) != std::string::npos) return true;
        return false;
    };
    pf::Bitmap frame(584, 700);
    Timed timed;
    Part part = Part::Stage;
    long endingTicks = 0;
    bool started = false;
    while (!run.host.Exited() && long(timed.micros.size()) < SCAN_LIMIT) {
        if (!started) started = run.PartyIn();
        trace.Clear();
        const double start = CpuMicros();
        run.Tick();
        pf::RenderFrame(run.host.platform().stage, frame);
        const double micros = CpuMicros() - start;
        if (!started) continue;
        if (part == Part::Stage && traced(" clear " + std::to_string(stage))) {
            if (!last) break;
            part = Part::Clear;
        } else if (part == Part::Clear) {
            part = Part::StaffRoll;
        }
        if (part == Part::StaffRoll && traced(" ending")) part = Part::Ending;
        if (part == Part::Ending && ++endingTicks > ENDING_TICKS) break;
        timed.micros.push_back(micros);
        timed.parts.push_back(part);
    }
    return timed;
}

// Runs first: the scan of the busiest tick keeps its run, and the game's facades are global.
void BM_SlowestTickOfStages9To11AndTheEnding(benchmark::State& state) {
    if (g_busiestFound) {
        state.SkipWithError("run it before the busiest tick's benchmarks");
        return;
    }
    for (auto _ : state) {
        double worst = 0;
        std::string worstPart;
        long worstTick = -1;
        for (int stage : SLOW_STAGES) {
            Timed least;
            for (int play = 0; play < SLOW_PLAYS; play++) {
                Timed ticks = TimeStage(stage);
                if (play == 0) least = ticks;
                const size_t n = std::min(least.micros.size(), ticks.micros.size());
                least.micros.resize(n);
                least.parts.resize(n);
                for (size_t i = 0; i < n; i++) least.micros[i] = std::min(least.micros[i], ticks.micros[i]);
            }
            if (least.micros.empty()) {
                state.SkipWithError("a stage never started");
                return;
            }
            // The slowest tick of each part the play went through.
            for (Part part : {Part::Stage, Part::Clear, Part::StaffRoll, Part::Ending}) {
                double slowest = -1;
                long tick = -1, count = 0;
                for (size_t i = 0; i < least.micros.size(); i++) {
                    if (least.parts[i] != part) continue;
                    count++;
                    if (least.micros[i] > slowest) slowest = least.micros[i], tick = long(i) + 1;
                }
                if (count == 0) continue;
                const std::string name = PartName(part, stage);
                std::fprintf(stderr, "%s: %ld ticks; slowest tick %ld at %.0f us of CPU\n", name.c_str(), count,
                             tick, slowest);
                if (slowest > worst) worst = slowest, worstPart = name, worstTick = tick;
            }
        }
        std::fprintf(stderr,
                     "slowest tick of stages 9 to 11 hard, the staff roll and the ending: %.0f us (%s, tick %ld of "
                     "its play), target %.0f us%s\n",
                     worst, worstPart.c_str(), worstTick, SLOW_TARGET_US, worst <= SLOW_TARGET_US ? "" : "  MISSED");
        state.SetIterationTime(worst / 1e6);
        state.counters["tick"] = double(worstTick);
    }
}
BENCHMARK(BM_SlowestTickOfStages9To11AndTheEnding)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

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
        pf::RenderFrame(busiest.run.host.platform().stage, frame);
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
