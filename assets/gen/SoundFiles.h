#pragma once
// The sound files of the pack: Ogg Vorbis (libvorbis), mono, and decoding for checks.
#include <cstdint>
#include <vector>

namespace gen {

// Vorbis at a fixed quality (-0.1 to 1) in an Ogg stream with a fixed serial
// number, so the same samples always give the same bytes.
std::vector<uint8_t> EncodeVorbis(const std::vector<int16_t>& samples, int rate, float quality);
// Decodes an Ogg Vorbis file to mono samples; empty when the bytes do not decode.
std::vector<int16_t> DecodeVorbis(const std::vector<uint8_t>& bytes);

}  // namespace gen
