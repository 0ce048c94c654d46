/*
 * Implements a window whose look lives in a private style copy. Background and font names go
 * through WindowStyleBinding together with the matching setter, and each setter's callback leads
 * back to applyBackground or applyFont. Autosizing reads the children and the title row's height,
 * so both should be in place before it is called.
 */
#include "KORVEL2/actors/widgets/QEVWindow.hpp"

#include <algorithm>
#include <limits>

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayerGroup.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/WindowStyleBinding.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/actions/ScaleToAction.hpp"
#include "gdx/scenes/scene2d/actions/SequenceAction.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"
#include "gdx/utils/Align.hpp"

namespace KORVEL2::actors::widgets {

namespace {
constexpr const char* TAG = "QEVWindow";
}

bool fitWindowToChildren(gdx::Window& window, const std::vector<const gdx::Actor*>& skipped) {
    float minX = std::numeric_limits<float>::max(), minY = std::numeric_limits<float>::max();
    // The upper bounds start at lowest(), not min(), which for float is the smallest positive
    // normal value and would give a wrong box for children lying wholly at negative coordinates.
    float maxX = std::numeric_limits<float>::lowest(), maxY = std::numeric_limits<float>::lowest();
    bool any = false;
    const std::vector<std::shared_ptr<gdx::Actor>> children = window.getChildren();
    for (const auto& child : children) {
        if (std::find(skipped.begin(), skipped.end(), child.get()) != skipped.end()) continue;
        any = true;
        minX = std::min(minX, child->getX());
        minY = std::min(minY, child->getY());
        maxX = std::max(maxX, child->getX() + child->getWidth());
        maxY = std::max(maxY, child->getY() + child->getHeight());
    }
    // Nothing has been changed yet at this point, so the caller can still choose another size;
    // carrying on would compute a size from the untouched start values.
    if (!any) return false;
    // Children at (10, 20) sized 30 by 40 and at (50, 30) sized 20 by 10 span x 10 to 70 and y 20
    // to 60, giving 60 by 40 plus the title row's height.
    window.setSize(maxX - minX, maxY - minY + window.getTitleTable().getHeight());
    for (const auto& child : children) child->moveBy(-minX, -minY);
    // This shift is the opposite of the children's, here (10, 20) against (-10, -20), so in an
    // unscaled, unrotated window they stay where they were on the parent.
    window.moveBy(minX, minY);
    return true;
}

QEVWindow::QEVWindow(const std::string& skinName_, const std::string& styleName_)
    : QEVWindow("", patterns::Locator::getSkin(skinName_), styleName_) {
    if (!skin) gdx::Log::error(TAG, "No skin registered as \"" + skinName_ + "\"");
    skinName = skinName_;
    styleName = styleName_;
}

// The base is initialised before the skin member, so the style is copied from skin_ before the
// pointer is moved away.
QEVWindow::QEVWindow(const std::string& title, std::shared_ptr<gdx::Skin> skin_, const std::string& styleName_)
    : gdx::Window(title, copySkinStyle<WindowStyle>(skin_.get(), styleName_, TAG, false)), skin(std::move(skin_)) {
    if (!getStyle().titleFont) {
        // A style without a title font still needs one for the title label.
        WindowStyle style = getStyle();
        // copySkinStyle was called with withFont false, so it has supplied no fallback font.
        style.titleFont = anyWidgetFont();
        setStyle(style);
    }
    setName(title);
    editLayer = editors::layers::QEVWidgetEditLayerGroup::create(this, skin.get(), nullptr);
    bgSetter = std::make_unique<resources::DrawableSetter>(
        tarvox::extra::SimpleCallback::of([this] { applyBackground(); }));
    fontSetter = std::make_unique<resources::FontSetter>(tarvox::extra::SimpleCallback::of([this] { applyFont(); }));
}

QEVWindow::~QEVWindow() = default;

void QEVWindow::registerKind() {
    types::registerWidgetClass<QEVWindow>(types::WidgetType::WINDOW(), &types::PropertyTable<QEVWindow>::window);
}

std::shared_ptr<editors::layers::QEVWidgetEditLayer> QEVWindow::getEditLayer() const { return editLayer; }

void QEVWindow::autosize() {
    // The title row is skipped because its height is added separately; counting it in the box as
    // well would include it twice.
    if (fitWindowToChildren(*this, {&getTitleTable()})) return;
    if (const std::shared_ptr<gdx::Drawable>& background = getStyle().background)
        setSize(background->getMinWidth(), background->getMinHeight());
    else
        setSize(200, 200);
}

std::shared_ptr<gdx::Actor> QEVWindow::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVWindow>(skinName, styleName), parent);
}

