/*
 * Draws a picture cut down by two fill factors. draw() crops the source region and shrinks the
 * drawn rectangle by the same factors, so the picture is cut off instead of squeezed; a drawable
 * without a region texture skips the cropping.
 */
#include "tarvox/actors/ImagePartial.hpp"

#include <algorithm>
#include <cmath>

#include "gdx/core/JavaText.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/scenes/scene2d/ui/Image.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

namespace tarvox::actors {

namespace {
// NaN is tested first because std::clamp would pass it through, its comparisons being false.
float clampFactor(float f) { return std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f); }
}  // namespace

ImagePartial::ImagePartial(const gdx::Image& image) : drawable(image.getDrawable()) {
    setBounds(image.getX(), image.getY(), image.getWidth(), image.getHeight());
}

ImagePartial::ImagePartial(std::shared_ptr<gdx::Drawable> d) : drawable(std::move(d)) {}

void ImagePartial::setHorizontalFillFactor(float factor) { horizontalFillFactor = clampFactor(factor); }

void ImagePartial::setVerticalFillFactor(float factor) { verticalFillFactor = clampFactor(factor); }

void ImagePartial::draw(gdx::Batch& batch, float parentAlpha) {
    if (!drawable) return;
    gdx::Color c = getColor();
    c.a *= parentAlpha;
    batch.setColor(c);
    const auto* regionDrawable = dynamic_cast<const gdx::TextureRegionDrawable*>(drawable.get());
    if (regionDrawable == nullptr || !regionDrawable->getRegion().getTexture()) {
        drawable->draw(batch, getX(), getY(), getWidth(), getHeight());
        return;
    }
    const gdx::TextureRegion& region = regionDrawable->getRegion();
    // The texel count is cut to a whole number while the drawn width is not: 50 texels at 0.33
    // give 16, drawn over 0.33 of the actor's width.
    const int srcWidth = gdx::javaFloatToInt(static_cast<float>(region.getRegionWidth()) * horizontalFillFactor);
    const int srcHeight = gdx::javaFloatToInt(static_cast<float>(region.getRegionHeight()) * verticalFillFactor);
    // A small factor can end here too: 10 texels at 0.05 come to 0.
    if (srcWidth <= 0 || srcHeight <= 0) return;  // nothing left to show
    batch.draw(*region.getTexture(), getX(), getY(), getWidth() * horizontalFillFactor,
               getHeight() * verticalFillFactor, region.getRegionX(), region.getRegionY(), srcWidth, srcHeight, false,
               false);
}

}  // namespace tarvox::actors
