// The scene properties file: any text gives properties or an error; properties that were read
// write back to text that reads as the same properties.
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
    const auto again = SceneProperties::parse(SceneProperties::toText(*properties), &error);
    if (!again || !(*again == *properties)) std::abort();
    return 0;
}
