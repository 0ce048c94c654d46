#pragma once

#include "gdx/scenes/scene2d/actions/TemporalAction.hpp"

namespace gdx {

// Shared part of the actions that tween a pair of the target's values (position, scale, size) from
// where they stand at the start to an end pair. The ends are hit exactly, so a finished action leaves
// the target at its end values.
class TwoValueToAction : public TemporalAction {
protected:
    // The pair at the given progress.
    void valuesAt(float percent, float& x, float& y) const {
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
    }

    float startX_ = 0, startY_ = 0, endX_ = 0, endY_ = 0;
};

}  // namespace gdx
