// The generator's output: the same bytes on every run (and the bytes this
// binary embeds), within its size budget, and the font covering the game's text.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "AssetTestSupport.h"
#include "platform/Font.h"
#include "StrLib.h"
#include <fstream>
#include <iterator>
#include <cctype>

#if __has_include(<stb_truetype.h>)
#include <stb_truetype.h>
#else
#include <stb/stb_truetype.h>
#endif

namespace {

namespace fs = std::filesystem;

class Generator : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(assettest::GeneratorPath())) GTEST_SKIP() << "no generator in this build tree";
        dir_ = fs::temp_directory_path() / ("lumora_assetgen_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // The pack's font goes in as the pack holds it, so the run sees exactly the
        // build's input: the whole font draws the pictures, the cut one is packed.
        assettest::WriteFile(dir_ / "font.ttf", *assettest::Pack().Find("UZURA"));
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    std::vector<uint8_t> Make(const std::string& name) {
        fs::path out = dir_ / name;
        int status = assettest::Run({assettest::GeneratorPath().string(), "--font", LUMORA_FONT_FILE, "--pack-font",
                                     (dir_ / "font.ttf").string(), "--pack", out.string()});
        EXPECT_EQ(status, 0);
        return assettest::ReadFile(out);
    }
    fs::path dir_;
};

TEST_F(Generator, GivesTheSameBytesOnEveryRunAndTheEmbeddedOnes) {
    std::vector<uint8_t> first = Make("first.pack"), second = Make("second.pack");
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second);
    pf::PackBytes embedded = pf::EmbeddedPack();
    ASSERT_EQ(embedded.size, first.size());
    EXPECT_EQ(std::memcmp(embedded.data, first.data(), first.size()), 0);
}

// Through the game's own reader, every picture and clip frame of the pack decodes to
// exactly the pixels the generator drew, after the palette it chose: however the files
// are encoded, no pixel the game shows may change.
TEST_F(Generator, PicturesDecodeToTheGeneratorsPixels) {
    ASSERT_EQ(assettest::Run({assettest::GeneratorPath().string(), "--font", LUMORA_FONT_FILE, "--picture-pixels",
                              dir_.string()}),
              0);
    int pictures = 0;
    for (const std::string& name : assettest::Pack().Names()) {
        if (!name.ends_with(".gif") && !name.ends_with("_mc")) continue;
        std::vector<uint8_t> made = assettest::ReadFile(dir_ / (name + ".argb"));
        ASSERT_FALSE(made.empty()) << name;
        pf::Bitmap image;
        std::vector<const pf::Bitmap*> decoded;
        if (name.ends_with(".gif")) {
            ASSERT_TRUE(assettest::Pack().DecodeImage(name, image)) << name;
            decoded.push_back(&image);
        } else {
            const pf::ClipSymbol* clip = assettest::Pack().Clip(name);
            ASSERT_NE(clip, nullptr) << name;
            for (const pf::ClipFrame& f : clip->frames) decoded.push_back(&f.image);
        }
        size_t at = 0;
        auto next = [&] {
            uint32_t v = uint32_t(made[at]) | uint32_t(made[at + 1]) << 8 | uint32_t(made[at + 2]) << 16 |
                         uint32_t(made[at + 3]) << 24;
            at += 4;
            return v;
        };
        for (size_t n = 0; n < decoded.size(); ++n) {
            const pf::Bitmap& b = *decoded[n];
            ASSERT_LE(at + 8, made.size()) << name << " has more pictures than were made";
            int w = int(next()), h = int(next());
            ASSERT_EQ(b.Width(), w) << name << " picture " << n;
            ASSERT_EQ(b.Height(), h) << name << " picture " << n;
            ASSERT_LE(at + size_t(w) * size_t(h) * 4, made.size()) << name;
            int wrong = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) wrong += b.GetPixel(x, y) != next() ? 1 : 0;
            EXPECT_EQ(wrong, 0) << name << " picture " << n << ": pixels that differ";
            ++pictures;
        }
        EXPECT_EQ(at, made.size()) << name << " has fewer pictures than were made";
    }
    EXPECT_GT(pictures, 400);
}

TEST_F(Generator, RefusesAMissingFont) {
    EXPECT_NE(assettest::Run({assettest::GeneratorPath().string(), "--font", (dir_ / "none.ttf").string()}), 0);
    EXPECT_NE(assettest::Run({assettest::GeneratorPath().string(), "--font", LUMORA_FONT_FILE, "--pack-font",
                              (dir_ / "none.ttf").string(), "--pack", (dir_ / "p.pack").string()}),
              0);
}

