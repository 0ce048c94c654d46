#pragma once

#include "gdx/scenes/scene2d/actions/Action.hpp"

namespace gdx {

// Removes the target from its parent, once.
class RemoveActorAction : public Action {
public:
    bool act(float delta) override;
    void restart() override { removed_ = false; }

private:
    bool removed_ = false;
};

}  // namespace gdx
