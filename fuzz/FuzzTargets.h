#pragma once
// The fuzz targets: one for each reader of outside input. Each takes any bytes, must never
// crash, hang or misbehave under the sanitizers, and aborts when a property it checks fails.
// `make fuzz` runs them under libFuzzer; the seed corpus in fuzz/corpus/ is replayed by the tests.
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Record files of a data folder: the file reader, the save text decoder, the config record and
// the user record loads (main key, then backup key), and a write and read back of what was loaded.
// A NUL byte splits the input: before it the main record file (and the config file), after it the backup.
int RecordFile(const uint8_t* data, size_t size);

// The input script of headless runs.
int InputScript(const uint8_t* data, size_t size);

// The command line: NUL bytes separate the arguments.
int Options(const uint8_t* data, size_t size);

}  // namespace fuzz
