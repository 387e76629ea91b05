#include "platform/SoundStream.h"

#include <algorithm>
#include <limits>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace pf {

namespace {
constexpr size_t kBlockFrames = 4096;
}

SoundStream::SoundStream(const SoundData& sound) : channels_(std::max(sound.channels, 1)) {
    if (!sound.vorbis.data() || sound.vorbis.size() > size_t(std::numeric_limits<int>::max())) return;
    int error = 0;
    vorbis_ = stb_vorbis_open_memory(sound.vorbis.data(), int(sound.vorbis.size()), &error, nullptr);
    if (vorbis_ && stb_vorbis_get_info(vorbis_).channels != channels_) {
        stb_vorbis_close(vorbis_);
        vorbis_ = nullptr;
    }
    block_.resize(kBlockFrames * channels_);
}

SoundStream::~SoundStream() {
    if (vorbis_) stb_vorbis_close(vorbis_);
}

int16_t SoundStream::At(size_t frame, int channel) {
    if (frame - first_ >= count_) Fill(frame);
    return frame - first_ < count_ ? block_[(frame - first_) * channels_ + channel] : 0;
}

// The frame right after the block continues the decoding and keeps the block's
// last frame, which the mixer's interpolation still reads; any other frame seeks.
void SoundStream::Fill(size_t frame) {
    size_t kept = 0;
    if (count_ > 0 && frame == first_ + count_) {
        std::copy_n(block_.begin() + (count_ - 1) * channels_, channels_, block_.begin());
        first_ = frame - 1;
        kept = 1;
    } else {
        count_ = 0;
        if (!vorbis_ || frame > std::numeric_limits<unsigned>::max() || !stb_vorbis_seek(vorbis_, unsigned(frame)))
            return;
        first_ = frame;
    }
    int got = stb_vorbis_get_samples_short_interleaved(vorbis_, channels_, block_.data() + kept * channels_,
                                                       int(block_.size() - kept * channels_));
    count_ = kept + size_t(std::max(got, 0));
}

}  // namespace pf
