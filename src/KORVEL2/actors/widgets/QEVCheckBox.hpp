#pragma once

#include <string>

#include "KORVEL2/actors/widgets/SkinnedWidget.hpp"
#include "gdx/scenes/scene2d/ui/CheckBox.hpp"

namespace KORVEL2::actors::widgets {

// A check box with a text label, built from a private copy of a skin's check-box style. Its
// ActiveCheck picture is the box when checked (checkboxOn), InactiveCheck the box when not
// (checkboxOff). Kind CHECKBOX: Name, X, Y, Width, Height, Text, Skin, Style, ActiveCheck,
// InactiveCheck, Font, FontColor, TextLeftPad, TextTopPad.
class QEVCheckBox : public SkinnedWidget<gdx::CheckBox, QEVCheckBox, gdx::CheckBox::CheckBoxStyle> {
public:
    static constexpr const char* TAG = "QEVCheckBox";

    QEVCheckBox(const std::string& skinName, const std::string& styleName);
    ~QEVCheckBox() override;

    static void registerKind();

    // The preferred size, when the style has a checkboxOff drawable.
    void autosize() override;
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;

    // "atlas/region" when checkboxOn (checkboxOff) is present, else "".
    std::string getActiveCheck() const { return drawableName(activeCheck, getStyle().checkboxOn); }
    std::string getInactiveCheck() const { return drawableName(inactiveCheck, getStyle().checkboxOff); }
    // "" changes nothing; a name without "/" is refused (logged).
    void setActiveCheck(const std::string& name) { pointDrawable(activeCheck, name); }
    void setInactiveCheck(const std::string& name) { pointDrawable(inactiveCheck, name); }

    using SkinnedWidget::getFontColor;
    using gdx::CheckBox::getFontColor;

    std::string getTextAsString() const { return getText(); }
    void setTextAsString(const std::string& text) { setText(text); }

    // The left / top padding of the label's cell; setting one lays the check box out again.
    float getTextLeftPad() const;
    float getTextTopPad() const;
    void setTextLeftPad(float pad);
    void setTextTopPad(float pad);

private:
    QEVCheckBox(const std::shared_ptr<gdx::Skin>& skin, const std::string& skinName, const std::string& styleName);

    DrawableSlot& activeCheck;
    DrawableSlot& inactiveCheck;
};

}  // namespace KORVEL2::actors::widgets
