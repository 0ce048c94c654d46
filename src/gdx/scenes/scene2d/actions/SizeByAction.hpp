#pragma once

#include "gdx/scenes/scene2d/actions/RelativeTemporalAction.hpp"

namespace gdx {

// Adds an amount to the target's size, relative to other changes.
class SizeByAction : public RelativeTemporalAction {
public:
    void setAmount(float x, float y) {
        amountX_ = x;
        amountY_ = y;
    }
    void setAmount(float amount) { setAmount(amount, amount); }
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
