#pragma once

#include "gdx/scenes/scene2d/actions/TwoValueByAction.hpp"

namespace gdx {

// Moves the target by an amount, relative to wherever other changes put it.
class MoveByAction : public TwoValueByAction {
protected:
    void updateRelative(float percentDelta) override;
};

}  // namespace gdx
