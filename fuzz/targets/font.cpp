// The BMFont text reader: any text gives font data or an error naming a line; the data it gives
// must be usable for laying out text without touching the images.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gdx/core/Color.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/TextureRegion.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/graphics/g2d/BitmapFontData.hpp"
#include "gdx/graphics/g2d/GlyphLayout.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gdx::Log::setLevel(gdx::LogLevel::None);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto font = gdx::BitmapFontData::parse(text, "fonts", &error);
    if (!font) {
        if (error.empty()) std::abort();
        return 0;
    }
    const gdx::BitmapFontData copy = *font;
    auto loaded = gdx::BitmapFont::load(std::move(*font),
                                        [&copy](const std::string&) { return gdx::BitmapFont::headlessPage(copy); });
    if (!loaded) return 0;
    gdx::GlyphLayout layout(*loaded, "Score: 120\n\u00e9t\u00e9 [x] \t ok");
    gdx::GlyphLayout wrapped(*loaded, "a long line that wraps round twice or more", gdx::Color(1, 1, 1, 1), 40.0f,
                             0, true, std::string_view("..."));
    return 0;
}
