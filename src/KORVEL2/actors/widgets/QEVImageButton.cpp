#include "KORVEL2/actors/widgets/QEVImageButton.hpp"

#include <algorithm>

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

namespace KORVEL2::actors::widgets {

namespace {
constexpr const char* TAG = "QEVImageButton";
}

gdx::ImageButton::ImageButtonStyle QEVImageButton::makeStyle(const gdx::Skin* skin, const std::string& styleName) {
    const ButtonStyle button = copySkinStyle<ButtonStyle>(skin, styleName, TAG, false);
    ImageButtonStyle style;
    style.imageDown = button.down;
    style.imageOver = button.down;
    style.imageUp = button.up;
    style.pressedOffsetX = 3;
    style.pressedOffsetY = -3;
    return style;
}

QEVImageButton::QEVImageButton(const std::string& skinName_, const std::string& styleName_)
    : QEVImageButton(patterns::Locator::getSkin(skinName_), styleName_) {
    if (!skin) gdx::Log::error(TAG, "No skin registered as \"" + skinName_ + "\"");
    skinName = skinName_;
    styleName = styleName_;
}

QEVImageButton::QEVImageButton(std::shared_ptr<gdx::Skin> skin_, const std::string& styleName_)
    : gdx::ImageButton(makeStyle(skin_.get(), styleName_)), skin(std::move(skin_)) {
    setName("");
    editLayer = editors::layers::QEVWidgetEditLayer::create(this, skin.get());
    bgActiveSetter = std::make_unique<resources::DrawableSetter>(
        tarvox::extra::SimpleCallback::of([this] { applyActiveBackground(); }));
    bgInactiveSetter = std::make_unique<resources::DrawableSetter>(
        tarvox::extra::SimpleCallback::of([this] { applyInactiveBackground(); }));
    setSize(100, 70);
}

QEVImageButton::~QEVImageButton() = default;

void QEVImageButton::registerKind() {
    types::registerWidgetClass<QEVImageButton>(types::WidgetType::IMAGEBUTTON(),
                                               &types::PropertyTable<QEVImageButton>::imageButton);
}

void QEVImageButton::autosize() {
    if (const std::shared_ptr<gdx::Drawable>& down = getStyle().imageDown)
        setSize(down->getMinWidth(), down->getMinHeight());
}

std::shared_ptr<gdx::Actor> QEVImageButton::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVImageButton>(skinName, styleName), parent);
}

void QEVImageButton::disableEditMode() { disableEditLayer(*this, *editLayer); }

void QEVImageButton::dispose() {
    bgActiveSetter->remove();
    bgInactiveSetter->remove();
}

std::string QEVImageButton::getActiveBackground() const {
    return getStyle().imageDown ? bgActiveSetter->toString() : std::string();
}

std::string QEVImageButton::getInactiveBackground() const {
    return getStyle().imageUp ? bgInactiveSetter->toString() : std::string();
}

void QEVImageButton::setActiveBackground(const std::string& name) {
    if (name.empty()) return;
    std::string atlas, region;
    if (!splitWidgetDrawable(TAG, name, atlas, region)) return;
    bgActiveSetter->setResource(atlas, region);
    applyActiveBackground();
}

void QEVImageButton::setInactiveBackground(const std::string& name) {
    if (name.empty()) return;
    std::string atlas, region;
    if (!splitWidgetDrawable(TAG, name, atlas, region)) return;
    bgInactiveSetter->setResource(atlas, region);
    applyInactiveBackground();
}

void QEVImageButton::applyActiveBackground() {
    ImageButtonStyle style = getStyle();
    std::shared_ptr<gdx::Drawable> drawable = bgActiveSetter->get();
    style.imageDown = drawable;
    style.imageOver = drawable;
    style.pressedOffsetX = 3;
    style.pressedOffsetY = -3;
    setStyle(style);
    if (drawable) {
        drawable->setMinWidth(getWidth());
        drawable->setMinHeight(getHeight());
        invalidateHierarchy();
    }
}

void QEVImageButton::applyInactiveBackground() {
    ImageButtonStyle style = getStyle();
    std::shared_ptr<gdx::Drawable> drawable = bgInactiveSetter->get();
    style.imageUp = drawable;
    setStyle(style);
    if (drawable) {
        drawable->setMinWidth(getWidth());
        drawable->setMinHeight(getHeight());
        invalidateHierarchy();
    }
}

float QEVImageButton::getPrefWidth() {
    float width = gdx::ImageButton::getPrefWidth();
    const ImageButtonStyle& style = getStyle();
    for (const std::shared_ptr<gdx::Drawable>& d : {style.imageUp, style.imageDown, style.imageChecked})
        if (d) width = std::max(width, d->getMinWidth());
    return width;
}

float QEVImageButton::getPrefHeight() {
    float height = gdx::ImageButton::getPrefHeight();
    const ImageButtonStyle& style = getStyle();
    for (const std::shared_ptr<gdx::Drawable>& d : {style.imageUp, style.imageDown, style.imageChecked})
        if (d) height = std::max(height, d->getMinHeight());
    return height;
}

void QEVImageButton::draw(gdx::Batch& batch, float parentAlpha) {
    editLayer->draw(batch, parentAlpha);
    gdx::ImageButton::draw(batch, parentAlpha);
}

}  // namespace KORVEL2::actors::widgets
