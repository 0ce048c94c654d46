/*
 * Fits one drawable into a widget's bounds and draws it. The setters record a value and
 * invalidate; layout() then works out the picture's rectangle from the scaling and alignment, and
 * draw() adds the widget's position to it. The picture can therefore be smaller or larger than the
 * widget, and draw() has to validate before it reads the rectangle.
 */
#include "gdx/scenes/scene2d/ui/Image.hpp"

#include "gdx/graphics/Batch.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"
#include "gdx/scenes/scene2d/utils/TransformDrawable.hpp"

namespace gdx {

Image::Image(std::shared_ptr<Drawable> drawable, Scaling scaling, int align) : scaling_(scaling), align_(align) {
    setDrawable(std::move(drawable));
    setSize(getPrefWidth(), getPrefHeight());
}

Image::Image(const TextureRegion& region) : Image(std::make_shared<TextureRegionDrawable>(region)) {}

Image::Image(const Skin& skin, std::string_view drawableName) : Image(skin.getDrawable(drawableName)) {}

// The sizes are compared before drawable_ is replaced, because getPrefWidth() and getPrefHeight()
// read the current drawable. With an equal minimum size only the image's own layout is redone, and
// setting the same pointer again does nothing.
void Image::setDrawable(std::shared_ptr<Drawable> drawable) {
    if (drawable_ == drawable) return;
    if (drawable) {
        if (getPrefWidth() != drawable->getMinWidth() || getPrefHeight() != drawable->getMinHeight())
            invalidateHierarchy();
    } else {
        invalidateHierarchy();
    }
    drawable_ = std::move(drawable);
    invalidate();
}

void Image::setScaling(Scaling scaling) {
    scaling_ = scaling;
    invalidate();
}

void Image::setAlign(int align) {
    align_ = align;
    invalidate();
}

float Image::getPrefWidth() { return drawable_ ? drawable_->getMinWidth() : 0; }
float Image::getPrefHeight() { return drawable_ ? drawable_->getMinHeight() : 0; }

void Image::layout() {
    if (!drawable_) return;
    const float regionWidth = drawable_->getMinWidth(), regionHeight = drawable_->getMinHeight();
    const float width = getWidth(), height = getHeight();
    const Vector2 size = applyScaling(scaling_, regionWidth, regionHeight, width, height);
    imageWidth_ = size.x;
    imageHeight_ = size.y;
    // Left wins if both left and right are set. A picture 100 wide in an image 200 wide gets x =
    // 0, 100 or, centred, 100 - 50 = 50.
    if (align_ & Align::left)
        imageX_ = 0;
    else if (align_ & Align::right)
        imageX_ = width - imageWidth_;
    else
        imageX_ = width / 2 - imageWidth_ / 2;
    if (align_ & Align::top)
        imageY_ = height - imageHeight_;
    else if (align_ & Align::bottom)
        imageY_ = 0;
    else
        imageY_ = height / 2 - imageHeight_ / 2;
}

void Image::draw(Batch& batch, float parentAlpha) {
    validate();
    if (!drawable_) return;
    const Color old = batch.getColor();
    const Color& c = getColor();
    batch.setColor(c.r, c.g, c.b, c.a * parentAlpha);
    const float x = getX(), y = getY(), scaleX = getScaleX(), scaleY = getScaleY();
    auto* transform = dynamic_cast<TransformDrawable*>(drawable_.get());
    if (transform != nullptr && (scaleX != 1 || scaleY != 1 || getRotation() != 0)) {
        // The origin is relative to the widget, so the picture's offset is subtracted to keep the
        // pivot in place. The other branch ignores rotation and scales from the picture's lower
        // left corner.
        transform->draw(batch, x + imageX_, y + imageY_, getOriginX() - imageX_, getOriginY() - imageY_, imageWidth_,
                        imageHeight_, scaleX, scaleY, getRotation());
    } else {
        drawable_->draw(batch, x + imageX_, y + imageY_, imageWidth_ * scaleX, imageHeight_ * scaleY);
    }
    batch.setColor(old);
}

}  // namespace gdx
