// Speed of the asset pack: the generator's whole run (it must stay under ten
// seconds), reading the embedded pack, and decoding what start-up loading decodes.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Assets.h"

// POSIX leaves this declaration to the program; it hands the child this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Times the generator as a child process, from spawn to exit. Its work shows in the elapsed time,
// since the CPU figure covers this process alone.
void GeneratorRun(benchmark::State& state) {
    // The generator sits in the build tree's assets folder, beside this program's bench folder.
    fs::path generator = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets" / "lumora_assetgen";
    if (!fs::exists(generator)) {
        state.SkipWithError("no generator in this build tree");
        return;
    }
    // The process id keeps benchmark runs going on at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("lumora_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<std::string> args = {generator.string(), "--font", LUMORA_FONT_FILE, "--pack", (dir / "p.pack").string()};
    // These pointers refer to the strings in args, so args must not change until the last spawn.
    // The closing null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid;
        int status = 0;
        // Waiting inside the loop makes the timing cover the whole run. The exit status is read
        // only after a normal exit, as it means nothing for a child killed by a signal.
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) != pid ||
            !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("the generator failed");
    }
    fs::remove_all(dir);
}
BENCHMARK(GeneratorRun)->Unit(benchmark::kSecond)->Iterations(1);

// The pack is fetched once outside the loop, so an iteration measures only building the Assets
// object and releasing it.
void ParseEmbeddedPack(benchmark::State& state) {
    pf::PackBytes pack = pf::EmbeddedPack();
    for (auto _ : state) benchmark::DoNotOptimize(pf::Assets::FromPack(pack.data, pack.size));
}
BENCHMARK(ParseEmbeddedPack)->Unit(benchmark::kMillisecond);

// One iteration decodes char000.gif to char175.gif, so the reported time is for all 176 names
// together. Each decode gets a fresh Bitmap.
void DecodeAllImages(benchmark::State& state) {
    const pf::Assets& assets = pf::Assets::Embedded();
    for (auto _ : state)
        for (int id = 0; id < 176; ++id) {
            char name[16];
            std::snprintf(name, sizeof name, "char%03d.gif", id);
            pf::Bitmap b;
            benchmark::DoNotOptimize(assets.DecodeImage(name, b));
        }
}
BENCHMARK(DecodeAllImages)->Unit(benchmark::kMillisecond);

void DecodeButtonClip(benchmark::State& state) {
    pf::PackBytes pack = pf::EmbeddedPack();
    for (auto _ : state) {
        state.PauseTiming();
        // A new Assets object each time keeps anything an earlier iteration left in it from
        // shortening the decode; building it happens while the clock is paused.
        auto assets = pf::Assets::FromPack(pack.data, pack.size);
        state.ResumeTiming();
        benchmark::DoNotOptimize(assets->Clip("chsym008_mc"));
    }
}
BENCHMARK(DecodeButtonClip)->Unit(benchmark::kMicrosecond);

}  // namespace
