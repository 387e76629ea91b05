#pragma once
// The characters the game's font must keep: printable ASCII, the kana and
// full-width blocks, and every other character found in the game's sources (its
// text tables and literals), so a new text is covered by the next build.
#include <set>
#include <string>
#include <vector>

namespace gen {

// Every code point above ASCII in well-formed UTF-8 text; malformed bytes are skipped.
std::set<char32_t> CharactersOf(const std::string& utf8);

// The kept characters for the C++ sources (.cpp, .h) under `folders`, in order.
std::set<char32_t> GlyphList(const std::vector<std::string>& folders);

// The list as UTF-8 text, one line of characters.
std::string GlyphText(const std::set<char32_t>& chars);

}  // namespace gen
