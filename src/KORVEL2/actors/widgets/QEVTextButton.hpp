#pragma once

#include <memory>
#include <optional>
#include <string>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/resources/DrawableSetter.hpp"
#include "KORVEL2/resources/FontSetter.hpp"
#include "gdx/core/Color.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/ui/TextButton.hpp"

namespace gdx {
class BitmapFont;
}

namespace KORVEL2::actors::widgets {

// ---- pieces shared by the skin-based widgets ----

// Up to eight hexadecimal digits read as one unsigned number 0xRRGGBBAA ("000000ff": opaque black,
// "ff": also opaque black); nullopt for an empty text, more digits or anything not hexadecimal.
std::optional<gdx::Color> readWidgetColor(const std::string& hex);
// The default skin's "default-font", or nullptr when no default skin with one is registered.
std::shared_ptr<gdx::BitmapFont> defaultSkinFont();
// A font for styles that have none: the default skin's "default-font", else the built-in font.
std::shared_ptr<gdx::BitmapFont> anyWidgetFont();
// The font's name as actor lists carry it: the setter's name when the font came from it, else the
// file name without extension of the font in the widget's or the default skin, else "".
std::string widgetFontName(const std::shared_ptr<gdx::BitmapFont>& font, const resources::FontSetter& setter,
                           const gdx::Skin* skin);
// The font to install after the font setter was pointed at a name: the setter's font, else the
// default skin's "default-font", else the font in use.
std::shared_ptr<gdx::BitmapFont> resolvedWidgetFont(const resources::FontSetter& setter,
                                                    const std::shared_ptr<gdx::BitmapFont>& current);
// Splits a drawable name for a setter; false (logged under tag) when it has no "/".
bool splitWidgetDrawable(const char* tag, const std::string& name, std::string& atlas, std::string& region);

// A copy of the skin's style of that name. Without the skin or the style (logged), a default
// style; a style without a font gets anyWidgetFont() when withFont is set.
template <class Style>
Style copySkinStyle(const gdx::Skin* skin, const std::string& styleName, const char* tag, bool withFont) {
    Style style;
    if (!skin) {
        gdx::Log::error(tag, "No skin to take the style \"" + styleName + "\" from");
    } else if (std::shared_ptr<Style> found = skin->find<Style>(styleName)) {
        style = *found;
    } else {
        gdx::Log::error(tag, "The skin has no style \"" + styleName + "\" of this widget");
    }
    if constexpr (requires(Style s) { s.font; }) {
        if (withFont && !style.font) style.font = anyWidgetFont();
    }
    return style;
}

// A button with a text label, built from a private copy of a skin's text-button style. Its
// Inactive picture is the style's up drawable, its Active picture both down and over (with a
// pressed offset of 3, -3), so it shows the active picture while hovered or pressed. Kind
// TEXTBUTTON: Name, X, Y, Width, Height, Text, Skin, Style, Active, Inactive, Font, FontColor.
class QEVTextButton : public gdx::TextButton, public QEVDisposableActor {
public:
    QEVTextButton(const std::string& skinName, const std::string& styleName);
    ~QEVTextButton() override;

    static void registerKind();

    // The up drawable's minimum size, when the style has one.
    void autosize() override;
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;
    void disableEditMode() override;
    // Releases the active, inactive and font setters.
    void dispose() override;
    std::shared_ptr<editors::layers::QEVWidgetEditLayer> getEditLayer() const override { return editLayer; }

    // "atlas/region" when the style's down (up) drawable is present, else "".
    std::string getActiveBackground() const;
    std::string getInactiveBackground() const;
    // "" changes nothing; a name without "/" is refused (logged).
    void setActiveBackground(const std::string& name);
    void setInactiveBackground(const std::string& name);

    std::string getFont() const;
    // "" changes nothing; an unknown font falls back to the default skin's "default-font".
    void setFont(const std::string& name);
    // The style's normal font colour as "rrggbbaa", or "".
    // (Not const: the platform's const getFontColor, the colour the label shows now, stays as it is.)
    std::string getFontColor();
    using gdx::TextButton::getFontColor;
    // "" changes nothing; anything but up to eight hexadecimal digits is refused (logged).
    void setFontColor(const std::string& hex);

    const std::string& getSkinAsString() const { return skinName; }
    const std::string& getStyleAsString() const { return styleName; }
    void setSkinAsString(const std::string& name) { skinName = name; }
    void setStyleAsString(const std::string& name) { styleName = name; }
    std::string getTextAsString() const { return getText(); }
    void setTextAsString(const std::string& text) { setText(text); }

    const std::shared_ptr<gdx::Skin>& getSkin() const { return skin; }

    void draw(gdx::Batch& batch, float parentAlpha) override;

private:
    QEVTextButton(const std::string& text, std::shared_ptr<gdx::Skin> skin, const std::string& styleName);
    void applyActiveBackground();
    void applyInactiveBackground();
    void applyFont();

    std::shared_ptr<editors::layers::QEVWidgetEditLayer> editLayer;
    std::string skinName;
    std::string styleName;
    std::shared_ptr<gdx::Skin> skin;
    std::unique_ptr<resources::DrawableSetter> bgActiveSetter;
    std::unique_ptr<resources::DrawableSetter> bgInactiveSetter;
    std::unique_ptr<resources::FontSetter> fontSetter;
};

}  // namespace KORVEL2::actors::widgets
