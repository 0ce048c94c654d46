#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gdx/graphics/TextureRegion.hpp"

namespace gdx {

// A region of a texture atlas with what the packer recorded about it. The texture rectangle is the
// region as stored on the page (width and height swapped when rotate is set); packedWidth and
// packedHeight are the image's size before rotation, originalWidth and originalHeight the size
// before whitespace was stripped (offsetX, offsetY: the stripped left and bottom margins).
// A rotated region is stored on its page turned a quarter counter-clockwise; a sprite shows it
// upright by turning it back clockwise.
class AtlasRegion : public TextureRegion {
public:
    AtlasRegion() = default;
    AtlasRegion(std::shared_ptr<Texture> texture, int x, int y, int width, int height)
        : TextureRegion(std::move(texture), x, y, width, height),
          packedWidth(width),
          packedHeight(height),
          originalWidth(width),
          originalHeight(height) {}

    int index = -1;
    std::string name;
    float offsetX = 0;
    float offsetY = 0;
    int packedWidth = 0;
    int packedHeight = 0;
    int originalWidth = 0;
    int originalHeight = 0;
    bool rotate = false;
    int degrees = 0;
    std::vector<int> splits;  // left, right, top, bottom; empty when not a nine-patch
    std::vector<int> pads;    // left, right, top, bottom; empty when none
    std::vector<std::pair<std::string, std::vector<int>>> values;

    const std::vector<int>* findValue(std::string_view key) const {
        for (const auto& [k, v] : values)
            if (k == key) return &v;
        return nullptr;
    }
    float getRotatedPackedWidth() const { return static_cast<float>(rotate ? packedHeight : packedWidth); }
    float getRotatedPackedHeight() const { return static_cast<float>(rotate ? packedWidth : packedHeight); }
};

}  // namespace gdx
