// The asset generator: paints every image, draws every clip frame, synthesises
// every sound, bundles the font, and writes the pack and its embedding source.
// Nothing depends on the time, the locale or the machine: the same manifest and
// font give the same bytes.
//
//   lumora_assetgen --font FONT.ttf [--pack-font SUBSET.ttf] [--pack OUT.pack] [--cpp OUT.cpp]
//                   [--contact-sheet OUT.png] [--contact-pages PREFIX] [--stamp]
//                   [--only NAME,NAME...] [--zoom N]   (what the sheet shows, and how large)
//   lumora_assetgen --glyph-list OUT.txt --scan FOLDER [--scan FOLDER...] [--keep CHARS.txt]
//   lumora_assetgen --sound-samples FOLDER   (each sound as made, before encoding: the tests' reference)
//   lumora_assetgen --font FONT.ttf --picture-pixels FOLDER   (each picture as the pack must decode it: the same)
// FONT draws the pictures; the pack holds SUBSET (default: FONT), the font cut
// down to the characters that --glyph-list finds in the game's sources. The list
// is rewritten only when it changes, so the font and pack follow only then.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "Assembly.h"
#include "ByteOut.h"
#include "GlyphList.h"
#include "ContactSheet.h"
#include "ImageFiles.h"
#include "Manifest.h"
#include "PackWriter.h"

namespace {

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Written beside the target and renamed over it, so a failed run leaves no half file.
void WriteFile(const std::string& path, const void* data, size_t size) {
    std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), std::streamsize(size));
        if (!out) throw std::runtime_error("cannot write " + temp);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot replace " + path);
}

struct Options {
    std::string font, packFont, pack, cpp, sheet, pages, glyphList, soundSamples, picturePixels;
    std::vector<std::string> scan, keep;
    std::vector<std::string> only;
    int zoom = 1;
    bool stamp = false;
    bool Shows(const std::string& name) const {
        if (only.empty()) return true;
        for (const std::string& o : only)
            if (name.find(o) != std::string::npos) return true;
        return false;
    }
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(a + " needs a value");
            return argv[++i];
        };
        if (a == "--font") o.font = value();
        else if (a == "--pack-font") o.packFont = value();
        else if (a == "--glyph-list") o.glyphList = value();
        else if (a == "--sound-samples") o.soundSamples = value();
        else if (a == "--picture-pixels") o.picturePixels = value();
        else if (a == "--scan") o.scan.push_back(value());
        else if (a == "--keep") o.keep.push_back(value());
        else if (a == "--pack") o.pack = value();
        else if (a == "--cpp") o.cpp = value();
        else if (a == "--contact-sheet") o.sheet = value();
        else if (a == "--contact-pages") o.pages = value();
        else if (a == "--stamp") o.stamp = true;
        else if (a == "--zoom") o.zoom = std::max(1, std::stoi(value()));
        else if (a == "--only") {
            std::string list = value();
            for (size_t p = 0; p <= list.size();) {
                size_t comma = std::min(list.find(',', p), list.size());
                if (comma > p) o.only.push_back(list.substr(p, comma - p));
                p = comma + 1;
            }
        }
        else throw std::runtime_error("unknown option " + a);
    }
    if (!o.glyphList.empty()) {
        if (o.scan.empty()) throw std::runtime_error("--glyph-list needs a --scan FOLDER");
        return o;
    }
    if (!o.soundSamples.empty()) return o;
    if (o.font.empty()) throw std::runtime_error("--font FONT.ttf is required");
    if (o.packFont.empty()) o.packFont = o.font;
    return o;
}

// Leaves an unchanged list alone, so what depends on it is not remade.
int WriteGlyphList(const Options& o) {
    std::set<char32_t> chars = gen::GlyphList(o.scan);
    for (const std::string& file : o.keep) {
        std::vector<uint8_t> bytes = ReadFile(file);
        chars.merge(gen::CharactersOf(std::string(bytes.begin(), bytes.end())));
    }
    std::string text = gen::GlyphText(chars);
    std::ifstream in(o.glyphList, std::ios::binary);
    std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (old != text) WriteFile(o.glyphList, text.data(), text.size());
    std::printf("glyph list: %zu characters%s\n", chars.size(), old == text ? " (unchanged)" : "");
    return 0;
}

// SOUND.pcm for each sound SOUND of the pack: 16-bit little-endian mono samples at the sound's rate.
int WriteSoundSamples(const Options& o) {
    for (const gen::SoundRow& row : gen::Sounds()) {
        std::vector<uint8_t> bytes;
        for (int16_t s : gen::MakeSound(row).samples) gen::Put16(bytes, uint16_t(s));
        WriteFile(o.soundSamples + "/" + gen::SoundName(row.id) + ".pcm", bytes.data(), bytes.size());
    }
    return 0;
}

