#pragma once

#include <array>
#include <memory>

#include "gdx/core/Color.hpp"
#include "gdx/graphics/TextureRegion.hpp"

namespace gdx {

class Batch;

// A region cut by left/right/top/bottom splits into a 3 x 3 grid: the corners keep their size, the
// edges stretch along one axis and the centre along both. Padding (the content inset) defaults to
// the splits.
class NinePatch {
public:
    static constexpr int TOP_LEFT = 0, TOP_CENTER = 1, TOP_RIGHT = 2, MIDDLE_LEFT = 3, MIDDLE_CENTER = 4,
                         MIDDLE_RIGHT = 5, BOTTOM_LEFT = 6, BOTTOM_CENTER = 7, BOTTOM_RIGHT = 8;

    NinePatch() = default;
    // Splits in pixels from the region's edges. Splits that do not fit the region are reduced
    // (logged) so that no patch has a negative size.
    NinePatch(const TextureRegion& region, int left, int right, int top, int bottom);
    // The whole region stretches (no fixed edges).
    explicit NinePatch(const TextureRegion& region);

    // Draws the nine patches filling x, y, width, height. When the size is below the fixed edges
    // (getMinWidth / getMinHeight) the edges shrink in proportion and the centre vanishes.
    void draw(Batch& batch, float x, float y, float width, float height) const;
    // The same, scaled and rotated (degrees) about the origin (relative to x, y).
    void draw(Batch& batch, float x, float y, float originX, float originY, float width, float height, float scaleX,
              float scaleY, float rotation) const;

    void setColor(const Color& color) { color_ = color; }
    const Color& getColor() const { return color_; }

    float getLeftWidth() const { return leftWidth_; }
    float getRightWidth() const { return rightWidth_; }
    float getTopHeight() const { return topHeight_; }
    float getBottomHeight() const { return bottomHeight_; }
    float getMiddleWidth() const { return middleWidth_; }
    float getMiddleHeight() const { return middleHeight_; }
    void setLeftWidth(float v) { leftWidth_ = v; }
    void setRightWidth(float v) { rightWidth_ = v; }
    void setTopHeight(float v) { topHeight_ = v; }
    void setBottomHeight(float v) { bottomHeight_ = v; }
    void setMiddleWidth(float v) { middleWidth_ = v; }
    void setMiddleHeight(float v) { middleHeight_ = v; }
    float getTotalWidth() const { return leftWidth_ + middleWidth_ + rightWidth_; }
    float getTotalHeight() const { return topHeight_ + middleHeight_ + bottomHeight_; }
    // The smallest size drawn without shrinking the edges: the sum of the splits.
    float getMinWidth() const { return leftWidth_ + rightWidth_; }
    float getMinHeight() const { return topHeight_ + bottomHeight_; }

    // Padding; a negative value (the default) means the split on that side.
    void setPadding(float left, float right, float top, float bottom);
    void setPadLeft(float v) { padLeft_ = v; }
    void setPadRight(float v) { padRight_ = v; }
    void setPadTop(float v) { padTop_ = v; }
    void setPadBottom(float v) { padBottom_ = v; }
    float getPadLeft() const { return padLeft_ < 0 ? leftWidth_ : padLeft_; }
    float getPadRight() const { return padRight_ < 0 ? rightWidth_ : padRight_; }
    float getPadTop() const { return padTop_ < 0 ? topHeight_ : padTop_; }
    float getPadBottom() const { return padBottom_ < 0 ? bottomHeight_ : padBottom_; }

    // Multiplies the fixed sizes and paddings.
    void scale(float scaleX, float scaleY);

    const std::shared_ptr<Texture>& getTexture() const { return texture_; }
    // The patch's region, or nullptr when that patch is empty.
    const TextureRegion* getPatch(int which) const;

private:
    struct Patch {
        bool present = false;
        TextureRegion region;
    };
    // Fills 20 floats for one quad; returns false when the quad is empty.
    void quad(float* out, const Patch& patch, float x, float y, float w, float h, float packedColor) const;
    int buildVertices(std::array<float, 9 * 20>& out, float x, float y, float width, float height,
                      float packedColor) const;

    std::shared_ptr<Texture> texture_;
    std::array<Patch, 9> patches_{};
    float leftWidth_ = 0, rightWidth_ = 0, middleWidth_ = 0;
    float topHeight_ = 0, bottomHeight_ = 0, middleHeight_ = 0;
    float padLeft_ = -1, padRight_ = -1, padTop_ = -1, padBottom_ = -1;
    Color color_{1, 1, 1, 1};
};

}  // namespace gdx
