#pragma once

#include <string>

#include "KORVEL2/actors/widgets/SkinnedWidget.hpp"
#include "gdx/scenes/scene2d/ui/ImageButton.hpp"

namespace KORVEL2::actors::widgets {

// A button that shows a picture. It starts from the pictures of a skin's plain button style (its
// down drawable as imageDown and imageOver, its up drawable as imageUp) at 100 by 70 units. The
// Inactive picture becomes imageUp, the Active one imageDown and imageOver (pressed offset 3, -3);
// each installed picture takes the button's size as its minimum size, so it fills the button.
// Kind IMAGEBUTTON: Name, X, Y, Width, Height, Skin, Style, Active, Inactive.
class QEVImageButton
    : public SkinnedWidget<gdx::ImageButton, QEVImageButton, gdx::ImageButton::ImageButtonStyle> {
public:
    static constexpr const char* TAG = "QEVImageButton";

    QEVImageButton(const std::string& skinName, const std::string& styleName);
    ~QEVImageButton() override;

    static void registerKind();

    // The imageDown drawable's minimum size, when there is one.
    void autosize() override;
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;

    // "atlas/region" when imageDown (imageUp) is present, else "".
    std::string getActiveBackground() const { return drawableName(active, getStyle().imageDown); }
    std::string getInactiveBackground() const { return drawableName(inactive, getStyle().imageUp); }
    // "" changes nothing; a name without "/" is refused (logged).
    void setActiveBackground(const std::string& name) { pointDrawable(active, name); }
    void setInactiveBackground(const std::string& name) { pointDrawable(inactive, name); }

    // The button's own preferred size, or the largest of imageUp, imageDown and imageChecked.
    float getPrefWidth() override;
    float getPrefHeight() override;

private:
    QEVImageButton(const std::shared_ptr<gdx::Skin>& skin, const std::string& skinName, const std::string& styleName);
    static ImageButtonStyle makeStyle(const gdx::Skin* skin, const std::string& styleName);
    // An installed picture takes the button's size as its minimum size.
    void fillButton(const std::shared_ptr<gdx::Drawable>& drawable);

    DrawableSlot& active;
    DrawableSlot& inactive;
};

}  // namespace KORVEL2::actors::widgets
