/*
 * Reads the target's position in begin() and then places it at absolute points on the way to the
 * end position.
 */
#include "gdx/scenes/scene2d/actions/MoveToAction.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

void MoveToAction::begin() {
    if (Actor* target = getTarget()) {
        // Read with the same alignment that update() writes with; otherwise the target would jump
        // on the first step.
        startX_ = target->getX(alignment_);
        startY_ = target->getY(alignment_);
    }
}

void MoveToAction::update(float percent) {
    Actor* target = getTarget();
    if (target == nullptr) return;
    float x, y;
    valuesAt(percent, x, y);
    target->setPosition(x, y, alignment_);
}

}  // namespace gdx
