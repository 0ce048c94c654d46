// One widget line of an actor list: any line gives a widget or a reason, never a fault.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "KORVEL2/types/WidgetBuilder.hpp"
#include "ToolkitFixture.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gdx::Log::setLevel(gdx::LogLevel::None);
    fuzz::setUpToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::shared_ptr<gdx::Actor> widget = KORVEL2::types::WidgetBuilder::deserialize(line, &error);
    if (!widget && error.empty()) std::abort();
    return 0;
}
