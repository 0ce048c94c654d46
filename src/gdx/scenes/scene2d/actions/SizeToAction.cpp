/*
 * Tweens the target's size: begin records the current width and height, and update sets the
 * absolute pair that valuesAt gives.
 */
#include "gdx/scenes/scene2d/actions/SizeToAction.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

void SizeToAction::begin() {
    if (Actor* target = getTarget()) {
        startX_ = target->getWidth();
        startY_ = target->getHeight();
    }
}

void SizeToAction::update(float percent) {
    Actor* target = getTarget();
    if (target == nullptr) return;
    float x, y;
    valuesAt(percent, x, y);
    target->setSize(x, y);
}

}  // namespace gdx
