#include "KORVEL2/actors/widgets/QEVLabel.hpp"

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"
#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"
#include "gdx/utils/Align.hpp"

namespace KORVEL2::actors::widgets {

namespace {
constexpr const char* TAG = "QEVLabel";

std::string fileStem(const std::string& path) {
    std::size_t start = path.find_last_of("/\\");
    start = start == std::string::npos ? 0 : start + 1;
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < start) dot = path.size();
    return path.substr(start, dot - start);
}
}  // namespace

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
    : QEVLabel("", patterns::Locator::getSkin(skinName_), styleName_) {
    if (!skin) gdx::Log::error(TAG, "No skin registered as \"" + skinName_ + "\"");
    skinName = skinName_;
    styleName = styleName_;
}

QEVLabel::QEVLabel(const std::string& text, std::shared_ptr<gdx::Skin> skin_, const std::string& styleName_)
    : gdx::Label(text, makeStyle(skin_.get(), styleName_)), skin(std::move(skin_)) {
    setName(text);
    editLayer = editors::layers::QEVWidgetEditLayer::create(this, skin.get());
    bgSetter = std::make_unique<resources::DrawableSetter>(
        tarvox::extra::SimpleCallback::of([this] { applyBackground(); }));
    fontSetter = std::make_unique<resources::FontSetter>(tarvox::extra::SimpleCallback::of([this] { applyFont(); }));
}

QEVLabel::~QEVLabel() = default;

void QEVLabel::registerKind() {
    types::registerWidgetClass<QEVLabel>(types::WidgetType::LABEL(), &types::PropertyTable<QEVLabel>::label);
}

void QEVLabel::autosize() { setSize(getPrefWidth(), getPrefHeight()); }

std::shared_ptr<gdx::Actor> QEVLabel::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVLabel>(skinName, styleName), parent);
}

void QEVLabel::disableEditMode() { disableEditLayer(*this, *editLayer); }

void QEVLabel::dispose() {
    bgSetter->remove();
    fontSetter->remove();
}

void QEVLabel::setAlign(std::int32_t code) {
    align = code == 1 ? gdx::Align::center : code == 2 ? gdx::Align::right : gdx::Align::left;
    setAlignment(align, align);
}

std::string QEVLabel::getBackground() const {
    return getStyle().background ? bgSetter->toString() : std::string();
}

void QEVLabel::setBackground(const std::string& name) {
    if (name.empty()) return;
    std::string atlas, region;
    if (!splitDrawableName(name, atlas, region)) {
        gdx::Log::error(TAG, "Drawable name without \"/\": " + name);
        return;
    }
    bgSetter->setResource(atlas, region);
    applyBackground();
    if (!getStyle().background) gdx::Log::error(TAG, "No region " + name + " in the scene's atlases");
}

void QEVLabel::applyBackground() {
    LabelStyle style = getStyle();
    style.background = bgSetter->get();
    setStyle(style);
}

std::string QEVLabel::getFont() const {
    const std::shared_ptr<gdx::BitmapFont>& font = getStyle().font;
    if (!font) return "";
    if (!fontSetter->getName().empty() && fontSetter->get() == font) return fontSetter->getName();
    for (const std::shared_ptr<gdx::Skin>& s : {skin, patterns::Locator::getDefaultSkin()})
        if (s)
            if (const std::string* file = s->getFontFileName(*font)) return fileStem(*file);
    return "";
}

void QEVLabel::setFont(const std::string& name) {
    if (name.empty()) return;
    fontSetter->setResource(name);
    applyFont();
    if (!fontSetter->get()) gdx::Log::error(TAG, "No font " + name + " in the scene; using the default font");
}

void QEVLabel::applyFont() {
    LabelStyle style = getStyle();
    std::shared_ptr<gdx::BitmapFont> font = fontSetter->get();
    if (!font) {
        std::shared_ptr<gdx::Skin> defaultSkin = patterns::Locator::getDefaultSkin();
        if (defaultSkin) font = defaultSkin->find<gdx::BitmapFont>("default-font");
    }
    if (!font) return;  // no default skin either: the label keeps its font
    style.font = std::move(font);
    setStyle(style);
}

std::string QEVLabel::getFontColor() const {
    const std::optional<gdx::Color>& color = getStyle().fontColor;
    return color ? color->toHexString() : std::string();
}

void QEVLabel::setFontColor(const std::string& hex) {
    if (hex.empty()) return;
    std::uint32_t v = 0;
    bool valid = hex.size() <= 8;
    for (char c : hex) {
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) valid = false;
        v = (v << 4) | static_cast<std::uint32_t>(digit < 0 ? 0 : digit);
    }
    if (!valid) {
        gdx::Log::error(TAG, "Not a colour: " + hex);
        return;
    }
    LabelStyle style = getStyle();
    style.fontColor = gdx::Color::fromRgba8888(v);
    setStyle(style);
}

void QEVLabel::draw(gdx::Batch& batch, float parentAlpha) {
    editLayer->draw(batch, parentAlpha);
    gdx::Label::draw(batch, parentAlpha);
}

}  // namespace KORVEL2::actors::widgets
