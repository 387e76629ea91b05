// The pack reader refuses damaged packs and entries instead of reading out of
// range, and answers a missing asset with null or false.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "AssetTestSupport.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& b, uint32_t v) { b.push_back(uint8_t(v)), b.push_back(uint8_t(v >> 8)); }
void Put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(tag[i]));
}

// A pack in the documented layout; offsets may be forced to test the checks.
Bytes MakePack(const std::vector<std::pair<std::string, Bytes>>& entries, uint32_t version = pf::kPackVersion) {
    Bytes b;
    PutTag(b, "LTPK");
    Put32(b, version);
    Put32(b, uint32_t(entries.size()));
    size_t offset = 12;
    for (const auto& e : entries) offset += 2 + e.first.size() + 8;
    for (const auto& e : entries) {
        Put16(b, uint32_t(e.first.size()));
        b.insert(b.end(), e.first.begin(), e.first.end());
        Put32(b, uint32_t(offset));
        Put32(b, uint32_t(e.second.size()));
        offset += e.second.size();
    }
    for (const auto& e : entries) b.insert(b.end(), e.second.begin(), e.second.end());
    return b;
}

std::unique_ptr<pf::Assets> Parse(const Bytes& b) { return pf::Assets::FromPack(b.data(), b.size()); }

Bytes Copy(pf::EntryBytes e) { return Bytes(e.begin(), e.end()); }

Bytes RealImage() { return Copy(*assettest::Pack().Find("char087.gif")); }

Bytes PngOf(const std::string& clip) {
    // The first frame's PNG of an embedded clip: "CLIP", w, h, count, then offsets and size.
    const pf::EntryBytes& e = *assettest::Pack().Find(clip);
    uint32_t size;
    std::memcpy(&size, e.data() + 24, 4);
    return Bytes(e.begin() + 28, e.begin() + 28 + size);
}

Bytes ClipRecord(int w, int h, const std::vector<std::pair<int, Bytes>>& frames) {
    Bytes b;
    PutTag(b, "CLIP");
    Put32(b, uint32_t(w));
    Put32(b, uint32_t(h));
    Put32(b, uint32_t(frames.size()));
    for (const auto& [offset, png] : frames) {
        Put32(b, uint32_t(offset));
        Put32(b, uint32_t(-offset));
        Put32(b, uint32_t(png.size()));
        b.insert(b.end(), png.begin(), png.end());
    }
    return b;
}

TEST(PackReader, ReadsAWellFormedPack) {
    auto a = Parse(MakePack({{"a.bin", {1, 2, 3}}, {"b.bin", {}}, {"char000.gif", RealImage()}}));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Names(), (std::vector<std::string>{"a.bin", "b.bin", "char000.gif"}));
    ASSERT_NE(a->Find("a.bin"), nullptr);
    EXPECT_EQ(Copy(*a->Find("a.bin")), (Bytes{1, 2, 3}));
    EXPECT_TRUE(a->Find("b.bin")->empty());
    pf::Bitmap b;
    EXPECT_TRUE(a->DecodeImage("char000.gif", b));
    EXPECT_EQ(b.Width(), 10);
}

