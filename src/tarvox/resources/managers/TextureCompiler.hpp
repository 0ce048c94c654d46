#pragma once

#include <string>

#include "gdx/core/TexturePacker.hpp"

namespace tarvox::resources::managers {

// Packs a folder of loose images into an atlas at run time, with the same packer as the build's
// atlas tool: linear filters, one pixel of padding, pages up to 2048 x 2048, no duplicate padding,
// fast packing.
class TextureCompiler {
public:
    TextureCompiler() = default;

    static const gdx::TexturePacker::Settings& settings();

    // Every .png and .jpg under input packed into output/<packFileName>.atlas with its pages.
    // Throws std::runtime_error "Error packing images." with the packer's reason nested in it.
    static void compile(const std::string& input, const std::string& output, const std::string& packFileName);
};

}  // namespace tarvox::resources::managers
