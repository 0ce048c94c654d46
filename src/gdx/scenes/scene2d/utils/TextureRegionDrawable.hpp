#pragma once

#include <memory>

#include "gdx/core/Color.hpp"
#include "gdx/graphics/TextureRegion.hpp"
#include "gdx/scenes/scene2d/utils/BaseDrawable.hpp"
#include "gdx/scenes/scene2d/utils/TransformDrawable.hpp"

namespace gdx {

class Batch;

// Draws a texture region stretched over the rectangle. Its minimum size is the region's size.
class TextureRegionDrawable : public BaseDrawable, public TransformDrawable {
public:
    TextureRegionDrawable() = default;
    explicit TextureRegionDrawable(const TextureRegion& region) { setRegion(region); }
    TextureRegionDrawable(const TextureRegionDrawable&) = default;

    using BaseDrawable::draw;
    void draw(Batch& batch, float x, float y, float width, float height) override;
    void draw(Batch& batch, float x, float y, float originX, float originY, float width, float height, float scaleX,
              float scaleY, float rotation) override;

    // Replaces the region; the minimum size becomes the region's size.
    void setRegion(const TextureRegion& region);
    const TextureRegion& getRegion() const { return region_; }

    // A new drawable of the same region drawn in the colour (a sprite drawable).
    std::shared_ptr<Drawable> tint(const Color& tint) const;

protected:
    std::string kindName() const override { return "TextureRegionDrawable"; }

private:
    TextureRegion region_;
};

}  // namespace gdx
