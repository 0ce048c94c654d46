#pragma once

#include <memory>
#include <string>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/resources/DrawableSetter.hpp"
#include "KORVEL2/resources/FontSetter.hpp"
#include "gdx/scenes/scene2d/ui/CheckBox.hpp"

namespace gdx {
class Skin;
}

namespace KORVEL2::actors::widgets {

// A check box with a text label, built from a private copy of a skin's check-box style. Its
// ActiveCheck picture is the box when checked (checkboxOn), InactiveCheck the box when not
// (checkboxOff). Kind CHECKBOX: Name, X, Y, Width, Height, Text, Skin, Style, ActiveCheck,
// InactiveCheck, Font, FontColor, TextLeftPad, TextTopPad.
class QEVCheckBox : public gdx::CheckBox, public QEVDisposableActor {
public:
    QEVCheckBox(const std::string& skinName, const std::string& styleName);
    ~QEVCheckBox() override;

    static void registerKind();

    // The preferred size, when the style has a checkboxOff drawable.
    void autosize() override;
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;
    void disableEditMode() override;
    // Releases both check setters and the font setter.
    void dispose() override;
    std::shared_ptr<editors::layers::QEVWidgetEditLayer> getEditLayer() const override { return editLayer; }

    // "atlas/region" when checkboxOn (checkboxOff) is present, else "".
    std::string getActiveCheck() const;
    std::string getInactiveCheck() const;
    // "" changes nothing; a name without "/" is refused (logged).
    void setActiveCheck(const std::string& name);
    void setInactiveCheck(const std::string& name);

    std::string getFont() const;
    void setFont(const std::string& name);
    // (Not const: the platform's const getFontColor, the colour the label shows now, stays as it is.)
    std::string getFontColor();
    using gdx::CheckBox::getFontColor;
    void setFontColor(const std::string& hex);

    const std::string& getSkinAsString() const { return skinName; }
    const std::string& getStyleAsString() const { return styleName; }
    void setSkinAsString(const std::string& name) { skinName = name; }
    void setStyleAsString(const std::string& name) { styleName = name; }
    std::string getTextAsString() const { return getText(); }
    void setTextAsString(const std::string& text) { setText(text); }

    // The left / top padding of the label's cell; setting one lays the check box out again.
    float getTextLeftPad() const;
    float getTextTopPad() const;
    void setTextLeftPad(float pad);
    void setTextTopPad(float pad);

    void draw(gdx::Batch& batch, float parentAlpha) override;

private:
    QEVCheckBox(const std::string& text, std::shared_ptr<gdx::Skin> skin, const std::string& styleName);
    void applyActiveCheck();
    void applyInactiveCheck();
    void applyFont();

    std::shared_ptr<editors::layers::QEVWidgetEditLayer> editLayer;
    std::string skinName;
    std::string styleName;
    std::shared_ptr<gdx::Skin> skin;
    std::unique_ptr<resources::DrawableSetter> bgActiveCheckSetter;
    std::unique_ptr<resources::DrawableSetter> bgInactiveCheckSetter;
    std::unique_ptr<resources::FontSetter> fontSetter;
};

}  // namespace KORVEL2::actors::widgets