void QEVWindow::disableEditMode() { disableEditLayer(*this, *editLayer); }

void QEVWindow::dispose() {
    // Only the registrations end here; the setter objects stay owned by the window, so the font
    // and background getters can still dereference them.
    bgSetter->remove();
    fontSetter->remove();
}

std::string QEVWindow::getBackgroundDrawable() const {
    return WindowStyleBinding::getBackgroundDrawable(*this, *bgSetter);
}

void QEVWindow::setBackgroundDrawable(const std::string& name) {
    WindowStyleBinding::setBackgroundDrawable(*this, *bgSetter, TAG, name);
}

void QEVWindow::applyBackground() { WindowStyleBinding::applyBackground(*this, *bgSetter); }

std::string QEVWindow::getFont() const { return WindowStyleBinding::getFont(*this, *fontSetter, skin.get()); }

void QEVWindow::setFont(const std::string& name) { WindowStyleBinding::setFont(*this, *fontSetter, TAG, name); }

void QEVWindow::applyFont() { WindowStyleBinding::applyFont(*this, *fontSetter); }

std::string QEVWindow::getFontColor() const { return WindowStyleBinding::getFontColor(*this); }

void QEVWindow::setFontColor(const std::string& hex) { WindowStyleBinding::setFontColor(*this, TAG, hex); }

std::string QEVWindow::getTitleAsString() const { return getTitleLabel().getText(); }

void QEVWindow::setTitleAsString(const std::string& title) {
    getTitleLabel().setText(title);
    getTitleLabel().setAlignment(gdx::Align::center, gdx::Align::center);
}

void QEVWindow::setTitlePadTop(float pad) {
    titlePadTop = pad;
    getTitleTable().padTop(pad);
    // Packing resizes the row to take in the new padding, and autosize later reads that height.
    getTitleTable().pack();
}

void QEVWindow::stayWithinStage(bool stay) {
    // isWithinStage reads this copy, so calling setKeepWithinStage directly would leave its answer
    // out of date.
    mustStayWithinStage = stay;
    setKeepWithinStage(stay);
}

void QEVWindow::showBouncing(float duration) {
    setVisible(true);
    // An earlier entrance still running would otherwise keep changing the scale alongside the new
    // one.
    clearActions();
    // The centre is taken from the present size, (200, 100) for a 400 by 200 window; a later
    // resize does not update it.
    setOrigin(getWidth() * 0.5f, getHeight() * 0.5f);
    // The zero-length step sets the starting scale; without it the second step would begin at the
    // current scale, and a window already at 1 would not grow.
    addAction(gdx::Actions::sequence(gdx::Actions::scaleTo(0.3f, 0.3f, 0),
                                     gdx::Actions::scaleTo(1.0f, 1.0f, duration, gdx::Interpolation::bounceOut)));
}

void QEVWindow::draw(gdx::Batch& batch, float parentAlpha) {
    editLayer->draw(batch, parentAlpha);
    // The background actor is no child, so it is drawn by hand before the window and receives
    // parentAlpha without the window's own alpha.
    if (backgroundActor) backgroundActor->draw(batch, parentAlpha);
    gdx::Window::draw(batch, parentAlpha);
}

}  // namespace KORVEL2::actors::widgets
