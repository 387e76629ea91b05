// The seed corpus of every fuzz target, replayed as an ordinary test: each input must pass the
// target's checks (a failed check aborts the test program).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

struct Target {
    const char* corpus;
    int (*run)(const uint8_t*, size_t);
};

const Target kTargets[] = {
    {"record_file",  fuzz::RecordFile},
    {"input_script", fuzz::InputScript},
    {"options",      fuzz::Options},
};

class SeedCorpus : public ::testing::TestWithParam<Target> {};

TEST_P(SeedCorpus, EveryInputPassesTheTargetsChecks) {
    const fs::path folder = fs::path(LUMORA_SOURCE_DIR) / "fuzz" / "corpus" / GetParam().corpus;
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(GetParam().run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << folder;
}

INSTANTIATE_TEST_SUITE_P(EveryTarget, SeedCorpus, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.corpus); });

}  // namespace
