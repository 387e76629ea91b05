/*
 * Gathers named byte blocks and lays them out as one pack: a 12-byte header, a directory, then the
 * blocks, each starting on a multiple of 4. Add fills a map, and Pack walks that map twice in the
 * same order, first to work out and write the offsets, then to append the bytes at those offsets.
 * EmbeddingSource is a separate last step that turns a finished pack into C++ text.
 */
#include "PackWriter.h"

#include <stdexcept>

#include "ByteOut.h"
#include "platform/Assets.h"

namespace gen {

void PackWriter::Add(const std::string& name, std::vector<uint8_t> bytes) {
    // Pack stores the name length in two bytes, hence the 0xFFFF limit; emplace reports false for
    // a name already present.
    if (name.empty() || name.size() > 0xFFFF || !entries_.emplace(name, std::move(bytes)).second)
        throw std::runtime_error("bad or repeated pack entry name: " + name);
}

std::vector<uint8_t> PackWriter::Pack() const {
    size_t header = 12;
    // A directory entry is 2 length bytes, the name, a 4-byte offset and a 4-byte size. One
    // 5-letter name gives 12 + 2 + 5 + 8 = 27, so its data starts at 28.
    for (const auto& [name, bytes] : entries_) header += 2 + name.size() + 8;
    std::vector<uint8_t> out(pf::kPackMagic, pf::kPackMagic + 4);
    Put32(out, pf::kPackVersion);
    Put32(out, uint32_t(entries_.size()));
    // Entries start on multiples of 4, so 16-bit samples can be read where they lie.
    auto aligned = [](size_t at) { return (at + 3) & ~size_t(3); };
    size_t offset = aligned(header);
    for (const auto& [name, bytes] : entries_) {
        out.push_back(uint8_t(name.size() & 255));
        out.push_back(uint8_t(name.size() >> 8));
        out.insert(out.end(), name.begin(), name.end());
        Put32(out, uint32_t(offset));
        Put32(out, uint32_t(bytes.size()));
        offset = aligned(offset + bytes.size());
    }
    // Offsets only grow, so one check of the final value covers the whole directory; the throw
    // discards what was written.
    if (offset > 0xFFFFFFFFu) throw std::runtime_error("pack too large");
    for (const auto& entry : entries_) {
        // This must round exactly as the directory loop did, or the stored offsets would miss
        // their data.
        out.resize(aligned(out.size()), 0);
        out.insert(out.end(), entry.second.begin(), entry.second.end());
    }
    return out;
}

std::string PackWriter::EmbeddingSource(const std::vector<uint8_t>& pack) {
    std::string s =
        "// Made by the asset generator (assets/gen): the asset pack as one string literal.\n"
        "#include \"platform/Assets.h\"\n\n"
        "namespace {\n"
        "alignas(16) const char kPack[] =\n\"";
    s.reserve(pack.size() * 3 + 512);
    size_t column = 0;
    for (uint8_t b : pack) {
        // A quote or backslash would break the literal, and question marks could form trigraphs.
        if (b >= 32 && b < 127 && b != '"' && b != '\\' && b != '?') {
            s += char(b);
            ++column;
        } else {
            // Always three octal digits, so a digit that follows cannot extend the escape.
            s += '\\';
            // Byte 200 becomes the digits 3, 1, 0.
            s += char('0' + (b >> 6));
            s += char('0' + (b >> 3 & 7));
            s += char('0' + (b & 7));
            column += 4;
        }
        // Adjacent literals are joined by the compiler, and the break falls between whole bytes,
        // so no escape is split.
        if (column >= 120) {
            s += "\"\n\"";
            column = 0;
        }
    }
    // The minus 1 drops the terminating null that the literal adds to the array.
    s += "\";\n"
         "}  // namespace\n\n"
         "namespace pf {\n"
         "PackBytes EmbeddedPack() { return {reinterpret_cast<const uint8_t*>(kPack), sizeof(kPack) - 1}; }\n"
         "}  // namespace pf\n";
    return s;
}

}  // namespace gen
