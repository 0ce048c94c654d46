#pragma once

#include "gdx/scenes/scene2d/actions/RelativeTemporalAction.hpp"

namespace gdx {

// Rotates the target by an amount (degrees), relative to other changes.
class RotateByAction : public RelativeTemporalAction {
public:
    float getAmount() const { return amount_; }
    void setAmount(float amount) { amount_ = amount; }

protected:
    void updateRelative(float percentDelta) override;

private:
    float amount_ = 0;
};

}  // namespace gdx
