/*
 * Converts mono 16-bit samples to an in-memory Ogg Vorbis stream and back. Encoding is a pipeline:
 * samples are cut into blocks, blocks become packets, packets fill pages, and page bytes are
 * appended to one vector. The header packets must go in before any audio, and an end mark must
 * follow the last sample.
 */
#include "SoundFiles.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <vorbis/vorbisenc.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace gen {

namespace {

constexpr int kSerial = 0x4C54504B;  // any fixed number: the stream holds one logical bitstream
constexpr int kChunk = 4096;

// The page only points into libogg's buffers, so its bytes are copied out before the stream is
// used again.
void Append(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> EncodeVorbis(const std::vector<int16_t>& samples, int rate, float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    // On refusal nothing but info has been set up, so it alone is cleared before the throw.
    if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("libvorbis refuses " + std::to_string(rate) + " Hz at this quality");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kSerial);

    std::vector<uint8_t> out;
    ogg_page page;
    ogg_packet packets[3];
    vorbis_analysis_headerout(&dsp, &comment, &packets[0], &packets[1], &packets[2]);
    for (ogg_packet& p : packets) ogg_stream_packetin(&stream, &p);
    // The headers on pages of their own, as decoders expect.
    while (ogg_stream_flush(&stream, &page)) Append(out, page);

    // One write may complete no block or several, so this empties each stage before more samples
    // go in.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) Append(out, page);
            }
        }
    };
    // 10000 samples go in as 4096, 4096 and 1808; an empty input skips the loop and still yields
    // headers and an end.
    for (size_t at = 0; at < samples.size(); at += kChunk) {
        int n = int(std::min<size_t>(kChunk, samples.size() - at));
        float** buffer = vorbis_analysis_buffer(&dsp, n);
        for (int i = 0; i < n; ++i) buffer[0][i] = samples[at + i] / 32768.0f;
        vorbis_analysis_wrote(&dsp, n);
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);  // the end: the last page's granule position trims the last block
    drain();
    while (ogg_stream_flush(&stream, &page)) Append(out, page);

    // Teardown reverses the set-up, because the block refers to dsp and dsp refers to info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::vector<int16_t> DecodeVorbis(const std::vector<uint8_t>& bytes) {
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    int frames = stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &rate, &decoded);
    std::vector<int16_t> out;
    // Failure gives a negative count; a stream with more than one channel also returns empty.
    if (frames > 0 && channels == 1) out.assign(decoded, decoded + frames);
    std::free(decoded);
    return out;
}

}  // namespace gen
