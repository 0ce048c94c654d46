#include "KORVEL2/actors/widgets/QEVTextButton.hpp"

#include <cstdint>

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

namespace KORVEL2::actors::widgets {

namespace {
constexpr const char* TAG = "QEVTextButton";

std::string fileStem(const std::string& path) {
    std::size_t start = path.find_last_of("/\\");
    start = start == std::string::npos ? 0 : start + 1;
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < start) dot = path.size();
    return path.substr(start, dot - start);
}
}  // namespace

std::optional<gdx::Color> readWidgetColor(const std::string& hex) {
    if (hex.empty() || hex.size() > 8) return std::nullopt;
    std::uint32_t v = 0;
    for (char c : hex) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        v = (v << 4) | static_cast<std::uint32_t>(digit);
    }
    return gdx::Color::fromRgba8888(v);
}

std::shared_ptr<gdx::BitmapFont> defaultSkinFont() {
    if (std::shared_ptr<gdx::Skin> skin = patterns::Locator::getDefaultSkin())
        return skin->find<gdx::BitmapFont>("default-font");
    return nullptr;
}

std::shared_ptr<gdx::BitmapFont> anyWidgetFont() {
    if (std::shared_ptr<gdx::BitmapFont> font = defaultSkinFont()) return font;
    static const std::shared_ptr<gdx::BitmapFont> builtIn(gdx::BitmapFont::createDefault());
    return builtIn;
}

std::string widgetFontName(const std::shared_ptr<gdx::BitmapFont>& font, const resources::FontSetter& setter,
                           const gdx::Skin* skin) {
    if (!font) return "";
    if (!setter.getName().empty() && setter.get() == font) return setter.getName();
    const std::shared_ptr<gdx::Skin> defaultSkin = patterns::Locator::getDefaultSkin();
    for (const gdx::Skin* s : {skin, static_cast<const gdx::Skin*>(defaultSkin.get())})
        if (s)
            if (const std::string* file = s->getFontFileName(*font)) return fileStem(*file);
    return "";
}

std::shared_ptr<gdx::BitmapFont> resolvedWidgetFont(const resources::FontSetter& setter,
                                                    const std::shared_ptr<gdx::BitmapFont>& current) {
    if (std::shared_ptr<gdx::BitmapFont> font = setter.get()) return font;
    if (std::shared_ptr<gdx::BitmapFont> font = defaultSkinFont()) return font;
    return current;
}

bool splitWidgetDrawable(const char* tag, const std::string& name, std::string& atlas, std::string& region) {
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos) {
        gdx::Log::error(tag, "Drawable name without \"/\": " + name);
        return false;
    }
    atlas = name.substr(0, slash);
    const std::size_t next = name.find('/', slash + 1);
    region = name.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
    return true;
}

// ---- QEVTextButton ----

QEVTextButton::QEVTextButton(const std::string& skinName_, const std::string& styleName_)
    : QEVTextButton("", patterns::Locator::getSkin(skinName_), styleName_) {
    if (!skin) gdx::Log::error(TAG, "No skin registered as \"" + skinName_ + "\"");
    skinName = skinName_;
    styleName = styleName_;
}

QEVTextButton::QEVTextButton(const std::string& text, std::shared_ptr<gdx::Skin> skin_, const std::string& styleName_)
    : gdx::TextButton(text, copySkinStyle<TextButtonStyle>(skin_.get(), styleName_, TAG, true)), skin(std::move(skin_)) {
    setName(text);
    editLayer = editors::layers::QEVWidgetEditLayer::create(this, skin.get());
    bgActiveSetter = std::make_unique<resources::DrawableSetter>(
        tarvox::extra::SimpleCallback::of([this] { applyActiveBackground(); }));
    bgInactiveSetter = std::make_unique<resources::DrawableSetter>(
        tarvox::extra::SimpleCallback::of([this] { applyInactiveBackground(); }));
    fontSetter = std::make_unique<resources::FontSetter>(tarvox::extra::SimpleCallback::of([this] { applyFont(); }));
}

QEVTextButton::~QEVTextButton() = default;

void QEVTextButton::registerKind() {
    types::registerWidgetClass<QEVTextButton>(types::WidgetType::TEXTBUTTON(),
                                              &types::PropertyTable<QEVTextButton>::textButton);
}

void QEVTextButton::autosize() {
    if (const std::shared_ptr<gdx::Drawable>& up = getStyle().up) setSize(up->getMinWidth(), up->getMinHeight());
}

std::shared_ptr<gdx::Actor> QEVTextButton::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVTextButton>(skinName, styleName), parent);
}

void QEVTextButton::disableEditMode() { disableEditLayer(*this, *editLayer); }

void QEVTextButton::dispose() {
    bgActiveSetter->remove();
    bgInactiveSetter->remove();
    fontSetter->remove();
}

std::string QEVTextButton::getActiveBackground() const {
    return getStyle().down ? bgActiveSetter->toString() : std::string();
}

std::string QEVTextButton::getInactiveBackground() const {
    return getStyle().up ? bgInactiveSetter->toString() : std::string();
}

void QEVTextButton::setActiveBackground(const std::string& name) {
    if (name.empty()) return;
    std::string atlas, region;
    if (!splitWidgetDrawable(TAG, name, atlas, region)) return;
    bgActiveSetter->setResource(atlas, region);
    applyActiveBackground();
}

void QEVTextButton::setInactiveBackground(const std::string& name) {
    if (name.empty()) return;
    std::string atlas, region;
    if (!splitWidgetDrawable(TAG, name, atlas, region)) return;
    bgInactiveSetter->setResource(atlas, region);
    applyInactiveBackground();
}

void QEVTextButton::applyActiveBackground() {
    TextButtonStyle style = getStyle();
    std::shared_ptr<gdx::Drawable> drawable = bgActiveSetter->get();
    style.down = drawable;
    style.over = drawable;
    style.pressedOffsetX = 3;
    style.pressedOffsetY = -3;
    setStyle(style);
}

void QEVTextButton::applyInactiveBackground() {
    TextButtonStyle style = getStyle();
    style.up = bgInactiveSetter->get();
    setStyle(style);
}

std::string QEVTextButton::getFont() const { return widgetFontName(getStyle().font, *fontSetter, skin.get()); }

void QEVTextButton::setFont(const std::string& name) {
    if (name.empty()) return;
    fontSetter->setResource(name);
    applyFont();
    if (!fontSetter->get()) gdx::Log::error(TAG, "No font " + name + " in the scene; using the default font");
}

void QEVTextButton::applyFont() {
    TextButtonStyle style = getStyle();
    style.font = resolvedWidgetFont(*fontSetter, style.font);
    setStyle(style);
}

std::string QEVTextButton::getFontColor() {
    const std::optional<gdx::Color>& color = getStyle().fontColor;
    return color ? color->toHexString() : std::string();
}

void QEVTextButton::setFontColor(const std::string& hex) {
    if (hex.empty()) return;
    const std::optional<gdx::Color> color = readWidgetColor(hex);
    if (!color) {
        gdx::Log::error(TAG, "Not a colour: " + hex);
        return;
    }
    TextButtonStyle style = getStyle();
    style.fontColor = *color;
    setStyle(style);
}

void QEVTextButton::draw(gdx::Batch& batch, float parentAlpha) {
    editLayer->draw(batch, parentAlpha);
    gdx::TextButton::draw(batch, parentAlpha);
}

}  // namespace KORVEL2::actors::widgets
