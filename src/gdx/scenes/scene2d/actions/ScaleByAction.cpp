/*
 * Adds each step's share of the configured amounts to the target's scale, skipping a missing
 * target.
 */
#include "gdx/scenes/scene2d/actions/ScaleByAction.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

void ScaleByAction::updateRelative(float percentDelta) {
    if (Actor* target = getTarget()) target->scaleBy(amountX_ * percentDelta, amountY_ * percentDelta);
}

}  // namespace gdx
