/*
 * Builds a text label on a private copy of a skin's label style and makes sure that the style has
 * a font. The constructor looks the skin up once and passes it to both the base class and
 * makeStyle, which falls back step by step: the named style, that style with a substitute font, or
 * a bare style holding just the fallback font. Alignment and background can be changed afterwards.
 */
#include "KORVEL2/actors/widgets/QEVLabel.hpp"

#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/utils/Align.hpp"

namespace KORVEL2::actors::widgets {

std::shared_ptr<gdx::BitmapFont> QEVLabel::fallbackFont() {
    if (std::shared_ptr<gdx::Skin> defaultSkin = patterns::Locator::getDefaultSkin())
        if (std::shared_ptr<gdx::BitmapFont> font = defaultSkin->find<gdx::BitmapFont>("default-font")) return font;
    // Made once and kept to the end of the run (its page may be a GL texture, which must not be
    // released after the context is gone).
    static const auto* builtIn = new std::shared_ptr<gdx::BitmapFont>(gdx::BitmapFont::createDefault());
    return *builtIn;
}

gdx::Label::LabelStyle QEVLabel::makeStyle(const gdx::Skin* skin, const std::string& styleName) {
    if (skin) {
        if (std::shared_ptr<LabelStyle> style = skin->find<LabelStyle>(styleName)) {
            // Copied because the skin's style object is shared; filling in the font on the
            // original would change it for its other users.
            LabelStyle copy(*style);
            if (!copy.font) copy.font = fallbackFont();
            return copy;
        }
        gdx::Log::error(TAG, "The skin has no label style \"" + styleName + "\"");
    }
    LabelStyle style;
    style.font = fallbackFont();
    return style;
}

QEVLabel::QEVLabel(const std::string& skinName_, const std::string& styleName_)
    : QEVLabel(patterns::Locator::getSkin(skinName_), skinName_, styleName_) {}

QEVLabel::QEVLabel(const std::shared_ptr<gdx::Skin>& skin_, const std::string& skinName_, const std::string& styleName_)
    : SkinnedWidget(skin_, "", makeStyle(skin_.get(), styleName_)), background(bindDrawable(&LabelStyle::background)) {
    setName("");
    bindFont();
    keepNames(skinName_, styleName_);
}

QEVLabel::~QEVLabel() = default;

void QEVLabel::registerKind() {
    types::registerWidgetClass<QEVLabel>(types::WidgetType::LABEL(), &types::PropertyTable<QEVLabel>::label);
}

void QEVLabel::autosize() { setSize(getPrefWidth(), getPrefHeight()); }

std::shared_ptr<gdx::Actor> QEVLabel::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVLabel>(skinName, styleName), parent);
}

// The stored value is the library's constant, not the code passed in: code 2 stores Align::right,
// which getAlign returns as 16.
void QEVLabel::setAlign(std::int32_t code) {
    align = code == 1 ? gdx::Align::center : code == 2 ? gdx::Align::right : gdx::Align::left;
    setAlignment(align, align);
}

void QEVLabel::setBackground(const std::string& name) {
    // The style is read after pointDrawable has run, so a missing region is logged here, while a
    // name that pointDrawable turns down is not logged a second time.
    if (pointDrawable(background, name) && !getStyle().background)
        gdx::Log::error(TAG, "No region " + name + " in the scene's atlases");
}

}  // namespace KORVEL2::actors::widgets
