#pragma once
// Helpers of the asset tests: the embedded pack's pictures cut into patterns,
// and running the generator program that made the pack.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Bitmap.h"

extern char** environ;

namespace assettest {

inline const pf::Assets& Pack() { return pf::Assets::Embedded(); }

inline pf::Bitmap Image(int id) {
    char name[16];
    std::snprintf(name, sizeof name, "char%03d.gif", id);
    pf::Bitmap b;
    Pack().DecodeImage(name, b);
    return b;
}

// Pattern n of a strip whose patterns are `height` rows high.
inline pf::Bitmap Pattern(const pf::Bitmap& strip, int height, int n) {
    pf::Bitmap out(strip.Width(), height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < strip.Width(); ++x) out.SetPixel(x, y, strip.GetPixel(x, n * height + y));
    return out;
}

inline bool SamePixels(const pf::Bitmap& a, const pf::Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
    return true;
}

// The columns and rows that hold ink (non-transparent pixels); empty bounds give last < first.
struct Ink {
    int left, right, top, bottom;
};
inline Ink InkBounds(const pf::Bitmap& b) {
    Ink ink{b.Width(), -1, b.Height(), -1};
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.GetPixel(x, y) >> 24) {
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

inline int OpaqueCount(const pf::Bitmap& b) {
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) n += (b.GetPixel(x, y) >> 24) ? 1 : 0;
    return n;
}

// The generator is built beside the pack, in the build tree's assets folder.
inline std::filesystem::path GeneratorPath() {
    return std::filesystem::path(LUMORA_BINARY).parent_path() / "assets" / "lumora_assetgen";
}

inline std::vector<uint8_t> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& p, std::span<const uint8_t> bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Runs a program with an argument vector (no shell); its exit status, or -1.
inline int Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace assettest
