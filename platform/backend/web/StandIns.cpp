// Stand-ins for functions of the program that are not written yet, so the
// page links and runs now. Each is a weak definition: as soon as the real
// function is linked in it is taken instead, and this file can go once none
// of these is used any more.
#include <algorithm>

#include "entry/Entry.h"
#include "platform/Mixer.h"
#include "platform/Platform.h"

namespace lumora {
[[gnu::weak]] void EntryScript(pf::Mode) {
    pf::Get().system.DebugLine("the game is not linked into this page yet: a stand-in entry runs");
}
}  // namespace lumora

namespace pf {
[[gnu::weak]] void Mixer::Mix(float* out, int frames) { std::fill_n(out, size_t(std::max(frames, 0)) * 2, 0.0f); }
[[gnu::weak]] void Mixer::Advance(int) {}
}  // namespace pf
