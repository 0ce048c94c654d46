#pragma once

#include <memory>

#include "gdx/scenes/scene2d/ui/Widget.hpp"
#include "gdx/utils/Align.hpp"
#include "gdx/utils/Scaling.hpp"

namespace gdx {

class Drawable;
class Skin;
class TextureRegion;

// Shows a drawable inside its bounds, scaled by the scaling rule and placed by the alignment.
// Its preferred size is the drawable's minimum size; its minimum size is 0.
class Image : public Widget {
public:
    explicit Image(std::shared_ptr<Drawable> drawable = nullptr, Scaling scaling = Scaling::stretch,
                   int align = Align::center);
    // A texture-region drawable of the region.
    explicit Image(const TextureRegion& region);
    // The skin's drawable of that name.
    Image(const Skin& skin, std::string_view drawableName);

    void layout() override;
    void draw(Batch& batch, float parentAlpha) override;

    // Replaces the drawable; a new minimum size invalidates the ascendants' layout.
    virtual void setDrawable(std::shared_ptr<Drawable> drawable);
    const std::shared_ptr<Drawable>& getDrawable() const { return drawable_; }
    void setScaling(Scaling scaling);
    Scaling getScaling() const { return scaling_; }
    void setAlign(int align);
    int getAlign() const { return align_; }

    float getMinWidth() override { return 0; }
    float getMinHeight() override { return 0; }
    float getPrefWidth() override;
    float getPrefHeight() override;

    // Where the last layout put the picture, in the image's coordinates.
    float getImageX() const { return imageX_; }
    float getImageY() const { return imageY_; }
    float getImageWidth() const { return imageWidth_; }
    float getImageHeight() const { return imageHeight_; }

private:
    std::shared_ptr<Drawable> drawable_;
    Scaling scaling_;
    int align_;
    float imageX_ = 0, imageY_ = 0, imageWidth_ = 0, imageHeight_ = 0;
};

}  // namespace gdx
