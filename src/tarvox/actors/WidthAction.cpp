/*
 * Changes an actor's width in step with the action's progress. widthTo stores just the end; the
 * start is read in begin, so an action that runs after others continues from the width they left.
 */
#include "tarvox/actors/WidthAction.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"

namespace tarvox::actors {

std::shared_ptr<WidthAction> WidthAction::widthTo(float width, float duration,
                                                  const gdx::Interpolation& interpolation) {
    auto action = gdx::Actions::action<WidthAction>();
    action->setWidth(width);
    action->setDuration(duration);
    action->setInterpolation(interpolation);
    return action;
}

void WidthAction::reset() {
    gdx::TemporalAction::reset();
    startWidth = 0.0f;
    endWidth = 0.0f;
}

void WidthAction::begin() {
    if (gdx::Actor* target = getTarget()) startWidth = target->getWidth();
}

void WidthAction::update(float percent) {
    // From 40 to 100, progress 0.5 gives 40 + 60 * 0.5 = 70.
    if (gdx::Actor* target = getTarget()) target->setWidth(startWidth + (endWidth - startWidth) * percent);
}

}  // namespace tarvox::actors
