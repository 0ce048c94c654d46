/*
 * Moves an actor along a list of points worked out in advance. The factories fill a new action
 * through setUp, which stores the spline and copies its vertices into path. While the action runs,
 * begin records where the actor stands and update turns progress into a position. An empty path
 * selects the straight line from start to end.
 */
#include "tarvox/actors/MoveToActionSplineNoPerturbation.hpp"

#include <algorithm>
#include <cmath>

#include "gdx/core/JavaText.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"

namespace tarvox::actors {

std::shared_ptr<MoveToActionSplineNoPerturbation> MoveToActionSplineNoPerturbation::moveToSpline(
    const std::array<float, 8>& points, float duration, const gdx::Interpolation& interpolation) {
    auto action = gdx::Actions::action<MoveToActionSplineNoPerturbation>();
    action->setUp(points, duration, interpolation);
    return action;
}

std::shared_ptr<MoveToActionSplineNoPerturbation> MoveToActionSplineNoPerturbation::moveToSplineFull(
    std::shared_ptr<splines::Spline> spline, float duration, const gdx::Interpolation& interpolation) {
    auto action = gdx::Actions::action<MoveToActionSplineNoPerturbation>();
    action->setUp(std::move(spline), duration, interpolation);
    return action;
}

void MoveToActionSplineNoPerturbation::setUp(const std::array<float, 8>& points, float duration,
                                             const gdx::Interpolation& interpolation) {
    // Start and end must be stored before setSpline, which builds the curve from them at once;
    // changing them later does not alter the path.
    setStart(points[0], points[1]);
    setPosition(points[2], points[3]);
    setSpline(points[4], points[5], points[6], points[7]);
    setDuration(duration);
    setInterpolation(interpolation);
}

void MoveToActionSplineNoPerturbation::setUp(std::shared_ptr<splines::Spline> spline, float duration,
                                             const gdx::Interpolation& interpolation) {
    setSpline(std::move(spline));
    setDuration(duration);
    setInterpolation(interpolation);
}

std::shared_ptr<splines::Spline> MoveToActionSplineNoPerturbation::generateSpline(const splines::Vertex& p1,
                                                                                 const splines::Vertex& p2) {
    auto spline = std::make_shared<splines::Spline>();
    spline->addPoint(splines::SplineVertex(p1));
    spline->addPoint(splines::SplineVertex(p2));
    spline->refine(REFINE_TOLERANCE);
    return spline;
}

void MoveToActionSplineNoPerturbation::setSpline(float c1x, float c1y, float c2x, float c2y) {
    auto spline = std::make_shared<splines::Spline>();
    // The single segment lies between the start's outgoing and the end's incoming control; the
    // outer two controls have no segment beside them and are given as 0, 0.
    spline->addPoint(splines::SplineVertex(0, 0, startX, startY, c1x, c1y));
    spline->addPoint(splines::SplineVertex(c2x, c2y, endX, endY, 0, 0));
    spline->refine(REFINE_TOLERANCE);
    setSpline(std::move(spline));
}

void MoveToActionSplineNoPerturbation::setSpline(std::shared_ptr<splines::Spline> spline) {
    s = std::move(spline);
    // path is a separate copy, so changing the spline afterwards has no effect until it is set
    // again. A null spline empties it, which brings back the straight line.
    path = s ? s->getVertices() : std::vector<splines::Vertex>{};
}

void MoveToActionSplineNoPerturbation::reset() {
    gdx::TemporalAction::reset();
    startX = startY = endX = endY = 0;
    // A path left over here would take precedence over the straight line when the action is used
    // again.
    s.reset();
    path.clear();
}

void MoveToActionSplineNoPerturbation::begin() {
    // This overwrites the start given to setUp, but a curve already built keeps its old one: an
    // actor standing elsewhere jumps onto the path at the first update.
    if (gdx::Actor* target = getTarget()) setStart(target->getX(), target->getY());
}

// Needs a non-empty path, which update checks, since the clamp range would otherwise be 0 to -1.
// With 5 points, progress 0.6 gives 2.4 and so index 2. The clamp catches interpolations that
// leave 0..1.
const splines::Vertex& MoveToActionSplineNoPerturbation::pointAt(float percent) const {
    const int last = static_cast<int>(path.size()) - 1;
    const int index = gdx::javaFloatToInt(static_cast<float>(last) * percent);
    return path[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

void MoveToActionSplineNoPerturbation::update(float percent) {
    gdx::Actor* target = getTarget();
    if (target == nullptr) return;
    if (!path.empty()) {
        const splines::Vertex& p = pointAt(percent);
        target->setPosition(p.x, p.y);
    } else {
        // Progress is not clamped here, so an overshooting interpolation carries the actor past
        // the end.
        target->setPosition(startX + (endX - startX) * percent, startY + (endY - startY) * percent);
    }
}

}  // namespace tarvox::actors
