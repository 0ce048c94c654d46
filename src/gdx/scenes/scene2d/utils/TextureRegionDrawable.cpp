/*
 * Hands the region to the batch, plain or transformed, without changing any state of its own while
 * drawing. A tinted copy becomes a SpriteDrawable, since the sprite can hold the colour.
 */
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/g2d/Sprite.hpp"
#include "gdx/scenes/scene2d/utils/DrawableMeasures.hpp"
#include "gdx/scenes/scene2d/utils/SpriteDrawable.hpp"

namespace gdx {

void TextureRegionDrawable::draw(Batch& batch, float x, float y, float width, float height) {
    if (!region_.getTexture()) return;
    batch.draw(region_, x, y, width, height);
}

void TextureRegionDrawable::draw(Batch& batch, float x, float y, float originX, float originY, float width,
                                 float height, float scaleX, float scaleY, float rotation) {
    if (!region_.getTexture()) return;
    batch.draw(region_, x, y, originX, originY, width, height, scaleX, scaleY, rotation);
}

void TextureRegionDrawable::setRegion(const TextureRegion& region) {
    region_ = region;
    // This overwrites a minimum size set earlier, so a custom one has to be set after the region.
    setMinWidth(static_cast<float>(region.getRegionWidth()));
    setMinHeight(static_cast<float>(region.getRegionHeight()));
}

std::shared_ptr<Drawable> TextureRegionDrawable::tint(const Color& tint) const {
    Sprite sprite(region_);
    sprite.setColor(tint);
    // SpriteDrawable takes its minimum size from the sprite, so a 32 pixel wide region with a
    // minimum width of 48 needs a sprite 48 wide.
    sprite.setSize(getMinWidth(), getMinHeight());
    auto drawable = std::make_shared<SpriteDrawable>(sprite);
    copyMeasures(*this, *drawable);
    return drawable;
}

}  // namespace gdx
