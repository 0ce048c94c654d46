/*
 * Builds a button around one label and keeps the label's font and colours in step with the
 * button's style and state. The style is stored in the base class as a TextButtonStyle, which
 * getStyle casts to without a check, so both the constructor and setStyle store that type. The
 * colour is chosen anew at each draw.
 */
#include "gdx/scenes/scene2d/ui/TextButton.hpp"

#include "gdx/scenes/scene2d/ui/Skin.hpp"

namespace gdx {

// The base starts with an empty style and gets the full copy right after; the label takes its font
// from the same style.
TextButton::TextButton(std::string text, const TextButtonStyle& style, NoCells) : Button(ButtonStyle()) {
    Button::setButtonStyle(std::make_unique<TextButtonStyle>(style));
    label_ = std::make_shared<Label>(std::move(text), Label::LabelStyle(style.font, style.fontColor));
    label_->setAlignment(Align::center);
}

TextButton::TextButton(std::string text, const TextButtonStyle& style) : TextButton(std::move(text), style, NoCells{}) {
    add(label_).expand().fill();
    setSize(getPrefWidth(), getPrefHeight());
}

TextButton::TextButton(std::string text, const Skin& skin, std::string_view styleName)
    : TextButton(std::move(text), *skin.get<TextButtonStyle>(styleName)) {}

void TextButton::setStyle(const ButtonStyle& style) {
    std::unique_ptr<TextButtonStyle> s;
    if (auto* text = dynamic_cast<const TextButtonStyle*>(&style)) {
        s = std::make_unique<TextButtonStyle>(*text);
    } else {
        // Copies the current style and overwrites only its ButtonStyle part, so font and colours
        // stay.
        s = std::make_unique<TextButtonStyle>(getStyle());
        static_cast<ButtonStyle&>(*s) = style;
    }
    if (label_ && s->font) {
        Label::LabelStyle ls = label_->getStyle();
        ls.font = s->font;
        ls.fontColor = s->fontColor;
        label_->setStyle(ls);
    }
    Button::setButtonStyle(std::move(s));
}

void TextButton::setLabel(std::shared_ptr<Label> label) {
    if (!label) return;
    // The cell is found through the old label, so this must come before label_ is replaced.
    if (Cell* cell = getLabelCell())
        cell->setActor(label);
    label_ = std::move(label);
}

// The first matching state with a colour wins: disabled, pressed, over, checked. A checked button
// under the pointer tries checkedOver, then checked, then over.
std::optional<Color> TextButton::getFontColor() const {
    const TextButtonStyle& s = getStyle();
    if (isDisabled() && s.disabledFontColor) return s.disabledFontColor;
    if (isPressed() && s.downFontColor) return s.downFontColor;
    if (isOver()) {
        if (isChecked()) {
            if (s.checkedOverFontColor) return s.checkedOverFontColor;
        } else if (s.overFontColor) {
            return s.overFontColor;
        }
    }
    if (isChecked()) {
        if (s.checkedFontColor) return s.checkedFontColor;
        if (isOver() && s.overFontColor) return s.overFontColor;
    }
    return s.fontColor;
}

void TextButton::draw(Batch& batch, float parentAlpha) {
    // Set before the base draws, so that the label appears in the current state's colour in the
    // same frame.
    if (label_) label_->setFontColor(getFontColor());
    Button::draw(batch, parentAlpha);
}

}  // namespace gdx
