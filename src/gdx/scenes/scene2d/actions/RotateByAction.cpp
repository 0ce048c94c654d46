/*
 * Turns the target by the share of the amount that belongs to the latest progress: 0.5 of 90
 * degrees adds 45.
 */
#include "gdx/scenes/scene2d/actions/RotateByAction.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

void RotateByAction::updateRelative(float percentDelta) {
    if (Actor* target = getTarget()) target->rotateBy(amount_ * percentDelta);
}

}  // namespace gdx