// The font's character list comes from the sources: a text added to the game
// is in the next build's font without anyone listing it.
TEST_F(Generator, ListsTheCharactersOfTheSourcesAndLeavesAnUnchangedListAlone) {
    fs::create_directories(dir_ / "src" / "menu");
    std::ofstream(dir_ / "src" / "menu" / "Shop.cpp") << "const char16_t* kTitle = u\"\u9b54\u6cd5\u306e\u5e97\";\n"
                                                      << "// bad bytes: \xC3\x28 \xE2\x82\n";
    std::ofstream(dir_ / "src" / "Notes.txt") << "\u9f8d";  // not a source: not read
    std::ofstream(dir_ / "keep.txt") << "# kept\n\u2605";
    fs::path list = dir_ / "glyphs.txt";
    std::vector<std::string> args = {assettest::GeneratorPath().string(), "--glyph-list", list.string(), "--scan",
                                     (dir_ / "src").string(), "--keep", (dir_ / "keep.txt").string()};
    ASSERT_EQ(assettest::Run(args), 0);
    std::vector<uint8_t> bytes = assettest::ReadFile(list);
    std::u16string chars = StrLib::Utf8ToUtf16(std::string(bytes.begin(), bytes.end()));
    for (char16_t c : std::u16string_view(u"\u9b54\u6cd5\u5e97\u2605Az~ \u3042\u30f3\uff10"))
        EXPECT_NE(chars.find(c), std::u16string::npos) << "U+" << std::hex << uint32_t(c);
    EXPECT_EQ(chars.find(u'\u9f8d'), std::u16string::npos);
    EXPECT_EQ(chars.find(u'\ufffd'), std::u16string::npos);  // the bad bytes give no character

    auto written = fs::last_write_time(list);
    fs::last_write_time(list, written - std::chrono::hours(1));
    ASSERT_EQ(assettest::Run(args), 0);
    EXPECT_EQ(fs::last_write_time(list), written - std::chrono::hours(1));  // the same list: untouched
    EXPECT_NE(assettest::Run({assettest::GeneratorPath().string(), "--glyph-list", list.string(), "--scan",
                              (dir_ / "missing").string()}),
              0);
}

TEST(PackBudget, StaysUnderThreeMegabytesWithoutTheFont) {
    size_t total = pf::EmbeddedPack().size, font = assettest::Pack().Find("UZURA")->size();
    EXPECT_LT(total - font, 3u * 1024 * 1024);
}

TEST(Font, HasAGlyphForEveryCharacterTheTextsUse) {
    const pf::EntryBytes& ttf = *assettest::Pack().Find("UZURA");
    stbtt_fontinfo info;
    ASSERT_TRUE(stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)));
    std::u32string chars;
    for (char32_t c = 0x21; c <= 0x7E; ++c) chars += c;
    for (char32_t c = U'０'; c <= U'９'; ++c) chars += c;
    chars += U"×←→○★　、。【】！％（）：？ＡＢＣＤＧＨＭＰ◀▶©～・ー";
    chars += U"あいうえおかがきくけこさしすずそただちっつづてでとなにのはばぶへぼまみめもやよらりるれろをん";
    chars += U"ァアィイウエォオカガキクグゲコザシジスズセタチッツテデトドナニノハバパビフブプヘホポマムメモャュョラリルレロンヴ";
    chars += U"万上中了仲作使個側全再出制剣化去双取台右号合命員回図場壊大失女始容小少尺巣左常強待得復必惑戦戻所技持撃操攻敗新方昇"
             U"星末来機殺毒決法消満獲率玉王現球生用画発白的砲破確章端終続翼能致薬行褒規解計認読転込通遊部量金鉄鎧鏡鑑間闘面風魔";
    for (char32_t c : chars) EXPECT_NE(stbtt_FindGlyphIndex(&info, int(c)), 0) << "U+" << std::hex << uint32_t(c);
}

