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
    if (percent == 0) {
        x = startX_;
        y = startY_;
    } else if (percent == 1) {
        x = endX_;
        y = endY_;
    } else {
        x = startX_ + (endX_ - startX_) * percent;
        y = startY_ + (endY_ - startY_) * percent;
    }
    target->setScale(x, y);
}

}  // namespace gdx
