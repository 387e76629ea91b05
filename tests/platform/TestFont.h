#pragma once
// The game's font for text tests, loaded once and registered as "UZURA".
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "platform/Font.h"

inline const pf::Font* TestFont() {
    static std::unique_ptr<pf::Font> font = [] {
        std::ifstream in(LUMORA_FONT_FILE, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto f = pf::Font::FromTtf(bytes);
        if (f) pf::RegisterFont("UZURA", f.get());
        return f;
    }();
    return font.get();
}

// Fails the test at once when the font file is missing.
#define REQUIRE_TEST_FONT() ASSERT_NE(TestFont(), nullptr) << "cannot load the font " LUMORA_FONT_FILE
