#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gdx {

// Decodes a whole Ogg Vorbis file held in memory into PCM samples in the given output form (an
// SDL audio format, channel count and rate; the mixer's own form, so the samples play as they
// are). Each call works on its own state: any number of files decode at once on different
// threads, which the mixer's own file loading does not allow.
class VorbisDecoder {
public:
    struct Output {
        std::uint16_t format = 0;  // SDL audio format (AUDIO_S16SYS ...)
        int channels = 2;
        int rate = 44100;
    };

    // Whether the bytes start like an Ogg file.
    static bool isOgg(const std::vector<std::uint8_t>& bytes);
    // The samples; nullopt and the reason in error when the bytes are no Vorbis stream that
    // decodes, or the samples cannot be turned into the output form.
    static std::optional<std::vector<std::uint8_t>> decode(const std::vector<std::uint8_t>& bytes, const Output& output,
                                                           std::string* error = nullptr);
};

}  // namespace gdx
