/*
 * Gives the inherited end pair public names: the getters return the scale to reach, not the
 * target's current one, while begin fills in the start pair.
 */
#pragma once

#include "gdx/scenes/scene2d/actions/TwoValueToAction.hpp"

namespace gdx {

// Scales the target to a scale.
class ScaleToAction : public TwoValueToAction {
public:
    void setScale(float x, float y) {
        endX_ = x;
        endY_ = y;
    }
    float getScaleX() const { return endX_; }
    void setScaleX(float x) { endX_ = x; }
    float getScaleY() const { return endY_; }
    void setScaleY(float y) { endY_ = y; }

protected:
    void begin() override;
    void update(float percent) override;
};

}  // namespace gdx
