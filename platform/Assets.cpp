// The pack reader: every length is checked against the bytes it claims, so a
// damaged pack or entry is refused instead of being read out of range.
#include "platform/Assets.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/Font.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace pf {

namespace {

// Bounds-checked little-endian reads over a byte range.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Has(size_t n) const { return n <= size_ - pos_; }
    size_t Pos() const { return pos_; }
    size_t Left() const { return size_ - pos_; }
    const uint8_t* Here() const { return data_ + pos_; }
    bool Skip(size_t n) {
        if (!Has(n)) return false;
        pos_ += n;
        return true;
    }
    bool Bytes(void* out, size_t n) {
        if (!Has(n)) return false;
        std::memcpy(out, data_ + pos_, n);
        pos_ += n;
        return true;
    }
    bool U16(uint32_t& v) {
        uint8_t b[2];
        if (!Bytes(b, 2)) return false;
        v = b[0] | uint32_t(b[1]) << 8;
        return true;
    }
    bool U32(uint32_t& v) {
        uint8_t b[4];
        if (!Bytes(b, 4)) return false;
        v = b[0] | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
        return true;
    }
    bool I32(int32_t& v) {
        uint32_t u;
        if (!U32(u)) return false;
        std::memcpy(&v, &u, 4);
        return true;
    }
    bool Tag(const char (&tag)[4]) {
        char b[4];
        return Bytes(b, 4) && std::memcmp(b, tag, 4) == 0;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// Pictures larger than this are refused before decoding: no asset comes near it.
constexpr int kMaxImageSide = 8192;

bool DecodePicture(const uint8_t* data, size_t size, Bitmap& out) {
    out = Bitmap();
    if (size == 0 || size > size_t(std::numeric_limits<int>::max())) return false;
    int w = 0, h = 0, comp = 0;
    if (!stbi_info_from_memory(data, int(size), &w, &h, &comp)) return false;
    if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) return false;
    stbi_uc* rgba = stbi_load_from_memory(data, int(size), &w, &h, &comp, 4);
    if (!rgba) return false;
    Bitmap bmp(w, h);
    uint32_t* px = bmp.Pixels();
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        const stbi_uc* p = rgba + 4 * i;
        px[i] = p[3] == 0 ? 0u : uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
    stbi_image_free(rgba);
    out = std::move(bmp);
    return true;
}

// Sounds longer than this are refused: the longest music loop is under a minute.
constexpr unsigned kMaxSoundFrames = 10 * 60 * 48000;
// Longer sounds (the music, not the effects) are decoded as they play.
constexpr unsigned kStreamFrames = 1 << 16;

// Ogg Vorbis, mono or stereo. The length is the stream's own (its last granule
// position), so the mixer's positions count the same samples the generator made.
bool DecodeSound(EntryBytes bytes, SoundData& out) {
    if (bytes.size() > size_t(std::numeric_limits<int>::max())) return false;
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_memory(bytes.data(), int(bytes.size()), &error, nullptr);
    if (!v) return false;
    stb_vorbis_info info = stb_vorbis_get_info(v);
    unsigned frames = stb_vorbis_stream_length_in_samples(v);
    bool ok = info.channels >= 1 && info.channels <= 2 && info.sample_rate > 0 && info.sample_rate <= 192000 &&
              frames > 0 && frames <= kMaxSoundFrames;
    if (ok) {
        out.sampleRate = int(info.sample_rate);
        out.channels = info.channels;
        if (frames > kStreamFrames) {
            out.vorbis = bytes;
            out.vorbisFrames = frames;
        } else {
            out.samples.assign(size_t(frames) * info.channels, 0);  // a short last block leaves silence
            stb_vorbis_get_samples_short_interleaved(v, info.channels, out.samples.data(), int(out.samples.size()));
        }
    }
    stb_vorbis_close(v);
    return ok;
}

bool DecodeClip(const std::string& name, EntryBytes bytes, ClipSymbol& out) {
    ByteReader r(bytes.data(), bytes.size());
    int32_t w, h;
    uint32_t count;
    if (!r.Tag(kClipMagic) || !r.I32(w) || !r.I32(h) || !r.U32(count)) return false;
    if (w < 0 || h < 0 || count == 0 || count > r.Left() / 12) return false;  // 12: the smallest frame
    out.name = name;
    out.width = w;
    out.height = h;
    out.frames.resize(count);
    for (ClipFrame& f : out.frames) {
        int32_t ox, oy;
        uint32_t size;
        if (!r.I32(ox) || !r.I32(oy) || !r.U32(size) || !r.Has(size)) return false;
        f.offsetX = ox;
        f.offsetY = oy;
        if (size > 0 && !DecodePicture(r.Here(), size, f.image)) return false;
        r.Skip(size);
    }
    return r.Left() == 0;
}

}  // namespace

