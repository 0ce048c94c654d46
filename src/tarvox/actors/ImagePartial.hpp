#pragma once

#include <memory>

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {
class Drawable;
class Image;
}  // namespace gdx

namespace tarvox::actors {

// An image that shows only part of its picture: the left horizontalFillFactor of its width and
// the verticalFillFactor of its height (an energy bar that empties). A texture-region picture is
// cropped to whole texels from the region's first column and row; any other drawable is drawn
// whole at the actor's full size.
class ImagePartial : public gdx::Actor {
public:
    // The image's position, size and drawable; both factors 1.
    explicit ImagePartial(const gdx::Image& image);
    explicit ImagePartial(std::shared_ptr<gdx::Drawable> drawable = nullptr);

    void draw(gdx::Batch& batch, float parentAlpha) override;

    // Clamped to [0, 1]; a value that is not a number gives 0.
    void setHorizontalFillFactor(float factor);
    void setVerticalFillFactor(float factor);
    float getHorizontalFillFactor() const { return horizontalFillFactor; }
    float getVerticalFillFactor() const { return verticalFillFactor; }

    const std::shared_ptr<gdx::Drawable>& getDrawable() const { return drawable; }
    void setDrawable(std::shared_ptr<gdx::Drawable> d) { drawable = std::move(d); }

private:
    std::shared_ptr<gdx::Drawable> drawable;
    float horizontalFillFactor = 1.0f;
    float verticalFillFactor = 1.0f;
};

}  // namespace tarvox::actors
