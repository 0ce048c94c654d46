/*
 * Puts a named background picture, title font and title colour on a dialog by editing its style
 * through WindowStyleBinding. The dialog itself holds the state for this: one setter for the
 * picture and one for the font, whose callbacks apply the new resource to the style. Construction
 * runs from the style, which must be complete before the base class exists, to the edit layer and
 * the setters, and last to the stored names. Cloning builds a new dialog from those names.
 */
#include "KORVEL2/actors/widgets/QEVDialog.hpp"

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayerGroup.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/WindowStyleBinding.hpp"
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
    // The base constructor creates the title label with this font, and a label cannot do without
    // one, so the fallback has to be set before the style is handed on.
    if (!style.titleFont) style.titleFont = anyWidgetFont();
    return style;
}
}  // namespace

QEVDialog::QEVDialog(const std::string& skinName_, const std::string& styleName_)
    : QEVDialog("", patterns::Locator::getSkin(skinName_), styleName_) {
    // The delegated constructor has already finished here, with a null skin if the lookup failed;
    // the failure is logged and the dialog stays usable as an object with the fallback style
    // values.
    if (!skin) gdx::Log::error(TAG, "No skin registered as \"" + skinName_ + "\"");
    skinName = skinName_;
    styleName = styleName_;
}

// The base class is initialised before the members, so skin_.get() is read while skin_ still holds
// the skin; the move empties it afterwards.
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
    return WindowStyleBinding::getBackgroundDrawable(*this, *bgSetter);
}

void QEVDialog::setBackgroundDrawable(const std::string& name) {
    WindowStyleBinding::setBackgroundDrawable(*this, *bgSetter, TAG, name);
}

void QEVDialog::applyBackground() { WindowStyleBinding::applyBackground(*this, *bgSetter); }

std::string QEVDialog::getFont() const { return WindowStyleBinding::getFont(*this, *fontSetter, skin.get()); }

void QEVDialog::setFont(const std::string& name) { WindowStyleBinding::setFont(*this, *fontSetter, TAG, name); }

void QEVDialog::applyFont() { WindowStyleBinding::applyFont(*this, *fontSetter); }

std::string QEVDialog::getFontColor() const { return WindowStyleBinding::getFontColor(*this); }

void QEVDialog::setFontColor(const std::string& hex) { WindowStyleBinding::setFontColor(*this, TAG, hex); }

std::string QEVDialog::getTitleAsString() const { return getTitleLabel().getText(); }

// The actor's name, set from the title on construction, does not follow this change.
void QEVDialog::setTitleAsString(const std::string& title) { getTitleLabel().setText(title); }

void QEVDialog::stayWithinStage(bool stay) {
    // A second copy of the base class's flag, kept for isWithinStage, so the two must be changed
    // together.
    mustStayWithinStage = stay;
    setKeepWithinStage(stay);
}

void QEVDialog::draw(gdx::Batch& batch, float parentAlpha) {
    // Drawn first, so the edit layer lies beneath the dialog.
    editLayer->draw(batch, parentAlpha);
    gdx::Dialog::draw(batch, parentAlpha);
}

}  // namespace KORVEL2::actors::widgets
