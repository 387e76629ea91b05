#include "platform/Mixer.h"
namespace pf {
Mixer::Mixer(int outputRate) : outputRate_(outputRate), channels_(kMaxChannels) {}
}  // namespace pf
