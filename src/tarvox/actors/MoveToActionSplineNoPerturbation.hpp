#pragma once

#include <array>
#include <memory>
#include <vector>

#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/actions/TemporalAction.hpp"
#include "tarvox/splines/Spline.hpp"
#include "tarvox/splines/Vertex.hpp"

namespace tarvox::actors {

// Moves the target along a cubic curve from a start point to an end point, bent by two inner
// control points. The curve is refined into a polyline once (tolerance 0.1) when setSpline is
// called, from the start and end stored at that moment; each update puts the actor on polyline
// point trunc((n - 1) x progress) of the n points. Without a curve it moves in a straight line
// from the start (the actor's position when the action begins) to the end.
class MoveToActionSplineNoPerturbation : public gdx::TemporalAction {
public:
    static constexpr float REFINE_TOLERANCE = 0.1f;

    // points: start x, start y, end x, end y, first control x, y, second control x, y.
    static std::shared_ptr<MoveToActionSplineNoPerturbation> moveToSpline(
        const std::array<float, 8>& points, float duration,
        const gdx::Interpolation& interpolation = gdx::Interpolation::linear);
    // Follows a ready spline (its vertices as they are).
    static std::shared_ptr<MoveToActionSplineNoPerturbation> moveToSplineFull(
        std::shared_ptr<splines::Spline> spline, float duration,
        const gdx::Interpolation& interpolation = gdx::Interpolation::linear);
    // A two-vertex spline through p1 and p2, refined with tolerance 0.1.
    static std::shared_ptr<splines::Spline> generateSpline(const splines::Vertex& p1, const splines::Vertex& p2);

    // The end point.
    float getX() const { return endX; }
    float getY() const { return endY; }
    void setPosition(float x, float y) {
        endX = x;
        endY = y;
    }
    void setX(float x) { endX = x; }
    void setY(float y) { endY = y; }
    void setStart(float x, float y) {
        startX = x;
        startY = y;
    }
    float getStartX() const { return startX; }
    float getStartY() const { return startY; }
    // Builds the curve from the current start and end: the start's outgoing control at (c1x, c1y),
    // the end's incoming control at (c2x, c2y).
    void setSpline(float c1x, float c1y, float c2x, float c2y);
    void setSpline(std::shared_ptr<splines::Spline> spline);
    const std::shared_ptr<splines::Spline>& getSpline() const { return s; }
    // The refined points the actor moves through.
    const std::vector<splines::Vertex>& getPath() const { return path; }

    void reset() override;

protected:
    void begin() override;
    void update(float percent) override;
    // What the moveToSpline and moveToSplineFull factories set up on a fresh action.
    void setUp(const std::array<float, 8>& points, float duration, const gdx::Interpolation& interpolation);
    void setUp(std::shared_ptr<splines::Spline> spline, float duration, const gdx::Interpolation& interpolation);
    // The path point for a progress (the index is truncated and held within the path).
    const splines::Vertex& pointAt(float percent) const;

    float startX = 0, startY = 0, endX = 0, endY = 0;
    std::shared_ptr<splines::Spline> s;
    std::vector<splines::Vertex> path;
};

}  // namespace tarvox::actors