TEST(PackReader, RefusesDamagedPacks) {
    Bytes good = MakePack({{"a", {1, 2, 3, 4}}, {"b", {5}}});
    auto with = [&](size_t at, std::vector<uint8_t> bytes) {
        Bytes b = good;
        std::copy(bytes.begin(), bytes.end(), b.begin() + long(at));
        return b;
    };
    // Layout of `good`: header 0-11; "a": length 12, name 14, offset 15, size 19; "b": 23, 25, 26, 30.
    const std::pair<const char*, Bytes> cases[] = {
        {"bad magic", with(0, {'L', 'T', 'P', 'X'})},
        {"other version", MakePack({{"a", {1}}}, pf::kPackVersion + 1)},
        {"more entries than the directory holds", with(8, {0xFF, 0xFF, 0xFF, 0x0F})},
        {"empty name", MakePack({{"", {1}}})},
        {"offset past the end", with(15, {0xFF, 0, 0, 0})},
        {"size past the end", with(19, {0xFF, 0, 0, 0})},
        {"range that wraps around", with(15, {0xF0, 0xFF, 0xFF, 0xFF})},
        {"names out of order", MakePack({{"b", {1}}, {"a", {2}}})},
        {"repeated name", MakePack({{"a", {1}}, {"a", {2}}})},
        {"name running past the end", with(12, {0xFF, 0xFF})},
    };
    for (const auto& [what, bytes] : cases) EXPECT_EQ(Parse(bytes), nullptr) << what;
    EXPECT_EQ(pf::Assets::FromPack(nullptr, 0), nullptr);
    ASSERT_NE(Parse(good), nullptr);
    for (size_t n = 0; n < good.size(); ++n) EXPECT_EQ(pf::Assets::FromPack(good.data(), n), nullptr) << "cut at " << n;
}

TEST(PackReader, MissingAssetsAreNullOrFalse) {
    auto a = Parse(MakePack({}));
    ASSERT_NE(a, nullptr);
    pf::Bitmap b(3, 3);
    EXPECT_EQ(a->Find("char000.gif"), nullptr);
    EXPECT_FALSE(a->DecodeImage("char000.gif", b));
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(a->Sound("se_0000.wav"), nullptr);
    EXPECT_EQ(a->Clip("chsym000_mc"), nullptr);
    EXPECT_EQ(a->GetFont("UZURA"), nullptr);
}

TEST(PackReader, UnreadableEntriesAreRefused) {
    Bytes png = PngOf("chsym008_mc");
    Bytes cutClip = ClipRecord(84, 84, {{0, png}});
    cutClip.resize(cutClip.size() - 10);
    Bytes longClip = ClipRecord(84, 84, {{0, png}});
    longClip.push_back(0);
    Bytes hugeCount = ClipRecord(84, 84, {});
    hugeCount[12] = hugeCount[13] = hugeCount[14] = 0xFF;
    // A Vorbis file cut inside its headers, and one that is only the Ogg tag.
    const pf::EntryBytes& ogg = *assettest::Pack().Find("se_0001.wav");
    Bytes cutOgg(ogg.begin(), ogg.begin() + 200);
    // A whole 1 x 1 GIF: the pictures are PNG, and no other decoder is built in.
    const Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x21, 0xF9, 4,
                       1, 0, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B};
    auto a = Parse(MakePack({
        {"bad.gif", {'G', 'I', 'F', '8', '9', 'a', 1, 2}},
        {"clip_cut_mc", cutClip},
        {"clip_extra_mc", longClip},
        {"clip_garbage_mc", ClipRecord(4, 4, {{0, {1, 2, 3, 4, 5}}})},
        {"clip_huge_mc", hugeCount},
        {"clip_none_mc", ClipRecord(4, 4, {})},
        {"clip_tag_mc", Bytes{'C', 'L', 'I', 'X', 0, 0, 0, 0}},
        {"gif.gif", gif},
        {"ogg_cut.wav", cutOgg},
        {"ogg_tag.wav", Bytes{'O', 'g', 'g', 'S', 0, 2, 0, 0}},
        {"riff.wav", Bytes{'R', 'I', 'F', 'F', 0, 0}},
    }));
    ASSERT_NE(a, nullptr);
    pf::Bitmap b;
    for (const char* image : {"bad.gif", "gif.gif"}) EXPECT_FALSE(a->DecodeImage(image, b)) << image;
    for (const char* clip : {"clip_cut_mc", "clip_extra_mc", "clip_garbage_mc", "clip_huge_mc", "clip_none_mc", "clip_tag_mc"})
        EXPECT_EQ(a->Clip(clip), nullptr) << clip;
    // Every sound of the pack is Ogg Vorbis: a RIFF header is not read as one.
    for (const char* sound : {"ogg_cut.wav", "ogg_tag.wav", "riff.wav"}) EXPECT_EQ(a->Sound(sound), nullptr) << sound;
}

