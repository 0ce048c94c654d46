#pragma once

#include "tarvox/actors/MoveToActionSplineNoPerturbation.hpp"

namespace tarvox::actors {

// The spline move with jitter: every update adds a fresh random offset in [-5, 5) on each axis
// to the point on the path.
class MoveToActionSpline : public MoveToActionSplineNoPerturbation {
public:
    static constexpr float JITTER = 5.0f;

    static std::shared_ptr<MoveToActionSpline> moveToSpline(
        const std::array<float, 8>& points, float duration,
        const gdx::Interpolation& interpolation = gdx::Interpolation::linear);
    static std::shared_ptr<MoveToActionSpline> moveToSplineFull(
        std::shared_ptr<splines::Spline> spline, float duration,
        const gdx::Interpolation& interpolation = gdx::Interpolation::linear);

protected:
    void update(float percent) override;
};

}  // namespace tarvox::actors
