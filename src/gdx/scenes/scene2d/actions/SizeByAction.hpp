#pragma once

#include "gdx/scenes/scene2d/actions/TwoValueByAction.hpp"

namespace gdx {

// Adds an amount to the target's size, relative to other changes.
class SizeByAction : public TwoValueByAction {
public:
    using TwoValueByAction::setAmount;
    void setAmount(float amount) { setAmount(amount, amount); }

protected:
    void updateRelative(float percentDelta) override;
};

}  // namespace gdx
