#pragma once

#include <memory>

#include "gdx/core/Color.hpp"
#include "gdx/graphics/g2d/Sprite.hpp"
#include "gdx/scenes/scene2d/utils/BaseDrawable.hpp"
#include "gdx/scenes/scene2d/utils/TransformDrawable.hpp"

namespace gdx {

// Draws a sprite (with its colour, multiplied by the batch's) placed over the rectangle. Its
// minimum size is the sprite's size.
class SpriteDrawable : public BaseDrawable, public TransformDrawable {
public:
    SpriteDrawable() = default;
    explicit SpriteDrawable(const Sprite& sprite) { setSprite(sprite); }
    SpriteDrawable(const SpriteDrawable&) = default;

    using BaseDrawable::draw;
    void draw(Batch& batch, float x, float y, float width, float height) override;
    void draw(Batch& batch, float x, float y, float originX, float originY, float width, float height, float scaleX,
              float scaleY, float rotation) override;

    void setSprite(const Sprite& sprite);
    const Sprite& getSprite() const { return sprite_; }

    // A new drawable of the same sprite in the colour.
    std::shared_ptr<Drawable> tint(const Color& tint) const;

protected:
    std::string kindName() const override { return "SpriteDrawable"; }

private:
    Sprite sprite_;
};

}  // namespace gdx
