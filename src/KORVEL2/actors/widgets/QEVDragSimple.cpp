/*
 * Lets a picture be dropped anywhere in its bound and sizes it by its height on the screen. The
 * first move sets the active flag, which dragEnd reads to tell a drag from a mere press. Scale and
 * size are recomputed in draw, so a new y or bound shows its effect with the next frame.
 */
#include "KORVEL2/actors/widgets/QEVDragSimple.hpp"

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"
#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"

namespace KORVEL2::actors::widgets {

QEVDragSimple::QEVDragSimple() = default;

void QEVDragSimple::registerKind() {
    types::registerWidgetClass<QEVDragSimple>(types::WidgetType::DRAGSIMPLE(),
                                              &types::PropertyTable<QEVDragSimple>::dragSimple);
}

std::shared_ptr<gdx::Actor> QEVDragSimple::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVDragSimple>(), parent);
}

// The comparisons are strict, so a widget touching the bound's edge is still valid.
bool QEVDragSimple::isInvalid() const {
    return getX() < getLeftBound() || getX() + getWidth() > getRightBound() || getY() < getTopBound() ||
           getY() + getHeight() > getBottomBound();
}

void QEVDragSimple::dragMoved() { setActive(true); }

void QEVDragSimple::dragEnd() {
    if (!active) {
        setPosition(startX, startY);
        return;
    }
    setActive(false);
}

void QEVDragSimple::computeScale() {
    // With y 0, height 1200 and factor 1.5 the divisor is 1800: a widget at y 0 gets scale 1, at y
    // 900 it gets 0.5. A nearly flat bound would divide by almost zero, so the last scale stays,
    // as it does with auto-scale off.
    if (autoscale && dragBound.height > 0.1f)
        scale = (dragBound.y + scaleFactor * dragBound.height - getY()) / (scaleFactor * dragBound.height);
}

void QEVDragSimple::draw(gdx::Batch& batch, float parentAlpha) {
    editLayer->draw(batch, parentAlpha);
    validate();
    const gdx::Color old = batch.getColor();
    const gdx::Color& c = getColor();
    batch.setColor(c.r, c.g, c.b, c.a * parentAlpha);
    computeScale();
    if (const std::shared_ptr<gdx::Drawable>& drawable = getDrawable()) {
        // Overwrites any size set from outside, and the next drag step clamps with this size.
        setSize(drawable->getMinWidth() * scale, drawable->getMinHeight() * scale);
        drawable->draw(batch, getX() + getImageX(), getY() + getImageY(), getWidth(), getHeight());
    }
    batch.setColor(old);
}

}  // namespace KORVEL2::actors::widgets