// NAME.argb for each image or clip NAME of the pack: per picture (a clip's frames in order)
// u32 width, u32 height, then its pixels as u32 ARGB, little-endian, see-through ones 0.
void WritePicturePixels(const Options& o, const std::string& name, const std::vector<gen::Canvas>& pictures) {
    std::vector<uint8_t> bytes;
    for (const gen::Canvas& c : pictures) {
        gen::Put32(bytes, uint32_t(c.Width()));
        gen::Put32(bytes, uint32_t(c.Height()));
        for (uint32_t p : c.Pixels()) gen::Put32(bytes, (p >> 24) == 0 ? 0 : p);
    }
    WriteFile(o.picturePixels + "/" + name + ".argb", bytes.data(), bytes.size());
}

int Run(const Options& o) {
    if (!o.glyphList.empty()) return WriteGlyphList(o);
    if (!o.soundSamples.empty()) return WriteSoundSamples(o);
    auto start = std::chrono::steady_clock::now();
    gen::TextRaster font(ReadFile(o.font));
    if (!font.Ok()) throw std::runtime_error(o.font + " is not a TrueType font");
    gen::PackWriter pack;
    gen::ContactSheet sheet(font, 1800, o.zoom);
    bool wantSheet = !o.sheet.empty() || !o.pages.empty();
    size_t withoutFont = 0;
    for (const gen::ImageRow& row : gen::Images()) {
        gen::Canvas strip = gen::RenderImage(row, font, o.stamp);
        std::vector<uint8_t> png = gen::ImageEntry(strip, row.finish);
        if (wantSheet && o.Shows(gen::ImageName(row.id))) sheet.AddImage(row.id, gen::DecodeImageFile(png), row.height);
        if (!o.picturePixels.empty()) WritePicturePixels(o, gen::ImageName(row.id), {gen::ShownImage(strip, row.finish)});
        withoutFont += png.size();
        pack.Add(gen::ImageName(row.id), std::move(png));
    }
    for (const gen::ClipRow& row : gen::Clips()) {
        std::vector<gen::Canvas> frames = gen::RenderClip(row, font);
        std::vector<uint8_t> entry = gen::ClipEntry(row, frames);
        if (wantSheet && o.Shows(row.name)) sheet.AddClip(row.name, frames);
        if (!o.picturePixels.empty()) {
            std::vector<gen::Canvas> shown;
            for (const gen::Canvas& f : frames) shown.push_back(gen::ShownFrame(f));
            WritePicturePixels(o, row.name, shown);
        }
        withoutFont += entry.size();
        pack.Add(row.name, std::move(entry));
    }
    for (const gen::SoundRow& row : gen::Sounds()) {
        std::vector<uint8_t> ogg = gen::MakeSound(row).ogg;
        withoutFont += ogg.size();
        pack.Add(gen::SoundName(row.id), std::move(ogg));
    }
    std::vector<uint8_t> packFont = o.packFont == o.font ? font.Bytes() : ReadFile(o.packFont);
    if (!gen::TextRaster(packFont).Ok()) throw std::runtime_error(o.packFont + " is not a TrueType font");
    pack.Add("UZURA", std::move(packFont));
    std::vector<uint8_t> bytes = pack.Pack();
    if (!o.pack.empty()) WriteFile(o.pack, bytes.data(), bytes.size());
    if (!o.cpp.empty()) {
        std::string source = gen::PackWriter::EmbeddingSource(bytes);
        WriteFile(o.cpp, source.data(), source.size());
    }
    if (!o.sheet.empty()) {
        std::vector<uint8_t> png = gen::EncodePng(sheet.Render().front());
        WriteFile(o.sheet, png.data(), png.size());
    }
    if (!o.pages.empty()) {
        std::vector<gen::Canvas> pages = sheet.Render(1400);
        for (size_t i = 0; i < pages.size(); ++i) {
            std::vector<uint8_t> png = gen::EncodePng(pages[i]);
            WriteFile(o.pages + "-" + std::to_string(i + 1) + ".png", png.data(), png.size());
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("asset pack: %zu entries, %zu bytes (%zu without the font), %.1f s\n", pack.Count(), bytes.size(),
                withoutFont, seconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(Parse(argc, argv));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lumora_assetgen: %s\n", e.what());
        return 1;
    }
}
