#pragma once

#include "gdx/scenes/scene2d/actions/Action.hpp"

namespace gdx {

// Shows or hides the target at once.
class VisibleAction : public Action {
public:
    bool act(float delta) override;
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

private:
    bool visible_ = false;
};

}  // namespace gdx
