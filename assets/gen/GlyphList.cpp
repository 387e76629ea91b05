#include "GlyphList.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace gen {

namespace {

// Always kept, whatever the sources say: the blocks a text is made of.
constexpr char32_t kBlocks[][2] = {
    {0x0020, 0x007E},  // printable ASCII
    {0x3000, 0x30FF},  // Japanese punctuation, hiragana, katakana
    {0xFF01, 0xFF5E},  // full-width ASCII
};

}  // namespace

std::set<char32_t> CharactersOf(const std::string& s) {
    std::set<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra <= 0) {  // ASCII, or a byte that starts nothing
            ++i;
            continue;
        }
        char32_t c = b & (0x3F >> extra);
        bool ok = i + extra < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char n = static_cast<unsigned char>(s[i + k]);
            ok = (n >> 6) == 2;
            c = c << 6 | (n & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
            ++i;
            continue;
        }
        out.insert(c);
        i += size_t(extra) + 1;
    }
    return out;
}

std::set<char32_t> GlyphList(const std::vector<std::string>& folders) {
    std::set<char32_t> chars;
    for (const auto& block : kBlocks)
        for (char32_t c = block[0]; c <= block[1]; ++c) chars.insert(c);
    for (const std::string& folder : folders) {
        if (!std::filesystem::is_directory(folder)) throw std::runtime_error("no folder " + folder);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            chars.merge(CharactersOf(text));
        }
    }
    return chars;
}

std::string GlyphText(const std::set<char32_t>& chars) {
    std::string out;
    for (char32_t c : chars) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | c >> 6);
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | c >> 12);
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | c >> 18);
            out += char(0x80 | (c >> 12 & 0x3F));
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out + "\n";
}

}  // namespace gen
