// The text atlas reader: any text gives atlas data or an error naming a line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gdx/core/Log.hpp"
#include "gdx/graphics/g2d/TextureAtlasData.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gdx::Log::setLevel(gdx::LogLevel::None);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto atlas = gdx::TextureAtlasData::parse(text, "images", &error);
    if (!atlas && error.empty()) std::abort();
    return 0;
}
