/*
 * Encodes a rendered Buffer as one Ogg Vorbis file, reporting failure through the return value and
 * an optional message. Samples go in chunks to the Vorbis analysis, which yields blocks; blocks
 * become packets, packets are gathered into Ogg pages, and pages are written to the file. The
 * three header packets must enter the stream before the first audio packet. A failed write does
 * not stop the encoding: it is remembered and reported once everything has been released.
 */
#include "Encoder.hpp"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace sfx {

bool writeOgg(const Buffer& b, int channels, double quality, const std::string& path, std::string* error) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        if (error) *error = "cannot create " + path;
        return false;
    }
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, kRate, static_cast<float>(quality)) != 0) {
        std::fclose(out);
        if (error) *error = "the encoder refused its settings";
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "glimmer-sfx");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x6c6d7266);  // fixed serial: identical input gives identical files
    ogg_packet header, headerComm, headerCode;
    vorbis_analysis_headerout(&vd, &vc, &header, &headerComm, &headerCode);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &headerComm);
    ogg_stream_packetin(&os, &headerCode);
    ogg_page og;
    bool ok = true;
    // Flushing forces the headers out even though they don't fill a page, so that audio starts on
    // a fresh page, as Vorbis in Ogg requires.
    while (ogg_stream_flush(&os, &og) != 0) {
        ok &= std::fwrite(og.header, 1, og.header_len, out) == static_cast<size_t>(og.header_len);
        ok &= std::fwrite(og.body, 1, og.body_len, out) == static_cast<size_t>(og.body_len);
    }
    const std::size_t chunk = 4096;
    std::size_t pos = 0, n = b.size();
    bool eos = false;
    while (!eos) {
        std::size_t count = std::min(chunk, n - pos);
        // Writing zero samples marks the end of the input. The page holding the last packet then
        // carries the end-of-stream flag, which ends the outer loop. An empty buffer comes here at
        // once.
        if (count == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(count));
            for (std::size_t i = 0; i < count; ++i) {
                if (channels == 1) {
                    buf[0][i] = b.left[pos + i];
                } else {
                    buf[0][i] = b.left[pos + i];
                    buf[1][i] = b.right[pos + i];
                }
            }
            vorbis_analysis_wrote(&vd, static_cast<int>(count));
            pos += count;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (!eos && ogg_stream_pageout(&os, &og) != 0) {
                    ok &= std::fwrite(og.header, 1, og.header_len, out) == static_cast<size_t>(og.header_len);
                    ok &= std::fwrite(og.body, 1, og.body_len, out) == static_cast<size_t>(og.body_len);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // Closing flushes what stdio still holds, so a full disk may show up only here.
    ok &= std::fclose(out) == 0;
    if (!ok && error) *error = "cannot write " + path;
    return ok;
}

}  // namespace sfx
