#pragma once

#include <string>

#include "KORVEL2/actors/widgets/SkinnedWidget.hpp"
#include "gdx/scenes/scene2d/ui/TextButton.hpp"

namespace KORVEL2::actors::widgets {

// A button with a text label, built from a private copy of a skin's text-button style. Its
// Inactive picture is the style's up drawable, its Active picture both down and over (with a
// pressed offset of 3, -3), so it shows the active picture while hovered or pressed. Kind
// TEXTBUTTON: Name, X, Y, Width, Height, Text, Skin, Style, Active, Inactive, Font, FontColor.
class QEVTextButton
    : public SkinnedWidget<gdx::TextButton, QEVTextButton, gdx::TextButton::TextButtonStyle> {
public:
    static constexpr const char* TAG = "QEVTextButton";

    QEVTextButton(const std::string& skinName, const std::string& styleName);
    ~QEVTextButton() override;

    static void registerKind();

    // The up drawable's minimum size, when the style has one.
    void autosize() override;
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;

    // "atlas/region" when the style's down (up) drawable is present, else "".
    std::string getActiveBackground() const { return drawableName(active, getStyle().down); }
    std::string getInactiveBackground() const { return drawableName(inactive, getStyle().up); }
    // "" changes nothing; a name without "/" is refused (logged).
    void setActiveBackground(const std::string& name) { pointDrawable(active, name); }
    void setInactiveBackground(const std::string& name) { pointDrawable(inactive, name); }

    using SkinnedWidget::getFontColor;
    using gdx::TextButton::getFontColor;

    std::string getTextAsString() const { return getText(); }
    void setTextAsString(const std::string& text) { setText(text); }

private:
    QEVTextButton(const std::shared_ptr<gdx::Skin>& skin, const std::string& skinName, const std::string& styleName);

    DrawableSlot& active;
    DrawableSlot& inactive;
};

}  // namespace KORVEL2::actors::widgets
