// A whole actor list, read onto a stage as a scene reads it: any file gives widgets and a result,
// with the reason when a line stopped the reading, never a fault.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "KORVEL2/scenes/StageInstance.hpp"
#include "ToolkitFixture.hpp"
#include "gdx/core/Files.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "tarvox/app/scenes/ViewportType.hpp"

namespace {
std::string path;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gdx::Log::setLevel(gdx::LogLevel::None);
    fuzz::setUpToolkit();
    path = "/tmp/fuzz-actors-" + std::to_string(::getpid()) + ".actors";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    gdx::Stage stage(tarvox::app::scenes::createViewport(tarvox::app::scenes::ViewportType::FIT, 1920, 1200));
    KORVEL2::scenes::StageInstance instance(stage, "default", gdx::Files::absolute(path));
    const auto result = instance.getReader().read(false);
    if (!result.ok && result.error.empty()) std::abort();
    return 0;
}
