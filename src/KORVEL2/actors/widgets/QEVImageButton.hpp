#pragma once

#include <memory>
#include <string>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/resources/DrawableSetter.hpp"
#include "gdx/scenes/scene2d/ui/ImageButton.hpp"

namespace gdx {
class Skin;
}

namespace KORVEL2::actors::widgets {

// A button that shows a picture. It starts from the pictures of a skin's plain button style (its
// down drawable as imageDown and imageOver, its up drawable as imageUp) at 100 by 70 units. The
// Inactive picture becomes imageUp, the Active one imageDown and imageOver (pressed offset 3, -3);
// each installed picture takes the button's size as its minimum size, so it fills the button.
// Kind IMAGEBUTTON: Name, X, Y, Width, Height, Skin, Style, Active, Inactive.
class QEVImageButton : public gdx::ImageButton, public QEVDisposableActor {
public:
    QEVImageButton(const std::string& skinName, const std::string& styleName);
    ~QEVImageButton() override;

    static void registerKind();

    // The imageDown drawable's minimum size, when there is one.
    void autosize() override;
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;
    void disableEditMode() override;
    // Releases the active and inactive setters.
    void dispose() override;
    std::shared_ptr<editors::layers::QEVWidgetEditLayer> getEditLayer() const override { return editLayer; }

    // "atlas/region" when imageDown (imageUp) is present, else "".
    std::string getActiveBackground() const;
    std::string getInactiveBackground() const;
    // "" changes nothing; a name without "/" is refused (logged).
    void setActiveBackground(const std::string& name);
    void setInactiveBackground(const std::string& name);

    const std::string& getSkinAsString() const { return skinName; }
    const std::string& getStyleAsString() const { return styleName; }
    void setSkinAsString(const std::string& name) { skinName = name; }
    void setStyleAsString(const std::string& name) { styleName = name; }

    // The button's own preferred size, or the largest of imageUp, imageDown and imageChecked.
    float getPrefWidth() override;
    float getPrefHeight() override;

    void draw(gdx::Batch& batch, float parentAlpha) override;

private:
    QEVImageButton(std::shared_ptr<gdx::Skin> skin, const std::string& styleName);
    static ImageButtonStyle makeStyle(const gdx::Skin* skin, const std::string& styleName);
    void applyActiveBackground();
    void applyInactiveBackground();

    std::shared_ptr<editors::layers::QEVWidgetEditLayer> editLayer;
    std::string skinName;
    std::string styleName;
    std::shared_ptr<gdx::Skin> skin;
    std::unique_ptr<resources::DrawableSetter> bgActiveSetter;
    std::unique_ptr<resources::DrawableSetter> bgInactiveSetter;
};

}  // namespace KORVEL2::actors::widgets
