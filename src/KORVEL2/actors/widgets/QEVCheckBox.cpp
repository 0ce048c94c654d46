#include "KORVEL2/actors/widgets/QEVCheckBox.hpp"

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/ui/Cell.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

namespace KORVEL2::actors::widgets {

namespace {
constexpr const char* TAG = "QEVCheckBox";
}

QEVCheckBox::QEVCheckBox(const std::string& skinName_, const std::string& styleName_)
    : QEVCheckBox("", patterns::Locator::getSkin(skinName_), styleName_) {
    if (!skin) gdx::Log::error(TAG, "No skin registered as \"" + skinName_ + "\"");
    skinName = skinName_;
    styleName = styleName_;
}

QEVCheckBox::QEVCheckBox(const std::string& text, std::shared_ptr<gdx::Skin> skin_, const std::string& styleName_)
    : gdx::CheckBox(text, copySkinStyle<CheckBoxStyle>(skin_.get(), styleName_, TAG, true)), skin(std::move(skin_)) {
    setName(text);
    editLayer = editors::layers::QEVWidgetEditLayer::create(this, skin.get());
    bgActiveCheckSetter = std::make_unique<resources::DrawableSetter>(
        tarvox::extra::SimpleCallback::of([this] { applyActiveCheck(); }));
    bgInactiveCheckSetter = std::make_unique<resources::DrawableSetter>(
        tarvox::extra::SimpleCallback::of([this] { applyInactiveCheck(); }));
    fontSetter = std::make_unique<resources::FontSetter>(tarvox::extra::SimpleCallback::of([this] { applyFont(); }));
}

QEVCheckBox::~QEVCheckBox() = default;

void QEVCheckBox::registerKind() {
    types::registerWidgetClass<QEVCheckBox>(types::WidgetType::CHECKBOX(), &types::PropertyTable<QEVCheckBox>::checkBox);
}

void QEVCheckBox::autosize() {
    if (getStyle().checkboxOff) setSize(getPrefWidth(), getPrefHeight());
}

std::shared_ptr<gdx::Actor> QEVCheckBox::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVCheckBox>(skinName, styleName), parent);
}

void QEVCheckBox::disableEditMode() { disableEditLayer(*this, *editLayer); }

void QEVCheckBox::dispose() {
    bgActiveCheckSetter->remove();
    bgInactiveCheckSetter->remove();
    fontSetter->remove();
}

std::string QEVCheckBox::getActiveCheck() const {
    return getStyle().checkboxOn ? bgActiveCheckSetter->toString() : std::string();
}

std::string QEVCheckBox::getInactiveCheck() const {
    return getStyle().checkboxOff ? bgInactiveCheckSetter->toString() : std::string();
}

void QEVCheckBox::setActiveCheck(const std::string& name) {
    if (name.empty()) return;
    std::string atlas, region;
    if (!splitWidgetDrawable(TAG, name, atlas, region)) return;
    bgActiveCheckSetter->setResource(atlas, region);
    applyActiveCheck();
}

void QEVCheckBox::setInactiveCheck(const std::string& name) {
    if (name.empty()) return;
    std::string atlas, region;
    if (!splitWidgetDrawable(TAG, name, atlas, region)) return;
    bgInactiveCheckSetter->setResource(atlas, region);
    applyInactiveCheck();
}

void QEVCheckBox::applyActiveCheck() {
    CheckBoxStyle style = getStyle();
    style.checkboxOn = bgActiveCheckSetter->get();
    setStyle(style);
}

void QEVCheckBox::applyInactiveCheck() {
    CheckBoxStyle style = getStyle();
    style.checkboxOff = bgInactiveCheckSetter->get();
    setStyle(style);
}

std::string QEVCheckBox::getFont() const { return widgetFontName(getStyle().font, *fontSetter, skin.get()); }

void QEVCheckBox::setFont(const std::string& name) {
    if (name.empty()) return;
    fontSetter->setResource(name);
    applyFont();
    if (!fontSetter->get()) gdx::Log::error(TAG, "No font " + name + " in the scene; using the default font");
}

void QEVCheckBox::applyFont() {
    CheckBoxStyle style = getStyle();
    style.font = resolvedWidgetFont(*fontSetter, style.font);
    setStyle(style);
}

std::string QEVCheckBox::getFontColor() {
    const std::optional<gdx::Color>& color = getStyle().fontColor;
    return color ? color->toHexString() : std::string();
}

void QEVCheckBox::setFontColor(const std::string& hex) {
    if (hex.empty()) return;
    const std::optional<gdx::Color> color = readWidgetColor(hex);
    if (!color) {
        gdx::Log::error(TAG, "Not a colour: " + hex);
        return;
    }
    CheckBoxStyle style = getStyle();
    style.fontColor = *color;
    setStyle(style);
}

float QEVCheckBox::getTextLeftPad() const {
    const gdx::Cell* cell = getLabelCell();
    return cell ? cell->getPadLeft() : 0;
}

float QEVCheckBox::getTextTopPad() const {
    const gdx::Cell* cell = getLabelCell();
    return cell ? cell->getPadTop() : 0;
}

void QEVCheckBox::setTextLeftPad(float pad) {
    if (gdx::Cell* cell = getLabelCell()) cell->padLeft(pad);
    invalidate();
    layout();
}

void QEVCheckBox::setTextTopPad(float pad) {
    if (gdx::Cell* cell = getLabelCell()) cell->padTop(pad);
    invalidate();
    layout();
}

void QEVCheckBox::draw(gdx::Batch& batch, float parentAlpha) {
    editLayer->draw(batch, parentAlpha);
    gdx::CheckBox::draw(batch, parentAlpha);
}

}  // namespace KORVEL2::actors::widgets
