#pragma once

#include <memory>
#include <string>

#include "KORVEL2/actors/widgets/SkinnedWidget.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/ui/TextField.hpp"

namespace KORVEL2::actors::widgets {

// The text field and the text area widgets, written once over their platform base (TextField or
// TextArea). Each works from a private copy of a skin's text-field style; every change puts the
// new value into that style and applies it again. Text entry itself is the platform's (typing
// through the keyboard focus, the maximum length, the filter, only the font's characters).
// Kinds TEXTFIELD and TEXTAREA: Name, X, Y, Width, Height, Skin, Style, Background, Selection,
// Cursor, Font, Text.
template <class Base, class Derived>
class QEVTextFieldCommon : public SkinnedWidget<Base, Derived, gdx::TextField::TextFieldStyle> {
    using Skinned = SkinnedWidget<Base, Derived, gdx::TextField::TextFieldStyle>;

public:
    using Style = gdx::TextField::TextFieldStyle;

    QEVTextFieldCommon(const std::string& skinName_, const std::string& styleName_)
        : QEVTextFieldCommon(patterns::Locator::getSkin(skinName_), skinName_, styleName_) {}
    ~QEVTextFieldCommon() override = default;

    // Does nothing.
    void autosize() override {}
    // A copy of the same skin and style with every property of the kind.
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override {
        return QEVDisposableActor::finishClone(*this, std::make_shared<Derived>(this->skinName, this->styleName),
                                               parent);
    }

    // "atlas/region" when the style's drawable of that kind is present, else "".
    std::string getBackground() const { return Skinned::drawableName(background, this->getStyle().background); }
    std::string getCursor() const { return Skinned::drawableName(cursor, this->getStyle().cursor); }
    std::string getSelectionDrawable() const { return Skinned::drawableName(selection, this->getStyle().selection); }
    // "" changes nothing; a name without "/" is refused (logged).
    void setBackground(const std::string& name) { this->pointDrawable(background, name); }
    void setCursor(const std::string& name) { this->pointDrawable(cursor, name); }
    void setSelectionDrawable(const std::string& name) { this->pointDrawable(selection, name); }

    std::string getTextAsString() const { return this->getText(); }
    void setTextAsString(const std::string& text) { this->setText(text); }

private:
    // The setters are released as background, cursor, selection and font, the order made here.
    QEVTextFieldCommon(const std::shared_ptr<gdx::Skin>& skin_, const std::string& skinName_,
                       const std::string& styleName_)
        : Skinned(skin_, "", copySkinStyle<Style>(skin_.get(), styleName_, Derived::TAG, true)),
          background(this->bindDrawable(&Style::background)),
          cursor(this->bindDrawable(&Style::cursor)),
          selection(this->bindDrawable(&Style::selection)) {
        this->setName("");
        this->bindFont();
        this->keepNames(skinName_, styleName_);
    }

    typename Skinned::DrawableSlot& background;
    typename Skinned::DrawableSlot& cursor;
    typename Skinned::DrawableSlot& selection;
};

}  // namespace KORVEL2::actors::widgets