struct Assets::Impl {
    std::vector<uint8_t> owned;  // a copied pack; empty when read in place
    std::map<std::string, EntryBytes> entries;
    // Caches keep failures too (as null), so a bad entry is decoded once.
    mutable std::map<std::string, std::unique_ptr<SoundData>> sounds;
    mutable std::map<std::string, std::unique_ptr<ClipSymbol>> clips;
    mutable std::map<std::string, std::unique_ptr<Font>> fonts;
};

Assets::Assets() : impl_(std::make_unique<Impl>()) {}
Assets::~Assets() = default;

std::unique_ptr<Assets> Assets::FromPack(const uint8_t* data, size_t size) {
    if (!data) return nullptr;
    auto assets = std::make_unique<Assets>();
    assets->impl_->owned.assign(data, data + size);
    return assets->Index(assets->impl_->owned.data(), size) ? std::move(assets) : nullptr;
}

std::unique_ptr<Assets> Assets::InPlace(const uint8_t* data, size_t size) {
    if (!data) return nullptr;
    auto assets = std::make_unique<Assets>();
    return assets->Index(data, size) ? std::move(assets) : nullptr;
}

bool Assets::Index(const uint8_t* data, size_t size) {
    ByteReader r(data, size);
    uint32_t version, count;
    if (!r.Tag(kPackMagic) || !r.U32(version) || !r.U32(count) || version != kPackVersion) return false;
    if (count > r.Left() / 10) return false;  // 10: the smallest directory row
    std::string previous;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t nameLength, offset, length;
        if (!r.U16(nameLength) || nameLength == 0 || !r.Has(nameLength)) return false;
        std::string name(reinterpret_cast<const char*>(r.Here()), nameLength);
        r.Skip(nameLength);
        if (!r.U32(offset) || !r.U32(length)) return false;
        if (offset > size || length > size - offset) return false;
        if (i > 0 && !(previous < name)) return false;  // sorted and unique
        impl_->entries.emplace(name, EntryBytes(data + offset, length));
        previous = std::move(name);
    }
    return true;
}

Assets& Assets::Embedded() {
    static std::unique_ptr<Assets> embedded = [] {
        PackBytes pack = EmbeddedPack();
        std::unique_ptr<Assets> a = InPlace(pack.data, pack.size);
        return a ? std::move(a) : std::make_unique<Assets>();
    }();
    return *embedded;
}

const EntryBytes* Assets::Find(const std::string& name) const {
    auto it = impl_->entries.find(name);
    return it == impl_->entries.end() ? nullptr : &it->second;
}

bool Assets::DecodeImage(const std::string& name, Bitmap& out) const {
    const EntryBytes* bytes = Find(name);
    if (!bytes) {
        out = Bitmap();
        return false;
    }
    return DecodePicture(bytes->data(), bytes->size(), out);
}

namespace {

// The cached decoding of an entry: made on first use; failures are kept as null.
template <class T, class Decode>
const T* Cached(std::map<std::string, std::unique_ptr<T>>& cache, const EntryBytes* bytes,
                const std::string& name, Decode decode) {
    auto it = cache.find(name);
    if (it != cache.end()) return it->second.get();
    std::unique_ptr<T> value;
    if (bytes) {
        value = std::make_unique<T>();
        if (!decode(*bytes, *value)) value.reset();
    }
    return cache.emplace(name, std::move(value)).first->second.get();
}

}  // namespace

const SoundData* Assets::Sound(const std::string& name) const {
    return Cached(impl_->sounds, Find(name), name, DecodeSound);
}

const ClipSymbol* Assets::Clip(const std::string& name) const {
    return Cached(impl_->clips, Find(name), name,
                  [&](EntryBytes bytes, ClipSymbol& clip) { return DecodeClip(name, bytes, clip); });
}

// Fonts are made from their bytes on first use, read where the entry lies.
const Font* Assets::GetFont(const std::string& name) const {
    auto cached = impl_->fonts.find(name);
    if (cached != impl_->fonts.end()) return cached->second.get();
    std::unique_ptr<Font> font;
    if (const EntryBytes* bytes = Find(name)) font = Font::InPlace(bytes->data(), bytes->size());
    return impl_->fonts.emplace(name, std::move(font)).first->second.get();
}

std::vector<std::string> Assets::Names() const {
    std::vector<std::string> names;
    names.reserve(impl_->entries.size());
    for (const auto& e : impl_->entries) names.push_back(e.first);
    return names;
}

}  // namespace pf
