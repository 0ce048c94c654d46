#pragma once

#include "gdx/scenes/scene2d/actions/TemporalAction.hpp"

namespace gdx {

// Rotates the target to an angle (degrees). With useShortestDirection the rotation goes the short
// way round and the angle is kept within 0..360 on the way.
class RotateToAction : public TemporalAction {
public:
    RotateToAction() = default;
    explicit RotateToAction(bool useShortestDirection) : useShortestDirection_(useShortestDirection) {}

    float getRotation() const { return end_; }
    void setRotation(float rotation) { end_ = rotation; }
    bool isUseShortestDirection() const { return useShortestDirection_; }
    void setUseShortestDirection(bool use) { useShortestDirection_ = use; }

protected:
    void begin() override;
    void update(float percent) override;

private:
    float start_ = 0, end_ = 0;
    bool useShortestDirection_ = false;
};

}  // namespace gdx
