#pragma once

#include <memory>

#include "gdx/scenes/scene2d/ui/Button.hpp"
#include "gdx/scenes/scene2d/ui/Image.hpp"

namespace gdx {

// A button holding an image whose drawable follows the button's state (imageUp, imageOver, ...).
class ImageButton : public Button {
public:
    struct ImageButtonStyle : ButtonStyle {
        std::shared_ptr<Drawable> imageUp, imageDown, imageOver, imageChecked, imageCheckedOver, imageDisabled;

        ImageButtonStyle() = default;
        ImageButtonStyle(const ButtonStyle& button) : ButtonStyle(button) {}
        ImageButtonStyle(const ImageButtonStyle&) = default;
        ImageButtonStyle& operator=(const ImageButtonStyle&) = default;
    };

    explicit ImageButton(const ImageButtonStyle& style);
    ImageButton(const Skin& skin, std::string_view styleName = "default");

    // A plain button style keeps the image drawables of the current style.
    void setStyle(const ButtonStyle& style) override;
    const ImageButtonStyle& getStyle() const { return static_cast<const ImageButtonStyle&>(Button::getStyle()); }

    Image& getImage() const { return *image_; }
    Cell* getImageCell() const { return getCell(image_.get()); }

    void draw(Batch& batch, float parentAlpha) override;
    // The image drawable for the current state.
    virtual std::shared_ptr<Drawable> getImageDrawable() const;
    // Puts the drawable for the current state into the image.
    void updateImage();

private:
    std::shared_ptr<Image> image_;
};

}  // namespace gdx
