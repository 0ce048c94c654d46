/*
 * Draws by writing the placement into the member sprite and handing that to the batch; the short
 * draw forwards to the long one with a centred origin, no scaling and no rotation. Bounds, origin,
 * scale and rotation stay in the sprite after a draw, and only its colour is put back.
 */
#include "gdx/scenes/scene2d/utils/SpriteDrawable.hpp"

#include "gdx/graphics/Batch.hpp"
#include "gdx/scenes/scene2d/utils/DrawableMeasures.hpp"

namespace gdx {

void SpriteDrawable::draw(Batch& batch, float x, float y, float width, float height) {
    draw(batch, x, y, width / 2, height / 2, width, height, 1, 1, 0);
}

void SpriteDrawable::draw(Batch& batch, float x, float y, float originX, float originY, float width, float height,
                          float scaleX, float scaleY, float rotation) {
    if (!sprite_.getTexture()) return;
    // Kept because the multiplied colour is written into the sprite itself. Without the restore at
    // the end, a batch alpha of 0.5 would give 0.5 on the first draw and 0.25 on the second.
    const Color own = sprite_.getColor();
    Color c = own;
    c.mul(batch.getColor());
    sprite_.setColor(c);
    sprite_.setOrigin(originX, originY);
    sprite_.setRotation(rotation);
    sprite_.setScale(scaleX, scaleY);
    sprite_.setBounds(x, y, width, height);
    sprite_.draw(batch);
    sprite_.setColor(own);
}

void SpriteDrawable::setSprite(const Sprite& sprite) {
    sprite_ = sprite;
    setMinWidth(sprite.getWidth());
    setMinHeight(sprite.getHeight());
}

std::shared_ptr<Drawable> SpriteDrawable::tint(const Color& tint) const {
    Sprite sprite = sprite_;
    sprite.setColor(tint);
    auto drawable = std::make_shared<SpriteDrawable>(sprite);
    // The copied sprite carries the bounds of the last draw and the constructor takes the minimum
    // size from them, so the measures have to be copied afterwards.
    copyMeasures(*this, *drawable);
    return drawable;
}

}  // namespace gdx
