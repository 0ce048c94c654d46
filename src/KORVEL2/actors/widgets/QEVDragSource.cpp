/*
 * Drags a picture towards one drop target and settles what happens on release. While the source
 * moves, dragMoved compares its position with startX and startY to set the active state, then asks
 * the target whether it contains the source and switches the target's highlight to match. dragEnd
 * reads the active state left by the last dragMoved, then jumps back, bounces back or fades out
 * before running the callback.
 */
#include "KORVEL2/actors/widgets/QEVDragSource.hpp"

#include <cmath>

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"
#include "KORVEL2/actors/widgets/QEVDragTarget.hpp"
#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/actions/AlphaAction.hpp"
#include "gdx/scenes/scene2d/actions/MoveToAction.hpp"
#include "gdx/scenes/scene2d/actions/RunnableAction.hpp"
#include "gdx/scenes/scene2d/actions/SequenceAction.hpp"
#include "gdx/scenes/scene2d/actions/TouchableAction.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"

namespace KORVEL2::actors::widgets {

QEVDragSource::QEVDragSource() = default;

void QEVDragSource::registerKind() {
    types::registerWidgetClass<QEVDragSource>(types::WidgetType::DRAGSOURCE(),
                                              &types::PropertyTable<QEVDragSource>::dragSource);
}

std::shared_ptr<gdx::Actor> QEVDragSource::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVDragSource>(), parent);
}

bool QEVDragSource::isInvalid() const {
    // The comparisons are strict, so a position exactly on a bound is still valid. The top bound
    // is the smallest y allowed and the bottom bound the largest.
    return getX() < getLeftBound() || getX() > getRightBound() || getY() < getTopBound() || getY() > getBottomBound();
}

void QEVDragSource::dragMoved() {
    // Worked out afresh on each move, so coming back near the start makes the source inactive
    // again. From (100, 100), a move to (110, 102) gives 10 and 2 and stays inactive; (110, 104)
    // is active.
    setActive(std::abs(getX() - startX) > 3 && std::abs(getY() - startY) > 3);
    if (!dragTarget) return;
    if (dragTarget->contains(*this))
        dragTarget->highlight();
    else
        dragTarget->cancelHighlight();
}

void QEVDragSource::dragEnd() {
    if (!active) {
        setPosition(startX, startY);
        return;
    }
    clearActions();
    // Touch stays off while the source animates; the last step of either sequence below turns it
    // on again.
    setTouchable(gdx::Touchable::disabled);
    if (!dragTarget || !dragTarget->contains(*this)) {
        addAction(gdx::Actions::sequence(gdx::Actions::moveTo(startX, startY, 0.3f, gdx::Interpolation::bounceOut),
                                         gdx::Actions::touchable(gdx::Touchable::enabled)));
        return;
    }
    setActive(false);
    // The lambda holds its own pointer, so a callback set during the fade does not replace the one
    // for this drop.
    tarvox::extra::SimpleCallbackPtr done = dragDoneCallback;
    addAction(gdx::Actions::sequence(gdx::Actions::alpha(0, 0.3f), gdx::Actions::run([done] { done->run({}); }),
                                     gdx::Actions::touchable(gdx::Touchable::enabled)));
}

void QEVDragSource::draw(gdx::Batch& batch, float parentAlpha) {
    editLayer->draw(batch, parentAlpha);
    gdx::Image::draw(batch, parentAlpha);
    if (isInvalid() && invalidDrawable)
        invalidDrawable->draw(batch, getX() + getImageX(), getY() + getImageY(), getImageWidth() * getScaleX(),
                              getImageHeight() * getScaleY());
}

}  // namespace KORVEL2::actors::widgets
