// libFuzzer's entry point for one target; LUMORA_FUZZ_TARGET names it.
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz::LUMORA_FUZZ_TARGET(data, size); }
