/*
 * Adds a shake to the spline move by shifting the target after the base class has placed it. The
 * factories create an action and pass it to the inherited setUp, so path and timing work as in the
 * base class.
 */
#include "tarvox/actors/MoveToActionSpline.hpp"

#include "gdx/core/MathUtils.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"

namespace tarvox::actors {

std::shared_ptr<MoveToActionSpline> MoveToActionSpline::moveToSpline(const std::array<float, 8>& points,
                                                                     float duration,
                                                                     const gdx::Interpolation& interpolation) {
    auto action = gdx::Actions::action<MoveToActionSpline>();
    action->setUp(points, duration, interpolation);
    return action;
}

std::shared_ptr<MoveToActionSpline> MoveToActionSpline::moveToSplineFull(std::shared_ptr<splines::Spline> spline,
                                                                         float duration,
                                                                         const gdx::Interpolation& interpolation) {
    auto action = gdx::Actions::action<MoveToActionSpline>();
    action->setUp(std::move(spline), duration, interpolation);
    return action;
}

void MoveToActionSpline::update(float percent) {
    // The base update sets an absolute position, so it must come first: it wipes out the previous
    // offset, and the jitter never adds up.
    MoveToActionSplineNoPerturbation::update(percent);
    gdx::Actor* target = getTarget();
    if (target == nullptr) return;
    // random() lies in [0, 1), so a draw of 0.75 gives 0.75 * 10 - 5 = 2.5.
    const float dx = gdx::MathUtils::random() * 2 * JITTER - JITTER;
    const float dy = gdx::MathUtils::random() * 2 * JITTER - JITTER;
    target->moveBy(dx, dy);
}

}  // namespace tarvox::actors
