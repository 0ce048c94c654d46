#pragma once

#include <memory>
#include <string>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/resources/DrawableSetter.hpp"
#include "KORVEL2/resources/FontSetter.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/ui/TextField.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

namespace KORVEL2::actors::widgets {

// The text field and the text area widgets, written once over their platform base (TextField or
// TextArea). Each works from a private copy of a skin's text-field style; every change puts the
// new value into that style and applies it again. Text entry itself is the platform's (typing
// through the keyboard focus, the maximum length, the filter, only the font's characters).
// Kinds TEXTFIELD and TEXTAREA: Name, X, Y, Width, Height, Skin, Style, Background, Selection,
// Cursor, Font, Text.
template <class Base, class Derived>
class QEVTextFieldCommon : public Base, public QEVDisposableActor {
public:
    using Style = gdx::TextField::TextFieldStyle;

    QEVTextFieldCommon(const std::string& skinName_, const std::string& styleName_)
        : QEVTextFieldCommon("", patterns::Locator::getSkin(skinName_), styleName_) {
        if (!skin) gdx::Log::error(Derived::TAG, "No skin registered as \"" + skinName_ + "\"");
        skinName = skinName_;
        styleName = styleName_;
        setSkinAsString(skinName_);
        setStyleAsString(styleName_);
    }
    ~QEVTextFieldCommon() override = default;

    // Does nothing.
    void autosize() override {}
    // A copy of the same skin and style with every property of the kind.
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override {
        return finishClone(*this, std::make_shared<Derived>(skinName, styleName), parent);
    }
    void disableEditMode() override { disableEditLayer(*this, *editLayer); }
    // Releases the background, cursor, selection and font setters, in that order.
    void dispose() override {
        bgSetter->remove();
        cursorSetter->remove();
        selectionSetter->remove();
        fontSetter->remove();
    }
    std::shared_ptr<editors::layers::QEVWidgetEditLayer> getEditLayer() const override { return editLayer; }

    // "atlas/region" when the style's drawable of that kind is present, else "".
    std::string getBackground() const { return this->getStyle().background ? bgSetter->toString() : ""; }
    std::string getCursor() const { return this->getStyle().cursor ? cursorSetter->toString() : ""; }
    std::string getSelectionDrawable() const { return this->getStyle().selection ? selectionSetter->toString() : ""; }
    // "" changes nothing; a name without "/" is refused (logged).
    void setBackground(const std::string& name) {
        if (point(*bgSetter, name)) applyBackground();
    }
    void setCursor(const std::string& name) {
        if (point(*cursorSetter, name)) applyCursor();
    }
    void setSelectionDrawable(const std::string& name) {
        if (point(*selectionSetter, name)) applySelection();
    }

    std::string getFont() const { return widgetFontName(this->getStyle().font, *fontSetter, skin.get()); }
    // "" changes nothing; an unknown font falls back to the default skin's "default-font".
    void setFont(const std::string& name) {
        if (name.empty()) return;
        fontSetter->setResource(name);
        applyFont();
        if (!fontSetter->get())
            gdx::Log::error(Derived::TAG, "No font " + name + " in the scene; using the default font");
    }
    // The style's font colour as "rrggbbaa", or "" (reached from code only: not a property).
    std::string getFontColor() const {
        const std::optional<gdx::Color>& color = this->getStyle().fontColor;
        return color ? color->toHexString() : std::string();
    }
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

    const std::string& getSkinAsString() const { return skinName; }
    const std::string& getStyleAsString() const { return styleName; }
    void setSkinAsString(const std::string& name) { skinName = name; }
    void setStyleAsString(const std::string& name) { styleName = name; }
    std::string getTextAsString() const { return this->getText(); }
    void setTextAsString(const std::string& text) { this->setText(text); }

    const std::shared_ptr<gdx::Skin>& getSkin() const { return skin; }

    void draw(gdx::Batch& batch, float parentAlpha) override {
        editLayer->draw(batch, parentAlpha);
        Base::draw(batch, parentAlpha);
    }

private:
    QEVTextFieldCommon(const std::string& text, std::shared_ptr<gdx::Skin> skin_, const std::string& styleName_)
        : Base(text, copySkinStyle<Style>(skin_.get(), styleName_, Derived::TAG, true)), skin(std::move(skin_)) {
        this->setName(text);
        editLayer = editors::layers::QEVWidgetEditLayer::create(this, skin.get());
        bgSetter = std::make_unique<resources::DrawableSetter>(
            tarvox::extra::SimpleCallback::of([this] { applyBackground(); }));
        cursorSetter = std::make_unique<resources::DrawableSetter>(
            tarvox::extra::SimpleCallback::of([this] { applyCursor(); }));
        selectionSetter = std::make_unique<resources::DrawableSetter>(
            tarvox::extra::SimpleCallback::of([this] { applySelection(); }));
        fontSetter =
            std::make_unique<resources::FontSetter>(tarvox::extra::SimpleCallback::of([this] { applyFont(); }));
    }

    static bool point(resources::DrawableSetter& setter, const std::string& name) {
        if (name.empty()) return false;
        std::string atlas, region;
        if (!splitWidgetDrawable(Derived::TAG, name, atlas, region)) return false;
        setter.setResource(atlas, region);
        return true;
    }
    void applyBackground() {
        Style style = this->getStyle();
        style.background = bgSetter->get();
        this->setStyle(style);
    }
    void applyCursor() {
        Style style = this->getStyle();
        style.cursor = cursorSetter->get();
        this->setStyle(style);
    }
    void applySelection() {
        Style style = this->getStyle();
        style.selection = selectionSetter->get();
        this->setStyle(style);
    }
    void applyFont() {
        Style style = this->getStyle();
        style.font = resolvedWidgetFont(*fontSetter, style.font);
        this->setStyle(style);
    }

    std::shared_ptr<editors::layers::QEVWidgetEditLayer> editLayer;
    std::string skinName;
    std::string styleName;
    std::shared_ptr<gdx::Skin> skin;
    std::unique_ptr<resources::DrawableSetter> bgSetter;
    std::unique_ptr<resources::DrawableSetter> cursorSetter;
    std::unique_ptr<resources::DrawableSetter> selectionSetter;
    std::unique_ptr<resources::FontSetter> fontSetter;
};

}  // namespace KORVEL2::actors::widgets
