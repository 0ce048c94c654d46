#pragma once

#include "gdx/scenes/scene2d/actions/TwoValueToAction.hpp"

namespace gdx {

// Sizes the target to a width and height.
class SizeToAction : public TwoValueToAction {
public:
    void setSize(float x, float y) {
        endX_ = x;
        endY_ = y;
    }
    float getWidth() const { return endX_; }
    void setWidth(float x) { endX_ = x; }
    float getHeight() const { return endY_; }
    void setHeight(float y) { endY_ = y; }

protected:
    void begin() override;
    void update(float percent) override;
};

}  // namespace gdx
