// The quick GIF decoder against the general one (stb_image): the same pixels for
// every picture of the pack, and for damaged or unusual forms of them either the
// same pixels or a refusal, which leaves them to the general decoder.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/GifDecoder.h"

using pf::Bitmap;

namespace {

// The general decoder's pixels as the pack's reader keeps them (transparent: 0).
bool General(const std::vector<uint8_t>& gif, Bitmap& out) {
    int w = 0, h = 0, comp = 0;
    stbi_uc* rgba = stbi_load_from_memory(gif.data(), int(gif.size()), &w, &h, &comp, 4);
    if (!rgba) return false;
    out = Bitmap(w, h);
    for (int i = 0; i < w * h; ++i) {
        const stbi_uc* p = rgba + 4 * i;
        out.Pixels()[i] = p[3] == 0 ? 0u : uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
    stbi_image_free(rgba);
    return true;
}

bool Same(const Bitmap& a, const Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int i = 0; i < a.Width() * a.Height(); ++i)
        if (a.Pixels()[i] != b.Pixels()[i]) return false;
    return true;
}

std::vector<std::vector<uint8_t>> PackGifs() {
    std::vector<std::vector<uint8_t>> gifs;
    const pf::Assets& pack = pf::Assets::Embedded();
    for (const std::string& name : pack.Names())
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".gif") == 0)
            if (const pf::EntryBytes* bytes = pack.Find(name)) gifs.emplace_back(bytes->begin(), bytes->end());
    return gifs;
}

}  // namespace

TEST(GifDecoder, EveryPictureOfThePackAsTheGeneralDecoderGivesIt) {
    const std::vector<std::vector<uint8_t>> gifs = PackGifs();
    ASSERT_GT(gifs.size(), 50u);
    for (size_t i = 0; i < gifs.size(); ++i) {
        Bitmap quick, general;
        ASSERT_TRUE(General(gifs[i], general)) << "picture " << i;
        ASSERT_TRUE(pf::DecodePlainGif(gifs[i].data(), gifs[i].size(), quick)) << "picture " << i;
        EXPECT_TRUE(Same(quick, general)) << "picture " << i;
    }
}

// Cut short anywhere, a byte changed anywhere in the first part (header, table,
// descriptor, the first codes): the same pixels as the general decoder, or a refusal.
TEST(GifDecoder, DamagedPicturesDecodeAsTheGeneralDecoderOrAreRefused) {
    const std::vector<std::vector<uint8_t>> gifs = PackGifs();
    ASSERT_FALSE(gifs.empty());
    int refused = 0, decoded = 0;
    for (size_t g = 0; g < gifs.size(); g += 41) {
        const std::vector<uint8_t>& gif = gifs[g];
        std::vector<std::vector<uint8_t>> variants;
        for (size_t cut = 0; cut < gif.size(); cut += 1 + gif.size() / 40) variants.emplace_back(gif.begin(), gif.begin() + long(cut));
        for (size_t at = 0; at < gif.size() && at < 800; at += at < 400 ? 1 : 7)
            for (uint8_t flip : {0x01, 0x02, 0x80}) {
                variants.push_back(gif);
                variants.back()[at] ^= flip;
            }
        for (const std::vector<uint8_t>& v : variants) {
            Bitmap quick(3, 3, 0x12345678), general;
            const bool ours = pf::DecodePlainGif(v.data(), v.size(), quick);
            if (!ours) {
                ++refused;
                EXPECT_EQ(quick.Width(), 3) << "a refusal leaves the bitmap as it was";
                continue;
            }
            ++decoded;
            ASSERT_TRUE(General(v, general)) << "picture " << g << ": decoded what the general decoder refuses";
            EXPECT_TRUE(Same(quick, general)) << "picture " << g;
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(decoded, 0);
}
