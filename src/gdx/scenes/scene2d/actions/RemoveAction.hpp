/*
 * Holds the action to be taken off the target until act() runs. The reference is dropped in both
 * reset() and release(), so a finished RemoveAction doesn't keep the other action alive.
 */
#pragma once

#include <memory>

#include "gdx/scenes/scene2d/actions/Action.hpp"

namespace gdx {

// Removes another action from the target.
class RemoveAction : public Action {
public:
    bool act(float delta) override;
    void reset() override {
        Action::reset();
        action_.reset();
    }
    const std::shared_ptr<Action>& getAction() const { return action_; }
    // With null, act() has no action to name and passes a null pointer to the target.
    void setAction(std::shared_ptr<Action> action) { action_ = std::move(action); }

protected:
    void release() override {
        action_.reset();
        Action::release();
    }

private:
    std::shared_ptr<Action> action_;
};

}  // namespace gdx
