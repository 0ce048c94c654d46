// The skin reader: any skin text over a real atlas and font folder loads or fails with a reason,
// never a fault. The atlas pages are blank textures, so no GL context is needed.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "gdx/core/Log.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "gdx/graphics/g2d/TextureAtlasData.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"

namespace {
const std::string kFolder = FUZZ_SKIN_DIR;
std::shared_ptr<gdx::TextureAtlas> atlas;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gdx::Log::setLevel(gdx::LogLevel::None);
    std::string error;
    auto data = gdx::TextureAtlasData::read(kFolder + "/every.atlas", &error);
    if (!data) std::abort();
    atlas = std::make_shared<gdx::TextureAtlas>(*data, gdx::TextureAtlas::headlessPageTexture);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    gdx::Skin skin(atlas);
    skin.setFontPageLoader([](const std::string&) { return std::make_shared<gdx::Texture>(64, 64); });
    std::string error;
    if (!skin.loadText(text, kFolder, &error) && error.empty()) std::abort();
    return 0;
}
