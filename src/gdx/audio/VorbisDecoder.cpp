/*
 * Decodes Ogg Vorbis bytes held in memory and converts the samples to the wanted output form. The
 * vorbisfile library reads the bytes through callbacks that move a cursor on decode()'s own stack.
 * decode() gathers 16-bit samples in the machine's byte order, releases the decoder, and then lets
 * SDL convert format, channels and rate where they differ.
 */
#include "gdx/audio/VorbisDecoder.hpp"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace gdx {
namespace {

// The read cursor handed to the callbacks. bytes is borrowed and must outlive the decoding; at
// stays between 0 and the size.
struct Memory {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

std::size_t readMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto* m = static_cast<Memory*>(source);
    if (size == 0) return 0;
    const std::size_t left = m->bytes->size() - m->at;
    // Whole items only, as with fread: with size 4 and 10 bytes left, at most 2 items are read. At
    // the end this gives 0, which vorbisfile takes as the end of the data.
    const std::size_t n = std::min(count, left / size);
    std::memcpy(out, m->bytes->data() + m->at, n * size);
    m->at += n * size;
    return n;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* m = static_cast<Memory*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(m->at);
    else if (whence == SEEK_END) base = static_cast<ogg_int64_t>(m->bytes->size());
    const ogg_int64_t to = base + offset;
    // A position exactly at the end is valid; vorbisfile seeks there to learn the length.
    if (to < 0 || to > static_cast<ogg_int64_t>(m->bytes->size())) return -1;
    m->at = static_cast<std::size_t>(to);
    return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<Memory*>(source)->at); }

bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

bool VorbisDecoder::isOgg(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

std::optional<std::vector<std::uint8_t>> VorbisDecoder::decode(const std::vector<std::uint8_t>& bytes,
                                                               const Output& output, std::string* error) {
    Memory memory{&bytes};
    // There is no close callback, because the bytes belong to the caller.
    const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    OggVorbis_File file;
    if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) {
        fail(error, "not an Ogg Vorbis stream");
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(&file, -1);
    if (info == nullptr || info->channels < 1 || info->channels > 8 || info->rate < 1000 || info->rate > 384000) {
        ov_clear(&file);
        fail(error, "an Ogg Vorbis stream of a form that cannot be played");
        return std::nullopt;
    }
    // Copied now, because info belongs to file and is gone after ov_clear.
    const int channels = info->channels;
    const int rate = static_cast<int>(info->rate);
    std::vector<std::uint8_t> pcm;
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    // Only saves reallocations: 1000 stereo frames reserve 1000 * 2 * 2 = 4000 bytes. With an
    // unknown or very large total the vector simply grows.
    if (total > 0 && total < (ogg_int64_t{1} << 28)) pcm.reserve(static_cast<std::size_t>(total) * channels * 2);
    char buffer[16384];
    int section = 0;
    for (;;) {
        // The 2 and 1 ask for signed 16-bit samples, matching AUDIO_S16SYS below. n counts bytes
        // and may be less than the buffer holds.
        const long n = ov_read(&file, buffer, sizeof buffer, SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
        if (n == 0) break;
        if (n < 0) {
            if (n == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
            ov_clear(&file);
            fail(error, "the Ogg Vorbis stream is damaged");
            return std::nullopt;
        }
        pcm.insert(pcm.end(), buffer, buffer + n);
    }
    ov_clear(&file);

    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels), rate, output.format,
                                        static_cast<Uint8>(output.channels), output.rate);
    if (built < 0) {
        fail(error, std::string("cannot convert the samples: ") + SDL_GetError());
        return std::nullopt;
    }
    // 0 means that the samples already have the output form.
    if (built == 0) return pcm;
    const std::size_t length = pcm.size();
    // SDL converts in place and may need len_mult times the input on the way; the result is cut to
    // len_cvt afterwards.
    pcm.resize(length * static_cast<std::size_t>(cvt.len_mult));
    cvt.buf = pcm.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) {
        fail(error, std::string("cannot convert the samples: ") + SDL_GetError());
        return std::nullopt;
    }
    pcm.resize(static_cast<std::size_t>(cvt.len_cvt));
    return pcm;
}

}  // namespace gdx
