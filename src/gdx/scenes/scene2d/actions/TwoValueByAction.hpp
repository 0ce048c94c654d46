#pragma once

#include "gdx/scenes/scene2d/actions/RelativeTemporalAction.hpp"

namespace gdx {

// Shared part of the actions that add an amount to a pair of the target's values (position, scale,
// size), relative to other changes.
class TwoValueByAction : public RelativeTemporalAction {
public:
    void setAmount(float x, float y) {
        amountX_ = x;
        amountY_ = y;
    }
    float getAmountX() const { return amountX_; }
    void setAmountX(float x) { amountX_ = x; }
    float getAmountY() const { return amountY_; }
    void setAmountY(float y) { amountY_ = y; }

protected:
    float amountX_ = 0, amountY_ = 0;
};

}  // namespace gdx
