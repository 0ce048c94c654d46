/*
 * Runs the texture packer with one fixed group of settings and turns a failed run into a nested
 * exception.
 */
#include "tarvox/resources/managers/TextureCompiler.hpp"

#include <exception>
#include <stdexcept>

namespace tarvox::resources::managers {

const gdx::TexturePacker::Settings& TextureCompiler::settings() {
    // The lambda fills the settings once, on the first call; later calls return the same object.
    static const gdx::TexturePacker::Settings s = [] {
        gdx::TexturePacker::Settings v;
        v.filterMin = "Linear";
        v.filterMag = "Linear";
        v.paddingX = 1;
        v.paddingY = 1;
        v.maxWidth = 2048;
        v.maxHeight = 2048;
        v.duplicatePadding = false;
        v.fast = true;
        return v;
    }();
    return s;
}

void TextureCompiler::compile(const std::string& input, const std::string& output, const std::string& packFileName) {
    std::string error;
    if (gdx::TexturePacker::process(input, output, packFileName, settings(), &error)) return;
    // throw_with_nested captures the exception being handled, so the packer's reason is thrown and
    // caught first. Outside a handler there would be nothing to nest.
    try {
        throw std::runtime_error(error.empty() ? "packing failed" : error);
    } catch (...) {
        std::throw_with_nested(std::runtime_error("Error packing images."));
    }
}

}  // namespace tarvox::resources::managers
