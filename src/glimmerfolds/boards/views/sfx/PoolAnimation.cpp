/*
 * Prepares copies of a frame-animation prototype so that a new one stays out of sight and still
 * until an effect starts it.
 */
#include "glimmerfolds/boards/views/sfx/PoolAnimation.hpp"

#include "gdx/scenes/scene2d/Touchable.hpp"

namespace glimmerfolds::boards::views::sfx {

PoolAnimation::PoolAnimation(std::shared_ptr<Widget> base, std::shared_ptr<gdx::Group> parent)
    : WidgetPool(std::move(base), std::move(parent)) {}

void PoolAnimation::prepareCopy(const std::shared_ptr<Widget>& copy) {
    const Widget& prototype = *getBase();
    copy->clearActions();
    copy->setVisible(false);
    copy->setActive(false);
    // Read once, when the copy is prepared, so a later change to the prototype's timing does not
    // reach this copy.
    copy->setFrameDuration(prototype.getFrameDuration());
    copy->setOffsetX(prototype.getOffsetX());
    copy->setOffsetY(prototype.getOffsetY());
    copy->setLoop(false);
    copy->setTouchable(gdx::Touchable::disabled);
}

}  // namespace glimmerfolds::boards::views::sfx
