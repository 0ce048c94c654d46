#include "KORVEL2/actors/widgets/QEVDialog.hpp"

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayerGroup.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

namespace KORVEL2::actors::widgets {

namespace {
constexpr const char* TAG = "QEVDialog";

gdx::Window::WindowStyle dialogStyle(const gdx::Skin* skin, const std::string& styleName) {
    gdx::Window::WindowStyle style = copySkinStyle<gdx::Window::WindowStyle>(skin, styleName, TAG, false);
    if (!style.titleFont) style.titleFont = anyWidgetFont();
    return style;
}
}  // namespace

QEVDialog::QEVDialog(const std::string& skinName_, const std::string& styleName_)
    : QEVDialog("", patterns::Locator::getSkin(skinName_), styleName_) {
    if (!skin) gdx::Log::error(TAG, "No skin registered as \"" + skinName_ + "\"");
    skinName = skinName_;
    styleName = styleName_;
}

QEVDialog::QEVDialog(const std::string& title, std::shared_ptr<gdx::Skin> skin_, const std::string& styleName_)
    : gdx::Dialog(title, dialogStyle(skin_.get(), styleName_)), skin(std::move(skin_)) {
    setName(title);
    editLayer = editors::layers::QEVWidgetEditLayerGroup::create(this, skin.get(), nullptr);
    bgSetter = std::make_unique<resources::DrawableSetter>(
        tarvox::extra::SimpleCallback::of([this] { applyBackground(); }));
    fontSetter = std::make_unique<resources::FontSetter>(tarvox::extra::SimpleCallback::of([this] { applyFont(); }));
}

QEVDialog::~QEVDialog() = default;

void QEVDialog::registerKind() {
    types::registerWidgetClass<QEVDialog>(types::WidgetType::DIALOG(), &types::PropertyTable<QEVDialog>::dialog);
}

std::shared_ptr<editors::layers::QEVWidgetEditLayer> QEVDialog::getEditLayer() const { return editLayer; }

void QEVDialog::autosize() {
    if (!fitWindowToChildren(*this, {&getTitleTable(), &getContentTable(), &getButtonTable()})) setSize(200, 200);
}

std::shared_ptr<gdx::Actor> QEVDialog::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVDialog>(skinName, styleName), parent);
}

void QEVDialog::disableEditMode() { disableEditLayer(*this, *editLayer); }

void QEVDialog::dispose() {
    bgSetter->remove();
    fontSetter->remove();
}

std::string QEVDialog::getBackgroundDrawable() const {
    return getStyle().background ? bgSetter->toString() : std::string();
}

void QEVDialog::setBackgroundDrawable(const std::string& name) {
    if (name.empty()) return;
    std::string atlas, region;
    if (!splitWidgetDrawable(TAG, name, atlas, region)) return;
    bgSetter->setResource(atlas, region);
    applyBackground();
}

void QEVDialog::applyBackground() {
    WindowStyle style = getStyle();
    style.background = bgSetter->get();
    setStyle(style);
}

std::string QEVDialog::getFont() const { return widgetFontName(getStyle().titleFont, *fontSetter, skin.get()); }

void QEVDialog::setFont(const std::string& name) {
    if (name.empty()) return;
    fontSetter->setResource(name);
    applyFont();
    if (!fontSetter->get()) gdx::Log::error(TAG, "No font " + name + " in the scene; using the default font");
}

void QEVDialog::applyFont() {
    WindowStyle style = getStyle();
    style.titleFont = resolvedWidgetFont(*fontSetter, style.titleFont);
    setStyle(style);
}

std::string QEVDialog::getFontColor() const {
    const std::optional<gdx::Color>& color = getStyle().titleFontColor;
    return color ? color->toHexString() : std::string();
}

void QEVDialog::setFontColor(const std::string& hex) {
    if (hex.empty()) return;
    const std::optional<gdx::Color> color = readWidgetColor(hex);
    if (!color) {
        gdx::Log::error(TAG, "Not a colour: " + hex);
        return;
    }
    WindowStyle style = getStyle();
    style.titleFontColor = *color;
    setStyle(style);
}

std::string QEVDialog::getTitleAsString() const { return getTitleLabel().getText(); }

void QEVDialog::setTitleAsString(const std::string& title) { getTitleLabel().setText(title); }

void QEVDialog::stayWithinStage(bool stay) {
    mustStayWithinStage = stay;
    setKeepWithinStage(stay);
}

void QEVDialog::draw(gdx::Batch& batch, float parentAlpha) {
    editLayer->draw(batch, parentAlpha);
    gdx::Dialog::draw(batch, parentAlpha);
}

}  // namespace KORVEL2::actors::widgets
