// The scene properties file: any text gives properties or an error; properties that were read
// write back to text that reads back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gdx/core/Log.hpp"
#include "tarvox/app/scenes/SceneProperties.hpp"

using tarvox::app::scenes::SceneProperties;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gdx::Log::setLevel(gdx::LogLevel::None);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto properties = SceneProperties::parse(text, &error);
    if (!properties) {
        if (error.empty()) std::abort();
        return 0;
    }
    // Compared as text: a NaN size reads back as NaN, which never equals itself.
    const std::string written = SceneProperties::toText(*properties);
    const auto again = SceneProperties::parse(written, &error);
    if (!again || SceneProperties::toText(*again) != written) std::abort();
    return 0;
}
