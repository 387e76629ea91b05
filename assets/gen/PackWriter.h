#pragma once
// Writes the asset pack (the layout is described in platform/Assets.h) and the
// C++ source that embeds it: one string literal, which compilers take quickly
// and which builds the same way for every target, the web included.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gen {

class PackWriter {
public:
    void Add(const std::string& name, std::vector<uint8_t> bytes);
    std::vector<uint8_t> Pack() const;
    size_t Count() const { return entries_.size(); }

    static std::string EmbeddingSource(const std::vector<uint8_t>& pack);

private:
    std::map<std::string, std::vector<uint8_t>> entries_;  // sorted by name, as the format asks
};

}  // namespace gen
