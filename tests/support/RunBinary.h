#pragma once
// Runs the built `lumora` binary in a folder and collects its exit status and output.
#include <string>
#include <vector>

struct BinaryRun {
    int status = -1;
    std::string out, err;
};

// `env` entries ("NAME=value", or "NAME" to remove it) change the child's environment.
BinaryRun RunLumora(const std::vector<std::string>& args, const std::string& folder,
                    const std::vector<std::string>& env = {});
