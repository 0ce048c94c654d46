/*
 * Adds each step's share of the configured amounts to the target's width and height.
 */
#include "gdx/scenes/scene2d/actions/SizeByAction.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

void SizeByAction::updateRelative(float percentDelta) {
    if (Actor* target = getTarget()) target->sizeBy(amountX_ * percentDelta, amountY_ * percentDelta);
}

}  // namespace gdx
