/*
 * Moves the target by the share of the amount that belongs to the latest progress: 0.25 of an
 * amount of 40 moves it by 10.
 */
#include "gdx/scenes/scene2d/actions/MoveByAction.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

void MoveByAction::updateRelative(float percentDelta) {
    if (Actor* target = getTarget()) target->moveBy(amountX_ * percentDelta, amountY_ * percentDelta);
}

}  // namespace gdx
