#pragma once
#include <string>

#include "Synth.hpp"

namespace sfx {

// Writes the buffer as Ogg Vorbis (VBR at the given quality, -0.1 .. 1). channels 1 writes the left channel alone.
bool writeOgg(const Buffer& b, int channels, double quality, const std::string& path, std::string* error);

}  // namespace sfx
