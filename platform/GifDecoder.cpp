/*
 * Decodes the first image of a simple GIF in one pass: signature and screen size, global colours,
 * extension blocks, then the LZW raster written straight as ARGB pixels. Every read goes through
 * Reader, which checks bounds, so a cut-off header or raster block ends in false. The picture is
 * built in a local bitmap and moved to the caller only after the raster succeeds, which keeps the
 * output untouched on failure.
 */
#include "platform/GifDecoder.h"

#include <cstring>
#include <utility>
#include <vector>

namespace pf {

namespace {

// A forward cursor over the bytes. `at_` never passes `size_`, so the subtraction in Skip cannot
// wrap. A failed U16 may have consumed one byte, so callers give up after a failure.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool U8(uint32_t& v) {
        if (at_ >= size_) return false;
        v = data_[at_++];
        return true;
    }
    bool U16(uint32_t& v) {
        uint32_t lo, hi;
        if (!U8(lo) || !U8(hi)) return false;
        v = lo | hi << 8;
        return true;
    }
    bool Skip(size_t n) {
        if (size_ - at_ < n) return false;
        at_ += n;
        return true;
    }
    // Data sub-blocks up to their terminator.
    bool SkipBlocks() {
        // Running out of data also ends the loop with true; the caller's next tag read then fails.
        for (uint32_t n; U8(n) && n > 0;)
            if (!Skip(n)) return false;
        return at_ <= size_;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// The LZW raster into `px` (`total` pixels, already 0), through `palette`. The
// codes follow the general decoder: a clear code first, the code size growing
// to 12 bits, the table to 8192 entries; anything it would refuse is refused here.
bool DecodeRaster(Reader& r, const uint32_t (&palette)[256], uint32_t* px, size_t total) {
    uint32_t minSize;
    if (!r.U8(minSize) || minSize > 12) return false;
    const int clear = 1 << minSize;
    constexpr int kCodes = 8192;
    std::vector<int16_t> prefix(kCodes + 1);
    std::vector<uint8_t> suffix(kCodes + 1), first(kCodes + 1);
    std::vector<uint16_t> length(kCodes + 1);
    for (int c = 0; c < clear && c < kCodes; ++c) prefix[c] = -1, suffix[c] = first[c] = uint8_t(c), length[c] = 1;
    // The two codes after the literals are clear and end, so new strings start at clear + 2. With
    // minSize 8 that is clear 256, end 257, first free 258, and codes of 9 bits.
    int codeSize = int(minSize) + 1, mask = (1 << codeSize) - 1, avail = clear + 2, old = -1;
    bool cleared = false;
    uint32_t bits = 0, block = 0;
    int held = 0;
    size_t at = 0;
    for (;;) {
        if (held < codeSize) {
            uint32_t byte;
            // Codes are packed from the low bit up and may straddle sub-blocks, so `bits` carries
            // over while `block` counts the bytes left in the current one.
            if (block == 0) {
                if (!r.U8(block)) return false;
                if (block == 0) return true;  // the data ends without an end code
            }
            --block;
            if (!r.U8(byte)) return false;
            bits |= byte << held;
            held += 8;
            continue;
        }
        int code = int(bits & uint32_t(mask));
        bits >>= codeSize;
        held -= codeSize;
        if (code == clear) {
            codeSize = int(minSize) + 1;
            mask = (1 << codeSize) - 1;
            avail = clear + 2;
            old = -1;
            cleared = true;
            continue;
        }
        if (code == clear + 1) return true;  // the end code: what follows it is not read
        // A code equal to `avail` is allowed: it names the string that this very step is about to
        // add.
        if (code > avail || !cleared) return false;
        if (old >= 0) {
            if (avail >= kCodes) return false;
            prefix[avail] = int16_t(old);
            first[avail] = first[old];
            // The new entry is the previous string plus the first pixel of the current one. When
            // the code is the new entry itself, that pixel is the previous string's own first:
            // after A, it stands for AA.
            suffix[avail] = code == avail ? first[old] : first[code];
            length[avail] = uint16_t(length[old] + 1);
            ++avail;
        } else if (code == avail) {
            // Right after a clear there is no previous string to build from, so only a literal is
            // valid.
            return false;
        }
        // The string of `code` ends `length` pixels on: written from its end back.
        const size_t n = length[code];
        size_t end = at + n;
        int c = code;
        // The prefix chain runs from last pixel to first: three pixels at position 10 fill 12, 11,
        // then 10. Pixels beyond the picture are dropped, but the chain is still followed.
        for (size_t k = end; k > at; --k, c = prefix[c])
            if (k <= total) px[k - 1] = palette[suffix[c]];
        at = end < total ? end : total;
        // Codes widen once the table fills the current range: at 512 entries 9 bits become 10. At
        // 4096 the width stays at 12.
        if ((avail & mask) == 0 && avail <= 0x0FFF) {
            ++codeSize;
            mask = (1 << codeSize) - 1;
        }
        old = code;
    }
}

}  // namespace

bool DecodePlainGif(const uint8_t* data, size_t size, Bitmap& out) {
    if (size < 13 || std::memcmp(data, "GIF8", 4) != 0 || (data[4] != '7' && data[4] != '9') || data[5] != 'a')
        return false;
    Reader r(data + 6, size - 6);
    uint32_t w, h, flags, background, aspect;
    if (!r.U16(w) || !r.U16(h) || !r.U8(flags) || !r.U8(background) || !r.U8(aspect)) return false;
    if (w == 0 || h == 0 || background != 0 || !(flags & 0x80)) return false;
    // Entries past the table, like the transparent one, leave their pixels 0.
    uint32_t palette[256] = {};
    // The three size bits give 2 to 256 entries, so the palette array cannot overflow.
    const int entries = 2 << (flags & 7);
    for (int i = 0; i < entries; ++i) {
        uint32_t red, green, blue;
        if (!r.U8(red) || !r.U8(green) || !r.U8(blue)) return false;
        palette[i] = 0xFF000000u | red << 16 | green << 8 | blue;
    }
    int transparent = -1;
    for (;;) {
        uint32_t tag, kind;
        if (!r.U8(tag)) return false;
        if (tag == 0x21) {
            if (!r.U8(kind)) return false;
            if (kind == 0xF9) {  // graphic control: the transparent index
                uint32_t length, options, delay, index;
                if (!r.U8(length) || length != 4 || !r.U8(options) || !r.U16(delay) || !r.U8(index)) return false;
                // The last control block before the image decides; one without the flag cancels an
                // earlier index.
                transparent = options & 1 ? int(index) : -1;
            }
            if (!r.SkipBlocks()) return false;
            continue;
        }
        if (tag != 0x2C) return false;
        uint32_t x, y, iw, ih, local;
        if (!r.U16(x) || !r.U16(y) || !r.U16(iw) || !r.U16(ih) || !r.U8(local)) return false;
        // The two bits refused here mark a local colour table and interlacing.
        if (x != 0 || y != 0 || iw != w || ih != h || (local & 0xC0)) return false;
        // Cleared only now, when no later control block can change the index, so a superseded
        // index keeps its colour.
        if (transparent >= 0) palette[transparent] = 0;
        Bitmap image{int(w), int(h)};
        if (!DecodeRaster(r, palette, image.Pixels(), size_t(w) * h)) return false;
        out = std::move(image);
        return true;
    }
}

}  // namespace pf
