// The image decoder (PNG, JPEG and the other formats it takes) from memory: damaged images give
// nothing, never a fault; a decoded image has a sane size.
#include <cstdint>
#include <cstdlib>

#include "gdx/core/Log.hpp"
#include "gdx/graphics/Pixmap.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gdx::Log::setLevel(gdx::LogLevel::None);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto pixmap = gdx::Pixmap::fromMemory(data, size);
    if (!pixmap) return 0;
    if (pixmap->getWidth() <= 0 || pixmap->getHeight() <= 0) std::abort();
    return 0;
}
