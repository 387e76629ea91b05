#pragma once
// What a data folder holds, to compare before and after a run.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

// The names and texts of the files in a folder.
inline std::map<std::string, std::string> FolderFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}
