/*
 * Builds a text button whose cells are a box image and a label, and keeps the image in step with
 * the button's state. The stored style must be a real CheckBoxStyle, because getStyle casts to it
 * without a check; both the constructor and setStyle therefore install a full record through
 * setButtonStyle.
 */
#include "gdx/scenes/scene2d/ui/CheckBox.hpp"

#include "gdx/scenes/scene2d/ui/Skin.hpp"

namespace gdx {

// NoCells is passed so that the image can be added before the label here.
CheckBox::CheckBox(std::string text, const CheckBoxStyle& style) : TextButton(std::move(text), style, NoCells{}) {
    Button::setButtonStyle(std::make_unique<CheckBoxStyle>(style));
    image_ = std::make_shared<Image>(style.checkboxOff, Scaling::none);
    getLabelPtr()->setAlignment(Align::left);
    add(image_);
    add(getLabelPtr());
    setSize(getPrefWidth(), getPrefHeight());
}

CheckBox::CheckBox(std::string text, const Skin& skin, std::string_view styleName)
    : CheckBox(std::move(text), *skin.get<CheckBoxStyle>(styleName)) {}

void CheckBox::setStyle(const ButtonStyle& style) {
    if (auto* box = dynamic_cast<const CheckBoxStyle*>(&style)) {
        TextButton::setStyle(style);
        // Runs after TextButton::setStyle so that the record left in place is the full
        // CheckBoxStyle.
        Button::setButtonStyle(std::make_unique<CheckBoxStyle>(*box));
        return;
    }
    // Starts from the current style, so a smaller record replaces only its own part: a plain
    // ButtonStyle keeps the present text settings and box drawables.
    CheckBoxStyle merged = getStyle();
    if (auto* text = dynamic_cast<const TextButtonStyle*>(&style))
        static_cast<TextButtonStyle&>(merged) = *text;
    else
        static_cast<ButtonStyle&>(merged) = style;
    TextButton::setStyle(merged);
    Button::setButtonStyle(std::make_unique<CheckBoxStyle>(merged));
}

std::shared_ptr<Drawable> CheckBox::getCheckboxDrawable() const {
    const CheckBoxStyle& s = getStyle();
    if (isDisabled()) {
        if (isChecked() && s.checkboxOnDisabled) return s.checkboxOnDisabled;
        if (!isChecked() && s.checkboxOffDisabled) return s.checkboxOffDisabled;
    }
    const bool over = isOver() && !isDisabled();
    // Checked wins over hovered, so checkboxOver shows on a checked box only when checkboxOn is
    // unset. A disabled box without its own drawable also ends up here, with hovering ignored.
    if (isChecked() && s.checkboxOn) return s.checkboxOn;
    if (over && s.checkboxOver) return s.checkboxOver;
    return s.checkboxOff;
}

void CheckBox::draw(Batch& batch, float parentAlpha) {
    image_->setDrawable(getCheckboxDrawable());
    TextButton::draw(batch, parentAlpha);
}

}  // namespace gdx
