#include "platform/SoundStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace pf {

SoundStream::SoundStream(const SoundData& sound, int64_t from, size_t capacity)
    : sound_(&sound),
      channels_(std::max(sound.channels, 1)),
      length_(sound.Frames()),
      buffer_(std::max<size_t>(capacity, 1) * size_t(std::max(sound.channels, 1))),
      first_(std::max<int64_t>(from, 0)) {}

// Opening reads the codec's set-up (its code books), the slow part of a start: it waits for the
// first Fill, which the mixer makes outside its lock, so that starting a track costs the game's
// tick nothing.
void SoundStream::Open() {
    opened_ = true;
    const SoundData& sound = *sound_;
    if (sound.vorbis.data() && sound.vorbis.size() <= size_t(std::numeric_limits<int>::max())) {
        int error = 0;
        vorbis_ = stb_vorbis_open_memory(sound.vorbis.data(), int(sound.vorbis.size()), &error, nullptr);
        if (vorbis_ && stb_vorbis_get_info(vorbis_).channels != channels_) Close();
    }
    Seek(first_);
}

SoundStream::~SoundStream() { Close(); }

void SoundStream::Close() {
    if (vorbis_) stb_vorbis_close(vorbis_);
    vorbis_ = nullptr;
}

void SoundStream::Fill(int64_t from) {
    if (!opened_) Open();
    if (from < first_ || from > End()) {
        Seek(from);
    } else if (from > first_) {
        const size_t dropped = size_t(from - first_);
        std::memmove(buffer_.data(), buffer_.data() + dropped * channels_, (count_ - dropped) * channels_ * sizeof(int16_t));
        first_ = from;
        count_ -= dropped;
    }
    const size_t capacity = buffer_.size() / channels_;
    while (count_ < capacity) count_ += Decode(buffer_.data() + count_ * channels_, capacity - count_);
}

void SoundStream::Seek(int64_t k) {
    first_ = std::max<int64_t>(k, 0);
    count_ = 0;
    position_ = length_ ? size_t(first_ % int64_t(length_)) : 0;
    if (!vorbis_) return;
    bool ok = position_ == 0 ? stb_vorbis_seek_start(vorbis_) != 0
                             : position_ <= std::numeric_limits<unsigned>::max() &&
                                   stb_vorbis_seek(vorbis_, unsigned(position_)) != 0;
    if (!ok) Close();
}

// Decodes at least one frame and at most `frames`, going back to the sound's start at its end.
size_t SoundStream::Decode(int16_t* out, size_t frames) {
    if (length_ > 0 && position_ == length_) {
        position_ = 0;
        if (vorbis_ && !stb_vorbis_seek_start(vorbis_)) Close();
    }
    const size_t n = length_ > 0 ? std::min(frames, length_ - position_) : frames;
    size_t got = 0;
    if (vorbis_)
        got = size_t(std::max(0, stb_vorbis_get_samples_short_interleaved(vorbis_, channels_, out, int(n * channels_))));
    if (got == 0) {  // bytes that do not decode, or a stream shorter than its stated length
        std::fill_n(out, n * channels_, int16_t(0));
        got = n;
    }
    position_ += got;
    return got;
}

}  // namespace pf
