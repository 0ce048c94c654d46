/*
 * Tweens the target's scale: begin records the current scale as the start, and update sets the
 * absolute pair that valuesAt gives for the progress.
 */
#include "gdx/scenes/scene2d/actions/ScaleToAction.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

void ScaleToAction::begin() {
    if (Actor* target = getTarget()) {
        startX_ = target->getScaleX();
        startY_ = target->getScaleY();
    }
}

void ScaleToAction::update(float percent) {
    Actor* target = getTarget();
    if (target == nullptr) return;
    float x, y;
    valuesAt(percent, x, y);
    target->setScale(x, y);
}

}  // namespace gdx
