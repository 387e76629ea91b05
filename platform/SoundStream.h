#pragma once
// Reads a sound kept as Vorbis (SoundData::vorbis, the music) frame by frame as
// the mixer plays it: a block at a time in order, with a seek where playback
// jumps, so a long loop never sits decoded in memory.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Assets.h"

struct stb_vorbis;

namespace pf {

class SoundStream {
public:
    explicit SoundStream(const SoundData& sound);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    // The sample of `channel` at `frame`; 0 past the end or when the bytes do not decode.
    int16_t At(size_t frame, int channel);

private:
    void Fill(size_t frame);

    stb_vorbis* vorbis_ = nullptr;
    int channels_ = 1;
    std::vector<int16_t> block_;
    size_t first_ = 0, count_ = 0;  // the frames block_ holds
};

}  // namespace pf
