#pragma once

#include <memory>
#include <optional>
#include <string>

#include "gdx/core/Color.hpp"
#include "gdx/scenes/scene2d/ui/Button.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"

namespace gdx {

class BitmapFont;

// A button holding a centred label; the label's colour follows the button's state.
class TextButton : public Button {
public:
    struct TextButtonStyle : ButtonStyle {
        std::shared_ptr<BitmapFont> font;
        std::optional<Color> fontColor, downFontColor, overFontColor, checkedFontColor, checkedOverFontColor,
            disabledFontColor;

        TextButtonStyle() = default;
        TextButtonStyle(std::shared_ptr<Drawable> u, std::shared_ptr<Drawable> d, std::shared_ptr<Drawable> c,
                        std::shared_ptr<BitmapFont> f)
            : ButtonStyle(std::move(u), std::move(d), std::move(c)), font(std::move(f)) {}
        TextButtonStyle(const TextButtonStyle&) = default;
        TextButtonStyle& operator=(const TextButtonStyle&) = default;
    };

    TextButton(std::string text, const TextButtonStyle& style);
    TextButton(std::string text, const Skin& skin, std::string_view styleName = "default");

    // A plain button style keeps the font and colours of the current style.
    void setStyle(const ButtonStyle& style) override;
    const TextButtonStyle& getStyle() const { return static_cast<const TextButtonStyle&>(Button::getStyle()); }

    void setText(std::string text) { label_->setText(std::move(text)); }
    const std::string& getText() const { return label_->getText(); }
    Label& getLabel() const { return *label_; }
    const std::shared_ptr<Label>& getLabelPtr() const { return label_; }
    Cell* getLabelCell() const { return getCell(label_.get()); }
    // Replaces the label (its cell keeps its settings).
    void setLabel(std::shared_ptr<Label> label);

    void draw(Batch& batch, float parentAlpha) override;
    // The colour the label shows now (none: the label style's own).
    virtual std::optional<Color> getFontColor() const;

protected:
    // For subclasses that lay their cells out themselves (check box).
    struct NoCells {};
    TextButton(std::string text, const TextButtonStyle& style, NoCells);

private:
    std::shared_ptr<Label> label_;
};

}  // namespace gdx
