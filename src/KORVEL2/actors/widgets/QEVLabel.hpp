#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/resources/DrawableSetter.hpp"
#include "KORVEL2/resources/FontSetter.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"

namespace gdx {
class BitmapFont;
class Skin;
}  // namespace gdx

namespace KORVEL2::actors::widgets {

// A text widget built from a skin's label style, of which it keeps a private copy: changing its
// font, colour or background never touches the skin or other labels. Kind LABEL: Name, X, Y,
// Width, Height, Text, Skin, Style, Background, Font, FontColor, Align.
//
// When the skin is not registered or has no label style of that name, the label is logged and
// uses the default skin's "default-font" (or the built-in font) without colour or background.
class QEVLabel : public gdx::Label, public QEVDisposableActor {
public:
    QEVLabel(const std::string& skinName, const std::string& styleName);
    ~QEVLabel() override;

    static void registerKind();

    void autosize() override;
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;
    void disableEditMode() override;
    void dispose() override;
    std::shared_ptr<editors::layers::QEVWidgetEditLayer> getEditLayer() const override { return editLayer; }

    // The stored library alignment: 1 centre, 16 right, 8 left, or 0 before any setAlign.
    std::int32_t getAlign() const { return align; }
    // Code 1 centres, 2 aligns right, anything else left; label and line alignment both.
    void setAlign(std::int32_t code);

    // "atlas/region" of the style's background set by name, or "".
    std::string getBackground() const;
    // "" changes nothing; otherwise the style's background becomes that region (none when the
    // scene's atlases lack it; logged).
    void setBackground(const std::string& name);

    // The style font's file name without extension ("arial-30"), or "".
    std::string getFont() const;
    // "" changes nothing; otherwise the scene's font of that name, or the default skin's
    // "default-font" when the scene has none (logged).
    void setFont(const std::string& name);

    // The style's font colour as "rrggbbaa", or "" when it has none.
    std::string getFontColor() const;
    // "" changes nothing; up to eight hexadecimal digits read as 0xRRGGBBAA; anything else is
    // refused (logged) and the colour stays.
    void setFontColor(const std::string& hex);
    using gdx::Label::setFontColor;

    const std::string& getSkinAsString() const { return skinName; }
    const std::string& getStyleAsString() const { return styleName; }
    // Only the names are stored; the style in use stays the one of the constructor.
    void setSkinAsString(const std::string& name) { skinName = name; }
    void setStyleAsString(const std::string& name) { styleName = name; }

    std::string getTextAsString() const { return getText(); }
    void setTextAsString(const std::string& text) { setText(text); }

    const std::shared_ptr<gdx::Skin>& getSkin() const { return skin; }

    void draw(gdx::Batch& batch, float parentAlpha) override;

private:
    QEVLabel(const std::string& text, std::shared_ptr<gdx::Skin> skin, const std::string& styleName);
    void applyBackground();
    void applyFont();
    static std::shared_ptr<gdx::BitmapFont> fallbackFont();
    static LabelStyle makeStyle(const gdx::Skin* skin, const std::string& styleName);

    std::shared_ptr<editors::layers::QEVWidgetEditLayer> editLayer;
    std::string skinName;
    std::string styleName;
    std::shared_ptr<gdx::Skin> skin;
    std::unique_ptr<resources::DrawableSetter> bgSetter;
    std::unique_ptr<resources::FontSetter> fontSetter;
    std::int32_t align = 0;
};

}  // namespace KORVEL2::actors::widgets
