// The `lumora` binary: parses the options, picks the host and starts the entry script.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "entry/Entry.h"
#include "entry/Options.h"
#include "platform/backend/headless/HeadlessHost.h"
#if LUMORA_HAVE_SDL
#include <dlfcn.h>

#include <filesystem>

#include "entry/DesktopWindow.h"
#endif

namespace {

constexpr int kBadInput = 2;

// Without --frames a headless run lasts until its last event (a tap's release
// comes a tick later) and its last shot have happened.
long DefaultFrames(const lumora::Options& o, const std::vector<pf::ScriptEvent>& script) {
    long frames = 1;
    for (const auto& ev : script) frames = std::max(frames, ev.tick + 1);
    for (const auto& shot : o.shots) frames = std::max(frames, shot.tick);
    return frames;
}

int RunHeadless(const lumora::Options& o, std::FILE* trace) {
    pf::HeadlessHost host(o.host);
    if (!o.inputFile.empty()) {
        const std::string name = o.inputFile == pf::kStandardInput ? "(standard input)" : o.inputFile;
        std::string text, why;
        if (!pf::ReadInputScriptFile(o.inputFile, text, why)) {
            std::fprintf(stderr, "lumora: cannot read input script %s: %s\n", name.c_str(), why.c_str());
            return kBadInput;
        }
        pf::ScriptError error;
        if (!pf::ParseInputScript(text, name, host.script, error)) {
            std::fprintf(stderr, "%s\n", error.ToString().c_str());
            return kBadInput;
        }
    }
    host.frames = o.frames >= 0 ? o.frames : DefaultFrames(o, host.script);
    // A --play run without --frames lasts until its script and shots are done and the run it
    // started is over or can go on only by input that no script line will give.
    if (o.frames < 0 && o.play.stage >= 0) {
        const long scripted = host.frames;
        host.frames = pf::kMaxTick;
        host.stopWhen = [&host, scripted] {
            return host.Tick() >= scripted && (lumora::PlayRunOver() || lumora::PlayRunWaits());
        };
    }
    host.shots = o.shots;
    host.platform().trace.SetOutput(trace);
    host.platform().trace.keep = false;
    return host.Run([&] { lumora::EntryScript(o.host.mode, o.play); });
}

int RunDesktop(const lumora::Options& o, std::FILE* trace) {
#if LUMORA_HAVE_SDL
    // The window and SDL come from a module beside the binary, loaded only now.
    std::error_code ignored;
    std::filesystem::path module = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() /
                                   kDesktopWindowModule;
    void* library = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto run = library ? reinterpret_cast<decltype(&lumora_run_window)>(dlsym(library, kDesktopWindowRun)) : nullptr;
    if (!run) {
        std::fprintf(stderr, "lumora: cannot load the desktop window (%s): %s\n", module.c_str(), dlerror());
        return 1;
    }
    return run(&o, trace);
#else
    (void)o;
    (void)trace;
    std::fprintf(stderr, "lumora: this build has no desktop window; run with --headless\n");
    return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    lumora::Options options;
    std::string error;
    if (!lumora::ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "lumora: %s (see lumora --help)\n", error.c_str());
        return kBadInput;
    }
    if (options.help) {
        std::fputs(lumora::kUsage, stdout);
        return 0;
    }
    std::FILE* trace = nullptr;
    if (options.traceFile == "-") {
        trace = stdout;
    } else if (!options.traceFile.empty()) {
        trace = std::fopen(options.traceFile.c_str(), "w");
        if (!trace) {
            std::fprintf(stderr, "lumora: cannot write trace file %s: %s\n", options.traceFile.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }
    int status = options.headless ? RunHeadless(options, trace) : RunDesktop(options, trace);
    // A failed write of the trace (a full disk) sets the stream's error flag; the last
    // buffered lines go out only now, so their failure shows only here.
    if (trace) {
        errno = 0;
        bool ok = std::fflush(trace) == 0 && !std::ferror(trace);
        int why = errno;
        if (trace != stdout && std::fclose(trace) != 0 && ok) {
            ok = false;
            why = errno;
        }
        if (!ok) {
            std::fprintf(stderr, "lumora: cannot write trace file %s: %s\n", options.traceFile.c_str(),
                         why ? std::strerror(why) : "write error");
            return 1;
        }
    }
    return status;
}