TEST(PackReader, DecodesClipFramesWithTheirOffsets) {
    auto a = Parse(MakePack({{"x_mc", ClipRecord(84, 84, {{-20, PngOf("chsym008_mc")}, {0, {}}})}}));
    const pf::ClipSymbol* c = a->Clip("x_mc");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name, "x_mc");
    ASSERT_EQ(c->frames.size(), 2u);
    EXPECT_EQ(c->frames[0].image.Width(), 84);
    EXPECT_EQ(c->frames[0].offsetX, -20);
    EXPECT_EQ(c->frames[0].offsetY, 20);
    EXPECT_TRUE(c->frames[1].image.IsEmpty());  // an empty frame
    EXPECT_EQ(a->Clip("x_mc"), c);             // cached
}

TEST(PackReader, DecodesSoundsOnceAndKeepsThem) {
    // An effect of the embedded pack in a pack of the test's own decodes to the same samples.
    const pf::SoundData* embedded = assettest::Pack().Sound("se_0001.wav");
    ASSERT_NE(embedded, nullptr);
    auto a = Parse(MakePack({{"a.bin", {7}}, {"s.wav", Copy(*assettest::Pack().Find("se_0001.wav"))}}));
    ASSERT_NE(a, nullptr);
    const pf::SoundData* s = a->Sound("s.wav");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sampleRate, 16000);
    EXPECT_EQ(s->samples, embedded->samples);
    EXPECT_EQ(s->Frames(), embedded->samples.size());
    EXPECT_EQ(a->Sound("s.wav"), s);
}

TEST(PackReader, TransparentPixelsAreZeroAndTheRestOpaque) {
    pf::Bitmap b;
    ASSERT_TRUE(assettest::Pack().DecodeImage("char027.gif", b));
    int clear = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            uint32_t p = b.GetPixel(x, y);
            ASSERT_TRUE(p == 0 || (p >> 24) == 0xFF) << std::hex << p;
            clear += p == 0;
        }
    EXPECT_GT(clear, 0);
}

TEST(EmbeddedPack, HoldsEveryAssetAndTheFont) {
    // 176 images, 84 sprite-table clips and the credit banner, 25 sounds, the font.
    EXPECT_EQ(assettest::Pack().Names().size(), 176u + 85u + 25u + 1u);
    const pf::EntryBytes* font = assettest::Pack().Find("UZURA");
    ASSERT_NE(font, nullptr);
    // Cut down to the game's characters at build time: tens of kilobytes, not megabytes.
    ASSERT_GT(font->size(), 10000u);
    EXPECT_LT(font->size(), 512u * 1024);
    EXPECT_EQ((*font)[0], 0);  // a TrueType file begins with version 1.0
    EXPECT_EQ((*font)[1], 1);
}

}  // namespace

TEST(EmbeddedPack, IsReadInPlace) {
    // Entries point into the bytes linked into the binary: nothing is held twice.
    pf::PackBytes pack = pf::EmbeddedPack();
    for (const std::string& name : assettest::Pack().Names()) {
        const pf::EntryBytes& e = *assettest::Pack().Find(name);
        EXPECT_TRUE(e.data() >= pack.data && e.data() + e.size() <= pack.data + pack.size) << name;
    }
    // The sounds are Vorbis: their samples are decoded into memory of their own.
    const pf::SoundData* s = assettest::Pack().Sound("se_0001.wav");
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->samples.empty());
}

TEST(PackReader, KeepsItsOwnCopyOfAPackFromBytes) {
    Bytes bytes = MakePack({{"a.bin", {1, 2, 3}}});
    auto a = Parse(bytes);
    ASSERT_NE(a, nullptr);
    std::fill(bytes.begin(), bytes.end(), uint8_t(0xEE));
    bytes.clear();
    bytes.shrink_to_fit();
    EXPECT_EQ(Copy(*a->Find("a.bin")), (Bytes{1, 2, 3}));
}
