/*
 * Keeps a button's image in step with the button's state. The image is a child of the button, and
 * draw() picks its drawable from the style each time, so a state change needs no extra call.
 */
#include "gdx/scenes/scene2d/ui/ImageButton.hpp"

#include "gdx/scenes/scene2d/ui/Skin.hpp"

namespace gdx {

ImageButton::ImageButton(const ImageButtonStyle& style) : Button(ButtonStyle()) {
    image_ = std::make_shared<Image>();
    image_->setScaling(Scaling::fit);
    add(image_);
    setStyle(style);
    setSize(getPrefWidth(), getPrefHeight());
}

ImageButton::ImageButton(const Skin& skin, std::string_view styleName)
    : ImageButton(*skin.get<ImageButtonStyle>(styleName)) {}

void ImageButton::setStyle(const ButtonStyle& style) {
    // getStyle() casts without a check, so the stored style has to be an ImageButtonStyle whatever
    // is passed in. A plain style is laid over a copy of the current one and replaces just the
    // ButtonStyle part.
    std::unique_ptr<ImageButtonStyle> s;
    if (auto* img = dynamic_cast<const ImageButtonStyle*>(&style)) {
        s = std::make_unique<ImageButtonStyle>(*img);
    } else {
        s = std::make_unique<ImageButtonStyle>(getStyle());
        static_cast<ButtonStyle&>(*s) = style;
    }
    Button::setButtonStyle(std::move(s));
    if (image_) updateImage();
}

// An unset drawable falls through to the next choice: checked and over tries imageCheckedOver,
// imageChecked, imageOver and then imageUp, which may be null and leaves the image empty.
std::shared_ptr<Drawable> ImageButton::getImageDrawable() const {
    const ImageButtonStyle& s = getStyle();
    if (isDisabled() && s.imageDisabled) return s.imageDisabled;
    if (isPressed() && s.imageDown) return s.imageDown;
    if (isOver()) {
        if (isChecked()) {
            if (s.imageCheckedOver) return s.imageCheckedOver;
        } else if (s.imageOver) {
            return s.imageOver;
        }
    }
    if (isChecked()) {
        if (s.imageChecked) return s.imageChecked;
        if (isOver() && s.imageOver) return s.imageOver;
    }
    return s.imageUp;
}

void ImageButton::updateImage() { image_->setDrawable(getImageDrawable()); }

void ImageButton::draw(Batch& batch, float parentAlpha) {
    updateImage();
    Button::draw(batch, parentAlpha);
}

}  // namespace gdx
