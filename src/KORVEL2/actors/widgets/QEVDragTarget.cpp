/*
 * Shows one of two pictures, depending on whether a dragged actor is near the centre of this
 * target. Each picture has its own setter, which resolves an "atlas/region" name and whose
 * callback puts that picture on the image. The drag source calls contains as it moves and then
 * highlight or cancelHighlight, which swap the pictures through showActive and showInactive. The
 * highlighted flag makes repeated calls cheap, as a drag can report the same state many times.
 */
#include "KORVEL2/actors/widgets/QEVDragTarget.hpp"

#include <cmath>

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

namespace KORVEL2::actors::widgets {

namespace {
constexpr const char* TAG = "QEVDragTarget";
}

QEVDragTarget::QEVDragTarget() : gdx::Image(nullptr, gdx::Scaling::stretch, gdx::Align::center) {
    setName("");
    editLayer = editors::layers::QEVWidgetEditLayer::create(this, patterns::Locator::getDefaultSkin().get());
    // This callback and the next capture a raw this, so neither may run once the target is
    // destroyed.
    bgActiveSetter =
        std::make_unique<resources::DrawableSetter>(tarvox::extra::SimpleCallback::of([this] { showActive(); }));
    bgInactiveSetter =
        std::make_unique<resources::DrawableSetter>(tarvox::extra::SimpleCallback::of([this] { showInactive(); }));
    setOrigin(0, 0);
}

QEVDragTarget::~QEVDragTarget() = default;

void QEVDragTarget::registerKind() {
    types::registerWidgetClass<QEVDragTarget>(types::WidgetType::DRAGTARGET(),
                                              &types::PropertyTable<QEVDragTarget>::dragTarget);
}

void QEVDragTarget::autosize() {
    if (const std::shared_ptr<gdx::Drawable>& drawable = getDrawable())
        setSize(drawable->getMinWidth(), drawable->getMinHeight());
}

std::shared_ptr<gdx::Actor> QEVDragTarget::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVDragTarget>(), parent);
}

void QEVDragTarget::disableEditMode() { disableEditLayer(*this, *editLayer); }

void QEVDragTarget::dispose() {
    bgActiveSetter->remove();
    bgInactiveSetter->remove();
}

std::string QEVDragTarget::getActiveBackground() const { return getDrawable() ? bgActiveSetter->toString() : ""; }

std::string QEVDragTarget::getInactiveBackground() const {
    return getDrawable() ? bgInactiveSetter->toString() : "";
}

// Shows the new picture without touching the highlighted flag, so of the two background setters
// the one called last decides what is seen until the highlight next changes.
void QEVDragTarget::setActiveBackground(const std::string& name) {
    if (name.empty()) return;
    std::string atlas, region;
    if (!splitWidgetDrawable(TAG, name, atlas, region)) return;
    bgActiveSetter->setResource(atlas, region);
    showActive();
}

void QEVDragTarget::setInactiveBackground(const std::string& name) {
    if (name.empty()) return;
    std::string atlas, region;
    if (!splitWidgetDrawable(TAG, name, atlas, region)) return;
    bgInactiveSetter->setResource(atlas, region);
    showInactive();
}

void QEVDragTarget::showActive() { setDrawable(bgActiveSetter->get()); }

void QEVDragTarget::showInactive() { setDrawable(bgInactiveSetter->get()); }

// Compares centres, not outlines, so the hit zone is a square around the target's centre whatever
// the size of either actor. With a radius of 10, a target at x 100 and 40 wide has its centre at
// 120; a source at x 105 and 20 wide has its centre at 115, so dx is 5 and that axis passes. A
// distance of exactly 10 fails.
bool QEVDragTarget::contains(const gdx::Actor& actor) const {
    const float dx = (getX() + gdx::Actor::getWidth() * 0.5f) - (actor.getX() + actor.getWidth() * 0.5f);
    const float dy = (getY() + gdx::Actor::getHeight() * 0.5f) - (actor.getY() + actor.getHeight() * 0.5f);
    return std::abs(dx) < targetRadius && std::abs(dy) < targetRadius;
}

void QEVDragTarget::highlight() {
    if (highlighted) return;
    highlighted = true;
    showActive();
}

void QEVDragTarget::cancelHighlight() {
    // Without a highlight to cancel, the picture is left alone, even if setActiveBackground has
    // just put the active one up.
    if (!highlighted) return;
    highlighted = false;
    showInactive();
}

void QEVDragTarget::draw(gdx::Batch& batch, float parentAlpha) {
    editLayer->draw(batch, parentAlpha);
    gdx::Image::draw(batch, parentAlpha);
}

}  // namespace KORVEL2::actors::widgets
