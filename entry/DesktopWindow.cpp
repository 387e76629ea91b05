// The desktop window's run, built as a module of its own (liblumora_window.so)
// that the binary loads only when a window is asked for: a headless run then
// maps none of SDL's many libraries. Everything else it uses (the platform,
// the entry script) is the binary's own, which exports its symbols.
#include <cstdio>

#include "entry/DesktopWindow.h"
#include "entry/Entry.h"
#include "platform/backend/sdl/SdlHost.h"

extern "C" int lumora_run_window(const lumora::Options* o, std::FILE* trace) {
    pf::SdlHost host(o->host);
    host.frames = o->frames;
    host.platform().trace.SetOutput(trace);
    host.platform().trace.keep = false;
    return host.Run([&] { lumora::EntryScript(o->host.mode, o->play); });
}
