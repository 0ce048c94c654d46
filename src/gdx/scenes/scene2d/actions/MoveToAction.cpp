#include "gdx/scenes/scene2d/actions/MoveToAction.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

void MoveToAction::begin() {
    if (Actor* target = getTarget()) {
        startX_ = target->getX(alignment_);
        startY_ = target->getY(alignment_);
    }
}

void MoveToAction::update(float percent) {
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
    target->setPosition(x, y, alignment_);
}

}  // namespace gdx