TEST(Font, HalfWidthCharactersTakeHalfAnEm) {
    // The texts line up by counting characters: ASCII half an em, Japanese a whole one.
    const pf::EntryBytes& ttf = *assettest::Pack().Find("UZURA");
    stbtt_fontinfo info;
    ASSERT_TRUE(stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)));
    float scale = stbtt_ScaleForMappingEmToPixels(&info, 100);
    auto advance = [&](char32_t c) {
        int a, lsb;
        stbtt_GetCodepointHMetrics(&info, int(c), &a, &lsb);
        return a * scale;
    };
    for (char32_t c : std::u32string_view(U"A0 ,g")) EXPECT_NEAR(advance(c), 50, 0.5) << uint32_t(c);
    for (char32_t c : std::u32string_view(U"あア星０　")) EXPECT_NEAR(advance(c), 100, 0.5) << uint32_t(c);
}

}  // namespace

TEST(Font, TheEmbeddedFontIsUsableByName) {
    // Text fields find the game's font through the pack, with no registration.
    const pf::Font* font = pf::Assets::Embedded().GetFont("UZURA");
    ASSERT_NE(font, nullptr);
    EXPECT_NEAR(font->Advance(u'A', 20), 10, 0.01);
    EXPECT_NEAR(font->Advance(u'あ', 20), 20, 0.01);
    EXPECT_EQ(pf::FindFont("UZURA"), font);
}

// Every character of every text literal of the game's code (the text tables
// and the windows' own texts) must have a glyph, or a player sees a box.
TEST(Font, HasAGlyphForEveryCharacterOfTheGameTexts) {
    const pf::EntryBytes& ttf = *assettest::Pack().Find("UZURA");
    stbtt_fontinfo info;
    ASSERT_TRUE(stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)));
    size_t checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(LUMORA_SOURCE_DIR) + "/Code")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Literals of the form u"..." hold the texts a player sees.
        for (size_t at = text.find("u\""); at != std::string::npos; at = text.find("u\"", at + 1)) {
            if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) continue;
            std::string bytes;
            size_t i = at + 2;
            for (; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\') ++i;  // escaped characters are ASCII here
                bytes += text[i];
            }
            std::u16string decoded = StrLib::Utf8ToUtf16(bytes);
            for (char16_t c : decoded) {
                if (c < 0x20) continue;
                ++checked;
                EXPECT_NE(stbtt_FindGlyphIndex(&info, int(c)), 0)
                    << entry.path().filename().string() << ": U+" << std::hex << uint32_t(c);
            }
            at = i;
        }
    }
    EXPECT_GT(checked, 1000u);
}

// The credits and the staff roll name the font the game ships; no text of the game, its
// pictures or its page names the font it was first drawn for.
TEST(Font, NoTextNamesAFontTheGameDoesNotShip) {
    const std::string_view names[] = {"Azuki", "あずき"};
    size_t files = 0;
    for (const char* folder : {"Code", "entry", "assets", "platform", "web"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(LUMORA_SOURCE_DIR) / folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            ++files;
            for (std::string_view name : names) EXPECT_EQ(text.find(name), std::string::npos) << entry.path().string();
        }
    }
    EXPECT_GT(files, 100u);
}

// The cut font draws every character it keeps exactly as the whole font does.
TEST(Font, TheCutFontDrawsTheSamePixelsAsTheWholeOne) {
    const pf::EntryBytes& ttf = *assettest::Pack().Find("UZURA");
    std::ifstream in(LUMORA_FONT_FILE, std::ios::binary);
    std::vector<uint8_t> whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto cut = pf::Font::InPlace(ttf.data(), ttf.size());
    auto full = pf::Font::FromTtf(whole);
    ASSERT_NE(cut, nullptr);
    ASSERT_NE(full, nullptr);
    stbtt_fontinfo info;
    ASSERT_TRUE(stbtt_InitFont(&info, ttf.data(), 0));
    int compared = 0;
    for (char32_t c = 0x20; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000) continue;
        if (!stbtt_FindGlyphIndex(&info, int(c))) continue;
        std::u16string text(1, char16_t(c));
        for (int size : {12, 20, 33}) {
            pf::Bitmap a(48, 48), b(48, 48);
            cut->DrawText(a, text, 4, 4, size, 0xFFFFFFFF, size == 20, {}, nullptr);
            full->DrawText(b, text, 4, 4, size, 0xFFFFFFFF, size == 20, {}, nullptr);
            ASSERT_EQ(cut->Advance(text[0], size), full->Advance(text[0], size)) << "U+" << std::hex << uint32_t(c);
            ASSERT_TRUE(std::equal(a.Pixels(), a.Pixels() + 48 * 48, b.Pixels())) << "U+" << std::hex << uint32_t(c);
        }
        ++compared;
    }
    EXPECT_GT(compared, 500);
}
