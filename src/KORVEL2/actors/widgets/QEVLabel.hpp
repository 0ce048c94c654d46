#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "KORVEL2/actors/widgets/SkinnedWidget.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"

namespace KORVEL2::actors::widgets {

// A text widget built from a skin's label style, of which it keeps a private copy: changing its
// font, colour or background never touches the skin or other labels. Kind LABEL: Name, X, Y,
// Width, Height, Text, Skin, Style, Background, Font, FontColor, Align.
//
// When the skin is not registered or has no label style of that name, the label is logged and
// uses the default skin's "default-font" (or the built-in font) without colour or background.
class QEVLabel : public SkinnedWidget<gdx::Label, QEVLabel, gdx::Label::LabelStyle> {
public:
    static constexpr const char* TAG = "QEVLabel";

    QEVLabel(const std::string& skinName, const std::string& styleName);
    ~QEVLabel() override;

    static void registerKind();

    void autosize() override;
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;

    // The stored library alignment: 1 centre, 16 right, 8 left, or 0 before any setAlign.
    std::int32_t getAlign() const { return align; }
    // Code 1 centres, 2 aligns right, anything else left; label and line alignment both.
    void setAlign(std::int32_t code);

    // "atlas/region" of the style's background set by name, or "".
    std::string getBackground() const { return drawableName(background, getStyle().background); }
    // "" changes nothing; otherwise the style's background becomes that region (none when the
    // scene's atlases lack it; logged).
    void setBackground(const std::string& name);

    using SkinnedWidget::setFontColor;
    using gdx::Label::setFontColor;

    std::string getTextAsString() const { return getText(); }
    void setTextAsString(const std::string& text) { setText(text); }

private:
    QEVLabel(const std::shared_ptr<gdx::Skin>& skin, const std::string& skinName, const std::string& styleName);
    static std::shared_ptr<gdx::BitmapFont> fallbackFont();
    static LabelStyle makeStyle(const gdx::Skin* skin, const std::string& styleName);

    DrawableSlot& background;
    std::int32_t align = 0;
};

}  // namespace KORVEL2::actors::widgets
