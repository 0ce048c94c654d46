/*
 * Turns the target from its rotation in begin() to end_, either straight by number or the shorter
 * way round.
 */
#include "gdx/scenes/scene2d/actions/RotateToAction.hpp"

#include <cmath>

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

namespace {
// Angle between from and to along the shorter way, in 0..360.
float lerpAngleDeg(float from, float to, float progress) {
    // Gives the signed turn from -180 up to but not including 180: from 350 to 10 is -340 + 540 =
    // 200, less 180 = 20. Exactly half a turn comes out as -180.
    const float delta = std::fmod(to - from + 360 + 180, 360.0f) - 180;
    // The added 360 keeps fmod from returning a negative angle when turning back past 0: from 10
    // by -20 gives 350.
    return std::fmod(from + delta * progress + 360, 360.0f);
}
}  // namespace

void RotateToAction::begin() {
    if (Actor* target = getTarget()) start_ = target->getRotation();
}

void RotateToAction::update(float percent) {
    Actor* target = getTarget();
    if (target == nullptr) return;
    float rotation;
    // The ends are set as given, not wrapped: an end of 370 is set as 370, even on the shorter
    // way.
    if (percent == 0)
        rotation = start_;
    else if (percent == 1)
        rotation = end_;
    else if (useShortestDirection_)
        rotation = lerpAngleDeg(start_, end_, percent);
    else
        rotation = start_ + (end_ - start_) * percent;
    target->setRotation(rotation);
}

}  // namespace gdx
