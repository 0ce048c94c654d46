#pragma once

#include "gdx/scenes/scene2d/actions/RelativeTemporalAction.hpp"

namespace gdx {

// Moves the target by an amount, relative to wherever other changes put it.
class MoveByAction : public RelativeTemporalAction {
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
    void updateRelative(float percentDelta) override;

private:
    float amountX_ = 0, amountY_ = 0;
};

}  // namespace gdx
