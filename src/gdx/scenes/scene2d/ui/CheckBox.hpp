#pragma once

#include <memory>

#include "gdx/scenes/scene2d/ui/Image.hpp"
#include "gdx/scenes/scene2d/ui/TextButton.hpp"

namespace gdx {

// A text button drawn as a box (checkboxOn / checkboxOff ...) followed by its left-aligned label.
class CheckBox : public TextButton {
public:
    struct CheckBoxStyle : TextButtonStyle {
        std::shared_ptr<Drawable> checkboxOn, checkboxOff, checkboxOver, checkboxOnDisabled, checkboxOffDisabled;

        CheckBoxStyle() = default;
        CheckBoxStyle(const CheckBoxStyle&) = default;
        CheckBoxStyle& operator=(const CheckBoxStyle&) = default;
    };

    CheckBox(std::string text, const CheckBoxStyle& style);
    CheckBox(std::string text, const Skin& skin, std::string_view styleName = "default");

    void setStyle(const ButtonStyle& style) override;
    const CheckBoxStyle& getStyle() const { return static_cast<const CheckBoxStyle&>(Button::getStyle()); }

    Image& getImage() const { return *image_; }
    Cell* getImageCell() const { return getCell(image_.get()); }

    void draw(Batch& batch, float parentAlpha) override;
    // The box drawable for the current state.
    virtual std::shared_ptr<Drawable> getCheckboxDrawable() const;

private:
    std::shared_ptr<Image> image_;
};

}  // namespace gdx
