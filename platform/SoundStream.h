#pragma once
// Reads a sound kept as Vorbis (SoundData::vorbis, the music) ahead of the mixer
// into a small buffer of its own, so a long loop never sits decoded in memory.
//
// Frames are counted along the play: frame k of the play is frame k % length of
// the sound, so a loop's repetitions follow one another (the decoder goes back to
// the start at each end). Opening and decoding are slow: the mixer does both
// outside its lock and only reads what is held while it mixes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Assets.h"

struct stb_vorbis;

namespace pf {

class SoundStream {
public:
    // A stream of `capacity` frames, the play's from `from` on; the first Fill opens the decoder.
    // `sound` outlives the stream.
    SoundStream(const SoundData& sound, int64_t from, size_t capacity);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    // Drops the frames before `from` and decodes on until the buffer is full;
    // a `from` beyond what was decoded (a play advanced without mixing) seeks.
    // Frames that do not decode are silence.
    void Fill(int64_t from);
    // The frames held, [First(), End()) of the play, interleaved from Data().
    int64_t First() const { return first_; }
    int64_t End() const { return first_ + int64_t(count_); }
    const int16_t* Data() const { return buffer_.data(); }
    // The sample of `channel` at frame `k` of the play; 0 when it is not held.
    int16_t At(int64_t k, int channel) const {
        return k >= first_ && k < End() ? buffer_[size_t(k - first_) * channels_ + channel] : 0;
    }

private:
    void Open();
    void Close();
    void Seek(int64_t k);
    size_t Decode(int16_t* out, size_t frames);

    const SoundData* sound_;
    bool opened_ = false;
    stb_vorbis* vorbis_ = nullptr;
    int channels_ = 1;
    size_t length_ = 0;    // frames of one repetition
    size_t position_ = 0;  // the decoder's next frame within the sound
    std::vector<int16_t> buffer_;
    int64_t first_ = 0;    // the play's frame at buffer_[0]
    size_t count_ = 0;     // frames held
};

}  // namespace pf
