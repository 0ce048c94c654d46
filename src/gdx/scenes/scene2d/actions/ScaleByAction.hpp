#pragma once

#include "gdx/scenes/scene2d/actions/TwoValueByAction.hpp"

namespace gdx {

// Adds an amount to the target's scale, relative to other changes.
class ScaleByAction : public TwoValueByAction {
public:
    using TwoValueByAction::setAmount;
    void setAmount(float amount) { setAmount(amount, amount); }

protected:
    void updateRelative(float percentDelta) override;
};

}  // namespace gdx
