#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/resources/DrawableSetter.hpp"
#include "KORVEL2/resources/FontSetter.hpp"
#include "gdx/core/Color.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

namespace gdx {
class BitmapFont;
class Drawable;
}  // namespace gdx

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

// What every skin-based widget kind shares, over its platform widget Base (whose style, of type
// Style, the widget keeps a private copy of: a change never touches the skin or other widgets):
// the skin and style names of the actor list, the editor's layer, the drawables named
// "atlas/region" that go into the style, and the style's font and font colour. A kind states only
// its own: which drawable goes where, its size rules and its own properties. Derived::TAG names
// the kind in the log.
template <class Base, class Derived, class Style>
class SkinnedWidget : public Base, public QEVDisposableActor {
public:
    ~SkinnedWidget() override = default;

    void disableEditMode() override { disableEditLayer(*this, *editLayer); }
    // Releases the drawable setters in the order they were made, then the font setter.
    void dispose() override {
        for (const std::unique_ptr<DrawableSlot>& slot : drawableSlots) slot->setter->remove();
        if (fontSetter) fontSetter->remove();
    }
    std::shared_ptr<editors::layers::QEVWidgetEditLayer> getEditLayer() const override { return editLayer; }

    // Only the names are stored; the style in use stays the one of the constructor.
    const std::string& getSkinAsString() const { return skinName; }
    const std::string& getStyleAsString() const { return styleName; }
    void setSkinAsString(const std::string& name) { skinName = name; }
    void setStyleAsString(const std::string& name) { styleName = name; }

    const std::shared_ptr<gdx::Skin>& getSkin() const { return skin; }

    // The font and its colour, for kinds whose style has a font (see bindFont).
    // The style font's name (see widgetFontName), or "".
    std::string getFont() const { return widgetFontName(this->getStyle().font, *fontSetter, skin.get()); }
    // "" changes nothing; otherwise the scene's font of that name, or the default skin's
    // "default-font" when the scene has none (logged).
    void setFont(const std::string& name) {
        if (name.empty()) return;
        fontSetter->setResource(name);
        applyFont();
        if (!fontSetter->get()) gdx::Log::error(Derived::TAG, "No font " + name + " in the scene; using the default font");
    }
    // The style's font colour as "rrggbbaa", or "" when it has none.
    // (Not const: a platform button's const getFontColor, the colour its label shows now, stays.)
    std::string getFontColor() {
        const std::optional<gdx::Color>& color = this->getStyle().fontColor;
        return color ? color->toHexString() : std::string();
    }
    // "" changes nothing; up to eight hexadecimal digits read as 0xRRGGBBAA; anything else is
    // refused (logged) and the colour stays.
    void setFontColor(const std::string& hex) {
        if (hex.empty()) return;
        const std::optional<gdx::Color> color = readWidgetColor(hex);
        if (!color) {
            gdx::Log::error(Derived::TAG, "Not a colour: " + hex);
            return;
        }
        Style style = this->getStyle();
        style.fontColor = *color;
        this->setStyle(style);
    }

    void draw(gdx::Batch& batch, float parentAlpha) override {
        editLayer->draw(batch, parentAlpha);
        Base::draw(batch, parentAlpha);
    }

protected:
    using DrawableField = std::shared_ptr<gdx::Drawable> Style::*;

    // The platform widget made from baseArgs (its style among them, from the skin), with the
    // editor's layer over it.
    template <class... BaseArgs>
    explicit SkinnedWidget(std::shared_ptr<gdx::Skin> skin_, BaseArgs&&... baseArgs)
        : Base(std::forward<BaseArgs>(baseArgs)...), skin(std::move(skin_)) {
        editLayer = editors::layers::QEVWidgetEditLayer::create(this, skin.get());
    }

    // The names the widget was made from; a skin that was not found is logged.
    void keepNames(const std::string& skinName_, const std::string& styleName_) {
        if (!skin) gdx::Log::error(Derived::TAG, "No skin registered as \"" + skinName_ + "\"");
        skinName = skinName_;
        styleName = styleName_;
    }

    // A drawable of the actor list, named "atlas/region": install(style, drawable) puts the
    // setter's drawable where it belongs in the style each time the setter is pointed at a name or
    // its atlas is loaded again; then (optional) runs after the style is set.
    struct DrawableSlot {
        std::unique_ptr<resources::DrawableSetter> setter;
        std::function<void(Style&, const std::shared_ptr<gdx::Drawable>&)> install;
        std::function<void(const std::shared_ptr<gdx::Drawable>&)> then;
    };
    DrawableSlot& bindDrawable(std::function<void(Style&, const std::shared_ptr<gdx::Drawable>&)> install,
                               std::function<void(const std::shared_ptr<gdx::Drawable>&)> then = {}) {
        auto slot = std::make_unique<DrawableSlot>();
        DrawableSlot* kept = slot.get();
        kept->install = std::move(install);
        kept->then = std::move(then);
        kept->setter = std::make_unique<resources::DrawableSetter>(
            tarvox::extra::SimpleCallback::of([this, kept] { installDrawable(*kept); }));
        drawableSlots.push_back(std::move(slot));
        return *kept;
    }
    // The common case: the drawable is the style's field.
    DrawableSlot& bindDrawable(DrawableField field) {
        return bindDrawable([field](Style& style, const std::shared_ptr<gdx::Drawable>& d) { style.*field = d; });
    }

    // The font of the actor list (the Font property); a kind with a font calls it once.
    void bindFont() {
        fontSetter = std::make_unique<resources::FontSetter>(tarvox::extra::SimpleCallback::of([this] { applyFont(); }));
    }

    // "atlas/region" when the drawable shown is present, else "".
    static std::string drawableName(const DrawableSlot& slot, const std::shared_ptr<gdx::Drawable>& shown) {
        return shown ? slot.setter->toString() : std::string();
    }
    // "" changes nothing and a name without "/" is refused (logged); both give false. Otherwise
    // the slot's setter is pointed at the name and its drawable installed.
    bool pointDrawable(DrawableSlot& slot, const std::string& name) {
        if (name.empty()) return false;
        std::string atlas, region;
        if (!splitWidgetDrawable(Derived::TAG, name, atlas, region)) return false;
        slot.setter->setResource(atlas, region);
        installDrawable(slot);
        return true;
    }

    std::string skinName;
    std::string styleName;

private:
    void installDrawable(DrawableSlot& slot) {
        std::shared_ptr<gdx::Drawable> drawable = slot.setter->get();
        Style style = this->getStyle();
        slot.install(style, drawable);
        this->setStyle(style);
        if (slot.then) slot.then(drawable);
    }
    void applyFont() {
        Style style = this->getStyle();
        style.font = resolvedWidgetFont(*fontSetter, style.font);
        this->setStyle(style);
    }

    std::shared_ptr<editors::layers::QEVWidgetEditLayer> editLayer;
    std::shared_ptr<gdx::Skin> skin;
    std::vector<std::unique_ptr<DrawableSlot>> drawableSlots;
    std::unique_ptr<resources::FontSetter> fontSetter;
};

}  // namespace KORVEL2::actors::widgets
